#ifndef GUI_TARN_SLIDEOUTRESIZEHANDLE_P_H
#define GUI_TARN_SLIDEOUTRESIZEHANDLE_P_H

#include <QtCore/QRect>
#include <QtWidgets/QWidget>

#include <functional>

namespace Gui {
namespace Tarn {

/**
 * The strip along the one edge of a slid-out dock widget that faces the workspace.
 * Dragging it resizes the dock widget (its parent) within the bounds it is given;
 * the other edges stay where the bar put them.
 */
class SlideOutResizeHandle : public QWidget
{
    Q_OBJECT

public:
    /** How wide the strip is. */
    static constexpr int thickness = 5;

    /**
     * @p edge is the edge of @p dockWidget the handle sits on; @p bounds gives,
     * in the parent's coordinates of @p dockWidget, the room it may grow into.
     */
    SlideOutResizeHandle(QWidget *dockWidget, Qt::Edge edge, std::function<QRect()> bounds);

    Qt::Edge getEdge() const { return edge; }
    bool isDragging() const { return dragging; }

    /** Puts the handle on its edge of the dock widget again (after a resize). */
    void place();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect draggedGeometry(const QPoint &delta) const;

    QWidget *const dockWidget;
    Qt::Edge const edge;
    std::function<QRect()> const bounds;
    bool dragging = false;
    QPoint dragOrigin;
    QRect dragStartGeometry;
};

} // namespace Tarn
} // namespace Gui

#endif
