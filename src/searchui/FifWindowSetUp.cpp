// Every standard main window gets its find-in-files results tool window and the
// shared commands that walk its hits and stop its search.

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/FifResultsDockWidget.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ShowNextFifHitAction.h>
#include <gui/tarn/ShowPreviousFifHitAction.h>
#include <gui/tarn/StopFifJobAction.h>

#include "mainwindow/MainWindowExtensions_p.h"

namespace Gui {
namespace Tarn {

namespace {

/** The window's command @p Action: the host's own when it registered one, else a new one. */
template<class Action>
QAction *sharedAction(MainWindow *window)
{
    ActionManager *actions = window->getActionManager();
    if (QAction *registered = actions->getAction(Action::Name()))
        return registered;
    auto *action = new Action(window);
    actions->addAction(action);
    // Its key works wherever the keyboard is in the window, shown in a menu or not.
    window->addAction(action);
    return action;
}

void addFindInFilesResults(MainWindow *window)
{
    QAction *next = sharedAction<ShowNextFifHitAction>(window);
    QAction *previous = sharedAction<ShowPreviousFifHitAction>(window);
    QAction *stop = sharedAction<StopFifJobAction>(window);
    auto *dock = new FifResultsDockWidget(window);
    // Out of sight until a search starts (or a saved layout shows it).
    dock->hide();
    dock->linkSharedActions(next, previous, stop);
}

void registerFindInFilesResults()
{
    MainWindowExtensions::addDockWidgetSetUp(&addFindInFilesResults);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerFindInFilesResults)

} // namespace Tarn
} // namespace Gui
