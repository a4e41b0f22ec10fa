/*
 * Binds one QAction, which it reparents to itself, either to a handler or to a set of targets of
 * which at most one is active at a time. updateTarget and updateTargetCall store a slot signature
 * or a function per target, then activate or release that target, which sets the action's enabled
 * state. On a trigger with no handler, the active target's call runs on a later event-loop pass.
 * updateAction, called by manager refreshes, lets the handler update the action, or otherwise
 * enables it only while a live active target was activated as enabled. Destroyed targets are
 * forgotten, and status tips go to the current main window's status bar.
 */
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
    // A null action is ignored, and the state is written only when it differs.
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

    /** What a trigger calls on a target: a slot by its signature, or a function. */
    struct TargetCall
    {
        QByteArray slot;
        std::function<void()> function;
    };

    /** Makes @p target the active target (or releases it) and keeps what it calls. */
    void updateEntry(
        ActionMediator *q, QObject *target, bool activate, bool enabled, const TargetCall &call)
    {
        // Releasing a target that is not the active one changes nothing, and a release keeps the
        // target's stored call.
        if (!activate) {
            if (hasActiveTarget && activeTarget == target)
                clearActiveTarget();
            return;
        }
        activeTarget = target;
        hasActiveTarget = true;
        targetEnabled = enabled;
        setActionEnabled(enabled);
        // Only the first entry for a target connects its destroyed signal; later activations
        // replace the stored call.
        const auto [entry, inserted] = targetSlots.try_emplace(target, call);
        if (inserted)
            QObject::connect(
                target, &QObject::destroyed, q, &ActionMediator::onDestroyed, Qt::UniqueConnection);
        else
            entry->second = call;
    }

    // Drops the target's entry and every connection from it to this mediator, releasing it first
    // if it is active.
    void forget(ActionMediator *q, QObject *target)
    {
        if (hasActiveTarget && activeTarget == target)
            clearActiveTarget();
        targetSlots.erase(target);
        QObject::disconnect(target, nullptr, q, nullptr);
    }

    QPointer<QAction> action;
    QPointer<ActionHandler> handler;
    QPointer<QObject> activeTarget;
    // Set while a target is active, so that the target's destruction is
    // recognised although the guarded pointer already reads null by then.
    bool hasActiveTarget = false;
    // By target; slot texts are owned copies of the caller's.
    std::map<const QObject *, TargetCall> targetSlots;
    // The enabled value given at the last activation; updateAction reapplies it while the active
    // target lives.
    bool targetEnabled = false;
};

// The mediator takes the action's object name; with a null action it stays unnamed, and the
// manager's registerObject then refuses it.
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
    // The old handler gives the action up only when a different handler, or null, replaces it.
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
    // A handler takes precedence over any target.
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

// A null target is ignored. A non-empty slot is stored and activates or releases the target. A
// null or empty slot forgets the target entirely, whatever activate says.
void ActionMediator::updateTarget(QObject *target, bool activate, bool enabled, const char *slot)
{
    if (!target)
        return;

    if (slot && *slot) {
        MetaObject::checkSlot(target, slot);
        d->updateEntry(this, target, activate, enabled, { QByteArray(slot), {} });
        return;
    }
    d->forget(this, target);
}

void ActionMediator::updateTargetCall(
    QObject *target, bool activate, bool enabled, const std::function<void()> &call)
{
    if (!target)
        return;
    // An empty function forgets the target, like an empty slot in updateTarget.
    if (call)
        d->updateEntry(this, target, activate, enabled, { QByteArray(), call });
    else
        d->forget(this, target);
}

bool ActionMediator::isActiveTarget(QObject *object) const
{
    return object && d->hasActiveTarget && d->activeTarget == object;
}

void ActionMediator::onActionTriggered()
{
    // A trigger does nothing while a handler is set, no target is active, or the active target has
    // no stored call.
    if (!d->activeTarget || d->handler)
        return;
    const auto entry = d->targetSlots.find(d->activeTarget.data());
    if (entry == d->targetSlots.end())
        return;
    // The slot runs after the trigger's event has been handled, never inside it.
    QPointer<QObject> target = d->activeTarget;
    const QString slot = QString::fromLatin1(entry->second.slot);
    const std::function<void()> function = entry->second.function;
    // The target is the timer's context, so the call is dropped if the target dies first. The
    // captured values are copies, so later updates do not change a call already queued.
    QTimer::singleShot(0, target, [target, slot, function] {
        if (!target)
            return;
        if (function)
            function();
        else
            MetaObject::call(target, slot);
    });
}

void ActionMediator::onDestroyed(QObject *object)
{
    // The destroyed signal arrives when the guarded pointer already reads null, so a set flag with
    // a null pointer means the active target has died.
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
            // A timeout of 0 keeps the message until it is replaced. Returning false without a
            // status bar leaves the event unhandled.
            statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip(), 0);
            return true;
        }
        return false;
    }
    return QObject::event(event);
}

} // namespace Tarn
} // namespace Gui
