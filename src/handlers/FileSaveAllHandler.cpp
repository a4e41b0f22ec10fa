#include "actions/StandardCommands_p.h"
#include "files/FileCommands_p.h"
#include "files/OpenDocuments_p.h"

#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileSaveAllAction.h>
#include <gui/tarn/FileSaveAllHandler.h>
#include <gui/tarn/Model.h>

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

TARN_REGISTER_STANDARD_HANDLER(FileSaveAllHandler)

FileSaveAllHandler::FileSaveAllHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

FileSaveAllHandler::~FileSaveAllHandler() = default;

QString FileSaveAllHandler::Name()
{
    return FileSaveAllAction::Name();
}

void FileSaveAllHandler::getData(DataCollector &dataCollector)
{
    // No widgets: a document with open views is left to the editor that shows
    // it, which answers for itself; view-less documents answer by the model rules.
    FileCommands::requestData(dataCollector);
}

namespace {

/**
 * Every modified file: the host's answers, then every modified model that no
 * answer covers, whatever shows it and whether or not it hears the broadcast.
 */
void collectModifiedFiles(DataCollector &request)
{
    FileSaveAllHandler::getData(request);
    OpenDocuments::addUnansweredModels(request, Model::getModels());
}

} // namespace

bool FileSaveAllHandler::hasModifiedModel()
{
    DataCollector request(DataCollector::ModifiedFileDataType);
    collectModifiedFiles(request);
    return !request.getModifiedFileDataList()->isEmpty();
}

void FileSaveAllHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(hasModifiedModel());
}

bool FileSaveAllHandler::doAction()
{
    DataCollector request(DataCollector::ModifiedFileDataType);
    collectModifiedFiles(request);
    const QList<ModifiedFileData> *list = request.getModifiedFileDataList();

    ModifiedFileChoice choice;
    if (list->size() == 1) {
        if (list->first().isEmpty())
            return false;
        choice.toSave.append(list->first());
    } else if (list->size() > 1) {
        choice = getUsersChoice(list);
        if (choice.toSave.isEmpty())
            return false;
    }
    // The single file is saved too before its flag is cleared: clearing alone
    // would mark unsaved changes as saved.
    if (!choice.toSave.isEmpty() && !saveFiles(choice))
        return false;
    setUnmodifiedFlags(choice);
    return true;
}

ModifiedFileChoice FileSaveAllHandler::getUsersChoice(const QList<ModifiedFileData> *list)
{
    return ModifiedFileChoice::getUsersChoice(list, nullptr);
}

bool FileSaveAllHandler::saveFiles(const ModifiedFileChoice &choice)
{
    return ModifiedFileChoice::saveFiles(choice);
}

void FileSaveAllHandler::setUnmodifiedFlags(const ModifiedFileChoice &choice)
{
    ModifiedFileChoice::setUnmodifiedFlags(choice);
}

} // namespace Tarn
} // namespace Gui
