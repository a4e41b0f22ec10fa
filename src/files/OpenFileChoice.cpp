/*
 * Pairs one open-file handler with one file name. The handler is a receiver with either a slot
 * name or a function. The choice is empty when the receiver, both handler forms or the name is
 * missing.
 */
#include <gui/tarn/OpenFileChoice.h>
#include <gui/tarn/OpenFileData.h>

namespace Gui {
namespace Tarn {

OpenFileChoice::OpenFileChoice(const OpenFileData &data, const QString &fileName)
{
    set(data, fileName);
}

void OpenFileChoice::set(const OpenFileData &data, const QString &fileName)
{
    receiver = data.receiver;
    slot = data.slot;
    function = data.function;
    this->fileName = fileName;
}

bool OpenFileChoice::isEmpty() const
{
    return !receiver || (slot.isEmpty() && !function) || fileName.isEmpty();
}

} // namespace Tarn
} // namespace Gui
