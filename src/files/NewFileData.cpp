/*
 * Describes one way to create a new file: a receiver with either a slot name or a `std::function`,
 * plus a description. `isEmpty()` marks entries with no receiver or no way to create.
 */
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/NewFileData.h>

namespace Gui {
namespace Tarn {

NewFileData::NewFileData(QObject *receiver, const char *slot, const QString &description)
    : receiver(receiver)
    , slot(QString::fromLatin1(slot))
    , description(description)
{
    MetaObject::checkSlot(receiver, slot);
}

NewFileData::NewFileData(
    QObject *receiver, std::function<bool()> create, const QString &description)
    : receiver(receiver)
    , function(std::move(create))
    , description(description)
{
}

bool NewFileData::isEmpty() const
{
    return !receiver || (slot.isEmpty() && !function);
}

} // namespace Tarn
} // namespace Gui
