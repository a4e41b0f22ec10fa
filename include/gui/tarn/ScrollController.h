#ifndef GUI_TARN_SCROLLCONTROLLER_H
#define GUI_TARN_SCROLLCONTROLLER_H

#include <gui/tarn/GraphicsController.h>

#include <QtCore/QPointF>

namespace Gui {
namespace Tarn {

class ScrollControllerImp;

/**
 * Pans a GraphicsView: the scene follows the mouse while it is dragged, and the pan
 * goes on by itself while the mouse is beyond the viewport's edges. A drag of less than
 * 5 pixels is a click and reports pointClicked().
 *
 * Typically bound to the middle button:
 * @code
 * view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier,
 *                                    new ScrollController(view, view));
 * @endcode
 */
class GUI_TARN_EXPORT ScrollController : public GraphicsController
{
    Q_OBJECT

public:
    explicit ScrollController(QObject *parent = nullptr, GraphicsView *view = nullptr,
        bool connectToView = true, DetachingPolicy detachingPolicy = StayAttached);
    ~ScrollController() override;

    /** "ScrollController", also the object name. */
    static QString Name();

    void attach(GraphicsView *view) override;
    void attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers, const QPoint &point) override;
    /** True: the pan continues beyond the viewport. */
    bool supportsOuterAutoScrolling() const override;

    /** True between the press and the release. */
    bool isDragging() const;

Q_SIGNALS:
    void pointClicked(
        QPointF point, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<ScrollControllerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
