/*
 * Tracks a mouse drag for a graphics controller and paints its overlay: a mark at the start, a box
 * or line to the pointer, and a label naming the gesture. press() starts a drag through begin().
 * Each moveTo() asks the caller's classifier for the new gesture from the offset and the previous
 * gesture, and end() or cancelBy() returns to Idle. The state goes from Idle to Pressed on a press
 * and to Dragging on the first move. Each change repaints only the area the overlay covers,
 * widened by a margin and by the label, whose size measureLabels() fixes once per attached view.
 */
#include "GestureDrag_p.h"

#include <gui/tarn/GraphicsController.h>
#include <gui/tarn/GraphicsView.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Gui {
namespace Tarn {

namespace {

constexpr int threshold = 5;
constexpr int largestPercent = 999;
constexpr int labelOffset = 8;
constexpr int overlayMargin = 8;
constexpr int labelPadding = 2;
constexpr int startMarkSize = 8;

// Both axes must be within 4 pixels: an offset of (4, -4) is near, while (5, 0) is not.
bool isNearStart(const QPoint &offset)
{
    return std::abs(offset.x()) < threshold && std::abs(offset.y()) < threshold;
}

bool isDirectional(int gesture)
{
    return gesture >= GestureDrag::ZoomOut && gesture <= GestureDrag::ZoomArea;
}

} // namespace

GestureDrag::GestureDrag(GraphicsController *owner)
    : controller(owner)
{
}

int GestureDrag::classifyZoom(int previous, const QPoint &offset)
{
    // Coming back near the start after a gesture shows a cancel; before any gesture has shown, a
    // small jitter stays no gesture.
    if (isNearStart(offset))
        return previous == NoGesture ? NoGesture : CancelZoom;
    const int dx = offset.x();
    const int dy = offset.y();
    if (dx == 0 || dy == 0) {
        // On an axis the quadrant is undecided: keep what the drag already shows. A
        // first leg along an axis is still a drag, never a click: it takes the zoom
        // diagonal (down or left zooms in, up or right zooms out).
        if (isDirectional(previous))
            return previous;
        // From no gesture, (0, 12) gives ZoomIn and (12, 0) gives ZoomOut; from ZoomArea, either
        // offset keeps ZoomArea.
        return (dy > 0 || dx < 0) ? ZoomIn : ZoomOut;
    }
    // Off the axes the quadrant decides, with y growing downward: (10, -10) zooms out, (-10, -10)
    // fits, (-10, 10) zooms in and (10, 10) zooms to the area.
    if (dy < 0)
        return dx < 0 ? ZoomFit : ZoomOut;
    return dx < 0 ? ZoomIn : ZoomArea;
}

int GestureDrag::classifyZoomBox(int previous, const QPoint &offset)
{
    if (isNearStart(offset))
        return previous == NoGesture ? NoGesture : CancelZoom;
    // Past the threshold, any direction gives an area zoom.
    return ZoomArea;
}

int GestureDrag::classifySelect(int previous, const QPoint &offset)
{
    if (isNearStart(offset))
        return previous == NoGesture ? NoGesture : CancelSelect;
    return SelectArea;
}

bool GestureDrag::cancelsDrag(const QKeyEvent *event)
{
    // Modifiers may be pressed during a drag to change what its release reports.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        // Returning false lets a modifier pass during the drag; any other key makes cancelBy() end
        // it.
        return false;
    default:
        return true;
    }
}

int GestureDrag::percentOf(const QPoint &offset)
{
    const double length = std::hypot(double(offset.x()), double(offset.y()));
    // The percent rises half a point per pixel above 100 and is capped: an offset of (30, 40) has
    // length 50 and gives 125, while a 2000-pixel drag stops at 999.
    return static_cast<int>(std::min(length * 0.5 + 100.0, double(largestPercent)));
}

QString GestureDrag::labelText(int gesture, int percent)
{
    switch (gesture) {
    case CancelZoom:
        return QCoreApplication::translate("Gui::Tarn::ZoomController", "Cancel Zoom");
    case ZoomOut:
        return QCoreApplication::translate("Gui::Tarn::ZoomController", "Zoom Out %1%")
            .arg(percent);
    case ZoomIn:
        return QCoreApplication::translate("Gui::Tarn::ZoomController", "Zoom In %1%").arg(percent);
    case ZoomFit:
        return QCoreApplication::translate("Gui::Tarn::ZoomController", "Zoom Fit");
    case ZoomArea:
        return QCoreApplication::translate("Gui::Tarn::ZoomController", "Zoom Area");
    case CancelSelect:
        return QCoreApplication::translate("Gui::Tarn::SelectController", "Cancel Select");
    case SelectArea:
        return QCoreApplication::translate("Gui::Tarn::SelectController", "Select Area");
    default:
        return QString();
    }
}

void GestureDrag::configure(GraphicsController *controller, int detachingPolicy)
{
    controller->setShowingPolicy(GraphicsController::ShowOnActivation);
    controller->setTrackingPolicy(GraphicsController::TrackOnButtonDown);
    controller->setEnhancingPolicy(GraphicsController::EnhanceOnButtonDown);
    controller->setDetachingPolicy(detachingPolicy);
    controller->setCursor(Qt::ArrowCursor);
}

void GestureDrag::attachTo(const GraphicsView *view)
{
    // Attaching always drops any drag left over from before.
    state = Idle;
    gesture = NoGesture;
    if (view)
        measureLabels(view->font());
}

void GestureDrag::press(const QMouseEvent *event)
{
    // The button is tested as a bit against the controller's button of interest, so other buttons
    // start nothing.
    if (event->button() & controller->getButtonOfInterest())
        begin(event->position().toPoint());
}

bool GestureDrag::cancelBy(QKeyEvent *event)
{
    if (state == Idle || !cancelsDrag(event))
        return false;
    // end() repaints the overlay away, and accepting the key keeps it from going any further.
    end();
    event->accept();
    return true;
}

bool GestureDrag::isEndedBy(const QMouseEvent *event) const
{
    // Also the button that attached the controller for the length of the drag.
    return state != Idle
        && (event->button()
            & (controller->getButtonOfInterest() | controller->getButtonDownButtons()));
}

QRectF GestureDrag::sceneBox() const
{
    // Normalised so that a drag up or to the left still gives a box of positive size.
    return QRectF(controller->mapToScene(start), controller->mapToScene(current)).normalized();
}

QRectF GestureDrag::enhancementArea() const
{
    // Uses the controller's own button-down and current points, not this drag's start and current.
    return controller->mapToScene(
        overlayBetween(controller->getButtonDownPoint(), controller->getCurrentPoint()));
}

void GestureDrag::measureLabels(const QFont &font)
{
    const QFontMetrics metrics(font);
    QSize largest;
    // Each label is measured at the largest percent, so labelSize holds the widest text any
    // gesture can show and a repaint never clips a label.
    for (int label = CancelZoom; label <= SelectArea; ++label)
        largest = largest.expandedTo(metrics.boundingRect(labelText(label, largestPercent)).size());
    labelSize = largest;
}

void GestureDrag::begin(const QPoint &point)
{
    start = current = point;
    state = Pressed;
    gesture = NoGesture;
    repaintOverlay();
}

void GestureDrag::moveTo(const QPoint &point, const Classifier &classify)
{
    if (state == Idle)
        return;
    // The old box and label are taken before current moves, so the repaint erases them as well as
    // drawing the new ones.
    const QRect oldArea = QRect(start, current).normalized().united(labelBox(current));
    current = point;
    gesture = classify(gesture, current - start);
    // Any move counts as dragging, even one that the classifier leaves at no gesture.
    state = Dragging;
    controller->updateGraphicsView(overlayArea(oldArea));
}

bool GestureDrag::end()
{
    if (state == Idle)
        return false;
    // Repaints while start and current still describe the overlay, before the state forgets it.
    repaintOverlay();
    state = Idle;
    gesture = NoGesture;
    return true;
}

QRect GestureDrag::labelBox(const QPoint &point) const
{
    return QRect(point + QPoint(labelOffset, labelOffset), labelSize);
}

QRect GestureDrag::overlayArea(const QRect &rect) const
{
    QRect area = overlayBetween(start, current);
    // With no rect, or a null one, only the current overlay is repainted.
    if (!rect.isNull())
        area = area.united(rect.normalized().adjusted(
            -overlayMargin, -overlayMargin, overlayMargin, overlayMargin));
    return area;
}

QRect GestureDrag::overlayBetween(const QPoint &from, const QPoint &to) const
{
    return QRect(from, to)
        .normalized()
        .united(labelBox(to))
        .adjusted(-overlayMargin, -overlayMargin, overlayMargin, overlayMargin);
}

void GestureDrag::repaintOverlay()
{
    controller->updateGraphicsView(overlayArea());
}

void GestureDrag::paint(
    QPainter *painter, const QFont &font, int filledGesture, bool line, const QString &label) const
{
    // The overlay is measured in viewport pixels, whatever the zoom.
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);

    painter->setPen(QPen(Qt::red, 1));
    // The start mark appears only once the drag shows a gesture.
    if (gesture != NoGesture) {
        const int half = startMarkSize / 2;
        painter->drawRect(QRect(start - QPoint(half, half), QSize(startMarkSize, startMarkSize)));
    }

    painter->setPen(QPen(Qt::red, 2));
    // Only the gesture the caller names is drawn as a translucent box; any other gets a line from
    // start to pointer when line is set.
    if (gesture == filledGesture) {
        QColor fill(Qt::red);
        fill.setAlphaF(0.25f);
        painter->setBrush(fill);
        painter->drawRect(QRect(start, current).normalized());
        painter->setBrush(Qt::NoBrush);
    } else if (line) {
        painter->drawLine(start, current);
    }

    if (!label.isEmpty()) {
        const QRect box = labelBox(current);
        const QPalette palette = QToolTip::palette();
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(palette.color(QPalette::ToolTipBase));
        // The background reaches labelPadding beyond the text box on each side and uses the
        // tooltip colours.
        painter->drawRect(box.adjusted(-labelPadding, -labelPadding, labelPadding, labelPadding));
        painter->setPen(palette.color(QPalette::ToolTipText));
        painter->setFont(font);
        painter->drawText(box, Qt::AlignCenter, label);
    }
    painter->restore();
}

} // namespace Tarn
} // namespace Gui
