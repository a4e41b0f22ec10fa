#include "FileCommands_p.h"

#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileSaveAllAction.h>
#include <gui/tarn/FileSaveAllHandler.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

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
    // Documents answer a modified-file request only when all their views are
    // among the request's widgets; Save All concerns every window there is, so
    // that a document shown in a window is saved too.
    for (QWidget *widget : QApplication::allWidgets())
        dataCollector.addWidget(widget);
    FileCommands::requestData(dataCollector);
}

bool FileSaveAllHandler::hasModifiedModel()
{
    DataCollector request(DataCollector::ModifiedFileDataType);
    getData(request);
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
    getData(request);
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
