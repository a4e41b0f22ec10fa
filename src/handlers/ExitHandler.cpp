#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ExitAppData.h>
#include <gui/tarn/ExitHandler.h>
#include <gui/tarn/FileExitAction.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/WindowCloseAllAction.h>

#include "ModifiedFileSettling_p.h"
#include "StandardHandlerLookUp_p.h"
#include "files/FileCommands_p.h"
#include "files/OpenDocuments_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace Gui {
namespace Tarn {

TARN_STANDARD_HANDLER(ExitHandler, FileExitAction)

void ExitHandler::getData(DataCollector &dataCollector)
{
    FileCommands::requestData(dataCollector);
}

ModifiedFileChoice ExitHandler::getUsersChoice(const QList<ModifiedFileData> *modifiedFiles)
{
    return ModifiedFileChoice::getUsersChoice(modifiedFiles, nullptr);
}

bool ExitHandler::saveFiles(const ModifiedFileChoice &choice)
{
    return ModifiedFileChoice::saveFiles(choice);
}

void ExitHandler::setUnmodifiedFlags(const ModifiedFileChoice &choice)
{
    ModifiedFileChoice::setUnmodifiedFlags(choice);
}

bool ExitHandler::doAction()
{
    // The exit is under way: the first window's close that ends it comes here again.
    if (const ApplicationBase *application = ApplicationBase::getInstance()) {
        if (application->isExiting())
            return true;
    }
    DataCollector permission(DataCollector::ExitAppDataType);
    getData(permission);
    if (const QList<ExitAppData> *votes = permission.getExitAppDataList()) {
        for (const ExitAppData &vote : *votes) {
            if (!vote.canExit())
                return false;
        }
    }

    // Every window's documents are offered for saving, not only the first
    // window's: the others are deleted below with whatever they still hold.
    const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
    QList<QPointer<MainWindowBase>> guarded(windows.cbegin(), windows.cend());
    for (const QPointer<MainWindowBase> &window : guarded) {
        if (!window)
            continue;
        if (window->isFirst()) {
            window->saveGeometryToRegistry();
            window->saveLayoutStateToRegistry();
        }
        const QMdiArea *area = documentAreaOf(window);
        if (area && area->subWindowList().isEmpty())
            continue;
        ActionHandler *closeAll =
            window->getActionManager()->getHandler(WindowCloseAllAction::Name());
        if (closeAll && !closeAll->doAction())
            return false;
    }

    // Documents that no window's close-all reached: modified models shown only
    // in tool windows, or not shown at all. Those already closing were settled.
    DataCollector remaining(DataCollector::ModifiedFileDataType, true);
    getData(remaining);
    OpenDocuments::addUnansweredModels(remaining, Model::getModels());
    QList<ModifiedFileData> unsettled;
    if (const QList<ModifiedFileData> *modified = remaining.getModifiedFileDataList()) {
        for (const ModifiedFileData &file : *modified) {
            const auto *model = qobject_cast<const Model *>(file.receiver.data());
            if (!model || !model->isClosing())
                unsettled.append(file);
        }
    }
    if (!settleModifiedFiles(this, &unsettled))
        return false;

    doExit();
    return true;
}

void ExitHandler::doExit()
{
    if (ApplicationBase *application = ApplicationBase::getInstance())
        application->setExitingFlag(true);
    // Deleted after the current event: the exit may have been chosen from the menu
    // of one of these windows, which is still running.
    const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
    for (MainWindowBase *window : windows) {
        if (!window->isFirst())
            window->deleteLater();
    }
    // QCoreApplication::exit() rather than quit(): quit() would first close every
    // window, and the first one is left for the application's own shutdown.
    if (QCoreApplication *application = QCoreApplication::instance())
        QTimer::singleShot(0, application, [] { QCoreApplication::exit(0); });
}

} // namespace Tarn
} // namespace Gui
