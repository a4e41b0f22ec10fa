/*
 * Implements the base view controller. It attaches to one GraphicsView at a time and records the
 * viewport's cursor and mouse tracking, so detaching can put them back. It moves through three
 * nested states, each started by its policy on button down or on activation: showing (its own
 * cursor), tracking (mouse tracking on) and enhancing (an overlay area in scene coordinates).
 * Stopping an outer state also stops the inner ones. Mouse handlers record the button-down point
 * and drive auto-scrolling on a timer, either near a viewport edge or beyond it, moving the view
 * through GraphicsScrolling. State lives in GraphicsControllerImp, and the virtual on...Change
 * hooks and supports...AutoScrolling let subclasses react and opt in.
 */
#include <gui/tarn/GraphicsController.h>
#include <gui/tarn/GraphicsView.h>

#include "GraphicsScrolling_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>

#include <algorithm>
#include <cmath>

namespace Gui {
namespace Tarn {

namespace {

// Auto-scroll settings shared by every controller in the process: the tick interval in
// milliseconds, and the width and height in pixels of the hot bands along the viewport's edges.
struct AutoScrollPreferences
{
    int interval = 20;
    int width = 20;
    int height = 20;
};

// Holds the one process-wide instance, created on first use; setAutoScrollPreferences writes it,
// and the zone tests and auto-scroll timers read it.
AutoScrollPreferences &autoScrollPreferences()
{
    static AutoScrollPreferences preferences;
    return preferences;
}

// Inner auto-scrolling starts only after the mouse has stayed for armingDelay milliseconds within
// armingTolerance pixels of the point where arming began.
constexpr int armingDelay = 100;
constexpr int armingTolerance = 5;
// Inner step in percent of the viewport's extent per tick.
constexpr int innerSpeed = 10;
// Percent of the viewport per tick. Far beyond an edge the quadratic speed would
// otherwise skip whole screens of the scene per tick, or overflow.
constexpr double fastestOuterSpeed = 100.0;
// Lower bound for the watchdog interval, applied by setTrackingEnhancementTimerInterval.
constexpr int shortestWatchdogInterval = 10;

// Kept in plain ints in the Imp; the Left and Up directions give negative steps in autoScrollTick.
enum AutoScrollKind { NoAutoScrolling = 0, InnerAutoScrolling = 1, OuterAutoScrolling = 2 };
enum Direction { NoDirection = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// Marks points that are not set, such as the button-down point while no button is down.
const QPoint nowhere(-1, -1);

/** Where and how fast a point of a viewport auto-scrolls. */
struct AutoScrollZone
{
    // NoDirection on both axes means the point is cold; speed is in percent of the viewport's
    // extent per tick.
    int vertical = NoDirection;
    int horizontal = NoDirection;
    int speed = 0;

    bool isHot() const { return vertical != NoDirection || horizontal != NoDirection; }
};

// A point is hot when it lies closer than the hot-zone width to the left or right edge, or closer
// than the height to the top or bottom edge; left and top win over right and bottom. With a
// viewport 0..399 wide and width 20: x = 10 gives Left (10 < 20), x = 390 gives Right (399 - 390 =
// 9 < 20), and x = 200 gives no horizontal direction. Every hot zone gets the fixed innerSpeed.
AutoScrollZone innerZone(const QRect &viewport, const QPoint &point)
{
    AutoScrollZone zone;
    const AutoScrollPreferences &preferences = autoScrollPreferences();
    if (point.x() - viewport.left() < preferences.width)
        zone.horizontal = Left;
    else if (viewport.right() - point.x() < preferences.width)
        zone.horizontal = Right;
    if (point.y() - viewport.top() < preferences.height)
        zone.vertical = Up;
    else if (viewport.bottom() - point.y() < preferences.height)
        zone.vertical = Down;
    if (zone.isHot())
        zone.speed = innerSpeed;
    return zone;
}

// Beyond an edge the content keeps moving with the mouse, as in a pan: left of the
// viewport shows what lies further right.
int outerSpeed(int distance, int extent)
{
    // Speed grows with the square of the distance relative to the extent. With extent 400, a
    // distance of 40 gives ratio 1 and speed 10; 80 gives 40; 200 gives 250, capped to 100. Short
    // distances truncate to 0 and are raised to 1, so every hot point moves; an extent of 0
    // divides by 1.
    const double ratio = distance * 10.0 / std::max(extent, 1);
    const double speed = std::min(ratio * ratio * 10.0, fastestOuterSpeed);
    return std::max(1, static_cast<int>(speed));
}

// Any point outside the viewport is hot, with the directions inverted: a point left of the
// viewport scrolls Right, and one above it scrolls Down.
AutoScrollZone outerZone(const QRect &viewport, const QPoint &point)
{
    AutoScrollZone zone;
    int horizontalSpeed = 0;
    if (point.x() < viewport.left()) {
        zone.horizontal = Right;
        horizontalSpeed = outerSpeed(viewport.left() - point.x(), viewport.width());
    } else if (point.x() > viewport.right()) {
        zone.horizontal = Left;
        horizontalSpeed = outerSpeed(point.x() - viewport.right(), viewport.width());
    }
    int verticalSpeed = 0;
    if (point.y() < viewport.top()) {
        zone.vertical = Down;
        verticalSpeed = outerSpeed(viewport.top() - point.y(), viewport.height());
    } else if (point.y() > viewport.bottom()) {
        zone.vertical = Up;
        verticalSpeed = outerSpeed(point.y() - viewport.bottom(), viewport.height());
    }
    // One speed serves both axes. Whenever there is a vertical direction, the vertical speed is
    // used, so a point beyond a corner moves both ways at the vertical speed.
    zone.speed = zone.vertical != NoDirection ? verticalSpeed : horizontalSpeed;
    return zone;
}

} // namespace

// Private state of GraphicsController, reached through its d pointer; q points back to the
// controller for timers and the virtual hooks.
class GraphicsControllerImp
{
public:
    explicit GraphicsControllerImp(GraphicsController *controller)
        : q(controller)
    {
    }

    // Null once the view is gone, since view is a QPointer; the helpers below treat a null
    // viewport as nothing to do.
    QWidget *viewport() const { return view ? view->viewport() : nullptr; }
    bool isViewActive() const;
    bool viewHasMouse() const;

    void startShowing();
    void startTracking();
    void startEnhancing();
    void stopTrackingState();
    void restoreCursor();
    void killWatchdog();
    /** Undoes what the controller did to the view and forgets it. No callbacks. */
    void releaseView();

    AutoScrollZone zoneOf(const QPoint &point, int kind) const;
    void startAutoScrolling(int kind, const QPoint &point);
    bool keepsAutoScrolling(const QPoint &point) const;
    void autoScrollTick();
    void disarm();

    GraphicsController *const q;
    QPointer<GraphicsView> view;
    QMetaObject::Connection viewDestroyedConnection;
    // The viewport's cursor at attach time, and whether one had been set on it, so restoreCursor
    // can put it back or unset it.
    QCursor viewCursor;
    bool viewHadCursor = false;
    QCursor cursor { Qt::ArrowCursor };
    int showingPolicy = GraphicsController::ShowOnButtonDown;
    int trackingPolicy = GraphicsController::TrackOnButtonDown;
    int enhancingPolicy = GraphicsController::NoEnhancing;
    int detachingPolicy = GraphicsController::StayAttached;
    // Viewport coordinates; nowhere while no button is down.
    QPoint buttonDownPoint = nowhere;
    QPoint currentPoint = nowhere;
    // Scene area the enhancement covers now; a null rect means none is shown.
    QRectF enhancementRect;
    // -1 while the watchdog is stopped, whereas the auto-scroll and arming timer ids use 0.
    int watchdogTimerId = -1;
    int watchdogInterval = 100;
    Qt::MouseButtons buttonOfInterest = Qt::LeftButton;
    Qt::MouseButtons buttonDownButtons;
    Qt::KeyboardModifiers buttonDownModifiers;
    QPoint autoScrollPoint = nowhere;
    int autoScrollTimerId = 0;
    int autoScrollKind = NoAutoScrolling;
    // The 11 by 11 pixel box around the point where inner auto-scrolling was armed; scrolling
    // starts at its center.
    QRect armingRect;
    int armingTimerId = 0;
    bool showing = false;
    bool tracking = false;
    bool enhancing = false;
    bool deleteWhenDetached = false;
    bool viewHadMouseTracking = false;
    /** True when tracking switched the viewport's mouse tracking on, and so must switch it off. */
    bool trackingSwitchedOn = false;
    bool ignoringMouseMoveEvents = false;
    // Set by the destructor so that detach skips the virtual hooks.
    bool destroying = false;
};

bool GraphicsControllerImp::viewHasMouse() const
{
    // Maps the global cursor position into the view and tests it against the view's rect, so the
    // answer reflects where the mouse is now, not where the last event was.
    return view && view->rect().contains(view->mapFromGlobal(QCursor::pos()));
}

bool GraphicsControllerImp::isViewActive() const
{
    return viewHasMouse() && view->window()->isActiveWindow();
}

// Each start method returns at once when its state is already on, so the hook runs once per
// change.
void GraphicsControllerImp::startShowing()
{
    if (showing)
        return;
    showing = true;
    if (QWidget *widget = viewport())
        widget->setCursor(cursor);
    q->onShowingChange();
}

// Mouse tracking is switched on only when the viewport lacks it; trackingSwitchedOn records that,
// so only this controller's change is undone later.
void GraphicsControllerImp::startTracking()
{
    if (tracking)
        return;
    tracking = true;
    QWidget *widget = viewport();
    if (widget && !widget->hasMouseTracking()) {
        widget->setMouseTracking(true);
        trackingSwitchedOn = true;
    }
    q->onTrackingChange();
}

void GraphicsControllerImp::startEnhancing()
{
    if (enhancing)
        return;
    enhancing = true;
    q->onEnhancingChange();
    // enhancing is read again because onEnhancingChange may have stopped it. Under
    // EnhanceOnActivation a watchdog timer is started, and at most one runs; timerEvent uses it to
    // poll for the mouse leaving.
    if (enhancing && enhancingPolicy == GraphicsController::EnhanceOnActivation
        && watchdogTimerId == -1)
        watchdogTimerId = q->startTimer(watchdogInterval);
}

void GraphicsControllerImp::stopTrackingState()
{
    if (!tracking)
        return;
    QWidget *widget = viewport();
    // Switches tracking off only when this controller switched it on and the viewport did not have
    // it at attach time.
    if (widget && trackingSwitchedOn && !viewHadMouseTracking)
        widget->setMouseTracking(false);
    trackingSwitchedOn = false;
    tracking = false;
    q->onTrackingChange();
}

// Puts back the cursor recorded at attach, or unsets the cursor when none had been set, so the
// viewport goes back to the cursor it inherits.
void GraphicsControllerImp::restoreCursor()
{
    QWidget *widget = viewport();
    if (!widget)
        return;
    if (viewHadCursor)
        widget->setCursor(viewCursor);
    else
        widget->unsetCursor();
}

void GraphicsControllerImp::killWatchdog()
{
    if (watchdogTimerId != -1)
        q->killTimer(watchdogTimerId);
    watchdogTimerId = -1;
}

void GraphicsControllerImp::releaseView()
{
    if (view) {
        QObject::disconnect(viewDestroyedConnection);
        // Repaints the last overlay area so the overlay disappears from the view.
        if (!enhancementRect.isNull())
            q->updateGraphicsView(enhancementRect);
        if (trackingSwitchedOn && !viewHadMouseTracking)
            view->viewport()->setMouseTracking(false);
        if (showing)
            restoreCursor();
    }
    // The resets below run even when the view is already gone, so the state matches a fresh
    // attach.
    viewDestroyedConnection = QMetaObject::Connection();
    buttonDownButtons = Qt::NoButton;
    buttonDownModifiers = Qt::NoModifier;
    buttonDownPoint = currentPoint = nowhere;
    enhancementRect = QRectF();
    trackingSwitchedOn = false;
    showing = tracking = enhancing = false;
    view = nullptr;
}

// Inner zones test the point clamped into the viewport: with a 400 by 300 viewport, (450, 150) is
// treated as (399, 150), which lies in the Right band. An empty viewport or NoAutoScrolling yields
// a cold zone, which autoScrollTick takes as the signal to stop.
AutoScrollZone GraphicsControllerImp::zoneOf(const QPoint &point, int kind) const
{
    QWidget *widget = viewport();
    if (!widget)
        return {};
    const QRect rect = widget->rect();
    if (kind == OuterAutoScrolling)
        return outerZone(rect, point);
    if (kind == InnerAutoScrolling && !rect.isEmpty()) {
        // Beyond an edge counts as the edge's hot zone, so that inner auto-scrolling
        // goes on when the mouse overshoots.
        const QPoint inside(std::clamp(point.x(), rect.left(), rect.right()),
            std::clamp(point.y(), rect.top(), rect.bottom()));
        return innerZone(rect, inside);
    }
    return {};
}

// Restarting replaces any running auto-scroll timer, so only one runs. The interval is read from
// the shared preferences at this moment.
void GraphicsControllerImp::startAutoScrolling(int kind, const QPoint &point)
{
    if (autoScrollTimerId)
        q->killTimer(autoScrollTimerId);
    autoScrollKind = kind;
    autoScrollPoint = point;
    autoScrollTimerId = q->startTimer(autoScrollPreferences().interval);
}

// Decides on each mouse move during auto-scrolling whether the new point keeps it going. Outer
// scrolling lasts while the point is outside the viewport. Inner scrolling lasts while the point
// is in a hot band, or outside the viewport for controllers without outer auto-scrolling.
bool GraphicsControllerImp::keepsAutoScrolling(const QPoint &point) const
{
    if (autoScrollKind == OuterAutoScrolling)
        return q->isPointInOuterAutoScrollHotZone(point);
    if (q->isPointInInnerAutoScrollHotZone(point))
        return true;
    // Past the edge, the outer kind takes over when the controller has it.
    QWidget *widget = viewport();
    return widget && !widget->rect().contains(point) && !q->supportsOuterAutoScrolling();
}

// Each tick scrolls from the last recorded point, not from the cursor. The step is the viewport's
// extent times the speed in percent: a 400 pixel wide viewport at the inner speed of 10 moves 40
// pixels, with Left and Up steps negative.
void GraphicsControllerImp::autoScrollTick()
{
    const AutoScrollZone zone = zoneOf(autoScrollPoint, autoScrollKind);
    // A missing viewport also gives a cold zone, so widget below is non-null.
    if (!zone.isHot()) {
        q->stopAutoScrolling();
        return;
    }
    QWidget *widget = viewport();
    double dx = 0;
    double dy = 0;
    if (zone.vertical != NoDirection) {
        dy = widget->height() * zone.speed / 100.0;
        if (zone.vertical == Up)
            dy = -dy;
    }
    if (zone.horizontal != NoDirection) {
        dx = widget->width() * zone.speed / 100.0;
        if (zone.horizontal == Left)
            dx = -dx;
    }
    // A scroll during tracking starts enhancing, whatever the enhancing policy.
    if (tracking)
        startEnhancing();
    if (view)
        GraphicsScrolling::scrollBy(view, dx, dy);
}

// Cancels a pending arming; called when the mouse leaves the hot bands, when auto-scrolling starts
// or stops, and before rearming.
void GraphicsControllerImp::disarm()
{
    if (armingTimerId)
        q->killTimer(armingTimerId);
    armingTimerId = 0;
    armingRect = QRect();
}

GraphicsController::GraphicsController(QObject *parent, const char *name)
    : QObject(parent)
    , d(std::make_unique<GraphicsControllerImp>(this))
{
    // A null name gives the default object name.
    setObjectName(QString::fromLatin1(name ? name : "GraphicsController"));
}

GraphicsController::~GraphicsController()
{
    // Set first so that detach leaves out stopShowing and onAttachmentChange, which would call
    // virtual hooks during destruction; releaseView still restores the viewport.
    d->destroying = true;
    detach();
}

// Detaches from any earlier view first, so a null view leaves the controller detached. It then
// records the viewport's cursor and mouse tracking for later restoring, resets the button and
// enhancement state, and lets the policies start whatever applies without a button down.
void GraphicsController::attach(GraphicsView *view)
{
    detach();
    if (!view)
        return;
    d->view = view;
    d->viewDestroyedConnection =
        connect(view, &QObject::destroyed, this, &GraphicsController::onGraphicsViewDestroyed);
    QWidget *viewport = view->viewport();
    d->viewHadCursor = viewport->testAttribute(Qt::WA_SetCursor);
    d->viewCursor = viewport->cursor();
    d->viewHadMouseTracking = viewport->hasMouseTracking();
    d->showing = d->tracking = d->enhancing = false;
    d->trackingSwitchedOn = false;
    d->ignoringMouseMoveEvents = false;
    d->buttonDownButtons = Qt::NoButton;
    d->buttonDownModifiers = Qt::NoModifier;
    d->buttonDownPoint = d->currentPoint = nowhere;
    d->enhancementRect = QRectF();
    onAttachmentChange();
    requestStartEnhancing();
}

// Takes over a drag already in progress by setting the button state as though the press had come
// here. Showing follows the showing policy, but tracking and enhancing start whatever their
// policies say.
void GraphicsController::attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers, const QPoint &point)
{
    attach(view);
    if (!isAttached())
        return;
    setButtonDown(buttons, modifiers, point);
    if ((d->showingPolicy == ShowOnActivation && d->isViewActive())
        || (d->showingPolicy == ShowOnButtonDown && isButtonDown()))
        d->startShowing();
    d->startTracking();
    d->startEnhancing();
}

// Stops showing, and with it tracking and enhancing, then runs the attachment hook while the view
// is still set. Only after that does it stop the timers and release the view.
void GraphicsController::detach()
{
    if (!d->destroying) {
        stopShowing();
        onAttachmentChange();
    }
    // Auto-scrolling and the watchdog belong to the attachment; left running they
    // would scroll a view that has moved on to another mode.
    stopAutoScrolling();
    d->killWatchdog();
    d->releaseView();
}

void GraphicsController::onGraphicsViewDestroyed()
{
    // Forgets the view before detach, so releaseView does not touch the viewport of a widget that
    // is being destroyed.
    d->view = nullptr;
    detach();
}

GraphicsView *GraphicsController::getGraphicsView() const
{
    return d->view;
}

bool GraphicsController::isAttached() const
{
    return !d->view.isNull();
}

bool GraphicsController::isShowing() const
{
    return d->showing;
}

bool GraphicsController::isTracking() const
{
    return d->tracking;
}

bool GraphicsController::isEnhancing() const
{
    return d->enhancing;
}

bool GraphicsController::isButtonDown() const
{
    return d->buttonDownButtons != Qt::NoButton;
}

Qt::MouseButtons GraphicsController::getButtonDownButtons() const
{
    return d->buttonDownButtons;
}

Qt::KeyboardModifiers GraphicsController::getButtonDownKeyboardModifiers() const
{
    return d->buttonDownModifiers;
}

QPoint GraphicsController::getButtonDownPoint() const
{
    return d->buttonDownPoint;
}

QPoint GraphicsController::getCurrentPoint() const
{
    return d->currentPoint;
}

// Also moves the current point to the button-down point, so a new drag starts with a zero offset.
void GraphicsController::setButtonDown(
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, const QPoint &point)
{
    d->buttonDownButtons = buttons;
    d->buttonDownModifiers = modifiers;
    d->buttonDownPoint = point;
    d->currentPoint = point;
}

GraphicsController::ShowingPolicy GraphicsController::getShowingPolicy() const
{
    return d->showingPolicy;
}

void GraphicsController::setShowingPolicy(ShowingPolicy policy)
{
    d->showingPolicy = policy;
}

GraphicsController::TrackingPolicy GraphicsController::getTrackingPolicy() const
{
    return d->trackingPolicy;
}

void GraphicsController::setTrackingPolicy(TrackingPolicy policy)
{
    d->trackingPolicy = policy;
}

GraphicsController::EnhancingPolicy GraphicsController::getEnhancingPolicy() const
{
    return d->enhancingPolicy;
}

void GraphicsController::setEnhancingPolicy(EnhancingPolicy policy)
{
    d->enhancingPolicy = policy;
}

GraphicsController::DetachingPolicy GraphicsController::getDetachingPolicy() const
{
    return d->detachingPolicy;
}

void GraphicsController::setDetachingPolicy(DetachingPolicy policy)
{
    d->detachingPolicy = policy;
}

Qt::MouseButtons GraphicsController::getButtonOfInterest() const
{
    return d->buttonOfInterest;
}

void GraphicsController::setButtonOfInterest(Qt::MouseButtons buttons)
{
    d->buttonOfInterest = buttons;
}

bool GraphicsController::deleteWhenDetached() const
{
    return d->deleteWhenDetached;
}

void GraphicsController::setDeleteWhenDetachedFlag(bool flag)
{
    d->deleteWhenDetached = flag;
}

bool GraphicsController::isIgnoringMouseMoveEvents() const
{
    return d->ignoringMouseMoveEvents;
}

void GraphicsController::setIgnoringMouseMoveEventsFlag(bool flag)
{
    d->ignoringMouseMoveEvents = flag;
}

void GraphicsController::setCursor(const QCursor &cursor)
{
    d->cursor = cursor;
    // Takes effect at once while showing; otherwise startShowing applies it later.
    if (d->showing) {
        if (QWidget *viewport = d->viewport())
            viewport->setCursor(cursor);
    }
}

void GraphicsController::setCursor(Qt::CursorShape shape)
{
    setCursor(QCursor(shape));
}

QCursor GraphicsController::getCursor() const
{
    return d->cursor;
}

void GraphicsController::drawEnhancement(QPainter *, const QRectF &)
{
}

void GraphicsController::showEnhancement(const QRectF &sceneRect)
{
    // Returns early only when both the rect and its nullness match, so a switch between a null and
    // a non-null rect is never skipped. Otherwise it repaints the old area, then the new one.
    if (sceneRect == d->enhancementRect && sceneRect.isNull() == d->enhancementRect.isNull())
        return;
    updateGraphicsView(d->enhancementRect);
    d->enhancementRect = sceneRect;
    // An empty rect is stored but not repainted.
    if (!sceneRect.isEmpty())
        updateGraphicsView(sceneRect);
}

void GraphicsController::hideEnhancement()
{
    updateGraphicsView(d->enhancementRect);
    d->enhancementRect = QRectF();
}

QRectF GraphicsController::getEnhancementRect() const
{
    return d->enhancementRect;
}

bool GraphicsController::isEnhancementVisible() const
{
    return !d->enhancementRect.isNull();
}

int GraphicsController::getTrackingEnhancementTimerId() const
{
    return d->watchdogTimerId;
}

int GraphicsController::getTrackingEnhancementTimerInterval() const
{
    return d->watchdogInterval;
}

void GraphicsController::setTrackingEnhancementTimerInterval(int milliseconds)
{
    // Clamped to at least 10 ms, so a request for 5 gives 10. A running watchdog restarts at the
    // new interval; a stopped one uses it when next started.
    milliseconds = std::max(milliseconds, shortestWatchdogInterval);
    if (milliseconds == d->watchdogInterval)
        return;
    d->watchdogInterval = milliseconds;
    if (d->watchdogTimerId != -1) {
        d->killWatchdog();
        d->watchdogTimerId = startTimer(milliseconds);
    }
}

void GraphicsController::updateGraphicsView(const QRect &viewportRect)
{
    if (QWidget *viewport = d->viewport())
        viewport->update(viewportRect);
}

void GraphicsController::updateGraphicsView(const QRectF &sceneRect)
{
    if (!d->view || sceneRect.isEmpty())
        return;
    const QRect area = d->view->mapFromScene(sceneRect).boundingRect();
    // One pixel more: the mapped bounds round inwards at fractional scales.
    d->view->viewport()->update(area.adjusted(-1, -1, 1, 1));
}

bool GraphicsController::graphicsViewHasMouse() const
{
    return d->viewHasMouse();
}

bool GraphicsController::isGraphicsViewActive() const
{
    return d->isViewActive();
}

double GraphicsController::mapToScene(int length) const
{
    return d->view ? d->view->mapToScene(length) : double(length);
}

QPointF GraphicsController::mapToScene(const QPoint &point) const
{
    return d->view ? d->view->mapToScene(point) : QPointF(point);
}

QRectF GraphicsController::mapToScene(const QRect &rect) const
{
    return d->view ? d->view->mapToScene(rect).boundingRect() : QRectF(rect);
}

int GraphicsController::mapFromScene(double length) const
{
    if (d->view)
        return d->view->mapFromScene(length);
    // Without a view, lengths pass through unscaled, and non-finite ones give 0 before conversion.
    return std::isfinite(length) ? GraphicsScrolling::toScrollValue(length) : 0;
}

QPoint GraphicsController::mapFromScene(const QPointF &point) const
{
    return d->view ? d->view->mapFromScene(point) : point.toPoint();
}

QRect GraphicsController::mapFromScene(const QRectF &rect) const
{
    return d->view ? d->view->mapFromScene(rect).boundingRect() : rect.toRect();
}

bool GraphicsController::isAutoScrolling() const
{
    return d->autoScrollTimerId != 0;
}

bool GraphicsController::isInnerAutoScrolling() const
{
    return d->autoScrollTimerId != 0 && d->autoScrollKind == InnerAutoScrolling;
}

bool GraphicsController::isOuterAutoScrolling() const
{
    return d->autoScrollTimerId != 0 && d->autoScrollKind == OuterAutoScrolling;
}

bool GraphicsController::isPointInInnerAutoScrollHotZone(const QPoint &point) const
{
    QWidget *viewport = d->viewport();
    // Only points inside the viewport count here; points beyond an edge belong to the outer zone.
    return viewport && viewport->rect().contains(point)
        && innerZone(viewport->rect(), point).isHot();
}

bool GraphicsController::isPointInOuterAutoScrollHotZone(const QPoint &point) const
{
    QWidget *viewport = d->viewport();
    return viewport && !viewport->rect().contains(point);
}

// Returns whether inner auto-scrolling or its arming takes the move. While scrolling, only the
// point is updated. A move inside the arming box keeps the pending timer. Any other point in a hot
// band rearms: (30, 5) arms the box from (25, 0) to (35, 10), and 100 ms later timerEvent starts
// scrolling at its center, (30, 5).
bool GraphicsController::maybeStartInnerAutoScrolling(const QPoint &point)
{
    if (!isAttached())
        return isInnerAutoScrolling();
    // Leaving the hot bands ends inner scrolling and any pending arming.
    if (!isPointInInnerAutoScrollHotZone(point)) {
        if (isInnerAutoScrolling())
            stopAutoScrolling();
        d->disarm();
        return false;
    }
    if (isInnerAutoScrolling()) {
        d->autoScrollPoint = point;
        return true;
    }
    if (d->armingTimerId && d->armingRect.contains(point))
        return isInnerAutoScrolling();
    d->disarm();
    d->armingRect =
        QRect(point, QSize(1, 1))
            .adjusted(-armingTolerance, -armingTolerance, armingTolerance, armingTolerance);
    d->armingTimerId = startTimer(armingDelay);
    return true;
}

bool GraphicsController::maybeStartOuterAutoScrolling(const QPoint &point)
{
    // A running inner auto-scroll counts as handled and is not replaced. Outer scrolling needs a
    // button down and a point outside the viewport, and it starts at once without arming.
    if (isOuterAutoScrolling())
        return true;
    if (!isAttached())
        return false;
    if (isInnerAutoScrolling())
        return true;
    if (!isButtonDown() || !isPointInOuterAutoScrollHotZone(point))
        return false;
    d->disarm();
    d->startAutoScrolling(OuterAutoScrolling, point);
    return true;
}

void GraphicsController::stopAutoScrolling()
{
    // Also cancels any pending arming, so no inner scroll starts afterwards.
    d->disarm();
    if (d->autoScrollTimerId)
        killTimer(d->autoScrollTimerId);
    d->autoScrollTimerId = 0;
    d->autoScrollKind = NoAutoScrolling;
    d->autoScrollPoint = nowhere;
}

void GraphicsController::setAutoScrollPreferences(int interval, int width, int height)
{
    AutoScrollPreferences &preferences = autoScrollPreferences();
    // Each value is raised to at least 1. The change reaches every controller; a running
    // auto-scroll timer keeps its old interval until it is restarted.
    preferences.interval = std::max(interval, 1);
    preferences.width = std::max(width, 1);
    preferences.height = std::max(height, 1);
}

int GraphicsController::getAutoScrollInterval()
{
    return autoScrollPreferences().interval;
}

int GraphicsController::getAutoScrollHotZoneWidth()
{
    return autoScrollPreferences().width;
}

int GraphicsController::getAutoScrollHotZoneHeight()
{
    return autoScrollPreferences().height;
}

// The base controller opts out of both kinds; mouseMoveEvent auto-scrolls only for subclasses that
// return true.
bool GraphicsController::supportsInnerAutoScrolling() const
{
    return false;
}

bool GraphicsController::supportsOuterAutoScrolling() const
{
    return false;
}

void GraphicsController::requestStartShowing()
{
    // The request chain follows the nesting: tracking is requested only after showing, and
    // enhancing only after tracking, each needing the state outside it to be on.
    if (d->showing || !isAttached())
        return;
    if ((d->showingPolicy == ShowOnActivation && d->isViewActive())
        || (d->showingPolicy == ShowOnButtonDown && isButtonDown()))
        d->startShowing();
}

void GraphicsController::requestStartTracking()
{
    requestStartShowing();
    // Only TrackOnActivation starts here; TrackOnButtonDown waits for mousePressEvent.
    if (!d->tracking && d->showing && d->trackingPolicy == TrackOnActivation && d->isViewActive())
        d->startTracking();
}

void GraphicsController::requestStartEnhancing()
{
    requestStartTracking();
    if (d->enhancing || !d->tracking || !d->isViewActive())
        return;
    if (d->enhancingPolicy == EnhanceOnActivation
        || (d->enhancingPolicy == EnhanceOnButtonDown && isButtonDown()))
        d->startEnhancing();
}

void GraphicsController::stopEnhancing()
{
    // Clears the overlay, calls the hook and stops the watchdog, which only serves enhancing.
    if (!d->enhancing)
        return;
    updateGraphicsView(d->enhancementRect);
    d->enhancementRect = QRectF();
    d->enhancing = false;
    onEnhancingChange();
    d->killWatchdog();
}

void GraphicsController::stopTracking()
{
    stopEnhancing();
    d->stopTrackingState();
}

void GraphicsController::stopShowing()
{
    // Stops from the inside out: enhancing, then tracking, then showing, so each hook sees the
    // inner states already off.
    stopEnhancing();
    d->stopTrackingState();
    if (!d->showing)
        return;
    d->restoreCursor();
    d->showing = false;
    onShowingChange();
}

void GraphicsController::onAttachmentChange()
{
}

void GraphicsController::onShowingChange()
{
}

void GraphicsController::onTrackingChange()
{
}

void GraphicsController::onEnhancingChange()
{
}

void GraphicsController::contextMenuEvent(QContextMenuEvent *event)
{
    // Not handled here: the parent widgets may still offer their menu.
    event->ignore();
}

void GraphicsController::dragEnterEvent(QDragEnterEvent *)
{
}

void GraphicsController::dragLeaveEvent(QDragLeaveEvent *)
{
}

void GraphicsController::dragMoveEvent(QDragMoveEvent *)
{
}

void GraphicsController::dropEvent(QDropEvent *)
{
}

void GraphicsController::keyPressEvent(QKeyEvent *)
{
}

void GraphicsController::mouseDoubleClickEvent(QMouseEvent *)
{
}

void GraphicsController::mouseMoveEvent(QMouseEvent *event)
{
    if (!isAttached()) {
        stopAutoScrolling();
        return;
    }
    const QPoint position = event->position().toPoint();
    // The current point follows the mouse only while a button is down.
    if (isButtonDown())
        d->currentPoint = position;
    if (isAutoScrolling()) {
        // While auto-scrolling, a move only updates the point the timer scrolls from, as long as
        // that point still qualifies.
        if (d->keepsAutoScrolling(position)) {
            d->autoScrollPoint = position;
            return;
        }
        // Back inside (or out of the hot zone): the drag takes over again.
        stopAutoScrolling();
    }
    if (!isButtonDown())
        return;
    // Inner auto-scrolling is tried first; outer is tried only when inner does not take the move.
    if (supportsInnerAutoScrolling() && maybeStartInnerAutoScrolling(position))
        return;
    if (supportsOuterAutoScrolling())
        maybeStartOuterAutoScrolling(position);
}

void GraphicsController::mousePressEvent(QMouseEvent *event)
{
    // Only presses of a button of interest count. EnhanceOnActivation then needs tracking to be
    // on, and EnhanceOnButtonDown needs the button state just set.
    if (!isAttached() || !(event->button() & d->buttonOfInterest))
        return;
    setButtonDown(event->button(), event->modifiers(), event->position().toPoint());
    if (d->showingPolicy == ShowOnButtonDown)
        d->startShowing();
    if (d->trackingPolicy == TrackOnButtonDown)
        d->startTracking();
    if ((d->tracking && d->enhancingPolicy == EnhanceOnActivation)
        || (isButtonDown() && d->enhancingPolicy == EnhanceOnButtonDown))
        d->startEnhancing();
}

void GraphicsController::mouseReleaseEvent(QMouseEvent *event)
{
    const Qt::MouseButton released = event->button();
    // The drag is over when the button that began it comes up, or the last one does.
    const bool dragEnded = (released & d->buttonDownButtons) || event->buttons() == Qt::NoButton;
    // The controller leaves the view's stack on the ending release. deleteLater defers the
    // deletion, so the rest of this handler still runs on a live object.
    if (d->detachingPolicy == DetachOnButtonUp && isAttached() && dragEnded) {
        d->view->maybePopControllerStack(this);
        if (d->deleteWhenDetached)
            deleteLater();
    }
    // Auto-scrolling stops on the ending release, and also on a release of a button of interest
    // while other buttons stay down.
    if (dragEnded || (released & d->buttonOfInterest))
        stopAutoScrolling();
    // A release of an unrelated button keeps the button-down state.
    if (!isAttached() || !(released & (d->buttonOfInterest | d->buttonDownButtons)))
        return;
    // Clears the button state, then stops enhancing, tracking and showing wherever their policy
    // ties them to the button.
    setButtonDown(Qt::NoButton, Qt::NoModifier, nowhere);
    if (d->enhancingPolicy == EnhanceOnButtonDown)
        stopEnhancing();
    if (d->trackingPolicy == TrackOnButtonDown)
        stopTracking();
    if (d->showingPolicy == ShowOnButtonDown)
        stopShowing();
}

void GraphicsController::mouseEnterEvent(QEvent *)
{
    // Nothing starts here unless showing is by activation; tracking and enhancing then follow
    // their own activation policies in turn.
    if (!d->isViewActive() || d->showingPolicy != ShowOnActivation)
        return;
    d->startShowing();
    if (d->trackingPolicy != TrackOnActivation)
        return;
    d->startTracking();
    if (d->enhancingPolicy == EnhanceOnActivation)
        d->startEnhancing();
}

void GraphicsController::mouseLeaveEvent(QEvent *)
{
    // Leaving stops showing, and so tracking and enhancing, only when tracking was by activation.
    if (d->tracking && d->trackingPolicy == TrackOnActivation)
        stopShowing();
}

void GraphicsController::viewportEvent(QEvent *)
{
}

void GraphicsController::wheelEvent(QWheelEvent *)
{
}

void GraphicsController::timerEvent(QTimerEvent *event)
{
    // One timer callback serves the auto-scroll, arming and watchdog timers, told apart by id.
    const int id = event->timerId();
    if (id == d->autoScrollTimerId) {
        d->autoScrollTick();
    } else if (id == d->armingTimerId) {
        // Arming is one-shot: the timer is killed on its first tick. Scrolling then starts at the
        // arming box center, the point where arming began, unless auto-scrolling already runs.
        killTimer(d->armingTimerId);
        d->armingTimerId = 0;
        if (!d->autoScrollTimerId && isAttached())
            d->startAutoScrolling(InnerAutoScrolling, d->armingRect.center());
    } else if (id == d->watchdogTimerId) {
        // The watchdog polls the cursor and the window's activity, and stops enhancing once either
        // is lost.
        if (!d->viewHasMouse() || !d->isViewActive())
            stopEnhancing();
    } else {
        // Any other id is passed on to QObject.
        QObject::timerEvent(event);
    }
}

} // namespace Tarn
} // namespace Gui
