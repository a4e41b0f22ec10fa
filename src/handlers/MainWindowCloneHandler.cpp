/*
 * Handles the command that opens a copy of the handler's main window; isFloating(), false here,
 * decides whether the copy is a plain clone or a floated window. cloneAndLayout creates the new
 * window and announces it to the application twice through a MainWindowCloneParameters: once
 * before the layout, so listeners can set title, icon, workspace or the document to move, and
 * again with stage 1 once it is shown. A clone is placed offset from its source with the same
 * layout. A floated window gets the active document moved into it, and its Float and Exit commands
 * are swapped for Dock and Quit.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/FileExitAction.h>
#include <gui/tarn/FileMenu.h>
#include <gui/tarn/FileQuitAction.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneAction.h>
#include <gui/tarn/MainWindowCloneHandler.h>
#include <gui/tarn/MainWindowCloneParameters.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/WindowDockAction.h>
#include <gui/tarn/WindowFloatAction.h>
#include <gui/tarn/WindowMenu.h>

#include "HandlerMainWindow_p.h"
#include "actions/StandardCommands_p.h"
#include "MainWindowCloneSteps_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtXml/QDomDocument>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

/** Puts the action named @p replacement where the one named @p replaced is, in @p menu. */
void replaceInMenu(
    ActionManager *actions, QMenu *menu, const QString &replacement, const QString &replaced)
{
    // Any missing piece leaves the menu as it is: no menu, no replaced action, or that action not
    // in this menu.
    QAction *old = actions->getAction(replaced);
    if (!menu || !old || !menu->actions().contains(old))
        return;
    // The old action is passed as the place to insert, and it is removed only afterwards, so the
    // replacement takes its spot.
    actions->addToMenu(menu, replacement, old);
    menu->removeAction(old);
}

/** The floated window docks its document back instead of floating another one. */
void swapFloatForDock(MainWindow *window)
{
    ActionManager *actions = window->getActionManager();
    replaceInMenu(actions, window->findChild<QMenu *>(WindowMenu::Name()), WindowDockAction::Name(),
        WindowFloatAction::Name());
    QAction *floatAction = actions->getAction(WindowFloatAction::Name());
    // Each toolbar holding the float action gets the dock action in its place.
    for (QToolBar *toolBar : window->findChildren<QToolBar *>()) {
        if (!floatAction || !toolBar->actions().contains(floatAction))
            continue;
        // The toolbar is hidden while its actions change, then given back the visibility it had
        // before.
        const bool visible = toolBar->isVisible();
        toolBar->hide();
        actions->addToToolBar(toolBar, WindowDockAction::Name(), floatAction);
        toolBar->removeAction(floatAction);
        toolBar->setVisible(visible);
    }
    // Its File menu closes only this window.
    replaceInMenu(actions, window->findChild<QMenu *>(FileMenu::Name()), FileQuitAction::Name(),
        FileExitAction::Name());
}

} // namespace

TARN_REGISTER_STANDARD_HANDLER(MainWindowCloneHandler)

MainWindowCloneHandler::MainWindowCloneHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

MainWindowCloneHandler::~MainWindowCloneHandler() = default;

QString MainWindowCloneHandler::Name()
{
    return MainWindowCloneAction::Name();
}

bool MainWindowCloneHandler::doAction()
{
    // The source's current layout is taken as a string before cloning, so the copy starts from the
    // arrangement shown now.
    if (MainWindow *window = handlerMainWindow<MainWindow>(this))
        cloneAndLayout(window->getCurrentLayoutStateAsString());
    return true;
}

void MainWindowCloneHandler::updateAction(QAction *action)
{
    action->setEnabled(true);
}

// False makes this handler clone; cloneAndLayout takes its floating branches only when this
// returns true.
bool MainWindowCloneHandler::isFloating() const
{
    return false;
}

void MainWindowCloneHandler::cloneAndLayout(const QString &layout)
{
    Application *application = Application::getInstance();
    MainWindow *source = handlerMainWindow<MainWindow>(this);
    if (!application || !source)
        return;
    // Held in a QPointer so that every later check of target stops the work if the new window was
    // destroyed by the calls in between.
    const QPointer<MainWindow> target = source->createMainWindow();
    if (!target)
        return;
    // The floated flag is set before ensurePolished() runs.
    const bool floating = isFloating();
    target->setFloatedFlag(floating);
    target->ensurePolished();
    if (!target)
        return;

    CentralMdiArea *sourceArea = source->getCentralMdiArea();
    // The active document is captured before any announcement; it is the one a floated window
    // receives.
    QMdiSubWindow *active = sourceArea ? sourceArea->activeSubWindow() : nullptr;
    const QString version = ApplicationBase::getApplicationVersion();
    // "Float ()" says nothing: without a version the title is the bare word.
    const QString versionSuffix =
        version.isEmpty() ? QString() : QLatin1String(" (") + version + QLatin1String(")");
    // For example, version 4.2 gives the title "Float (4.2)", and an active document window of
    // class MdiSubWindow gives the object name "FloatedMdiSubWindow".
    if (floating && active) {
        target->setWindowTitle(
            version.isEmpty() ? tr("Float") : tr("Float (") + version + QLatin1String(")"));
        target->setWindowIcon(active->windowIcon());
        target->setObjectName(
            QStringLiteral("Floated%1").arg(QLatin1String(active->metaObject()->className())));
    }
    // The copy shows its document tabs by the same policy as its source.
    if (CentralTabBar *sourceTabs = source->getCentralTabBar()) {
        if (CentralTabBar *targetTabs = target->getCentralTabBar())
            targetTabs->setShowPolicy(sourceTabs->getShowPolicy());
    }

    // Listeners may fill in icon, title, workspace and subWindow on these parameters; what they
    // set is read back below.
    MainWindowCloneParameters parameters(source, target, floating, active);
    application->emitMainWindowCloned(parameters);
    // A listener may have closed either window, which the QPointer and the handler lookup reveal.
    if (!target || !source)
        return;

    // A floated window's default layout drops the source's documents, while a plain clone keeps
    // them.
    target->setDefaultLayoutState(floating ? withoutDocuments(layout.toUtf8()) : layout.toUtf8());
    target->resize(source->size());
    if (floating) {
        if (!parameters.icon.isNull())
            target->setWindowIcon(parameters.icon);
        // A listener's title gets the version suffix, e.g. "Report" with version 4.2 becomes
        // "Report (4.2)".
        if (!parameters.title.isNull())
            target->setWindowTitle(parameters.title + versionSuffix);
        // A workspace from a listener replaces the default layout derived above.
        if (!parameters.workspace.isNull())
            target->setDefaultLayoutState(
                target->getLayoutStateFromWorkspace(parameters.workspace));
        // A layout stored in the registry takes precedence over the default and also brings back
        // the window's geometry.
        if (target->hasLayoutInRegistry()) {
            target->restoreLayoutStateFromRegistry();
            target->restoreGeometryFromRegistry();
        } else {
            target->restoreLayoutStateFromDefault();
        }
    } else {
        // The distance from the frame's top to the client area's top is used for both offsets: a
        // 24-pixel title bar moves the copy 24 pixels right and down from its source.
        const int titleBarHeight = source->geometry().top() - source->frameGeometry().top();
        target->move(source->pos() + QPoint(titleBarHeight, titleBarHeight));
        target->setCurrentLayoutState(layout);
    }
    // The window is shown before the document moves and before the second announcement.
    target->show();
    if (floating) {
        swapFloatForDock(target);
        // The document moves, it is not copied; a host that moved it itself wins.
        moveDocument(parameters.subWindow, sourceArea, target);
    }

    // Growing by a pixel makes the toolkit lay the new window out again.
    target->resize(target->size() + QSize(1, 1));
    // Stage 1 tells listeners that the new window is shown and laid out.
    parameters.stage = 1;
    application->emitMainWindowCloned(parameters);
}

} // namespace Tarn
} // namespace Gui
