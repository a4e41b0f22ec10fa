#ifndef GUI_TARN_SLIDEOUTBAR_P_H
#define GUI_TARN_SLIDEOUTBAR_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

class QMainWindow;

namespace Gui {
namespace Tarn {

class DockWidgetManager;
class SlideOutBar;

/** The button of one slide-out dock widget on a bar: its title and icon. */
class SlideOutButton : public QToolButton
{
    Q_OBJECT

public:
    SlideOutButton(QDockWidget *dockWidget, SlideOutBar *bar);

    QDockWidget *getDockWidget() const { return dockWidget; }
    /** The toolkit features the dock widget had before it went onto the bar. */
    QDockWidget::DockWidgetFeatures savedFeatures;
    /** The bar's action that holds the button. */
    QPointer<QAction> barAction;

public Q_SLOTS:
    void onClicked();
    void updateFromDockWidget();

private:
    QPointer<QDockWidget> const dockWidget;
    SlideOutBar *const bar;
};

/**
 * A bar at one edge of the main window holding the buttons of the dock widgets in
 * slide-out mode there. Hovering (or, in click mode, clicking) a button slides its
 * dock widget out over the workspace as a child of the main window; leaving it
 * slides it back in after a delay.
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

    void addButton(QDockWidget *dockWidget);
    /** Returns the toolkit features saved with the button. */
    QDockWidget::DockWidgetFeatures removeButton(QDockWidget *dockWidget);
    bool hasButton(const QDockWidget *dockWidget) const;
    bool hasButtons() const;
    /** The dock widgets of the bar in button order. */
    QList<QDockWidget *> getDockWidgets() const;
    SlideOutButton *buttonOf(const QDockWidget *dockWidget) const;
    /** Drops the buttons of dock widgets that no longer exist. */
    void pruneButtons();

    QDockWidget *getSlidOutDockWidget() const { return current; }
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void startHoverTimer(State next);
    void stopHoverTimer();
    void onButtonEntered(SlideOutButton *button);
    void onButtonLeft(SlideOutButton *button);
    bool handleSlidOutDockEvent(QEvent *event);
    void moveMenuButton(int offset);
    void moveMenuButtonTo(Qt::DockWidgetArea target);
    SlideOutButton *appendButton(QDockWidget *dockWidget, QDockWidget::DockWidgetFeatures features);
    void discardButton(SlideOutButton *button);
    void rebuildButtons(const QList<SlideOutButton *> &order);
    void showStatusMessage(const QString &text);
    int extentOf(const QRect &rect) const;
    Qt::Edge resizeEdge() const;

    QPointer<DockWidgetManager> const manager;
    QPointer<QMainWindow> const mainWindow;
    QList<QPointer<SlideOutButton>> buttons;
    QPointer<QDockWidget> current;
    QPointer<QDockWidget> waiting;
    QPointer<SlideOutButton> menuButton;
    QPointer<SlideOutButton> hoveredButton;
    QSize savedMaximumSize;
    QMargins savedContentsMargins;
    Qt::DockWidgetArea const area;
    int extent = 0;
    int timerId = -1;
    State state = Idle;
    mutable int hoverMode = -1; // -1 until read from the settings
    bool menuOpen = false;
    bool resizing = false;
    QPoint resizeOrigin;
    QRect resizeStartGeometry;
};

} // namespace Tarn
} // namespace Gui

#endif
