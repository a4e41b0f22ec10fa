/*
 * Handles rubber-band selection by passing presses, moves, key presses and releases to a
 * GestureDrag held in SelectControllerImp, which is moved with classifySelect. On release, a drag
 * with no gesture emits pointClicked at the scene point of the press, and a SelectArea drag emits
 * areaSelected with the drag's scene box. While the drag is not idle, drawEnhancement paints it
 * with its label. Built with connectToView, both signals go to the view's matching slots.
 */
#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/SelectController.h>

#include "GestureDrag_p.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace Gui {
namespace Tarn {

namespace {

// The select labels show no percent.
constexpr int labelPercent = 999;

} // namespace

class SelectControllerImp
{
public:
    explicit SelectControllerImp(GraphicsController *controller)
        : drag(controller)
    {
    }

    GestureDrag drag;
};

SelectController::SelectController(
    QObject *parent, GraphicsView *view, bool connectToView, DetachingPolicy detachingPolicy)
    : GraphicsController(parent, "SelectController")
    , d(std::make_unique<SelectControllerImp>(this))
{
    // This applies the same setup that ZoomController uses, with the given detaching policy.
    GestureDrag::configure(this, detachingPolicy);
    if (view && connectToView) {
        connect(this, &SelectController::pointClicked, view, &GraphicsView::pointClicked);
        connect(this, &SelectController::areaSelected, view, &GraphicsView::areaSelected);
    }
}

SelectController::~SelectController() = default;

QString SelectController::Name()
{
    return QStringLiteral("SelectController");
}

void SelectController::attach(GraphicsView *view)
{
    GraphicsController::attach(view);
    // The base attach runs first, and the drag is then bound to the same view.
    d->drag.attachTo(view);
}

void SelectController::attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers, const QPoint &point)
{
    GraphicsController::attachInButtonDownState(view, buttons, modifiers, point);
    // The drag starts at the press point only when the base class actually attached.
    if (isAttached())
        d->drag.begin(point);
}

void SelectController::drawEnhancement(QPainter *painter, const QRectF &)
{
    if (!isAttached() || d->drag.isIdle())
        return;
    d->drag.paint(
        painter, getGraphicsView()->font(), GestureDrag::SelectArea, false, getGestureLabel());
}

bool SelectController::isDragging() const
{
    return !d->drag.isIdle();
}

int SelectController::getGesture() const
{
    return d->drag.gesture;
}

QString SelectController::getGestureLabel() const
{
    return GestureDrag::labelText(d->drag.gesture, labelPercent);
}

void SelectController::keyPressEvent(QKeyEvent *event)
{
    // Key presses only serve to cancel the drag; nothing else handles them here.
    d->drag.cancelBy(event);
}

void SelectController::mousePressEvent(QMouseEvent *event)
{
    // The drag sees the press before the base class handles it.
    d->drag.press(event);
    GraphicsController::mousePressEvent(event);
}

void SelectController::mouseMoveEvent(QMouseEvent *event)
{
    GraphicsController::mouseMoveEvent(event);
    // Moves are ignored while the controller is detached.
    if (isAttached())
        d->drag.moveTo(event->position().toPoint(), GestureDrag::classifySelect);
}

void SelectController::mouseReleaseEvent(QMouseEvent *event)
{
    if (d->drag.isEndedBy(event)) {
        // A copy is taken before end(), so that the gesture, start and box read below belong to
        // the finished drag, whatever end() changes.
        const GestureDrag drag = d->drag;
        d->drag.end();
        // The button that was released: at the release no button is held any more.
        const Qt::MouseButtons released = event->button();
        // Any other gesture ends without a signal.
        if (drag.gesture == GestureDrag::NoGesture)
            Q_EMIT pointClicked(mapToScene(drag.start), released, event->modifiers());
        else if (drag.gesture == GestureDrag::SelectArea)
            Q_EMIT areaSelected(drag.sceneBox(), released, event->modifiers());
    }
    // The base class handles the release after the signals have gone out.
    GraphicsController::mouseReleaseEvent(event);
}

void SelectController::onEnhancingChange()
{
    // The enhancement is shown only while enhancing is on, over the area the drag reports.
    if (isEnhancing())
        showEnhancement(d->drag.enhancementArea());
}

} // namespace Tarn
} // namespace Gui
