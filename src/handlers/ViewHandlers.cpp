#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/IconSizeHandler.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ViewStatusBarAction.h>
#include <gui/tarn/ViewStatusBarHandler.h>
#include <gui/tarn/ViewToolBarLargeIconsAction.h>
#include <gui/tarn/ViewWindowTabsAction.h>
#include <gui/tarn/ViewWindowTabsHandler.h>

#include "HandlerMainWindow_p.h"
#include "actions/StandardCommands_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>

namespace Gui {
namespace Tarn {

namespace {

/** The status bar @p window already has: statusBar() would make one. */
QStatusBar *existingStatusBar(const QMainWindow *window)
{
    return window ? window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

TARN_REGISTER_STANDARD_HANDLER(IconSizeHandler)

IconSizeHandler::IconSizeHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

IconSizeHandler::~IconSizeHandler() = default;

QString IconSizeHandler::Name()
{
    return ViewToolBarLargeIconsAction::Name();
}

bool IconSizeHandler::doAction()
{
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        const bool normal = application->getIconSize() == ApplicationBase::getNormalIconSize();
        application->setIconSize(
            normal ? ApplicationBase::getLargeIconSize() : ApplicationBase::getNormalIconSize());
    }
    return true;
}

void IconSizeHandler::updateAction(QAction *action)
{
    ApplicationBase *application = ApplicationBase::getInstance();
    action->setEnabled(true);
    action->setCheckable(true);
    action->setChecked(
        application && application->getIconSize() != ApplicationBase::getNormalIconSize());
}

// ---------------------------------------------------------------------------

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
    if (QStatusBar *statusBar = existingStatusBar(handlerMainWindow<MainWindowBase>(this)))
        statusBar->setVisible(statusBar->isHidden());
    return true;
}

void ViewStatusBarHandler::updateAction(QAction *action)
{
    action->setCheckable(true);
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
    action->setChecked(tabBar && tabBar->getShowPolicy() == CentralTabBar::ShowWhenTabs);
}

} // namespace Tarn
} // namespace Gui
