/*
 * Handlers for three View commands: showing or hiding the status bar of the handler's main window,
 * switching the central tab bar between showing when there are tabs and never showing, and
 * refreshing the document area. Each handler registers under its action's name. doAction acts on
 * the window that handlerMainWindow finds for the handler, and updateAction sets the action's
 * checked or enabled state. The status bar handler takes its checked state from the application's
 * active window but toggles the bar of its own window.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ViewRefreshAction.h>
#include <gui/tarn/ViewRefreshHandler.h>
#include <gui/tarn/ViewStatusBarAction.h>
#include <gui/tarn/ViewStatusBarHandler.h>
#include <gui/tarn/ViewWindowTabsAction.h>
#include <gui/tarn/ViewWindowTabsHandler.h>

#include "HandlerMainWindow_p.h"
#include "actions/StandardCommands_p.h"
#include "StandardHandlerLookUp_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>

namespace Gui {
namespace Tarn {

namespace {

/** The status bar @p window already has: statusBar() would make one. */
QStatusBar *existingStatusBar(const QMainWindow *window)
{
    // Only direct children are searched, so a status bar nested deeper among the window's widgets
    // is not found. A window without one gives null, and the command then does nothing.
    return window ? window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

TARN_REGISTER_STANDARD_HANDLER(ViewStatusBarHandler)

ViewStatusBarHandler::ViewStatusBarHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

ViewStatusBarHandler::~ViewStatusBarHandler() = default;

QString ViewStatusBarHandler::Name()
{
    return ViewStatusBarAction::Name();
}

bool ViewStatusBarHandler::doAction()
{
    // Flips visibility: a hidden bar is shown and a shown one is hidden. The command reports
    // success even when the window has no status bar.
    if (QStatusBar *statusBar = existingStatusBar(handlerMainWindow<MainWindowBase>(this)))
        statusBar->setVisible(statusBar->isHidden());
    return true;
}

void ViewStatusBarHandler::updateAction(QAction *action)
{
    action->setCheckable(true);
    // The checked state comes from the application's active window, which need not be the
    // handler's window. When that window is not a QMainWindow or has no status bar, the check is
    // left as it was.
    auto *active = qobject_cast<QMainWindow *>(QApplication::activeWindow());
    if (QStatusBar *statusBar = existingStatusBar(active))
        action->setChecked(!statusBar->isHidden());
}

// ---------------------------------------------------------------------------

TARN_REGISTER_STANDARD_HANDLER(ViewWindowTabsHandler)

ViewWindowTabsHandler::ViewWindowTabsHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

ViewWindowTabsHandler::~ViewWindowTabsHandler() = default;

QString ViewWindowTabsHandler::Name()
{
    return ViewWindowTabsAction::Name();
}

bool ViewWindowTabsHandler::doAction()
{
    MainWindow *window = handlerMainWindow<MainWindow>(this);
    if (CentralTabBar *tabBar = window ? window->getCentralTabBar() : nullptr) {
        // Any policy other than ShowWhenTabs, ShowNever included, becomes ShowWhenTabs. Only
        // ShowWhenTabs turns into ShowNever.
        tabBar->setShowPolicy(tabBar->getShowPolicy() == CentralTabBar::ShowWhenTabs
                ? CentralTabBar::ShowNever
                : CentralTabBar::ShowWhenTabs);
    }
    return true;
}

void ViewWindowTabsHandler::updateAction(QAction *action)
{
    action->setCheckable(true);
    MainWindow *window = handlerMainWindow<MainWindow>(this);
    CentralTabBar *tabBar = window ? window->getCentralTabBar() : nullptr;
    // Unchecked when there is no window or no tab bar.
    action->setChecked(tabBar && tabBar->getShowPolicy() == CentralTabBar::ShowWhenTabs);
}

// ---------------------------------------------------------------------------

TARN_STANDARD_HANDLER(ViewRefreshHandler, ViewRefreshAction)

void ViewRefreshHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(true);
}

bool ViewRefreshHandler::doAction()
{
    // Emitted before the repaint, even when the handler has no document area.
    Q_EMIT aboutToRefresh();
    if (CentralMdiArea *area = handlerDocumentArea(this)) {
        // The documents are children of the viewport, so they are redrawn with it.
        area->viewport()->update();
        // update() only schedules repaints, so both calls return at once.
        area->update();
    }
    return true;
}

} // namespace Tarn
} // namespace Gui
