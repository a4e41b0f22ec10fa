#ifndef GUI_TARN_SLIDEOUTBAR_P_H
#define GUI_TARN_SLIDEOUTBAR_P_H

#include "SlideOutButton_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolBar>

class QMainWindow;

namespace Gui {
namespace Tarn {

class DockWidgetManager;
class SlideOutContainer;

/**
 * A bar at one edge of the main window holding the buttons of the dock widgets in
 * slide-out mode there. Hovering (or, in click mode, clicking) a button slides its
 * dock widget out over the workspace as a child of the main window; leaving it
 * slides it back in after a delay.
 *
 * The bar keeps the buttons and the hover state machine; its SlideOutContainer
 * places the dock widget that is out, and a SlideOutBarMenu is its context menu.
 */
class SlideOutBar : public QToolBar
{
    Q_OBJECT
    // For tests and tools that watch the hover state machine from outside.
    Q_PROPERTY(int slideOutState READ getStateValue)
    Q_PROPERTY(bool hoverMode READ isHoverMode)

public:
    enum State { Idle = 0, Open = 1, WaitingToOpen = 2, WaitingToClose = 3 };
    /** How long the pointer must rest before a dock widget slides out or in. */
    static constexpr int hoverDelayMs = 500;

    SlideOutBar(DockWidgetManager *manager, QMainWindow *mainWindow, Qt::DockWidgetArea area);
    ~SlideOutBar() override;

    static QString barName(Qt::DockWidgetArea area);

    Qt::DockWidgetArea getArea() const { return area; }
    State getState() const { return state; }
    int getStateValue() const { return int(state); }
    bool isHoverMode() const;

    /** Puts a button for @p dockWidget, still docked in the bar's area, at the end. */
    void addButton(QDockWidget *dockWidget);
    /** Returns the toolkit features saved with the button. */
    QDockWidget::DockWidgetFeatures removeButton(QDockWidget *dockWidget);
    /** The size @p dockWidget had docked before it went onto the bar; invalid when unknown. */
    QSize dockedSizeOf(const QDockWidget *dockWidget) const;
    bool hasButton(const QDockWidget *dockWidget) const;
    bool hasButtons() const;
    /** The dock widgets of the bar in button order. */
    QList<QDockWidget *> getDockWidgets() const;
    SlideOutButton *buttonOf(const QDockWidget *dockWidget) const;
    /** Drops the buttons of dock widgets that no longer exist. */
    void pruneButtons();

    QDockWidget *getSlidOutDockWidget() const;
    void slideOut(QDockWidget *dockWidget);
    /** Slides the open dock widget back in, if any. */
    void slideIn();
    /** The rectangle, in the main window's coordinates, where @p dockWidget slides out. */
    QRect slideOutRect(QDockWidget *dockWidget) const;
    /** The workspace a slid-out dock widget may cover, in the main window's coordinates. */
    QRect availableArea() const;

    void buttonClicked(SlideOutButton *button);

public Q_SLOTS:
    void moveButtonPrev();
    void moveButtonNext();
    void moveButtonToTop();
    void moveButtonToBottom();
    void moveButtonToLeft();
    void moveButtonToRight();
    void unslideAllButtons();
    void toggleHoverSlideOutBehavior();
    void menuHovered(QAction *action);

protected:
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    enum class Hover { ButtonEntered, ButtonLeft, DockEntered, DockLeft, DelayPassed };
    void onHover(Hover event, SlideOutButton *button = nullptr);
    void startHoverTimer(State next);
    void stopHoverTimer();
    void moveMenuButton(int offset);
    void moveMenuButtonTo(Qt::DockWidgetArea target);
    SlideOutButton *appendButton(
        QDockWidget *dockWidget, QDockWidget::DockWidgetFeatures features, const QSize &dockedSize);
    void discardButton(SlideOutButton *button);
    void rebuildButtons(const QList<SlideOutButton *> &order);
    void showStatusMessage(const QString &text);

    QPointer<DockWidgetManager> const manager;
    QPointer<QMainWindow> const mainWindow;
    SlideOutContainer *const container;
    QList<QPointer<SlideOutButton>> buttons;
    QPointer<QDockWidget> waiting;
    QPointer<SlideOutButton> menuButton;
    QPointer<SlideOutButton> hoveredButton;
    Qt::DockWidgetArea const area;
    int timerId = -1;
    State state = Idle;
    mutable int hoverMode = -1; // -1 until read from the settings
    bool menuOpen = false;
};

} // namespace Tarn
} // namespace Gui

#endif
