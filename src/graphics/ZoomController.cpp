/*
 * Handles drag-to-zoom through a GestureDrag held in ZoomControllerImp. Presses, moves, key
 * presses and releases go to the drag, and moves are classified by direction unless dragTo asks
 * for box classification. On release, the finished gesture picks one signal: pointClicked for no
 * gesture, zoomPercent with the drag's percent (negated for ZoomOut), zoomFull for ZoomFit, or
 * zoomToBox with the drag's scene box. Built with connectToView, these reach the view's slots of
 * the same names. While a drag is not idle, it is painted with a label showing its current
 * percent.
 */
#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/ZoomController.h>

#include "GestureDrag_p.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace Gui {
namespace Tarn {

class ZoomControllerImp
{
public:
    explicit ZoomControllerImp(GraphicsController *controller)
        : drag(controller)
    {
    }

    GestureDrag drag;
};

ZoomController::ZoomController(
    QObject *parent, GraphicsView *view, bool connectToView, DetachingPolicy detachingPolicy)
    : ZoomController(parent, view, connectToView, detachingPolicy, "ZoomController")
{
}

ZoomController::ZoomController(QObject *parent, GraphicsView *view, bool connectToView,
    DetachingPolicy detachingPolicy, const char *name)
    : GraphicsController(parent, name)
    , d(std::make_unique<ZoomControllerImp>(this))
{
    // This applies the same setup that SelectController uses, with the given detaching policy.
    GestureDrag::configure(this, detachingPolicy);
    if (view && connectToView) {
        connect(this, &ZoomController::pointClicked, view, &GraphicsView::pointClicked);
        connect(this, &ZoomController::zoomPercent, view, &GraphicsView::zoomPercent);
        // The slot bounds the fit, so a tiny box cannot zoom beyond the scale ceiling.
        connect(this, &ZoomController::zoomToBox, view, &GraphicsView::zoomToBox);
        connect(this, &ZoomController::zoomFull, view, &GraphicsView::zoomFull);
    }
}

ZoomController::~ZoomController() = default;

QString ZoomController::Name()
{
    return QStringLiteral("ZoomController");
}

void ZoomController::attach(GraphicsView *view)
{
    GraphicsController::attach(view);
    d->drag.attachTo(view);
}

void ZoomController::attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers, const QPoint &point)
{
    GraphicsController::attachInButtonDownState(view, buttons, modifiers, point);
    // The drag starts at the press point only when the base class actually attached.
    if (isAttached())
        d->drag.begin(point);
}

void ZoomController::drawEnhancement(QPainter *painter, const QRectF &)
{
    if (!isAttached() || d->drag.isIdle())
        return;
    d->drag.paint(
        painter, getGraphicsView()->font(), GestureDrag::ZoomArea, true, getGestureLabel());
}

bool ZoomController::isDragging() const
{
    return !d->drag.isIdle();
}

int ZoomController::getGesture() const
{
    return d->drag.gesture;
}

QString ZoomController::getGestureLabel() const
{
    // Unlike the select label, this label carries the live percent of the drag.
    return GestureDrag::labelText(d->drag.gesture, d->drag.percent());
}

int ZoomController::getDragPercent() const
{
    return d->drag.percent();
}

void ZoomController::dragTo(const QPoint &position, DragClassification classification)
{
    if (!isAttached())
        return;
    // Box classification uses classifyZoomBox; anything else uses classifyZoom.
    d->drag.moveTo(position,
        classification == AsBox ? GestureDrag::classifyZoomBox : GestureDrag::classifyZoom);
}

void ZoomController::keyPressEvent(QKeyEvent *event)
{
    d->drag.cancelBy(event);
}

void ZoomController::mousePressEvent(QMouseEvent *event)
{
    d->drag.press(event);
    // The drag sees the press before the base class handles it.
    GraphicsController::mousePressEvent(event);
}

void ZoomController::mouseMoveEvent(QMouseEvent *event)
{
    GraphicsController::mouseMoveEvent(event);
    // Mouse moves always classify by direction; box classification comes only from a direct dragTo
    // call.
    dragTo(event->position().toPoint(), ByDirection);
}

void ZoomController::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->drag.isEndedBy(event)) {
        // A copy is taken before end(), so that the gesture, percent, start and box read below
        // belong to the finished drag.
        const GestureDrag drag = d->drag;
        d->drag.end();
        switch (drag.gesture) {
        case GestureDrag::NoGesture:
            Q_EMIT pointClicked(mapToScene(drag.start), event->button(), event->modifiers());
            break;
        case GestureDrag::ZoomOut:
            // The view turns a negative percent into the inverse factor: -150 becomes 100/150,
            // about 0.667, so ZoomOut by the same percent undoes ZoomIn.
            Q_EMIT zoomPercent(-drag.percent());
            break;
        case GestureDrag::ZoomIn:
            Q_EMIT zoomPercent(drag.percent());
            break;
        case GestureDrag::ZoomFit:
            Q_EMIT zoomFull();
            break;
        case GestureDrag::ZoomArea:
            Q_EMIT zoomToBox(drag.sceneBox());
            break;
        // Any other gesture ends without a signal.
        default:
            break;
        }
    }
    // The base class handles the release after the signal has gone out.
    GraphicsController::mouseReleaseEvent(event);
}

void ZoomController::onEnhancingChange()
{
    if (isEnhancing())
        showEnhancement(d->drag.enhancementArea());
}

} // namespace Tarn
} // namespace Gui
