/*
 * Saves straight to the current name through the receiver's slot, and falls back to the Save As
 * dialog when the name needs choosing or the receiver or slot is missing.
 */
#include <gui/tarn/FileSaveHandler.h>

namespace Gui {
namespace Tarn {

FileSaveHandler::FileSaveHandler() = default;

FileSaveHandler::~FileSaveHandler() = default;

SaveFileStatus FileSaveHandler::doAction(QObject *receiver, const QString &slot,
    const QList<SaveFileAsData> *types, const QString &currentName, bool flag)
{
    if (receiver && !slot.isEmpty() && !isCandidateForSaveAs(currentName))
        return saveFile(receiver, slot, currentName) ? Saved : SaveFailed;
    return FileSaveAsHandler::doAction(receiver, slot, types, currentName, flag);
}

} // namespace Tarn
} // namespace Gui
