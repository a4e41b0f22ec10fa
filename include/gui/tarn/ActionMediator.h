#ifndef GUI_TARN_ACTIONMEDIATOR_H
#define GUI_TARN_ACTIONMEDIATOR_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace Gui {
namespace Tarn {

class ActionHandler;
class ActionMediatorImp;

/**
 * Owns one command's action and decides what triggering it does and whether it
 * is enabled.
 *
 * With a handler bound (setHandler()), the handler runs the command and decides
 * the action's state. Without one, the command follows the active target: a host
 * view claims the command while it is active with updateTarget(), naming the slot
 * to call, and releases it again.
 *
 * @code
 * // In a view that handles Select All while it has the focus:
 * actionManager->updateMediatorTarget(QStringLiteral("edit-select-all"), this, true, true,
 *                                     SLOT(selectAll()));
 * @endcode
 *
 * The mediator becomes its action's parent, so the action dies with it.
 */
class GUI_TARN_EXPORT ActionMediator : public QObject
{
    Q_OBJECT

public:
    ActionMediator(QObject *parent, QAction *action);
    ~ActionMediator() override;

    QAction *getAction() const;
    ActionHandler *getHandler() const;
    /** Binds @p handler to the action; null unbinds. */
    void setHandler(ActionHandler *handler);

    /** Recomputes the action's enabled state: the handler's choice, or the active target's. */
    void updateAction();

    void addToMenu(QMenu *menu, QAction *before = nullptr);
    void addToMenuBar(QMenuBar *menuBar, QAction *before = nullptr);
    void addToToolBar(QToolBar *toolBar, QAction *before = nullptr);

    /**
     * Claims (@p activate true) or releases the command for @p target. With a slot
     * signature ("1selectAll()"), an activation makes @p target the active target
     * and sets the action enabled to @p enabled; a release disables the action but
     * remembers the slot. A null or empty @p slot forgets the target altogether.
     */
    void updateTarget(QObject *target, bool activate, bool enabled, const char *slot);
    /**
     * As updateTarget(), with a function instead of a slot text: a trigger calls
     * @p call while @p target is the active target and alive. An empty @p call
     * forgets the target altogether.
     */
    void updateTargetCall(
        QObject *target, bool activate, bool enabled, const std::function<void()> &call);
    bool isActiveTarget(QObject *object) const;

    bool event(QEvent *event) override;

protected Q_SLOTS:
    void onActionTriggered();
    void onDestroyed(QObject *object);

private:
    std::unique_ptr<ActionMediatorImp> const d;
    friend class ActionMediatorImp;
};

} // namespace Tarn
} // namespace Gui

#endif
