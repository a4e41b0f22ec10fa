/*
 * Runs a graphics view that passes its input to the live controller at the front of a stack of
 * guarded pointers, and keeps its zooming within scale bounds. Pushing a controller detaches the
 * current top and prepends the new one; popping detaches and removes the top and attaches the next
 * live one. When a controller is destroyed its entry is pruned and, if it was on top, the one
 * below takes over. A mouse press first looks for a controller registered for the held buttons and
 * modifiers, and pushes it in a button-down state. A zoom keeps the scene point under an anchor in
 * place by scaling without a transformation anchor and then scrolling, and moves the pointer when
 * the scroll bars run out of range.
 */
#include <gui/tarn/GraphicsController.h>
#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/port/Port_Env.h>

#include "GraphicsScrolling_p.h"
#include "GraphicsView_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Gui {
namespace Tarn {

namespace {

// Beyond these a diagram is either a dot or a single magnified pixel, and the scroll
// bars' int range would not cover the scaled scene any more.
constexpr double minimumScale = 1e-4;
constexpr double maximumScale = 1e4;
// This is below the int maximum of about 2.1e9, so a scene scaled to at most this extent keeps the
// scroll-bar values within their int range.
constexpr double largestScaledExtent = 1e9;

// This is 120 angle-delta units, one notch of a common mouse wheel; wheelZoom spends the
// accumulated delta in steps of this size.
constexpr int wheelStep = QWheelEvent::DefaultDeltasPerStep;

bool isFinite(const QRectF &rect)
{
    // A NaN or infinite coordinate would carry into the fitted transform, so fitWithinBounds
    // rejects such rectangles.
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// The horizontal scale of a transformation that may also rotate.
double scaleOf(const QTransform &transform)
{
    // This is the length of the mapped x unit vector, so rotation does not change it: scale 2
    // turned by 90 degrees gives m11 = 0 and m12 = 2, so the result is 2.
    return std::hypot(transform.m11(), transform.m12());
}

// Pointer warping is pointless (and disturbing) over a remote desktop.
bool cursorMovesAllowed()
{
    // Moves are allowed only while the variable is unset; the static keeps the answer from the
    // first call for the rest of the process.
    static const bool allowed = Port_Env::GetEnv("VNCDESKTOP").isNull();
    return allowed;
}

} // namespace

GraphicsViewImp::GraphicsViewImp(GraphicsView *graphicsView)
    : view(graphicsView)
{
    setObjectName(QStringLiteral("imp"));
}

GraphicsController *GraphicsViewImp::current() const
{
    // The list is walked front to back, so the first live entry is the top; an empty stack or one
    // holding only destroyed controllers gives nullptr.
    for (const QPointer<GraphicsController> &controller : stack) {
        if (controller)
            return controller;
    }
    return nullptr;
}

void GraphicsViewImp::pruneStack()
{
    // Every destroyed entry compares equal to a null guard, so this removes all of them in one
    // pass.
    stack.removeAll(QPointer<GraphicsController>());
}

void GraphicsViewImp::watch(GraphicsController *controller)
{
    // The unique connection keeps a controller that is pushed several times from being connected
    // again, so each destruction is handled once.
    connect(controller, &QObject::destroyed, this, &GraphicsViewImp::onControllerDestroyed,
        Qt::UniqueConnection);
}

void GraphicsViewImp::detachCurrent()
{
    GraphicsController *controller = current();
    // A controller that is now attached to another view is left alone.
    if (controller && controller->getGraphicsView() == view)
        controller->detach();
}

void GraphicsViewImp::onControllerDestroyed()
{
    // A destroyed controller on top would leave the view without a mode: the one below
    // takes over, as if the destroyed one had been popped.
    const bool topDestroyed = !stack.isEmpty() && stack.first().isNull();
    // The check above must come first, because pruning removes the null front entry that shows the
    // top was destroyed.
    pruneStack();
    if (topDestroyed) {
        GraphicsController *next = current();
        // The destroyed controller cannot be detached; only the next one is attached, and only if
        // it is not already on this view.
        if (next && next->getGraphicsView() != view)
            next->attach(view);
    }
}

double GraphicsViewImp::scaleCeiling() const
{
    if (!view->scene())
        return maximumScale;
    const QRectF sceneRect = view->sceneRect();
    // The larger side decides. For a scene 200000 wide and 1000 high, the extent is 200000 and the
    // ceiling is 1e9 / 2e5 = 5000.
    const double extent = std::max(std::abs(sceneRect.width()), std::abs(sceneRect.height()));
    // The negated comparison also catches NaN as well as zero.
    if (!(extent > 0) || !std::isfinite(extent))
        return maximumScale;
    // A 10-unit scene would allow 1e8, which is clamped to 1e4. The result is never below
    // minimumScale, which keeps the clamps in fitWithinBounds valid.
    return std::clamp(largestScaledExtent / extent, minimumScale, maximumScale);
}

void GraphicsViewImp::scaleWithinBounds(double factor)
{
    const double scale = scaleOf(view->transform());
    // A zero, NaN or infinite scale or factor cannot be turned into a bounded target, so the view
    // is left unchanged.
    if (!(scale > 0) || !std::isfinite(scale) || !(factor > 0) || !std::isfinite(factor))
        return;
    // Example: scale 2 with factor 1.2 gives target 2.4 and applies 1.2. With scale 6000 and
    // ceiling 5000, zooming in gives min(7200, 6000) = 6000, so nothing changes, while zooming out
    // still works.
    double target = scale * factor;
    // A scale that a host set beyond the bounds is left alone, not pulled back.
    if (factor > 1)
        target = std::min(target, std::max(scaleCeiling(), scale));
    else
        target = std::max(target, std::min(minimumScale, scale));
    // The target is turned back into a relative factor, because QGraphicsView::scale multiplies
    // the current transform.
    const double applied = target / scale;
    // When the scale already sits at a bound the ratio is exactly 1, and the transform is not
    // touched.
    if (applied != 1.0)
        view->scale(applied, applied);
}

void GraphicsViewImp::fitWithinBounds(const QRectF &sceneRect)
{
    if (sceneRect.isEmpty() || !isFinite(sceneRect))
        return;
    // The margin that fitInView() keeps.
    const QRectF viewRect = QRectF(view->viewport()->rect()).adjusted(2, 2, -2, -2);
    // A viewport smaller than the margins leaves nothing to fit into.
    if (viewRect.isEmpty())
        return;
    // Grow a tiny box and shrink a huge one about its centre before fitting, so that
    // the view never passes through a scale beyond the bounds.
    const double ceiling = scaleCeiling();
    // With a ceiling of 1e4 and a viewport 800 wide (796 after the margins), a box narrower than
    // 0.0796 is widened to 0.0796, so the fit reaches at most 1e4. The lower clamp bound never
    // exceeds the upper one because the ceiling is at least minimumScale.
    const double width =
        std::clamp(sceneRect.width(), viewRect.width() / ceiling, viewRect.width() / minimumScale);
    const double height = std::clamp(
        sceneRect.height(), viewRect.height() / ceiling, viewRect.height() / minimumScale);
    QRectF fitted(0, 0, width, height);
    // The box keeps the centre of the requested rectangle, so a grown or shrunk box still shows
    // the same spot in the middle.
    fitted.moveCenter(sceneRect.center());
    view->fitInView(fitted, Qt::KeepAspectRatio);
}

QPoint GraphicsViewImp::zoomAnchor() const
{
    // (-1, -1) means no move is pending. While one is pending, the pointer is about to jump there,
    // so the next zoom is centred where the pointer will be.
    if (pendingCursorPoint != QPoint(-1, -1))
        return pendingCursorPoint;
    // During a wheel event the event's own position is used rather than the live pointer.
    if (inWheel)
        return wheelPosition.toPoint();
    // This point may lie outside the viewport, and zoomPercent then scales without anchoring.
    return view->viewport()->mapFromGlobal(QCursor::pos());
}

void GraphicsViewImp::scheduleCursorMove(const QPoint &viewportPoint)
{
    if (!cursorMovesAllowed())
        return;
    // A move still pending is done at once before the new point replaces it. Its timer then finds
    // the newest move pending or nothing at all.
    if (cursorMovePending)
        doSetCursorPos();
    pendingCursorPoint = viewportPoint;
    cursorMovePending = true;
    // The move is deferred to the event loop, and the timer is tied to this object, so it does not
    // fire once the object is gone.
    QTimer::singleShot(1, this, &GraphicsViewImp::doSetCursorPos);
}

void GraphicsViewImp::doSetCursorPos()
{
    // Several timers can be queued for one pending move, so later ones return here.
    if (!cursorMovePending)
        return;
    cursorMovePending = false;
    const QPoint target = pendingCursorPoint;
    // The sentinel is restored first, so zoomAnchor goes back to the live pointer.
    pendingCursorPoint = QPoint(-1, -1);
    // Does nothing on Wayland, where clients may not move the pointer.
    QCursor::setPos(view->viewport()->mapToGlobal(target));
}

void GraphicsViewImp::wheelZoom(QWheelEvent *event)
{
    event->accept();
    const int delta = event->angleDelta().y();
    // A horizontal or empty wheel event says nothing about zooming.
    if (delta == 0)
        return;
    // A new gesture, or a reversal of direction, discards the leftover. Otherwise an opposite
    // remainder would swallow the first steps in the new direction.
    if (event->phase() == Qt::ScrollBegin || (delta > 0) != (wheelZoomRemainder > 0))
        wheelZoomRemainder = 0;
    // Example: touchpad deltas of 50, 50 and 50 add up to 150, giving one zoomIn with 30 left
    // over. A delta of 360 gives three zoomIns.
    wheelZoomRemainder += delta;
    while (wheelZoomRemainder >= wheelStep) {
        wheelZoomRemainder -= wheelStep;
        view->zoomIn();
    }
    while (wheelZoomRemainder <= -wheelStep) {
        wheelZoomRemainder += wheelStep;
        view->zoomOut();
    }
}

void GraphicsViewImp::wheelScrollSideways(QWheelEvent *event)
{
    auto horizontal = [](const QPoint &delta) {
        // A vertical delta is swapped onto the x axis: (0, 120) becomes (120, 0). A purely
        // horizontal delta, with y equal to 0, passes unchanged.
        return delta.y() == 0 ? delta : QPoint(delta.y(), delta.x());
    };
    // Without the modifier: with Shift held a scroll bar would page instead of step.
    QWheelEvent sideways(event->position(), event->globalPosition(),
        horizontal(event->pixelDelta()), horizontal(event->angleDelta()), event->buttons(),
        Qt::NoModifier, event->phase(), event->inverted(), event->source(),
        event->pointingDevice());
    sideways.setTimestamp(event->timestamp());
    // The base handler is called directly, not this class's override, so the event is neither
    // dispatched by modifier again nor given to the controller twice.
    view->QGraphicsView::wheelEvent(&sideways);
    // The acceptance is copied back so that the parent widget does not also act on the original
    // event.
    event->setAccepted(sideways.isAccepted());
}

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , d(std::make_unique<GraphicsViewImp>(this))
{
}

GraphicsView::GraphicsView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , d(std::make_unique<GraphicsViewImp>(this))
{
}

GraphicsView::~GraphicsView()
{
    // While the view is still whole, so that the controller can restore its cursor.
    clearControllerStack();
}

void GraphicsView::setCurrentController(GraphicsController *controller)
{
    clearControllerStack();
    // Clearing first leaves the new controller as the only entry, attached at once.
    pushControllerStack(controller, true);
}

GraphicsController *GraphicsView::getCurrentController() const
{
    return d->current();
}

void GraphicsView::popControllerStack()
{
    // Pruning first makes removeFirst take the live top rather than a stale entry.
    d->pruneStack();
    if (d->stack.isEmpty())
        return;
    // The top is detached while it is still the current one; detachCurrent only looks at the
    // current controller.
    d->detachCurrent();
    d->stack.removeFirst();
    d->pruneStack();
    if (GraphicsController *next = d->current())
        next->attach(this);
}

void GraphicsView::pushControllerStack(GraphicsController *controller, bool attach)
{
    if (!controller)
        return;
    d->pruneStack();
    // The previous top stays on the stack below the new one, detached, until a pop attaches it
    // again.
    d->detachCurrent();
    d->watch(controller);
    d->stack.prepend(controller);
    // mousePressEvent passes false and attaches through attachInButtonDownState instead, so the
    // drag starts already pressed.
    if (attach)
        controller->attach(this);
}

void GraphicsView::clearControllerStack()
{
    d->detachCurrent();
    // Only the top needs detaching, because every entry below it was detached when something was
    // pushed over it.
    d->stack.clear();
}

void GraphicsView::maybePopControllerStack(GraphicsController *controller)
{
    // A request from a controller that is not on top is ignored, so it cannot pop the active one.
    if (controller && controller == d->current())
        popControllerStack();
}

bool GraphicsView::isControllerStackEmpty() const
{
    // Stale entries of destroyed controllers do not count, so a stack holding only those reads as
    // empty.
    return !d->current();
}

void GraphicsView::setMouseButtonDownController(
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, GraphicsController *controller)
{
    const auto key = std::make_pair(int(buttons), int(modifiers));
    if (!controller) {
        // A null controller removes the entry, so presses with that exact combination fall through
        // to the current controller again.
        d->buttonDownControllers.erase(key);
        return;
    }
    // A controller registered here is set to detach on button up, whatever policy it was built
    // with.
    controller->setDetachingPolicy(GraphicsController::DetachOnButtonUp);
    d->buttonDownControllers[key] = controller;
}

GraphicsController *GraphicsView::getMouseButtonDownController(
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const
{
    const auto found = d->buttonDownControllers.find(std::make_pair(int(buttons), int(modifiers)));
    // The guard reads null once the controller is destroyed, so a stale registration yields
    // nullptr.
    return found == d->buttonDownControllers.end() ? nullptr : found->second.data();
}

double GraphicsView::mapToScene(int length) const
{
    bool invertible = false;
    const QTransform toScene = viewportTransform().inverted(&invertible);
    // A transform that cannot be inverted, such as scale 0, gives 0.
    if (!invertible)
        return 0.0;
    const QRectF square = toScene.mapRect(QRectF(0, 0, length, length));
    // The diagonal of the mapped square is returned: at scale 2, length 10 maps to a 5 by 5 box,
    // giving about 7.07.
    return std::hypot(square.width(), square.height());
}

int GraphicsView::mapFromScene(double length) const
{
    if (!std::isfinite(length))
        return 0;
    const QRectF square = viewportTransform().mapRect(QRectF(0, 0, length, length));
    // At scale 2, length 10 maps to a 20 by 20 box with a diagonal of 28.28, which is truncated to
    // 28; huge values are clamped into the int range.
    return GraphicsScrolling::toScrollValue(std::hypot(square.width(), square.height()));
}

void GraphicsView::drawControllerEnhancement(QPainter *painter, const QRectF &rect)
{
    GraphicsController *controller = d->current();
    if (painter && controller && controller->isEnhancementVisible())
        controller->drawEnhancement(painter, rect);
}

void GraphicsView::zoomIn()
{
    // +120 means a factor of 1.2, and -120 means 100/120. The two are exact inverses, so zooming
    // in and then out returns to the same scale unless a bound clipped it.
    zoomPercent(120);
}

void GraphicsView::zoomOut()
{
    zoomPercent(-120);
}

void GraphicsView::zoomPercent(int percent)
{
    if (percent == 0)
        return;
    // In double: the magnitude of INT_MIN does not fit into an int.
    const double factor = percent > 0 ? percent / 100.0 : 100.0 / -double(percent);

    // Example: percent 250 gives factor 2.5, and -200 gives 100/200 = 0.5.
    const QPoint anchor = d->zoomAnchor();
    // With no anchor in sight, the view scales about its own transformation anchor and no scroll
    // correction follows.
    const bool anchored = viewport()->rect().contains(anchor);
    if (!anchored) {
        d->scaleWithinBounds(factor);
        return;
    }

    // The scene point under the anchor is recorded before scaling, so that it can be brought back
    // afterwards.
    const QPointF scenePoint = viewportTransform().inverted().map(QPointF(anchor));
    const ViewportAnchor oldAnchor = transformationAnchor();
    // With no anchor, the toolkit does not adjust the scroll bars itself during the scale, so the
    // correction below is the only scroll. The previous anchor is restored right after.
    setTransformationAnchor(NoAnchor);
    d->scaleWithinBounds(factor);
    setTransformationAnchor(oldAnchor);

    const QPointF moved = viewportTransform().map(scenePoint);
    // This is how far the point drifted in viewport pixels; scrolling by it puts the point back
    // under the anchor, and scrollBy mirrors the step for right-to-left.
    const QPointF offset = moved - QPointF(anchor);
    const bool tookAll = GraphicsScrolling::scrollBy(this, offset.x(), offset.y());
    if (tookAll)
        return;
    // The scroll bars hit the end of their range: the scene point now lies elsewhere,
    // so the pointer follows it there when it is still in sight.
    const QPoint now = viewportTransform().map(scenePoint).toPoint();
    if (now != anchor && viewport()->rect().contains(now))
        d->scheduleCursorMove(now);
}

void GraphicsView::zoomToBox(const QRectF &sceneRect)
{
    d->fitWithinBounds(sceneRect);
}

void GraphicsView::zoomFull()
{
    // The scene's own rectangle is fitted; without a scene there is nothing to do.
    if (QGraphicsScene *graphicsScene = scene())
        d->fitWithinBounds(graphicsScene->sceneRect());
}

// This does nothing here; controllers built with connectToView deliver their clicks to it.
void GraphicsView::pointClicked(const QPointF &, Qt::MouseButtons, Qt::KeyboardModifiers)
{
}

// This does nothing here; SelectController delivers its area selections to it when connected.
void GraphicsView::areaSelected(const QRectF &, Qt::MouseButtons, Qt::KeyboardModifiers)
{
}

bool GraphicsView::viewportEvent(QEvent *event)
{
    // The base result is returned unchanged, and the controller sees every viewport event after
    // the base handling.
    const bool result = QGraphicsView::viewportEvent(event);
    if (GraphicsController *controller = d->current()) {
        switch (event->type()) {
        case QEvent::Enter:
            controller->mouseEnterEvent(event);
            break;
        case QEvent::Leave:
            controller->mouseLeaveEvent(event);
            break;
        // Every other event type, including the mouse and wheel events the base call has already
        // dispatched to the handlers below, also reaches the controller's viewportEvent.
        default:
            controller->viewportEvent(event);
            break;
        }
    }
    return result;
}

#ifndef QT_NO_CONTEXTMENU
void GraphicsView::contextMenuEvent(QContextMenuEvent *event)
{
    // With a controller present, the base class, and the scene behind it, never sees the context
    // menu.
    if (GraphicsController *controller = d->current())
        controller->contextMenuEvent(event);
    else
        QGraphicsView::contextMenuEvent(event);
}
#endif

void GraphicsView::dragEnterEvent(QDragEnterEvent *event)
{
    // The base class handles drag events first, and the controller can then override the
    // acceptance it left.
    QGraphicsView::dragEnterEvent(event);
    if (GraphicsController *controller = d->current())
        controller->dragEnterEvent(event);
}

void GraphicsView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QGraphicsView::dragLeaveEvent(event);
    if (GraphicsController *controller = d->current())
        controller->dragLeaveEvent(event);
}

void GraphicsView::dragMoveEvent(QDragMoveEvent *event)
{
    QGraphicsView::dragMoveEvent(event);
    if (GraphicsController *controller = d->current())
        controller->dragMoveEvent(event);
}

void GraphicsView::dropEvent(QDropEvent *event)
{
    QGraphicsView::dropEvent(event);
    if (GraphicsController *controller = d->current())
        controller->dropEvent(event);
}

void GraphicsView::keyPressEvent(QKeyEvent *event)
{
    // The scene and its items get the key first; the controller sees it afterwards.
    QGraphicsView::keyPressEvent(event);
    if (GraphicsController *controller = d->current())
        controller->keyPressEvent(event);
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // For double clicks, moves and releases, the controller acts before the scene items.
    if (GraphicsController *controller = d->current())
        controller->mouseDoubleClickEvent(event);
    QGraphicsView::mouseDoubleClickEvent(event);
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    // The scene gets the press first, so items can react before the controller decides.
    QGraphicsView::mousePressEvent(event);
    // All buttons now held, not only the one pressed: left held and then middle
    // pressed is another combination than middle alone.
    GraphicsController *buttonDownController =
        getMouseButtonDownController(event->buttons(), event->modifiers());
    // A press that starts a controller's drag is this view's: the parent widgets
    // must not act on it as well (the toolkit's own handling ignores a press on
    // an empty part of the scene).
    if (buttonDownController) {
        // Pushed without attaching, then attached in the pressed state with the held buttons and
        // press point. The registration stays, so each matching press pushes the controller again.
        pushControllerStack(buttonDownController, false);
        buttonDownController->attachInButtonDownState(
            this, event->buttons(), event->modifiers(), event->position().toPoint());
        event->accept();
    } else if (QPointer<GraphicsController> controller = d->current()) {
        controller->mousePressEvent(event);
        // The press is claimed only when the controller took it as the start of a button-down.
        if (controller && controller->isButtonDown())
            event->accept();
    }
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (GraphicsController *controller = d->current())
        controller->mouseMoveEvent(event);
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (GraphicsController *controller = d->current())
        controller->mouseReleaseEvent(event);
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    // The flag and position let zoomAnchor centre wheel zooms on the event position. They are
    // cleared below after the controller has run.
    d->inWheel = true;
    d->wheelPosition = event->position();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Modifiers must match exactly, so Ctrl+Shift falls through to the base scrolling. Alt alone
    // is accepted with no scrolling, though the controller still sees it below.
    if (modifiers == Qt::AltModifier)
        event->accept();
    else if (modifiers == Qt::ControlModifier)
        d->wheelZoom(event);
    else if (modifiers == Qt::ShiftModifier)
        d->wheelScrollSideways(event);
    else
        QGraphicsView::wheelEvent(event);
    // The controller sees every wheel event after the view's own handling, whichever branch ran.
    if (GraphicsController *controller = d->current())
        controller->wheelEvent(event);
    d->inWheel = false;
}

void GraphicsView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    // The controller's enhancement is drawn over the scene's foreground.
    drawControllerEnhancement(painter, rect);
}

} // namespace Tarn
} // namespace Gui
