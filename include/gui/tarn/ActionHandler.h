#ifndef GUI_TARN_ACTIONHANDLER_H
#define GUI_TARN_ACTIONHANDLER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class QAction;

namespace Gui {
namespace Tarn {

class ActionHandlerImp;

/**
 * The implementation of a command. A handler registers under the name of the
 * action it serves; the action manager binds it to that action's mediator, and
 * triggering the action then runs doAction(). updateAction() decides the
 * action's enabled and checked state at every refresh.
 *
 * @code
 * class ReloadHandler : public Gui::Tarn::ActionHandler
 * {
 * public:
 *     using ActionHandler::ActionHandler;
 *     bool doAction() override { return document()->reload(); }
 *     void updateAction(QAction *action) override { action->setEnabled(document()); }
 * };
 * @endcode
 */
class GUI_TARN_EXPORT ActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit ActionHandler(QObject *parent);
    ~ActionHandler() override;

    /** Serves @p action: triggering it runs doAction(). */
    virtual void addAction(QAction *action);
    virtual void removeAction(QAction *action);
    /** Sets the state of @p action. The base leaves it as it is. */
    virtual void updateAction(QAction *action);

    int getActionCount() const;
    bool hasAction(QAction *action) const;
    QList<QAction *> getActions() const;

    /**
     * The method name of a slot or signal signature: one leading code digit
     * dropped, cut before the first "(". "1showAboutDialog()" gives "showAboutDialog".
     */
    static QByteArray normalizeSlotName(const QString &slot);
    /** Called when invoking a named slot failed. Does nothing. */
    static void slotFunctionCallFailed(QObject *receiver, const char *slot);

public Q_SLOTS:
    /** Runs the command. The base does nothing and returns true. */
    virtual bool doAction();
    virtual void onDestroyed(QObject *object);

private:
    std::unique_ptr<ActionHandlerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
