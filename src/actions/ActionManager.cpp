/*
 * Keeps, per manager, name-keyed registries of actions, mediators and handlers, and places a named
 * entry into a menu, menu bar or tool bar by searching the chain of managers linked through
 * setNextActionManager, starting from the first. When a mediator is placed, the container and
 * mediator are recorded in the owning manager's table so that later refreshes call each placed
 * mediator's updateAction. Menus refresh on aboutToShow; menu bars and tool bars refresh through
 * one idle refresh per table. Every registered or recorded object is watched through the private
 * watcher, and onDestroyed removes it from all registries and tables. Within one manager, a plain
 * action is found before a mediator, and the first manager in the chain holding the name wins.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>

#include "ActionManager_p.h"
#include "core/ApplicationServices_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

namespace Gui {
namespace Tarn {

namespace {

// A name starting with '-', such as "-" or "-file", is never looked up; place inserts a separator
// for it instead.
bool isSeparatorName(const QString &name)
{
    return name.startsWith(QLatin1Char('-'));
}

// Only menus, tool bars and menu bars get a separator; any other container is left unchanged. With
// a null before, the separator goes at the end.
void insertSeparator(QWidget *container, QAction *before)
{
    if (auto *menu = qobject_cast<QMenu *>(container)) {
        before ? menu->insertSeparator(before) : menu->addSeparator();
    } else if (auto *toolBar = qobject_cast<QToolBar *>(container)) {
        before ? toolBar->insertSeparator(before) : toolBar->addSeparator();
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(container)) {
        before ? menuBar->insertSeparator(before) : menuBar->addSeparator();
    }
}

} // namespace

// Finds the object's name through the reverse map. The reverse entry is always erased, but the
// by-name entry is erased only if it still points at this object or at a destroyed one. Returns
// false for an object that was never registered.
bool ActionRegistry::remove(const QObject *object)
{
    const auto found = nameOfObject.constFind(object);
    if (found == nameOfObject.cend())
        return false;
    const auto entry = objectsByName.find(found.value());
    // The entry of the name may already belong to a newer object.
    if (entry != objectsByName.end() && (entry.value() == object || entry.value().isNull()))
        objectsByName.erase(entry);
    nameOfObject.erase(found);
    return true;
}

// The list keeps placement order and the set detects duplicates, so placing one mediator twice
// into the same container records it once.
void PlacedMediators::add(ActionMediator *mediator)
{
    if (members.contains(mediator))
        return;
    members.insert(mediator);
    mediators.append(mediator);
}

ActionManagerImp::ActionManagerImp(ActionManager *owner)
    : manager(owner)
{
}

// Disconnecting first keeps one destroyed connection per object, even when it is registered and
// placed, or registered again. The watcher is the context, so the connection ends when the watcher
// dies.
void ActionManagerImp::watch(QObject *object)
{
    QObject::disconnect(object, &QObject::destroyed, &watcher, nullptr);
    QObject::connect(object, &QObject::destroyed, &watcher,
        [this](QObject *destroyed) { onDestroyed(destroyed); });
}

// ToolBar, and any value outside the three cases, falls through to the tool bar table.
ContainerTable &ActionManagerImp::table(ContainerKind kind)
{
    switch (kind) {
    case ContainerKind::Menu:
        return menus;
    case ContainerKind::MenuBar:
        return menuBars;
    case ContainerKind::ToolBar:
        break;
    }
    return toolBars;
}

// True while the object is still in any registry or is a container key in any table.
bool ActionManagerImp::isKnown(const QObject *object) const
{
    return actions.contains(object) || mediators.contains(object) || handlers.contains(object)
        || menus.containers.count(object) || menuBars.containers.count(object)
        || toolBars.containers.count(object);
}

// Returns false for a null object, an unnamed object, or an object already registered under its
// current name. Example: registering a second action named "open" evicts the first. An object
// renamed from "a" to "b" and registered again first loses its "a" entry.
bool ActionManagerImp::registerObject(ActionRegistry &registry, QObject *object)
{
    if (!object)
        return false;
    const QString name = object->objectName();
    if (name.isEmpty())
        return false;
    QObject *current = registry.find(name);
    if (current == object)
        return false;

    if (current) {
        // The newer registration replaces the older one.
        registry.remove(current);
        // The evicted object stays watched while it is known elsewhere, for example as a placed
        // container or in another registry.
        if (!isKnown(current))
            QObject::disconnect(current, &QObject::destroyed, &watcher, nullptr);
    }
    // An object registered again under a new name leaves its old entry.
    registry.remove(object);

    registry.objectsByName.insert(name, object);
    registry.nameOfObject.insert(object, name);
    watch(object);
    return true;
}

// Runs through the watcher when any watched object dies. The object's null QPointer stays in the
// mediators lists until the next refresh of that container prunes it.
void ActionManagerImp::onDestroyed(QObject *object)
{
    actions.remove(object);
    mediators.remove(object);
    handlers.remove(object);
    for (ContainerTable *containers : { &menus, &menuBars, &toolBars }) {
        containers->containers.erase(object);
        // A new mediator may later take this address; it must not pass for placed.
        for (auto &entry : containers->containers)
            entry.second.members.remove(object);
    }
}

// The first recording of a container watches it and picks its refresh trigger. A menu connects its
// own aboutToShow to the parameterless updateMenuActionMediators. Menu bars and tool bars share
// one idle refresh per table, attempted only when the table was empty before this insert and no
// connection was made yet.
void ActionManagerImp::record(ContainerKind kind, QWidget *container, ActionMediator *mediator)
{
    ContainerTable &containers = table(kind);
    const bool firstOfTable = containers.containers.empty();
    const auto [entry, inserted] = containers.containers.try_emplace(container);
    if (inserted) {
        watch(container);
        if (kind == ContainerKind::Menu) {
            QObject::connect(static_cast<QMenu *>(container), &QMenu::aboutToShow, manager,
                qOverload<>(&ActionManager::updateMenuActionMediators));
        } else if (firstOfTable && !containers.idleRefreshConnected) {
            ActionManager *const owner = manager;
            const auto refresh = kind == ContainerKind::MenuBar
                ? std::function<void()>([owner] { owner->updateMenuBarActionMediators(); })
                : std::function<void()>([owner] { owner->updateToolBarActionMediators(); });
            // Holds what connectIdleRefresh reports; if it reports false, a later first insertion
            // into an emptied table tries again.
            containers.idleRefreshConnected =
                ApplicationServices::instance()->connectIdleRefresh(manager, refresh);
        }
    }
    entry->second.add(mediator);
}

void ActionManagerImp::refresh(PlacedMediators &placed)
{
    // A refresh may run host code that adds to or removes from this very set;
    // work on a snapshot.
    const QList<QPointer<ActionMediator>> snapshot = placed.mediators;
    // The list is rebuilt only when a stale entry turns up: either a destroyed mediator or one no
    // longer registered as a mediator of this manager.
    bool staleFound = false;
    for (const QPointer<ActionMediator> &mediator : snapshot) {
        if (!mediator || !mediators.contains(mediator)) {
            staleFound = true;
            continue;
        }
        mediator->updateAction();
    }
    if (!staleFound)
        return;
    placed.mediators.removeIf([this](const QPointer<ActionMediator> &mediator) {
        return !mediator || !mediators.contains(mediator);
    });
    // The set is rebuilt from the pruned list so that the list and the set hold the same
    // mediators.
    placed.members.clear();
    for (const QPointer<ActionMediator> &mediator : std::as_const(placed.mediators))
        placed.members.insert(mediator);
}

// Keys are copied first because a refresh can add or erase containers, which would break a live
// iteration over the map. Each key is looked up again and skipped if it was erased meanwhile.
void ActionManagerImp::refreshTable(ContainerTable &containers)
{
    std::vector<const QObject *> keys;
    keys.reserve(containers.containers.size());
    for (const auto &entry : containers.containers)
        keys.push_back(entry.first);
    for (const QObject *key : keys) {
        const auto entry = containers.containers.find(key);
        if (entry != containers.containers.end())
            refresh(entry->second);
    }
}

// Returns false for a null container, an empty name, or a name no manager in the chain knows;
// handlers are not consulted. A plain action is inserted directly. A mediator inserts itself and
// is recorded by the manager that holds it, not by first, so that manager's refreshes cover it.
bool ActionManagerImp::place(const ActionManager *first, ContainerKind kind, QWidget *container,
    const QString &name, QAction *before)
{
    if (!container || name.isEmpty())
        return false;
    if (isSeparatorName(name)) {
        insertSeparator(container, before);
        return true;
    }
    for (const ActionManager *manager = first; manager; manager = manager->d->nextManager) {
        ActionManagerImp *imp = manager->d.get();
        if (auto *action = qobject_cast<QAction *>(imp->actions.find(name))) {
            before ? container->insertAction(before, action) : container->addAction(action);
            return true;
        }
        if (auto *mediator = qobject_cast<ActionMediator *>(imp->mediators.find(name))) {
            switch (kind) {
            case ContainerKind::Menu:
                // The casts rely on kind matching the container; the public addToMenu,
                // addToMenuBar and addToToolBar pass matching pairs.
                mediator->addToMenu(static_cast<QMenu *>(container), before);
                break;
            case ContainerKind::MenuBar:
                mediator->addToMenuBar(static_cast<QMenuBar *>(container), before);
                break;
            case ContainerKind::ToolBar:
                mediator->addToToolBar(static_cast<QToolBar *>(container), before);
                break;
            }
            imp->record(kind, container, mediator);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------

ActionManager::ActionManager()
    : d(std::make_unique<ActionManagerImp>(this))
{
    setObjectName(QStringLiteral("ActionManager"));
}

ActionManager::~ActionManager() = default;

// Walks the chain from next; if this manager is reached, the call is ignored and the old link
// stays. Example: with A linked to B, B.setNextActionManager(A) reaches B from A and is refused.
// Null clears the link, and a destroyed next manager reads as null because the link is a QPointer.
void ActionManager::setNextActionManager(ActionManager *next)
{
    // Every look-up walks the chain, so a cycle would never end.
    for (const ActionManager *manager = next; manager; manager = manager->d->nextManager) {
        if (manager == this)
            return;
    }
    d->nextManager = next;
}

ActionManager *ActionManager::getNextActionManager() const
{
    return d->nextManager;
}

// Emits only when the registration was new.
void ActionManager::addAction(QAction *action)
{
    if (d->registerObject(d->actions, action))
        Q_EMIT actionRegistered(action);
}

void ActionManager::addMediator(ActionMediator *mediator)
{
    // Emits only for a new registration of a mediator that has an action, and emits that action.
    if (d->registerObject(d->mediators, mediator) && mediator->getAction())
        Q_EMIT actionRegistered(mediator->getAction());
}

// Covers this manager only, not the chain. The QMap holds one action per name and returns them
// sorted by name.
QList<QAction *> ActionManager::getRegisteredActions() const
{
    QMap<QString, QAction *> byName;
    for (auto entry = d->mediators.objectsByName.cbegin();
         entry != d->mediators.objectsByName.cend(); ++entry) {
        if (auto *mediator = qobject_cast<ActionMediator *>(entry.value().data())) {
            if (QAction *action = mediator->getAction())
                byName.insert(entry.key(), action);
        }
    }
    // Within one manager a plain action wins over a mediator of the same name.
    for (auto entry = d->actions.objectsByName.cbegin(); entry != d->actions.objectsByName.cend();
         ++entry) {
        if (auto *action = qobject_cast<QAction *>(entry.value().data()))
            byName.insert(entry.key(), action);
    }
    return byName.values();
}

// Unlike actions and mediators, handlers emit no signal on registration.
void ActionManager::addHandler(ActionHandler *handler)
{
    d->registerObject(d->handlers, handler);
}

// Each manager tries its action, then its mediator's action, then the action with the same object
// name among the handler's actions, before the next manager is asked.
QAction *ActionManager::getAction(const QString &name) const
{
    // A command is one name whatever kind of entry holds its action, looked up in
    // the order in which placement finds it.
    for (const ActionManager *manager = this; manager; manager = manager->d->nextManager) {
        if (auto *action = qobject_cast<QAction *>(manager->d->actions.find(name)))
            return action;
        if (auto *mediator = qobject_cast<ActionMediator *>(manager->d->mediators.find(name))) {
            if (QAction *action = mediator->getAction())
                return action;
        }
        if (auto *handler = qobject_cast<ActionHandler *>(manager->d->handlers.find(name))) {
            for (QAction *action : handler->getActions()) {
                if (action->objectName() == name)
                    return action;
            }
        }
    }
    return nullptr;
}

ActionMediator *ActionManager::getMediator(const QString &name) const
{
    // The first manager in the chain holding a mediator of this name wins.
    for (const ActionManager *manager = this; manager; manager = manager->d->nextManager) {
        if (auto *mediator = qobject_cast<ActionMediator *>(manager->d->mediators.find(name)))
            return mediator;
    }
    return nullptr;
}

ActionHandler *ActionManager::getHandler(const QString &name) const
{
    for (const ActionManager *manager = this; manager; manager = manager->d->nextManager) {
        if (auto *handler = qobject_cast<ActionHandler *>(manager->d->handlers.find(name)))
            return handler;
    }
    return nullptr;
}

// Both names are resolved along the chain independently; nothing happens if either is missing.
void ActionManager::setMediatorHandler(const QString &mediatorName, const QString &handlerName)
{
    ActionMediator *mediator = getMediator(mediatorName);
    ActionHandler *handler = getHandler(handlerName);
    if (mediator && handler)
        mediator->setHandler(handler);
}

void ActionManager::updateMediatorTarget(
    const QString &mediatorName, QObject *target, bool activate, bool enabled, const char *slot)
{
    // Does nothing when no manager in the chain has the mediator.
    if (ActionMediator *mediator = getMediator(mediatorName))
        mediator->updateTarget(target, activate, enabled, slot);
}

void ActionManager::updateMediatorTargetCall(const QString &mediatorName, QObject *target,
    bool activate, bool enabled, const std::function<void()> &call)
{
    if (ActionMediator *mediator = getMediator(mediatorName))
        mediator->updateTargetCall(target, activate, enabled, call);
}

void ActionManager::setActionEnabled(const QString &actionName, bool enabled)
{
    if (QAction *action = getAction(actionName))
        action->setEnabled(enabled);
}

bool ActionManager::addToMenu(QMenu *menu, const QString &name, QAction *before) const
{
    return ActionManagerImp::place(this, ActionManagerImp::ContainerKind::Menu, menu, name, before);
}

bool ActionManager::addToMenuBar(QMenuBar *menuBar, const QString &name, QAction *before) const
{
    return ActionManagerImp::place(
        this, ActionManagerImp::ContainerKind::MenuBar, menuBar, name, before);
}

bool ActionManager::addToToolBar(QToolBar *toolBar, const QString &name, QAction *before) const
{
    return ActionManagerImp::place(
        this, ActionManagerImp::ContainerKind::ToolBar, toolBar, name, before);
}

// With recursive false, only this manager's table is checked. With true, the walk continues down
// the chain and refreshes the menu in every manager that recorded it.
void ActionManager::updateMenuActionMediators(QMenu *menu, bool recursive)
{
    for (ActionManager *manager = this; manager; manager = manager->d->nextManager) {
        auto &containers = manager->d->menus.containers;
        const auto entry = containers.find(menu);
        if (entry != containers.end())
            manager->d->refresh(entry->second);
        if (!recursive)
            break;
    }
}

void ActionManager::updateMenuActionMediators()
{
    // This overload is connected in record to each menu's aboutToShow, so the sender is the menu
    // about to show; any other sender is ignored.
    if (auto *menu = qobject_cast<QMenu *>(sender()))
        updateMenuActionMediators(menu, false);
}

void ActionManager::updateMenuBarActionMediators()
{
    // Refreshes only this manager's menu bars, not those of later managers in the chain.
    d->refreshTable(d->menuBars);
}

void ActionManager::updateToolBarActionMediators()
{
    d->refreshTable(d->toolBars);
}

} // namespace Tarn
} // namespace Gui
