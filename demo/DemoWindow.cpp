/*
 * Builds the demo's main window on the library's MainWindow: each create and initialize override
 * first runs the base version, then adds the demo's own actions, menus, tool bar, status messages
 * and dock widgets. Commands are registered with the ActionManager under object names, and menus
 * and the tool bar place them by those names. Text documents are not built here: the document
 * methods load a plug-in at runtime and call its methods by name, handing over the central MDI
 * area. Every window made here is allocated on the heap and deletes itself when closed.
 */
#include "DemoWindow.h"
#include "diagram/DiagramWindow.h"
#include "find/FindInFilesDemo.h"
#include "find/WindowFinderDock.h"
#include "standard/StandardCommands.h"
#include "tools/ToolWindows.h"
#include "widgets/DemoWidgets.h"

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/EditMenu.h>
#include <gui/tarn/FileMenu.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/HelpMenu.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/MruFileListMenu.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/ToolsMenu.h>
#include <gui/tarn/WindowMenu.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

namespace {

// The plug-in both document methods load; they rely on it answering createTextWindow and
// openTextWindow, and get no window otherwise.
const char documentPlugin[] = "libTarnDemoPlugin";

// The object name is the key under which the ActionManager and the menu and tool-bar lists below
// find the action; with the default empty sequence no key is bound.
QAction *demoAction(QObject *parent, const QString &name, const QString &text,
    const QKeySequence &shortcut = QKeySequence())
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

DemoWindow::DemoWindow()
    : MainWindow(false)
{
    setWindowTitle(tr("Tarn Demo"));
    resize(1000, 700);
}

void DemoWindow::createActions()
{
    // The base commands are registered first, so that the lookup of file-exit below can find them;
    // if it returns null, the shortcut step is skipped.
    MainWindow::createActions();
    Gui::Tarn::ActionManager *actions = getActionManager();
    QAction *newWindow =
        demoAction(this, QStringLiteral("demo-new-main-window"), tr("New &Main Window"));
    connect(newWindow, &QAction::triggered, this, &DemoWindow::openMainWindow);
    actions->addAction(newWindow);
    // The library's Exit asks about unsaved documents of every window; it takes
    // the desktop's Quit key.
    if (QAction *exit = actions->getAction(QStringLiteral("file-exit")))
        exit->setShortcut(QKeySequence::Quit);
    QAction *loadPlugins =
        demoAction(this, QStringLiteral("demo-load-delayed-plugins"), tr("Load Delayed Plug-ins"));
    // A lambda without captures, so the command runs the plug-in manager's host configuration
    // whichever window triggers it.
    connect(loadPlugins, &QAction::triggered, this,
        [] { Gui::Tarn::PluginManager::getInstance()->loadHostConfiguration(); });
    actions->addAction(loadPlugins);
    QAction *diagram = demoAction(this, QStringLiteral("demo-diagram"), tr("&Diagram Window"));
    connect(diagram, &QAction::triggered, this, [] { DiagramWindow::showNew(); });
    actions->addAction(diagram);
}

void DemoWindow::initializeMenuBar()
{
    MainWindow::initializeMenuBar();
    Gui::Tarn::ActionManager *actions = getActionManager();
    // The library's standard menus, titled from the demo's own catalogue.
    auto addMenu = [this](QMenu *menu, const QString &title) {
        menu->setTitle(title);
        menuBar()->addMenu(menu);
        return menu;
    };
    auto fill = [actions](QMenu *menu, const QStringList &names) {
        for (const QString &name : names)
            actions->addToMenu(menu, name);
    };
    QMenu *file = addMenu(new Gui::Tarn::FileMenu(this), tr("&File"));
    fill(file, { "file-new", "file-open" });
    // The recent-files submenu sits between Open and the save commands, as the two fill calls
    // around it split the list.
    file->addMenu(new Gui::Tarn::MruFileListMenu(file));
    fill(file,
        { "-", "file-save", "file-save-as", "file-save-all", "file-close", "-",
            "demo-new-main-window" });
    QMenu *edit = addMenu(new Gui::Tarn::EditMenu(this), tr("&Edit"));
    fill(edit,
        { "edit-undo", "edit-redo", "-", "edit-cut", "edit-copy", "edit-paste", "-",
            "edit-select-all" });
    QMenu *window = addMenu(new Gui::Tarn::WindowMenu(this), tr("&Window"));
    fill(window,
        { "window-cascade", "window-tile", "window-tile-horizontally", "window-tile-vertically",
            "-", "window-next", "window-previous", "-", "window-close-all", "-",
            "demo-new-main-window" });
    QMenu *tools = addMenu(new Gui::Tarn::ToolsMenu(this), tr("&Tools"));
    fill(tools,
        { "demo-load-delayed-plugins", "demo-diagram", "-", "tools-configure-shortcuts",
            "tools-command-palette" });
    addMenu(new Gui::Tarn::HelpMenu(this), tr("&Help"));
    // The shared standard commands add their entries after the menus above exist.
    StandardCommands::addToMenus(this);
}

void DemoWindow::initializeStatusBar()
{
    MainWindow::initializeStatusBar();
    // This window is the connection's context, so the connection ends when the window is
    // destroyed; each message shows for 5000 ms, while Ready stays until replaced.
    connect(Gui::Tarn::PluginManager::getInstance(), &Gui::Tarn::PluginManager::pluginLoaded, this,
        [this](const QString &name) {
            statusBar()->showMessage(tr("Loaded plug-in %1").arg(name), 5000);
        });
    statusBar()->showMessage(tr("Ready"));
}

void DemoWindow::initializeToolBars()
{
    MainWindow::initializeToolBars();
    auto *toolBar = addToolBar(tr("Standard"));
    toolBar->setObjectName(QStringLiteral("StandardToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Gui::Tarn::ActionManager *actions = getActionManager();
    for (const char *name : { "file-new", "file-save", "-", "edit-cut", "edit-copy", "edit-paste",
             "-", "window-cascade", "window-tile" })
        actions->addToToolBar(toolBar, QLatin1String(name));
    StandardCommands::addToolBars(this);
}

Gui::Tarn::MdiSubWindow *DemoWindow::newTextDocument()
{
    // The plug-in is requested on each call; a null handle, or a call that returns no window,
    // leaves window null, and the caller gets null with a status message.
    Gui::Tarn::PluginManager::Handle plugin =
        Gui::Tarn::PluginManager::getInstance()->loadPlugin(QLatin1String(documentPlugin));
    Gui::Tarn::MdiSubWindow *window = nullptr;
    if (plugin)
        Gui::Tarn::MetaObject::call(plugin.get(), QStringLiteral("createTextWindow"),
            Q_RETURN_ARG(Gui::Tarn::MdiSubWindow *, window),
            Q_ARG(QMdiArea *, getCentralMdiArea()));
    if (!window)
        statusBar()->showMessage(tr("The document plug-in could not be loaded"), 5000);
    return window;
}

bool DemoWindow::openTextDocument(const QString &fileName)
{
    // A file that is already open is only brought forward and nothing is loaded; unlike
    // newTextDocument, failure here shows no message and just returns false.
    if (Gui::Tarn::FileOpenHandler::activateOpenFile(fileName))
        return true;
    Gui::Tarn::PluginManager::Handle plugin =
        Gui::Tarn::PluginManager::getInstance()->loadPlugin(QLatin1String(documentPlugin));
    Gui::Tarn::MdiSubWindow *window = nullptr;
    if (plugin)
        Gui::Tarn::MetaObject::call(plugin.get(), QStringLiteral("openTextWindow"),
            Q_RETURN_ARG(Gui::Tarn::MdiSubWindow *, window), Q_ARG(QMdiArea *, getCentralMdiArea()),
            Q_ARG(QString, fileName));
    return window != nullptr;
}

void DemoWindow::openMainWindow()
{
    auto *window = new DemoWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Shared by every DemoWindow and increased before use, so the first extra window is titled 2
    // and each later one takes the next number.
    static int windowNumber = 1;
    window->setWindowTitle(tr("Tarn Demo - Window %1").arg(++windowNumber));
    // Offset by 40 pixels from this window so the new one does not cover it exactly.
    window->move(pos() + QPoint(40, 40));
    window->show();
    window->newTextDocument();
}

Gui::Tarn::MainWindow *DemoWindow::createMainWindow()
{
    // Unlike openMainWindow, the window is neither shown, numbered nor given a document.
    auto *window = new DemoWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void DemoWindow::initializeDockWidgets()
{
    // Base docks first, then the find panels, the window finder at the bottom, the demo widgets
    // and the tool windows.
    MainWindow::initializeDockWidgets();
    FindInFilesDemo::install(this);
    addDockWidget(Qt::BottomDockWidgetArea, new WindowFinderDock(getCentralMdiArea(), this));
    DemoWidgets::install(this);
    addToolWindows(this);
    // Plug-ins loaded for an earlier window add their tool windows here too.
    Gui::Tarn::PluginManager::getInstance()->createDockWidgets(this);
}
