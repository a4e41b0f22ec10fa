#ifndef GUI_TARN_GRAPHICSVIEW_H
#define GUI_TARN_GRAPHICSVIEW_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QGraphicsView>

#include <memory>

namespace Gui {
namespace Tarn {

class GraphicsController;
class GraphicsViewImp;

/**
 * A scene view whose mouse, key, wheel and overlay painting are handled by
 * exchangeable interaction modes, the controllers (GraphicsController).
 *
 * The view keeps a stack of controllers. The one on top is current and receives the
 * view's input events; pushing a controller enters a temporary mode and popping it
 * returns to the one below. A controller can also be bound to a combination of mouse
 * buttons and keyboard modifiers: pressing that combination switches to it for the
 * length of one drag. The view neither owns nor deletes its controllers.
 *
 * @code
 * auto *view = new MyDiagramView(scene, this);          // implements pointClicked()
 * auto *zoom = new ZoomController(view, view);
 * view->setCurrentController(zoom);
 * view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier,
 *                                    new ScrollController(view, view));
 * @endcode
 *
 * Control with the wheel zooms about the mouse in steps of 120 percent, Shift with the
 * wheel scrolls sideways, Alt with the wheel does nothing; high-resolution (touchpad)
 * wheels are added up until they make a whole step.
 */
class GUI_TARN_EXPORT GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget *parent = nullptr);
    explicit GraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~GraphicsView() override;

    /** Empties the stack and makes @p controller the only, current and attached controller. */
    virtual void setCurrentController(GraphicsController *controller);
    /** The controller on top of the stack, or null. */
    virtual GraphicsController *getCurrentController() const;
    /** Detaches the current controller, removes it and attaches the one below, if any. */
    virtual void popControllerStack();
    /**
     * Detaches the current controller and puts @p controller on top; attaches it to
     * this view when @p attach is true. Does nothing for null.
     */
    virtual void pushControllerStack(GraphicsController *controller, bool attach = true);
    /** Detaches the current controller and empties the stack. */
    virtual void clearControllerStack();
    /** Pops the stack when @p controller is the current controller. */
    void maybePopControllerStack(GraphicsController *controller);
    bool isControllerStackEmpty() const;

    /**
     * Binds @p controller to pressing exactly @p buttons with exactly @p modifiers
     * held: such a press pushes it for the length of the drag. Its detaching policy
     * becomes DetachOnButtonUp. A null controller removes the binding.
     */
    void setMouseButtonDownController(
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, GraphicsController *controller);
    GraphicsController *getMouseButtonDownController(
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;

    using QGraphicsView::mapFromScene;
    using QGraphicsView::mapToScene;
    /** The scene length of a viewport length: the diagonal of a mapped square of that side. */
    double mapToScene(int length) const;
    /** The viewport length of a scene length, measured the same way and truncated. */
    int mapFromScene(double length) const;

    /** Lets the current controller draw its overlay on @p painter, when it shows one. */
    void drawControllerEnhancement(QPainter *painter, const QRectF &rect);

public Q_SLOTS:
    /** zoomPercent(120). */
    virtual void zoomIn();
    /** zoomPercent(-120). */
    virtual void zoomOut();
    /**
     * Scales the view about the mouse: by @p percent / 100 for a percent of 1 or more,
     * by 100 / |percent| for a negative one; 0 leaves the scale alone. The scene point
     * under the mouse stays under it; where the scroll bars' range ends it cannot, and
     * the mouse pointer is moved to where the point went instead. That works on X11;
     * Wayland does not let programs move the pointer, and a remote desktop (VNCDESKTOP
     * set) is spared it. The total scale stays within fixed bounds.
     */
    virtual void zoomPercent(int percent);
    /** Fits @p sceneRect into the view, keeping the aspect ratio. Empty or non-finite
     * rectangles are ignored. */
    virtual void zoomToBox(const QRectF &sceneRect);
    /** Fits the whole scene rectangle into the view, keeping the aspect ratio. */
    virtual void zoomFull();
    /** A controller reports a click at @p scenePoint. Does nothing; hosts override it. */
    virtual void pointClicked(const QPointF &scenePoint, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers keyboardModifiers);
    /** A controller reports a dragged area. Does nothing; hosts override it. */
    virtual void areaSelected(
        const QRectF &sceneRect, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers);

protected:
    bool viewportEvent(QEvent *event) override;
#ifndef QT_NO_CONTEXTMENU
    void contextMenuEvent(QContextMenuEvent *event) override;
#endif
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    friend class GraphicsViewImp;
    std::unique_ptr<GraphicsViewImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
