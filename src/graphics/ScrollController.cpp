#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/ScrollController.h>

#include "GraphicsScrolling_p.h"

#include <QtGui/QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace Gui {
namespace Tarn {

namespace {

// A drag shorter than this in both directions is a click and does not scroll.
constexpr int clickTolerance = 5;

} // namespace

class ScrollControllerImp
{
public:
    /** The scroll-bar values when the drag began (or last resynchronised). */
    QPoint origin;
    int largestDistance = 0;
    /** Set while auto-scrolling moved the scroll bars under the drag. */
    bool resynchronise = false;
    bool dragging = false;

    void begin(const GraphicsView *view)
    {
        origin = view ? GraphicsScrolling::scrollPosition(view) : QPoint();
        largestDistance = 0;
        resynchronise = false;
        dragging = true;
    }
};

ScrollController::ScrollController(
    QObject *parent, GraphicsView *view, bool connectToView, DetachingPolicy detachingPolicy)
    : GraphicsController(parent, "ScrollController")
    , d(std::make_unique<ScrollControllerImp>())
{
    setShowingPolicy(ShowOnActivation);
    setTrackingPolicy(TrackOnButtonDown);
    setEnhancingPolicy(NoEnhancing);
    setDetachingPolicy(detachingPolicy);
    setCursor(Qt::ClosedHandCursor);
    if (view && connectToView)
        connect(this, &ScrollController::pointClicked, view, &GraphicsView::pointClicked);
}

ScrollController::~ScrollController() = default;

QString ScrollController::Name()
{
    return QStringLiteral("ScrollController");
}

void ScrollController::attach(GraphicsView *view)
{
    d->dragging = false;
    GraphicsController::attach(view);
}

void ScrollController::attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
    Qt::KeyboardModifiers modifiers, const QPoint &point)
{
    GraphicsController::attachInButtonDownState(view, buttons, modifiers, point);
    if (isAttached())
        d->begin(getGraphicsView());
}

bool ScrollController::supportsOuterAutoScrolling() const
{
    return true;
}

bool ScrollController::isDragging() const
{
    return d->dragging;
}

void ScrollController::mousePressEvent(QMouseEvent *event)
{
    GraphicsController::mousePressEvent(event);
    // A second button of interest restarts the drag where it was pressed.
    if (isAttached() && (event->button() & getButtonDownButtons()))
        d->begin(getGraphicsView());
}

void ScrollController::mouseMoveEvent(QMouseEvent *event)
{
    GraphicsController::mouseMoveEvent(event);
    GraphicsView *view = getGraphicsView();
    if (!view || !d->dragging || !isButtonDown())
        return;
    if (isAutoScrolling()) {
        d->resynchronise = true;
        return;
    }
    const QPoint position = event->position().toPoint();
    if (d->resynchronise && view->viewport()->rect().contains(position)) {
        // Auto-scrolling moved the scroll bars: go on from here, without a jump.
        setButtonDown(getButtonDownButtons(), getButtonDownKeyboardModifiers(), position);
        d->origin = GraphicsScrolling::scrollPosition(view);
        d->resynchronise = false;
    }
    const QPoint offset = getButtonDownPoint() - position;
    d->largestDistance =
        std::max(d->largestDistance, std::max(std::abs(offset.x()), std::abs(offset.y())));
    if (d->largestDistance >= clickTolerance)
        GraphicsScrolling::scrollTo(view, d->origin, offset.x(), offset.y());
}

void ScrollController::mouseReleaseEvent(QMouseEvent *event)
{
    const bool endsDrag = d->dragging && (event->button() & getButtonDownButtons());
    const bool isClick = endsDrag && d->largestDistance < clickTolerance;
    const QPointF scenePoint = mapToScene(getButtonDownPoint());
    if (endsDrag)
        d->dragging = false;
    GraphicsController::mouseReleaseEvent(event);
    // The button that was released: at the release no button is held any more.
    if (isClick)
        Q_EMIT pointClicked(scenePoint, event->button(), event->modifiers());
}

} // namespace Tarn
} // namespace Gui
