#ifndef GUI_TARN_ZOOMCONTROLLER_H
#define GUI_TARN_ZOOMCONTROLLER_H

#include <gui/tarn/GraphicsController.h>

#include <QtCore/QPointF>
#include <QtCore/QRectF>

namespace Gui {
namespace Tarn {

class ZoomControllerImp;

/**
 * Turns one mouse drag on a GraphicsView into a zoom command chosen by the drag's
 * direction: down-left zooms in and up-right zooms out, by the drag's length in percent
 * (200 pixels are 200 %, at most 999 %); up-left fits the whole scene; down-right zooms
 * to the dragged box. Dragging back near the start cancels, and so does any key other
 * than a modifier. A click reports pointClicked(). While dragging, a red overlay
 * and a label say what the release will do.
 *
 * @code
 * view->setCurrentController(new ZoomController(view, view));   // signals to view's slots
 * @endcode
 */
class GUI_TARN_EXPORT ZoomController : public GraphicsController
{
    Q_OBJECT

public:
    /** What the release of the current drag will do. */
    enum Gesture {
        NoGesture = 0, ///< no move yet: a click
        CancelZoomGesture = 1, ///< moved back near the start
        ZoomOutGesture = 2, ///< up and right
        ZoomInGesture = 3, ///< down and left
        ZoomFitGesture = 4, ///< up and left
        ZoomAreaGesture = 5 ///< down and right
    };

    /**
     * With a @p view and @p connectToView, the signals are connected to the view's
     * slots of the same names. The controller is not attached.
     */
    explicit ZoomController(QObject *parent = nullptr, GraphicsView *view = nullptr,
        bool connectToView = true, DetachingPolicy detachingPolicy = StayAttached);
    ~ZoomController() override;

    /** "ZoomController", also the object name. */
    static QString Name();

    void attach(GraphicsView *view) override;
    void attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers, const QPoint &point) override;
    void drawEnhancement(QPainter *painter, const QRectF &rect) override;

    /** True between the press and the release (or a cancelling key). */
    bool isDragging() const;
    /** What the release would do now; a Gesture value. */
    int getGesture() const;
    /** The label the overlay shows now, such as "Zoom In 200%"; empty for a click. */
    QString getGestureLabel() const;
    /** The percent of the drag so far. */
    int getDragPercent() const;

Q_SIGNALS:
    void pointClicked(
        QPointF point, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers);
    /** A positive percent zooms in, a negative one out. */
    void zoomPercent(int percent);
    void zoomToBox(QRectF sceneRect);
    void zoomFull();

protected:
    ZoomController(QObject *parent, GraphicsView *view, bool connectToView,
        DetachingPolicy detachingPolicy, const char *name);

    /** How a move classifies the drag. */
    enum DragClassification { ByDirection, AsBox };
    /** Follows the drag to @p position and classifies it; used by mouseMoveEvent(). */
    void dragTo(const QPoint &position, DragClassification classification);

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void onEnhancingChange() override;

private:
    std::unique_ptr<ZoomControllerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
