/*
 * Enables the find-in-files command only while its main window holds a child named as the first
 * results dock widget. Running the command opens the dialog modally on the manager's first job.
 * The input comes from the stored settings on the manager's first filter, goes past the manager's
 * listeners, and is then emitted as getInput before the dialog shows it.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/FifAction.h>
#include <gui/tarn/FifHandler.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifResultsDockWidget.h>

#include "FifDialogRun_p.h"
#include "handlers/StandardHandlerLookUp_p.h"

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

TARN_STANDARD_HANDLER(FifHandler, FifAction)

void FifHandler::updateAction(QAction *action)
{
    if (!action)
        return;
    const MainWindowBase *window = handlerMainWindow<MainWindowBase>(this);
    action->setEnabled(
        window && window->findChild<QObject *>(FifResultsDockWidget::Results1ObjectName()));
}

bool FifHandler::doAction()
{
    MainWindowBase *window = handlerMainWindow<MainWindowBase>(this);
    if (!window)
        return false;
    ApplicationBase *application = ApplicationBase::getInstance();
    Settings *settings = application ? application->getSettings() : nullptr;
    FifManager *manager = window->getFifManager();
    // value(0) yields an empty filter when the manager has no presets.
    FifInput input = FifDialogRun::storedInput(manager->getFilters().value(0), settings, manager);
    Q_EMIT getInput(input);
    FifDialogRun::run(manager->getJob(0), input, settings, window);
    return true;
}

} // namespace Tarn
} // namespace Gui
