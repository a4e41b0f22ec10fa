#include <gui/tarn/MetaObject.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/ModifiedFileChoice.h>
#include <gui/tarn/SaveModifiedFilesDialog.h>

namespace Gui {
namespace Tarn {

ModifiedFileChoice ModifiedFileChoice::getUsersChoice(
    const QList<ModifiedFileData> *list, QWidget *parent)
{
    ModifiedFileChoice choice;
    if (!list || list->isEmpty())
        return choice;

    if (list->size() == 1) {
        const ModifiedFileData &data = list->first();
        if (data.isEmpty())
            return choice;
        switch (ModifiedFileData::getSaveChangesChoice(data.fileName, parent)) {
        case QMessageBox::Yes:
            choice.toSave.append(data);
            break;
        case QMessageBox::No:
            choice.toDiscard.append(data);
            break;
        default:
            // Cancel, or a box closed without an answer.
            choice.proceed = false;
            break;
        }
        return choice;
    }

    SaveModifiedFilesDialog dialog(parent);
    dialog.setModal(true);
    for (const ModifiedFileData &data : *list)
        dialog.addItem(data.fileName);
    if (ModalDriver::exec(&dialog) != QDialog::Accepted) {
        choice.proceed = false;
        return choice;
    }
    for (int i = 0; i < list->size(); ++i) {
        if (dialog.isChecked(i))
            choice.toSave.append(list->at(i));
        else
            choice.toDiscard.append(list->at(i));
    }
    return choice;
}

bool ModifiedFileChoice::saveFiles(const ModifiedFileChoice &choice)
{
    // A cancelled choice saved nothing: reporting success would let a caller
    // close windows whose changes were never written.
    if (!choice.proceed)
        return false;
    for (const ModifiedFileData &data : choice.toSave) {
        if (data.isEmpty())
            continue;
        // A slot that returns nothing and runs counts as saved; one that cannot be
        // called has saved nothing.
        bool saved = true;
        if (data.saveFunction)
            saved = data.saveFunction();
        else if (MetaObject::call(data.receiver, data.saveSlot, Q_RETURN_ARG(bool, saved))
            != MetaObject::CallSucceeded)
            return false;
        if (!saved)
            return false;
    }
    return true;
}

void ModifiedFileChoice::setUnmodifiedFlags(const ModifiedFileChoice &choice)
{
    for (const ModifiedFileData &data : choice.toSave) {
        if (data.isEmpty())
            continue;
        if (data.setModifiedFunction)
            data.setModifiedFunction(false);
        else
            MetaObject::call(data.receiver, data.setModifiedSlot, Q_ARG(bool, false));
    }
}

} // namespace Tarn
} // namespace Gui
