#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/GuiTarn.h>
#include <gui/tarn/IconSizeHandler.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneParameters.h>

#include "ApplicationBase_p.h"
#include "ShortcutCommands_p.h"

namespace Gui {
namespace Tarn {

namespace {

// The manager does not own what it registers; the application does, so that
// the plain actions go with it rather than outliving it as leaks.
template<class Action>
void addPlainAction(ActionManager *actions, QObject *owner)
{
    actions->addAction(new Action(owner));
}

template<class Action>
void addMediatedAction(ActionManager *actions, QObject *owner)
{
    actions->addMediator(new ActionMediator(owner, new Action(nullptr)));
}

} // namespace

Application::Application(int &argc, char **argv)
    : ApplicationBase(argc, argv)
{
    ApplicationProcessState &process = *ApplicationProcessState::get();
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
    ApplicationBase::createActions();
    ActionManager *actions = getActionManager();

    // Always enabled: registered bare, without a mediator.
    addPlainAction<InsertionPointAction>(actions, this);
    addPlainAction<HelpTopicsAction>(actions, this);
    addPlainAction<HelpOnlineDocumentationAction>(actions, this);
    addPlainAction<HelpSearchDocumentationAction>(actions, this);
    addPlainAction<HelpHomePageAction>(actions, this);
    addPlainAction<HelpProductPageAction>(actions, this);
    addPlainAction<HelpReleaseNotesAction>(actions, this);
    addPlainAction<HelpKnowledgeBaseAction>(actions, this);
    addPlainAction<HelpSupportAction>(actions, this);
    addPlainAction<HelpSupportRequestAction>(actions, this);
    addPlainAction<HelpTutorialsAction>(actions, this);
    addPlainAction<HelpTrainingAction>(actions, this);
    addPlainAction<HelpForumAction>(actions, this);
    addPlainAction<HelpDownloadsAction>(actions, this);
    addPlainAction<HelpLicensingAction>(actions, this);
    addPlainAction<HelpContactAction>(actions, this);
    addPlainAction<HelpGettingStartedAction>(actions, this);
    addPlainAction<HelpAboutAction>(actions, this);
    addPlainAction<HelpSystemInformationAction>(actions, this);
    addShortcutCommands(actions, this);

    // Bound to the application's handlers in connectActions().
    addMediatedAction<FileNewAction>(actions, this);
    addMediatedAction<FileOpenAction>(actions, this);
    addMediatedAction<FileSaveAllAction>(actions, this);
    addMediatedAction<FileExitAction>(actions, this);
    addMediatedAction<FileQuitAction>(actions, this);
    addMediatedAction<EditPreferencesAction>(actions, this);
    addMediatedAction<EditAdvancedSearchAction>(actions, this);
    addMediatedAction<ViewToolBarLargeIconsAction>(actions, this);
    addMediatedAction<HelpWhatsThisAction>(actions, this);
    addMediatedAction<FifAction>(actions, this);

    actions->addHandler(new FileNewHandler(this));
    actions->addHandler(new FileOpenHandler(this));
    actions->addHandler(new FileSaveAllHandler(this));
    actions->addHandler(new ExitHandler(this));
    actions->addHandler(new FileQuitHandler(this));
    actions->addHandler(new EditAdvancedSearchHandler(this));
    actions->addHandler(new EditPreferencesHandler(this));
    actions->addHandler(new IconSizeHandler(this));
    actions->addHandler(new HelpWhatsThisHandler(this));
    actions->addHandler(new FifHandler(this));
}

void Application::connectActions()
{
    ApplicationBase::connectActions();
    ActionManager *actions = getActionManager();

    actions->setMediatorHandler(FileNewAction::Name(), FileNewHandler::Name());
    actions->setMediatorHandler(FileOpenAction::Name(), FileOpenHandler::Name());
    actions->setMediatorHandler(FileSaveAllAction::Name(), FileSaveAllHandler::Name());
    actions->setMediatorHandler(FileExitAction::Name(), ExitHandler::Name());
    actions->setMediatorHandler(FileQuitAction::Name(), FileQuitHandler::Name());
    actions->setMediatorHandler(
        EditAdvancedSearchAction::Name(), EditAdvancedSearchHandler::Name());
    actions->setMediatorHandler(EditPreferencesAction::Name(), EditPreferencesHandler::Name());
    actions->setMediatorHandler(HelpWhatsThisAction::Name(), HelpWhatsThisHandler::Name());
    actions->setMediatorHandler(ViewToolBarLargeIconsAction::Name(), IconSizeHandler::Name());
    actions->setMediatorHandler(FifAction::Name(), FifHandler::Name());
}

} // namespace Tarn
} // namespace Gui
