/*
 * The concrete application object. The first Application made registers itself in the process-wide
 * state, and its destructor clears that entry only while the entry still points to it. Its emit
 * helpers re-send main-window and sub-window events as signals. It extends action creation with
 * the Application-scope standard commands and the shortcut commands, and action binding with the
 * mediator handlers of that scope.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/MainWindowCloneParameters.h>

#include "ApplicationBase_p.h"
#include "ShortcutCommands_p.h"
#include "actions/StandardCommands_p.h"

namespace Gui {
namespace Tarn {

Application::Application(int &argc, char **argv)
    : ApplicationBase(argc, argv)
{
    ApplicationProcessState &process = *ApplicationProcessState::get();
    // The first Application made keeps the registration; later ones leave it untouched.
    if (!process.application)
        process.application = this;
}

Application::~Application()
{
    ApplicationProcessState *process = ApplicationProcessState::get();
    if (process && process->application == this)
        process->application = nullptr;
}

Application *Application::getInstance()
{
    const ApplicationProcessState *process = ApplicationProcessState::get();
    return process ? process->application : nullptr;
}

void Application::emitMainWindowCloned(MainWindowCloneParameters &cloneWindowParameters)
{
    Q_EMIT mainWindowCloned(cloneWindowParameters);
}

void Application::emitMainWindowInitialized(MainWindowBase *mwb)
{
    Q_EMIT mainWindowInitialized(mwb);
}

void Application::emitMainWindowConfigured(MainWindowBase *mwb)
{
    Q_EMIT mainWindowConfigured(mwb);
}

void Application::emitMdiSubWindowDocked(QMdiSubWindow *source, MainWindow *target)
{
    Q_EMIT mdiSubWindowDocked(source, target);
}

void Application::createActions()
{
    // Base actions first, then the Application-scope standard commands with this object as owner,
    // then the shortcut commands.
    ApplicationBase::createActions();
    StandardCommands::addStandardCommands(
        getActionManager(), StandardActionScope::Application, this);
    addShortcutCommands(getActionManager(), this);
}

void Application::connectActions()
{
    ApplicationBase::connectActions();
    // Must follow createActions(), because binding only sets handlers on mediators and handlers
    // that were already registered there.
    StandardCommands::bindStandardCommands(getActionManager(), StandardActionScope::Application);
}

} // namespace Tarn
} // namespace Gui
