#ifndef GUI_TARN_GESTUREDRAG_P_H
#define GUI_TARN_GESTUREDRAG_P_H

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

class QFont;
class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace Gui {
namespace Tarn {

class GraphicsController;
class GraphicsView;

/**
 * One drag of the zoom and select controllers: where it started, where the mouse is,
 * what the release will do (the gesture) and the red overlay that says so.
 */
class GestureDrag
{
public:
    enum State { Idle = 0, Pressed = 1, Dragging = 2 };

    /** Gesture numbers shared by the zoom and select controllers. */
    enum Gesture {
        NoGesture = 0,
        CancelZoom = 1,
        ZoomOut = 2,
        ZoomIn = 3,
        ZoomFit = 4,
        ZoomArea = 5,
        CancelSelect = 6,
        SelectArea = 7
    };

    /** Picks the gesture from the previous one and the drag's offset (current - start). */
    using Classifier = std::function<int(int previous, const QPoint &offset)>;

    explicit GestureDrag(GraphicsController *controller);

    /** Zoom: by the direction of the drag; a drag back near the start cancels. */
    static int classifyZoom(int previous, const QPoint &offset);
    /** Zoom to box: every drag is a box; back near the start cancels. */
    static int classifyZoomBox(int previous, const QPoint &offset);
    static int classifySelect(int previous, const QPoint &offset);

    /** Whether @p event ends a drag: any key but a modifier. */
    static bool cancelsDrag(const QKeyEvent *event);
    /** trunc(length / 2 + 100), at most 999: a drag of 200 pixels is 200 percent. */
    static int percentOf(const QPoint &offset);
    /** The label of @p gesture, empty for none. */
    static QString labelText(int gesture, int percent);

    /** The policies and cursor that the zoom and select controllers share. */
    static void configure(GraphicsController *controller, int detachingPolicy);

    /** The controller attaches to @p view: no drag, and labels measured in its font. */
    void attachTo(const GraphicsView *view);
    /** Sizes the label box for the largest label in @p font. */
    void measureLabels(const QFont &font);

    /** A press of a button of interest begins a drag (again, when one is in progress). */
    void press(const QMouseEvent *event);
    /** A key other than a modifier ends the drag without a result; true when it did. */
    bool cancelBy(QKeyEvent *event);
    /** Whether the release of this event's button ends the drag in progress. */
    bool isEndedBy(const QMouseEvent *event) const;
    /** The box from start to current in scene coordinates. */
    QRectF sceneBox() const;
    /** The scene area of the overlay between the controller's button-down and current point. */
    QRectF enhancementArea() const;

    void begin(const QPoint &point);
    void moveTo(const QPoint &point, const Classifier &classify);
    /** Repaints the overlay and ends the drag; true when a drag was in progress. */
    bool end();

    bool isIdle() const { return state == Idle; }
    int percent() const { return percentOf(current - start); }
    /** The label box at @p point: below and right of the mouse. */
    QRect labelBox(const QPoint &point) const;
    /**
     * What the overlay covers, in viewport pixels: @p rect, the box from start to
     * current and the label box, grown by 8 pixels.
     */
    QRect overlayArea(const QRect &rect = QRect()) const;
    /** The same between two arbitrary points. */
    QRect overlayBetween(const QPoint &from, const QPoint &to) const;
    void repaintOverlay();

    /**
     * Draws the overlay in viewport pixels: the start mark, then the box (when
     * @p filledGesture is the gesture) or the start-to-current line (when @p line),
     * then the label.
     */
    void paint(QPainter *painter, const QFont &font, int filledGesture, bool line,
        const QString &label) const;

    GraphicsController *const controller;
    QPoint start { -1, -1 };
    QPoint current { -1, -1 };
    QSize labelSize;
    int state = Idle;
    int gesture = NoGesture;
};

} // namespace Tarn
} // namespace Gui

#endif
