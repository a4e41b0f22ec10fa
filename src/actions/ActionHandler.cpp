/*
 * Tracks the actions an ActionHandler serves. addAction connects each action's destruction and
 * trigger signals, removeAction undoes that, and a destroyed action leaves the set by itself
 * through onDestroyed. The hooks updateAction, doAction and slotFunctionCallFailed do nothing
 * here.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/MetaObject.h>

#include <QtGui/QAction>

#include <set>

namespace Gui {
namespace Tarn {

class ActionHandlerImp
{
public:
    // Kept as objects: an action being destroyed is no longer a QAction.
    std::set<QObject *> actions;
};

ActionHandler::ActionHandler(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ActionHandlerImp>())
{
}

ActionHandler::~ActionHandler() = default;

void ActionHandler::addAction(QAction *action)
{
    // A null action, or one already in the set, returns early, so its signals are never connected
    // twice.
    if (!action || !d->actions.insert(action).second)
        return;
    connect(action, &QObject::destroyed, this, &ActionHandler::onDestroyed);
    connect(action, &QAction::triggered, this, &ActionHandler::doAction);
}

void ActionHandler::removeAction(QAction *action)
{
    // erase gives zero for an untracked action, so only tracked actions are disconnected.
    if (!action || !d->actions.erase(action))
        return;
    disconnect(action, &QObject::destroyed, this, &ActionHandler::onDestroyed);
    disconnect(action, &QAction::triggered, this, &ActionHandler::doAction);
}

void ActionHandler::updateAction(QAction *)
{
}

bool ActionHandler::doAction()
{
    return true;
}

void ActionHandler::onDestroyed(QObject *object)
{
    d->actions.erase(object);
}

int ActionHandler::getActionCount() const
{
    return int(d->actions.size());
}

bool ActionHandler::hasAction(QAction *action) const
{
    return action && d->actions.count(action);
}

QList<QAction *> ActionHandler::getActions() const
{
    // The list follows the set's pointer order, not the order in which actions were added.
    QList<QAction *> actions;
    for (QObject *object : d->actions) {
        if (auto *action = qobject_cast<QAction *>(object))
            actions.append(action);
    }
    return actions;
}

QByteArray ActionHandler::normalizeSlotName(const QString &slot)
{
    return MetaObject::normalizedName(slot);
}

void ActionHandler::slotFunctionCallFailed(QObject *, const char *)
{
}

} // namespace Tarn
} // namespace Gui
