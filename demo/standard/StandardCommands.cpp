/*
 * Builds the standard menus and tool bars of a main window from command names that the window's
 * action manager resolves. The File, Edit, Window and Help menus must already be on the menu bar,
 * and they are found by object name; any one of them that is missing is skipped. A View menu and a
 * Workspace menu are always made and put in before the Window and Tools menus, or at the end of
 * the bar. The name lists are passed to the action manager as they stand, "-" entries included.
 */
#include "StandardCommands.h"

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/DockWidgetListMenu.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindowListMenu.h>
#include <gui/tarn/NewMdiSubWindowMenu.h>
#include <gui/tarn/ToolBarListMenu.h>
#include <gui/tarn/ViewMenu.h>
#include <gui/tarn/WorkspaceMenu.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

namespace StandardCommands {

namespace {

using Names = std::initializer_list<const char *>;

// if constexpr picks at compile time: a QToolBar goes to addToToolBar, and every other container
// type to addToMenu, so it must be a type that addToMenu accepts.
template<class Container>
void fill(Gui::Tarn::ActionManager *actions, Container *container, Names names)
{
    for (const char *name : names) {
        if constexpr (std::is_same_v<Container, QToolBar>)
            actions->addToToolBar(container, QLatin1String(name));
        else
            actions->addToMenu(container, QLatin1String(name));
    }
}

// Entries without a submenu are skipped. The first submenu whose object name matches is returned,
// or null when none matches.
QMenu *menuNamed(QMenuBar *bar, const char *objectName)
{
    for (QAction *entry : bar->actions()) {
        if (entry->menu() && entry->menu()->objectName() == QLatin1String(objectName))
            return entry->menu();
    }
    return nullptr;
}

// Inserts @p menu before the menu named @p before, or at the end.
void insertMenu(QMenuBar *bar, QMenu *menu, const char *before)
{
    QMenu *next = menuNamed(bar, before);
    // A null before-action makes QMenuBar::insertMenu append, which is how a missing target menu
    // puts the new menu at the end.
    bar->insertMenu(next ? next->menuAction() : nullptr, menu);
}

} // namespace

void addToMenus(Gui::Tarn::MainWindow *window)
{
    Gui::Tarn::ActionManager *actions = window->getActionManager();
    QMenuBar *bar = window->menuBar();
    if (QMenu *file = menuNamed(bar, "FileMenu"))
        fill(actions, file, { "-", "file-print", "file-print-preview", "-", "file-exit" });
    if (QMenu *edit = menuNamed(bar, "EditMenu"))
        fill(actions, edit,
            { "edit-delete", "edit-unselect-all", "-", "edit-find", "edit-find-next",
                "edit-find-previous", "edit-find-replace", "-", "find-in-files",
                "show-next-fifhit", "show-previous-fifhit", "stop-fifjob", "-",
                "edit-object-properties",
                "edit-advanced-search", "-", "edit-preferences" });

    // View is put in before WindowMenu, so it lands left of Window even though Window is filled
    // later.
    auto *view = new Gui::Tarn::ViewMenu(window);
    insertMenu(bar, view, "WindowMenu");
    fill(actions, view,
        { "view-statusbar", "view-window-tabs", "view-toolbar-large-icons",
            "view-show-related-tabs", "-", "view-restore-default-layout", "view-refresh", "-",
            "view-zoom-full", "view-zoom-in", "view-zoom-out", "view-zoom-to-box",
            "view-zoom-to-selected", "-", "view-highlight", "view-unhighlight",
            "view-unhighlight-all" });
    // The tool bar and dock widget list submenus come after the View commands.
    view->addSeparator();
    view->addMenu(new Gui::Tarn::ToolBarListMenu(window));
    view->addMenu(new Gui::Tarn::DockWidgetListMenu(window));

    if (QMenu *windows = menuNamed(bar, "WindowMenu"))
        fill(actions, windows,
            { "-", "window-new", "window-close", "window-close-others", "window-maximize",
                "window-minimize-all", "-", "window-float", "window-dock" });
    // This is the same menu as above; the two submenus go after the window commands and a
    // separator.
    if (QMenu *windows = menuNamed(bar, "WindowMenu")) {
        windows->addSeparator();
        windows->addMenu(new Gui::Tarn::NewMdiSubWindowMenu(window));
        windows->addMenu(new Gui::Tarn::MdiSubWindowListMenu(window));
    }

    auto *workspace = new Gui::Tarn::WorkspaceMenu(window);
    // Workspace goes before ToolsMenu, or at the end when there is no Tools menu.
    insertMenu(bar, workspace, "ToolsMenu");
    fill(actions, workspace,
        { "mainwindow-clone", "-", "mainwindow-export-layout", "mainwindow-import-layout",
            "mainwindow-default-layout" });

    if (QMenu *help = menuNamed(bar, "HelpMenu"))
        fill(actions, help,
            { "-", "help-topics", "help-software-manuals", "help-search-manuals", "help-whats-this",
                "-", "help-homepage", "help-product", "help-releasenotes", "help-knowledgebase",
                "help-support", "help-request", "help-tutorials", "help-training", "help-forum",
                "help-downloads", "help-licensing", "help-contact", "help-gettingstarted",
                "help-sysinfo", "-", "help-about" });
}

void addToolBars(Gui::Tarn::MainWindow *window)
{
    Gui::Tarn::ActionManager *actions = window->getActionManager();
    // Titles are marked with QT_TRANSLATE_NOOP, which only marks them for extraction, and are
    // looked up here in the "StandardCommands" context. The object names stay untranslated because
    // QMainWindow's saveState and restoreState identify tool bars by object name.
    auto addToolBar = [window, actions](const char *objectName, const char *title, Names names) {
        QToolBar *toolBar =
            window->addToolBar(QCoreApplication::translate("StandardCommands", title));
        toolBar->setObjectName(QLatin1String(objectName));
        fill(actions, toolBar, names);
    };
    // Each call adds a new tool bar, so calling addToolBars twice on one window gives duplicate
    // tool bars.
    addToolBar("FileToolBar", QT_TRANSLATE_NOOP("StandardCommands", "File"),
        { "file-new", "file-open", "file-save", "file-save-all", "-", "file-print",
            "file-print-preview" });
    addToolBar("EditToolBar", QT_TRANSLATE_NOOP("StandardCommands", "Edit"),
        { "edit-undo", "edit-redo", "-", "edit-cut", "edit-copy", "edit-paste", "edit-delete", "-",
            "edit-find", "edit-find-replace", "find-in-files" });
    addToolBar("ViewToolBar", QT_TRANSLATE_NOOP("StandardCommands", "View"),
        { "view-refresh", "-", "view-zoom-full", "view-zoom-in", "view-zoom-out",
            "view-zoom-to-box", "view-zoom-to-selected", "-", "view-highlight" });
    // The Window tool bar also carries help-whats-this, after the window commands.
    addToolBar("WindowToolBar", QT_TRANSLATE_NOOP("StandardCommands", "Window"),
        { "window-cascade", "window-tile", "window-tile-horizontally", "window-tile-vertically",
            "-", "window-previous", "window-next", "-", "help-whats-this" });
}

} // namespace StandardCommands
