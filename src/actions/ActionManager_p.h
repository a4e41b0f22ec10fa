#ifndef GUI_TARN_ACTIONMANAGER_P_H
#define GUI_TARN_ACTIONMANAGER_P_H

#include <gui/tarn/ActionMediator.h>

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>

#include <map>

namespace Gui {
namespace Tarn {

class ActionManager;

/** Objects registered by name, and the name each object is registered under. */
struct ActionRegistry
{
    QMap<QString, QPointer<QObject>> objectsByName;
    QHash<const QObject *, QString> nameOfObject;

    QObject *find(const QString &name) const { return objectsByName.value(name); }
    bool contains(const QObject *object) const { return nameOfObject.contains(object); }
    /** Forgets @p object; true when it was registered. */
    bool remove(const QObject *object);
};

/** The mediators a manager placed into one menu, menu bar or tool bar. */
struct PlacedMediators
{
    // Insertion order; a refresh iterates over a copy, which is cheap because
    // the list is implicitly shared.
    QList<QPointer<ActionMediator>> mediators;
    QSet<const QObject *> members;

    void add(ActionMediator *mediator);
};

/** One table of containers (menus, menu bars or tool bars) of a manager. */
struct ContainerTable
{
    std::map<const QObject *, PlacedMediators> containers;
    bool idleRefreshConnected = false;
};

/** The private state of ActionManager. */
class ActionManagerImp
{
public:
    explicit ActionManagerImp(ActionManager *manager);

    enum class ContainerKind { Menu, MenuBar, ToolBar };

    /** Registers @p object in @p registry under its object name; false when it was not new. */
    bool registerObject(ActionRegistry &registry, QObject *object);
    /** Places @p name into @p container; see ActionManager::addToMenu(). */
    static bool place(const ActionManager *first, ContainerKind kind, QWidget *container,
        const QString &name, QAction *before);
    void record(ContainerKind kind, QWidget *container, ActionMediator *mediator);
    /** Refreshes the mediators placed into one container; drops the stale ones. */
    void refresh(PlacedMediators &placed);
    void refreshTable(ContainerTable &table);
    ContainerTable &table(ContainerKind kind);

    ActionManager *const manager;
    QPointer<ActionManager> nextManager;
    ActionRegistry actions;
    ActionRegistry mediators;
    ActionRegistry handlers;
    ContainerTable menus;
    ContainerTable menuBars;
    ContainerTable toolBars;
    /**
     * Receives the destroyed() signals of what is registered or placed. It dies
     * with this object, before the manager's children: a registered child
     * destroyed then finds nobody listening.
     */
    QObject watcher;

    void onDestroyed(QObject *object);

private:
    /** Forgets @p object when it is destroyed; a second call adds no second connection. */
    void watch(QObject *object);
    bool isKnown(const QObject *object) const;
};

} // namespace Tarn
} // namespace Gui

#endif
