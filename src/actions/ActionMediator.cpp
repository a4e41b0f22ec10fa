#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/MetaObject.h>

#include "core/ApplicationServices_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QStatusTipEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include <map>

namespace Gui {
namespace Tarn {

class ActionMediatorImp
{
public:
    void setActionEnabled(bool enabled)
    {
        if (action && action->isEnabled() != enabled)
            action->setEnabled(enabled);
    }

    void clearActiveTarget()
    {
        activeTarget = nullptr;
        hasActiveTarget = false;
        targetEnabled = false;
        setActionEnabled(false);
    }

    void insertInto(QWidget *container, QAction *before)
    {
        if (!container || !action)
            return;
        before ? container->insertAction(before, action) : container->addAction(action);
    }

    QPointer<QAction> action;
    QPointer<ActionHandler> handler;
    QPointer<QObject> activeTarget;
    // Set while a target is active, so that the target's destruction is
    // recognised although the guarded pointer already reads null by then.
    bool hasActiveTarget = false;
    // Slot signatures by target, owned copies of the caller's text.
    std::map<const QObject *, QByteArray> targetSlots;
    bool targetEnabled = false;
};

ActionMediator::ActionMediator(QObject *parent, QAction *action)
    : QObject(parent)
    , d(std::make_unique<ActionMediatorImp>())
{
    d->action = action;
    if (!action)
        return;
    setObjectName(action->objectName());
    if (action->parent() != this)
        action->setParent(this);
    connect(action, &QAction::triggered, this, &ActionMediator::onActionTriggered);
}

ActionMediator::~ActionMediator() = default;

QAction *ActionMediator::getAction() const
{
    return d->action;
}

ActionHandler *ActionMediator::getHandler() const
{
    return d->handler;
}

void ActionMediator::setHandler(ActionHandler *handler)
{
    if (d->handler && d->handler != handler)
        d->handler->removeAction(d->action);
    d->handler = handler;
    if (handler && d->action)
        handler->addAction(d->action);
}

void ActionMediator::updateAction()
{
    if (!d->action)
        return;
    if (d->handler) {
        d->handler->updateAction(d->action);
        return;
    }
    d->setActionEnabled(d->hasActiveTarget && d->activeTarget ? d->targetEnabled : false);
}

void ActionMediator::addToMenu(QMenu *menu, QAction *before)
{
    d->insertInto(menu, before);
}

void ActionMediator::addToMenuBar(QMenuBar *menuBar, QAction *before)
{
    d->insertInto(menuBar, before);
}

void ActionMediator::addToToolBar(QToolBar *toolBar, QAction *before)
{
    d->insertInto(toolBar, before);
}

void ActionMediator::updateTarget(QObject *target, bool activate, bool enabled, const char *slot)
{
    if (!target)
        return;
    const bool isActive = d->hasActiveTarget && d->activeTarget == target;

    if (slot && *slot) {
        if (activate) {
            d->activeTarget = target;
            d->hasActiveTarget = true;
            d->targetEnabled = enabled;
            d->setActionEnabled(enabled);
            const auto [entry, inserted] = d->targetSlots.try_emplace(target, QByteArray(slot));
            if (inserted)
                connect(target, &QObject::destroyed, this, &ActionMediator::onDestroyed,
                    Qt::UniqueConnection);
            else if (entry->second != slot)
                entry->second = QByteArray(slot);
        } else if (isActive) {
            d->clearActiveTarget();
        }
        return;
    }

    // No slot: forget this target altogether.
    if (isActive)
        d->clearActiveTarget();
    d->targetSlots.erase(target);
    disconnect(target, nullptr, this, nullptr);
}

bool ActionMediator::isActiveTarget(QObject *object) const
{
    return object && d->hasActiveTarget && d->activeTarget == object;
}

void ActionMediator::onActionTriggered()
{
    if (!d->activeTarget || d->handler)
        return;
    const auto entry = d->targetSlots.find(d->activeTarget.data());
    if (entry == d->targetSlots.end())
        return;
    // The slot runs after the trigger's event has been handled, never inside it.
    QPointer<QObject> target = d->activeTarget;
    const QString slot = QString::fromLatin1(entry->second);
    QTimer::singleShot(0, target, [target, slot] {
        if (target)
            MetaObject::call(target, slot);
    });
}

void ActionMediator::onDestroyed(QObject *object)
{
    if (d->hasActiveTarget && !d->activeTarget)
        d->clearActiveTarget();
    d->targetSlots.erase(object);
}

bool ActionMediator::event(QEvent *event)
{
    // The action's parent is this mediator, not a widget, so the action's status
    // tips arrive here; they go to the current main window's status bar.
    if (event->type() == QEvent::StatusTip) {
        QMainWindow *mainWindow = ApplicationServices::instance()->currentMainWindow();
        QStatusBar *statusBar = mainWindow
            ? mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)
            : nullptr;
        if (statusBar) {
            statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip(), 0);
            return true;
        }
        return false;
    }
    return QObject::event(event);
}

} // namespace Tarn
} // namespace Gui
