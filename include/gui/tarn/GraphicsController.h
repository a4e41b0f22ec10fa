#ifndef GUI_TARN_GRAPHICSCONTROLLER_H
#define GUI_TARN_GRAPHICSCONTROLLER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QCursor>

#include <memory>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;

namespace Gui {
namespace Tarn {

class GraphicsView;
class GraphicsControllerImp;

/**
 * An interaction mode of a GraphicsView: while it is the view's current controller
 * it receives the view's mouse, key, wheel and viewport events, and it may draw an
 * overlay (the enhancement) over the scene.
 *
 * A controller attached to a view moves through three nested states: showing (its
 * cursor is on the view) contains tracking (the view reports mouse moves without a
 * button) contains enhancing (the overlay may show). Four policies decide which of
 * them start and stop by themselves; the request and stop slots drive them by hand.
 *
 * While a button is down, a controller that supports it scrolls the view by itself:
 * inner auto-scrolling when the mouse rests in the hot zone along the inside of the
 * viewport's edges, outer auto-scrolling when the mouse is beyond them. Both end when
 * the mouse leaves their zone, at the button release and when the controller detaches.
 *
 * Derive from it and override the event handlers and drawEnhancement(); the ready-made
 * ZoomController, ZoomToBoxController, SelectController and ScrollController are examples.
 */
class GUI_TARN_EXPORT GraphicsController : public QObject
{
    Q_OBJECT

public:
    /** Values of ShowingPolicy. */
    enum ShowingPolicies {
        ShowOnButtonDown = 0, ///< show while a button of interest is down
        ShowOnActivation = 1 ///< show while the view is active
    };
    /** Values of TrackingPolicy. */
    enum TrackingPolicies {
        TrackOnButtonDown = 0, ///< track while a button of interest is down
        TrackOnActivation = 1 ///< track while showing and the view is active
    };
    /** Values of EnhancingPolicy. */
    enum EnhancingPolicies {
        NoEnhancing = 0, ///< never started by the policy
        EnhanceOnActivation = 1, ///< while tracking and the view is active (watched by a timer)
        EnhanceOnButtonDown = 2 ///< while a button of interest is down
    };
    /** Values of DetachingPolicy. */
    enum DetachingPolicies {
        StayAttached = 0,
        DetachOnButtonUp = 1 ///< leave the view's stack when the button is released
    };
    using ShowingPolicy = int;
    using TrackingPolicy = int;
    using EnhancingPolicy = int;
    using DetachingPolicy = int;

    explicit GraphicsController(QObject *parent = nullptr, const char *name = "GraphicsController");
    ~GraphicsController() override;

    /**
     * Detaches from any view, then attaches to @p view (none for null): remembers the
     * view's cursor and mouse tracking, resets the state and requests enhancing.
     */
    virtual void attach(GraphicsView *view);
    /** attach(), then takes over a button press that is already in progress at @p point. */
    virtual void attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers, const QPoint &point);

    GraphicsView *getGraphicsView() const;
    bool isAttached() const;
    bool isShowing() const;
    bool isTracking() const;
    bool isEnhancing() const;
    bool isButtonDown() const;
    Qt::MouseButtons getButtonDownButtons() const;
    Qt::KeyboardModifiers getButtonDownKeyboardModifiers() const;
    /** Viewport position of the press, (-1, -1) while no button is down. */
    QPoint getButtonDownPoint() const;
    /** Last viewport position of the mouse while a button is down, (-1, -1) otherwise. */
    QPoint getCurrentPoint() const;
    void setButtonDown(
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &point);

    ShowingPolicy getShowingPolicy() const;
    virtual void setShowingPolicy(ShowingPolicy policy);
    TrackingPolicy getTrackingPolicy() const;
    virtual void setTrackingPolicy(TrackingPolicy policy);
    EnhancingPolicy getEnhancingPolicy() const;
    virtual void setEnhancingPolicy(EnhancingPolicy policy);
    DetachingPolicy getDetachingPolicy() const;
    virtual void setDetachingPolicy(DetachingPolicy policy);

    /** The buttons whose press and release set and clear the button-down state; left by
     * default. */
    Qt::MouseButtons getButtonOfInterest() const;
    void setButtonOfInterest(Qt::MouseButtons buttons);
    /** True when the controller deletes itself (later) after DetachOnButtonUp detached it. */
    bool deleteWhenDetached() const;
    virtual void setDeleteWhenDetachedFlag(bool flag);
    /** A flag for subclasses; cleared on every attach. */
    bool isIgnoringMouseMoveEvents() const;
    void setIgnoringMouseMoveEventsFlag(bool flag);

    /** The cursor shown on the view's viewport while showing; the arrow by default. */
    virtual void setCursor(const QCursor &cursor);
    void setCursor(Qt::CursorShape shape);
    QCursor getCursor() const;

    /**
     * Draws the overlay. Called by the view after its foreground while the enhancement
     * is visible, with the painter in scene coordinates. Does nothing in the base class.
     */
    virtual void drawEnhancement(QPainter *painter, const QRectF &rect);
    /** Makes the overlay cover @p sceneRect, repainting the old and the new area. */
    void showEnhancement(const QRectF &sceneRect);
    /** Repaints the overlay's area and makes its rectangle null. */
    void hideEnhancement();
    QRectF getEnhancementRect() const;
    /** True while the enhancement rectangle is not null. */
    bool isEnhancementVisible() const;
    /** The watchdog timer of EnhanceOnActivation, -1 when it is not running. */
    int getTrackingEnhancementTimerId() const;
    int getTrackingEnhancementTimerInterval() const;
    /** At least 10 ms; a running watchdog restarts with the new interval. */
    void setTrackingEnhancementTimerInterval(int milliseconds);

    /** Repaints @p viewportRect of the attached view. */
    void updateGraphicsView(const QRect &viewportRect);
    /** Repaints the viewport area of @p sceneRect when it is not empty. */
    void updateGraphicsView(const QRectF &sceneRect);
    /** True when attached and the mouse is over the view. */
    bool graphicsViewHasMouse() const;
    /** True when attached, the mouse is over the view and the view's window is active. */
    bool isGraphicsViewActive() const;
    /** Conversions through the attached view; without a view they return their argument. */
    double mapToScene(int length) const;
    QPointF mapToScene(const QPoint &point) const;
    QRectF mapToScene(const QRect &rect) const;
    int mapFromScene(double length) const;
    QPoint mapFromScene(const QPointF &point) const;
    QRect mapFromScene(const QRectF &rect) const;

    /** True while inner or outer auto-scrolling runs. */
    bool isAutoScrolling() const;
    bool isInnerAutoScrolling() const;
    bool isOuterAutoScrolling() const;
    /** True for a viewport point inside the viewport and within the hot zone of an edge. */
    bool isPointInInnerAutoScrollHotZone(const QPoint &point) const;
    /** True for a viewport point outside the viewport of the attached view. */
    bool isPointInOuterAutoScrollHotZone(const QPoint &point) const;
    /**
     * Arms inner auto-scrolling at a point of the hot zone: it starts once the mouse
     * has rested there (within 5 pixels) for 100 ms. True when it runs or is armed;
     * a point outside the hot zone disarms it and answers false.
     */
    bool maybeStartInnerAutoScrolling(const QPoint &point);
    /**
     * Starts outer auto-scrolling for a point outside the viewport while a button is
     * down. True when it runs (or inner auto-scrolling runs) afterwards.
     */
    bool maybeStartOuterAutoScrolling(const QPoint &point);
    void stopAutoScrolling();
    /**
     * The tick interval in milliseconds and the hot zone's width and height in pixels
     * shared by all controllers (20, 20, 20 by default). Values below 1 become 1.
     */
    static void setAutoScrollPreferences(int interval, int width, int height);
    static int getAutoScrollInterval();
    static int getAutoScrollHotZoneWidth();
    static int getAutoScrollHotZoneHeight();

    /** Whether the controller scrolls by itself near the inside of the edges; false here. */
    virtual bool supportsInnerAutoScrolling() const;
    /** Whether the controller scrolls by itself beyond the edges; false here. */
    virtual bool supportsOuterAutoScrolling() const;

public Q_SLOTS:
    void requestStartShowing();
    void requestStartTracking();
    void requestStartEnhancing();
    void stopEnhancing();
    void stopTracking();
    void stopShowing();
    /** Leaves the view: stops showing, restores the view's cursor and forgets the view. */
    virtual void detach();
    /** The attached view is being destroyed: forget it without touching it, then detach. */
    virtual void onGraphicsViewDestroyed();

protected:
    /** Called after attaching and before detaching. Does nothing in the base class. */
    virtual void onAttachmentChange();
    virtual void onShowingChange();
    virtual void onTrackingChange();
    /** Called when enhancing starts or stops; isEnhancing() tells which. */
    virtual void onEnhancingChange();

    /** Event handlers called by the view while this controller is current. */
    virtual void contextMenuEvent(QContextMenuEvent *event);
    virtual void dragEnterEvent(QDragEnterEvent *event);
    virtual void dragLeaveEvent(QDragLeaveEvent *event);
    virtual void dragMoveEvent(QDragMoveEvent *event);
    virtual void dropEvent(QDropEvent *event);
    virtual void keyPressEvent(QKeyEvent *event);
    virtual void mouseDoubleClickEvent(QMouseEvent *event);
    virtual void mouseMoveEvent(QMouseEvent *event);
    virtual void mousePressEvent(QMouseEvent *event);
    virtual void mouseReleaseEvent(QMouseEvent *event);
    virtual void mouseEnterEvent(QEvent *event);
    virtual void mouseLeaveEvent(QEvent *event);
    virtual void viewportEvent(QEvent *event);
    virtual void wheelEvent(QWheelEvent *event);

    void timerEvent(QTimerEvent *event) override;

private:
    friend class GraphicsView;
    friend class GraphicsControllerImp;
    std::unique_ptr<GraphicsControllerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
