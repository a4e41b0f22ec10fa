/*
 * A zoom controller whose every mouse move first gets the base graphics controller's handling and
 * then drags the zoom to the pointer as a box.
 */
#include <gui/tarn/ZoomToBoxController.h>

#include <QtGui/QMouseEvent>

namespace Gui {
namespace Tarn {

ZoomToBoxController::ZoomToBoxController(
    QObject *parent, GraphicsView *view, bool connectToView, DetachingPolicy detachingPolicy)
    : ZoomController(parent, view, connectToView, detachingPolicy, "ZoomToBoxController")
{
}

ZoomToBoxController::~ZoomToBoxController() = default;

QString ZoomToBoxController::Name()
{
    return QStringLiteral("ZoomToBoxController");
}

void ZoomToBoxController::mouseMoveEvent(QMouseEvent *event)
{
    GraphicsController::mouseMoveEvent(event);
    // The floating-point position is truncated to whole pixels by toPoint before the drag.
    dragTo(event->position().toPoint(), AsBox);
}

} // namespace Tarn
} // namespace Gui
