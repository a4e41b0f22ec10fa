#ifndef GUI_TARN_ACTIONMANAGER_H
#define GUI_TARN_ACTIONMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <functional>
#include <memory>
#include <type_traits>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace Gui {
namespace Tarn {

class ActionHandler;
class ActionManagerImp;
class ActionMediator;

/**
 * The registry of one scope's commands: the application's, or one main window's.
 *
 * Actions, mediators and handlers register under their object names. Managers
 * form a chain: a main window's manager falls back to the application's, so a
 * name the window does not know is looked up there. Hosts place commands into
 * menus, menu bars and tool bars by name ("-" places a separator); the manager
 * then refreshes the enabled state of what it placed, menus just before they
 * show and menu bars and tool bars at every idle pass of the application.
 *
 * @code
 * ActionManager *actions = mainWindow->getActionManager();
 * QMenu *file = menuBar()->addMenu(tr("&File"));
 * actions->addToMenu(file, QStringLiteral("file-new"));
 * actions->addToMenu(file, QStringLiteral("-"));
 * actions->addToMenu(file, QStringLiteral("file-exit"));
 * @endcode
 *
 * The manager does not own what it registers; destroyed objects leave it by
 * themselves. GUI thread only.
 */
class GUI_TARN_EXPORT ActionManager : public QObject
{
    Q_OBJECT

public:
    ActionManager();
    ~ActionManager() override;

    /**
     * Sets the manager asked for names this one does not know. A manager that
     * would close a cycle is refused (the chain stays as it was); null ends the chain.
     */
    void setNextActionManager(ActionManager *next);
    ActionManager *getNextActionManager() const;

    /**
     * Registers @p action under its object name. An object without a name is
     * ignored; a newer object of the same name replaces the older one.
     */
    void addAction(QAction *action);
    void addMediator(ActionMediator *mediator);
    void addHandler(ActionHandler *handler);

    /**
     * The action of the command @p name, whatever holds it: an action registered
     * directly, a mediator's action, or an action that the handler of that name
     * serves under the same name. Looked up here, then down the chain; null when
     * nobody knows the name.
     */
    QAction *getAction(const QString &name) const;
    /** Looks the name up here, then down the chain; null when nobody knows it. */
    ActionMediator *getMediator(const QString &name) const;
    ActionHandler *getHandler(const QString &name) const;

    /** Binds the mediator named @p mediatorName to the handler named @p handlerName. */
    void setMediatorHandler(const QString &mediatorName, const QString &handlerName);
    /** Calls ActionMediator::updateTarget() on the mediator named @p mediatorName. */
    void updateMediatorTarget(const QString &mediatorName, QObject *target, bool activate,
        bool enabled, const char *slot);
    /**
     * As the slot-text form, naming the slot by its member function, so that the
     * compiler checks it:
     * @code
     * actions->updateMediatorTarget(QStringLiteral("edit-copy"), editor, isActive,
     *                               hasSelection, &QPlainTextEdit::copy);
     * @endcode
     */
    template<typename Target, typename Method,
        typename = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
    void updateMediatorTarget(
        const QString &mediatorName, Target *target, bool activate, bool enabled, Method method)
    {
        updateMediatorTargetCall(
            mediatorName, target, activate, enabled, [target, method] { (target->*method)(); });
    }
    /** As the slot-text form, with a function that a trigger calls
     * (ActionMediator::updateTargetCall). */
    void updateMediatorTargetCall(const QString &mediatorName, QObject *target, bool activate,
        bool enabled, const std::function<void()> &call);
    void setActionEnabled(const QString &actionName, bool enabled);

    /**
     * Places the command @p name into the container, before @p before or at the
     * end. A name starting with "-" places a separator. Returns false for a null
     * container or an unknown name.
     */
    bool addToMenu(QMenu *menu, const QString &name, QAction *before = nullptr) const;
    bool addToMenuBar(QMenuBar *menuBar, const QString &name, QAction *before = nullptr) const;
    bool addToToolBar(QToolBar *toolBar, const QString &name, QAction *before = nullptr) const;

    /**
     * Refreshes the mediators this manager placed into @p menu and, when
     * @p recursive, those every manager down the chain placed there.
     */
    void updateMenuActionMediators(QMenu *menu, bool recursive);

    /**
     * The actions of the commands registered in this manager itself (not down the
     * chain): plain actions and the actions of mediators, in name order.
     */
    QList<QAction *> getRegisteredActions() const;

Q_SIGNALS:
    /**
     * A command's action was registered here: a plain action, or the action of a
     * mediator. Lets the shell give commands created late their user settings.
     */
    void actionRegistered(QAction *action);

public Q_SLOTS:
    /** Refreshes the menu that sends aboutToShow(). */
    void updateMenuActionMediators();
    void updateMenuBarActionMediators();
    void updateToolBarActionMediators();

private:
    std::unique_ptr<ActionManagerImp> const d;
    friend class ActionManagerImp;
};

} // namespace Tarn
} // namespace Gui

#endif
