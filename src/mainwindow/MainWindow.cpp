#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralWidget.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/MainWindow.h>

#include <gui/tarn/MainWindowCloneHandler.h>
#include <gui/tarn/MainWindowDefaultLayoutHandler.h>
#include <gui/tarn/MainWindowExportLayoutHandler.h>
#include <gui/tarn/MainWindowImportLayoutHandler.h>
#include <gui/tarn/ViewStatusBarHandler.h>
#include <gui/tarn/ViewWindowTabsHandler.h>
#include <gui/tarn/WindowDockHandler.h>
#include <gui/tarn/WindowFloatHandler.h>

#include "MainWindowExtensions_p.h"
#include "MainWindowLookUp_p.h"
#include "StandardHandlerHeaders.inc"
#include "actions/StandardActionHeaders.inc"

#include <QtGui/QAction>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

namespace {

QList<MainWindow *> &liveStandardWindows()
{
    static QList<MainWindow *> windows;
    return windows;
}

template<typename Action>
void addMediator(MainWindow *window)
{
    auto *mediator = new ActionMediator(window, new Action(nullptr));
    window->getActionManager()->addMediator(mediator);
}

template<typename Handler>
void addHandler(MainWindow *window)
{
    window->getActionManager()->addHandler(new Handler(window));
}

// The window commands whose handlers every main window binds; the others are
// bound by the documents, docks and views that handle them.
const QString boundCommands[] = {
    FilePrintAction::Name(),
    FilePrintPreviewAction::Name(),
    ViewStatusBarAction::Name(),
    ViewWindowTabsAction::Name(),
    ViewRefreshAction::Name(),
    WindowCloseAction::Name(),
    WindowCloseOthersAction::Name(),
    WindowCloseAllAction::Name(),
    WindowNextAction::Name(),
    WindowPreviousAction::Name(),
    WindowMaximizeAction::Name(),
    WindowMinimizeAllAction::Name(),
    WindowCascadeAction::Name(),
    WindowTileAction::Name(),
    WindowTileHorizontallyAction::Name(),
    WindowTileVerticallyAction::Name(),
    WindowFloatAction::Name(),
    WindowDockAction::Name(),
    MainWindowCloneAction::Name(),
    MainWindowExportLayoutAction::Name(),
    MainWindowImportLayoutAction::Name(),
    MainWindowDefaultLayoutAction::Name(),
};

/**
 * Takes @p keys from the document window's own actions: the Close entry of its
 * system menu holds Ctrl+F4 too, and a key with two owners does nothing.
 */
void releaseKeys(QMdiSubWindow *document, const QList<QKeySequence> &keys)
{
    if (!document)
        return;
    for (QAction *own : document->actions()) {
        QList<QKeySequence> shortcuts = own->shortcuts();
        qsizetype released = 0;
        for (const QKeySequence &key : keys)
            released += shortcuts.removeAll(key);
        if (released > 0)
            own->setShortcuts(shortcuts);
    }
}

void addWorkspaceHandlers(MainWindow *window)
{
    ActionManager *actions = window->getActionManager();
    actions->addHandler(new ViewStatusBarHandler(window));
    actions->addHandler(new ViewWindowTabsHandler(window));
    actions->addHandler(new WindowFloatHandler(window));
    actions->addHandler(new WindowDockHandler(window));
    actions->addHandler(new MainWindowCloneHandler(window));
    actions->addHandler(new MainWindowExportLayoutHandler(window));
    actions->addHandler(new MainWindowImportLayoutHandler(window));
    actions->addHandler(new MainWindowDefaultLayoutHandler(window));
}

} // namespace

// Room for state of the standard window; it has none of its own yet.
class MainWindowImp
{
};

// The flag is part of the constructor's signature that hosts call; nothing reads it.
MainWindow::MainWindow(bool, QWidget *parent, Qt::WindowFlags flags)
    : MainWindowBase(parent, flags)
    , d(std::make_unique<MainWindowImp>())
{
    liveStandardWindows().append(this);
}

MainWindow::~MainWindow()
{
    liveStandardWindows().removeAll(this);
}

MainWindow *MainWindow::getInstance(const QWidget *widget)
{
    return findMainWindow(widget, liveStandardWindows());
}

MainWindow *MainWindow::getFirstInstance()
{
    return liveStandardWindows().isEmpty() ? nullptr : liveStandardWindows().first();
}

QList<MainWindow *> MainWindow::getAllInstances()
{
    return liveStandardWindows();
}

CentralMdiArea *MainWindow::getCentralMdiArea() const
{
    auto *central = qobject_cast<CentralWidget *>(centralWidget());
    return central ? central->getMdiArea() : nullptr;
}

CentralTabBar *MainWindow::getCentralTabBar() const
{
    auto *central = qobject_cast<CentralWidget *>(centralWidget());
    return central ? central->getTabBar() : nullptr;
}

bool MainWindow::isSlideOutModeDockWidget(const QDockWidget *dockWidget) const
{
    return getDockWidgetManager()->isSlideOutModeDockWidget(dockWidget);
}

void MainWindow::initializeCentralWidget()
{
    setCentralWidget(new CentralWidget(this));
}

void MainWindow::createActions()
{
    MainWindowBase::createActions();
    addMediator<FileCloseAction>(this);
    addMediator<FileSaveAction>(this);
    addMediator<FileSaveAsAction>(this);
    addMediator<FilePrintAction>(this);
    addMediator<FilePrintPreviewAction>(this);
    addMediator<EditUndoAction>(this);
    addMediator<EditRedoAction>(this);
    addMediator<EditCutAction>(this);
    addMediator<EditCopyAction>(this);
    addMediator<EditPasteAction>(this);
    addMediator<EditDeleteAction>(this);
    addMediator<EditSelectAllAction>(this);
    addMediator<EditUnselectAllAction>(this);
    addMediator<EditFindAction>(this);
    addMediator<EditFindNextAction>(this);
    addMediator<EditFindPreviousAction>(this);
    addMediator<EditFindReplaceAction>(this);
    addMediator<EditObjectPropertiesAction>(this);
    addMediator<ViewShowRelatedTabsAction>(this);
    addMediator<ViewRestoreDefaultLayoutAction>(this);
    addMediator<ViewZoomInAction>(this);
    addMediator<ViewZoomOutAction>(this);
    addMediator<ViewZoomFullAction>(this);
    addMediator<ViewZoomToBoxAction>(this);
    addMediator<ViewZoomToSelectedAction>(this);
    addMediator<ViewStatusBarAction>(this);
    addMediator<ViewWindowTabsAction>(this);
    addMediator<ViewRefreshAction>(this);
    addMediator<ViewHighlightAction>(this);
    addMediator<ViewUnhighlightAction>(this);
    addMediator<ViewUnhighlightAllAction>(this);
    addMediator<WindowNewAction>(this);
    addMediator<WindowCloseAction>(this);
    // The Close command's key works wherever the focus is in this window, whether
    // or not the host shows the command, and the command is its only owner.
    if (QAction *close = getActionManager()->getAction(WindowCloseAction::Name())) {
        addAction(close);
        if (CentralMdiArea *area = getCentralMdiArea()) {
            connect(area, &QMdiArea::subWindowActivated, close,
                [close](QMdiSubWindow *document) { releaseKeys(document, close->shortcuts()); });
        }
    }
    addMediator<WindowCloseOthersAction>(this);
    addMediator<WindowCloseAllAction>(this);
    addMediator<WindowNextAction>(this);
    addMediator<WindowPreviousAction>(this);
    addMediator<WindowMaximizeAction>(this);
    addMediator<WindowMinimizeAllAction>(this);
    addMediator<WindowCascadeAction>(this);
    addMediator<WindowTileAction>(this);
    addMediator<WindowTileHorizontallyAction>(this);
    addMediator<WindowTileVerticallyAction>(this);
    addMediator<WindowFloatAction>(this);
    addMediator<WindowDockAction>(this);
    addMediator<MainWindowCloneAction>(this);
    addMediator<MainWindowExportLayoutAction>(this);
    addMediator<MainWindowImportLayoutAction>(this);
    addMediator<MainWindowDefaultLayoutAction>(this);
    // The window commands' handlers are registered here by the commands that
    // implement them, under the names of their actions.
    addHandler<WindowCloseHandler>(this);
    addHandler<WindowCloseAllHandler>(this);
    addHandler<WindowCloseOthersHandler>(this);
    addHandler<WindowNextHandler>(this);
    addHandler<WindowPreviousHandler>(this);
    addHandler<WindowMaximizeHandler>(this);
    addHandler<WindowMinimizeAllHandler>(this);
    addHandler<WindowCascadeHandler>(this);
    addHandler<WindowTileHandler>(this);
    addHandler<WindowTileHorizontallyHandler>(this);
    addHandler<WindowTileVerticallyHandler>(this);
    addHandler<ViewRefreshHandler>(this);
    addHandler<FilePrintHandler>(this);
    addHandler<FilePrintPreviewHandler>(this);
    addWorkspaceHandlers(this);
}

void MainWindow::initializeDockWidgets()
{
    MainWindowBase::initializeDockWidgets();
    MainWindowExtensions::setUpDockWidgets(this);
}

MainWindow *MainWindow::createMainWindow()
{
    return nullptr;
}

void MainWindow::connectActions()
{
    MainWindowBase::connectActions();
    ActionManager *actions = getActionManager();
    for (const QString &name : boundCommands)
        actions->setMediatorHandler(name, name);
}

} // namespace Tarn
} // namespace Gui
