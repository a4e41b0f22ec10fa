#ifndef GUI_TARN_HELPWHATSTHISHANDLER_H
#define GUI_TARN_HELPWHATSTHISHANDLER_H

#include <gui/tarn/ActionHandler.h>

#include <memory>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace Gui {
namespace Tarn {

class HelpWhatsThisHandlerImp;

/**
 * Context help: "What's This?" puts the application into a mode where the next
 * click on a widget, a menu entry or a tool button shows that object's help.
 * Menus stay usable in the mode, so that an entry of a sub-menu can be picked.
 * Escape or any button other than the left one leaves the mode without help.
 * The mode ends at the latest when the handler is destroyed.
 */
class GUI_TARN_EXPORT HelpWhatsThisHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit HelpWhatsThisHandler(QObject *parent);
    ~HelpWhatsThisHandler() override;

    /** "help-whats-this", the name of the command it serves. */
    static QString Name();

    bool isInWhatsThisMode() const;

    /**
     * Shows the help of @p object: the topic of the application's help file
     * (ApplicationBase::getHelpFileName()) that bears the object's name. Nothing
     * without an application, an object, a help file or an object name.
     */
    static void staticShowWhatsThisHelp(QObject *object);

    /**
     * Decides on a key event in the mode. Sets @p leave for Escape (and consumes
     * the event); any other key passes.
     */
    virtual bool keyEventFilter(QKeyEvent *event, bool &leave);
    /**
     * Decides on a mouse-button event on @p widget: sets @p leave and @p show,
     * reports the clicked object in @p object, and returns whether the event is
     * consumed.
     */
    virtual bool mouseEventFilter(
        QWidget *widget, QMouseEvent *event, bool &leave, bool &show, QObject *&object);
    /** Decides on a click on @p action of a menu or tool bar. */
    virtual bool actionFilter(QAction *action, bool &leave, bool &show, QObject *&object);
    virtual void enterWhatsThisMode();
    virtual void leaveWhatsThisMode();
    virtual void showWhatsThisHelp(QObject *object);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /** Enters the mode; true. */
    bool doAction() override;

private:
    std::unique_ptr<HelpWhatsThisHandlerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
