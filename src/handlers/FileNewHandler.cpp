/*
 * Runs the File New command. doAction loads delayed plug-ins and gathers the new-file types that
 * hosts offer. It takes the only type directly or lets the user pick one in a modal NewDialog. The
 * file is then created through the entry's function, or else through its receiver's slot, which
 * must return bool.
 */
#include "actions/StandardCommands_p.h"
#include "files/FileCommands_p.h"

#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileNewAction.h>
#include <gui/tarn/FileNewHandler.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/NewDialog.h>

namespace Gui {
namespace Tarn {

TARN_REGISTER_STANDARD_HANDLER(FileNewHandler)

FileNewHandler::FileNewHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

FileNewHandler::~FileNewHandler() = default;

QString FileNewHandler::Name()
{
    return FileNewAction::Name();
}

void FileNewHandler::updateActions()
{
}

void FileNewHandler::getData(DataCollector &dataCollector)
{
    FileCommands::requestData(dataCollector);
}

bool FileNewHandler::doAction()
{
    FileCommands::loadDelayedPlugins();
    DataCollector request(DataCollector::NewFileDataType);
    getData(request);
    const QList<NewFileData> *list = request.getNewFileDataList();
    if (list->isEmpty())
        return false;
    // With exactly one type no dialog appears; an empty choice, such as one from a cancelled
    // dialog, ends with false.
    const NewFileData choice = list->size() == 1 ? list->first() : getUsersChoice(list);
    return !choice.isEmpty() && createFile(choice);
}

NewFileData FileNewHandler::getUsersChoice(const QList<NewFileData> *list)
{
    NewDialog dialog;
    dialog.setModal(true);
    initializeNewDialog(dialog, list);
    // Rows are added in list order, so the selected index maps straight back into list; an index
    // out of range gives an empty choice.
    if (ModalDriver::exec(&dialog) != QDialog::Accepted || !list)
        return NewFileData();
    const int index = dialog.getSelectedIndex();
    return index >= 0 && index < list->size() ? list->at(index) : NewFileData();
}

void FileNewHandler::initializeNewDialog(NewDialog &dialog, const QList<NewFileData> *list)
{
    if (!list)
        return;
    for (const NewFileData &data : *list)
        dialog.addItem(data.description);
}

bool FileNewHandler::createFile(const NewFileData &data)
{
    if (data.isEmpty())
        return false;
    // A function takes precedence over the receiver and slot.
    if (data.function)
        return data.function();
    bool created = false;
    // A failed invocation counts as not created, whatever created holds.
    if (MetaObject::call(data.receiver, data.slot, Q_RETURN_ARG(bool, created))
        != MetaObject::CallSucceeded)
        return false;
    return created;
}

} // namespace Tarn
} // namespace Gui
