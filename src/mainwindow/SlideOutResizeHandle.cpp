/*
 * Lets the user drag the one edge of a slid-out dock widget that faces the workspace. A press
 * records the global pointer position and the dock widget's geometry. Each move rebuilds the
 * geometry from the whole offset since that press and puts the strip back on the moved edge, and a
 * left-button release ends the drag. The dragged edge is clamped so the dock widget keeps its
 * minimum size hint, at least 20 by 20, and grows no further than the rectangle the bounds
 * callback returns.
 */
#include "SlideOutResizeHandle_p.h"

#include <QtGui/QMouseEvent>

namespace Gui {
namespace Tarn {

namespace {

// Below this a dragged dock widget would be too small to grab again.
const QSize smallestDraggedSize(20, 20);

bool isHorizontalEdge(Qt::Edge edge)
{
    return edge == Qt::TopEdge || edge == Qt::BottomEdge;
}

} // namespace

SlideOutResizeHandle::SlideOutResizeHandle(
    QWidget *dock, Qt::Edge handleEdge, std::function<QRect()> boundsOfDrag)
    : QWidget(dock)
    , dockWidget(dock)
    , edge(handleEdge)
    , bounds(std::move(boundsOfDrag))
{
    setObjectName(QStringLiteral("SlideOutResizeHandle"));
    // A strip on the top or bottom edge is dragged up and down, so it gets the vertical resize
    // cursor.
    setCursor(isHorizontalEdge(edge) ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    place();
    raise();
}

void SlideOutResizeHandle::place()
{
    const QRect area = dockWidget->rect();
    switch (edge) {
    case Qt::RightEdge:
        // For a dock widget 300 wide, right() is 299, so the strip starts at 299 - 5 + 1 = 295 and
        // covers columns 295 to 299.
        setGeometry(area.right() - thickness + 1, 0, thickness, area.height());
        break;
    case Qt::LeftEdge:
        setGeometry(0, 0, thickness, area.height());
        break;
    case Qt::BottomEdge:
        setGeometry(0, area.bottom() - thickness + 1, area.width(), thickness);
        break;
    case Qt::TopEdge:
        setGeometry(0, 0, area.width(), thickness);
        break;
    }
}

void SlideOutResizeHandle::mousePressEvent(QMouseEvent *event)
{
    // Presses on the strip never reach the dock widget's own contents.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    // Global coordinates are used because the strip moves with the edge it drags, so a position
    // local to the strip would shift during the drag.
    dragOrigin = event->globalPosition().toPoint();
    dragStartGeometry = dockWidget->geometry();
}

void SlideOutResizeHandle::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!dragging)
        return;
    // Each move starts again from dragStartGeometry with the total offset, so a move never depends
    // on the one before it.
    dockWidget->setGeometry(draggedGeometry(event->globalPosition().toPoint() - dragOrigin));
    place();
}

void SlideOutResizeHandle::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        dragging = false;
}

QRect SlideOutResizeHandle::draggedGeometry(const QPoint &delta) const
{
    QRect rect = dragStartGeometry;
    const QSize minimum = dockWidget->minimumSizeHint().expandedTo(smallestDraggedSize);
    // With no bounds callback the starting rectangle is the room, so the edge can only move
    // inward.
    const QRect room = bounds ? bounds() : rect;
    switch (edge) {
    case Qt::RightEdge:
        // With left 0, right 299, minimum width 100, room right 799 and delta +600, the result is
        // qBound(100, 899, 799) = 799. The qMax keeps the upper limit from falling below the lower
        // one when the room is narrower than the minimum.
        rect.setRight(qBound(rect.left() + minimum.width(), rect.right() + delta.x(),
            qMax(room.right(), rect.left() + minimum.width())));
        break;
    case Qt::LeftEdge:
        // This mirrors the right-edge case: the left edge stops minimum.width() short of the right
        // edge and goes no further out than room.left().
        rect.setLeft(qBound(qMin(room.left(), rect.right() - minimum.width()),
            rect.left() + delta.x(), rect.right() - minimum.width()));
        break;
    case Qt::BottomEdge:
        rect.setBottom(qBound(rect.top() + minimum.height(), rect.bottom() + delta.y(),
            qMax(room.bottom(), rect.top() + minimum.height())));
        break;
    case Qt::TopEdge:
        rect.setTop(qBound(qMin(room.top(), rect.bottom() - minimum.height()),
            rect.top() + delta.y(), rect.bottom() - minimum.height()));
        break;
    }
    return rect;
}

} // namespace Tarn
} // namespace Gui
