#ifndef GUI_TARN_SELECTCONTROLLER_H
#define GUI_TARN_SELECTCONTROLLER_H

#include <gui/tarn/GraphicsController.h>

#include <QtCore/QPointF>
#include <QtCore/QRectF>

namespace Gui {
namespace Tarn {

class SelectControllerImp;

/**
 * Turns a click on a GraphicsView into pointClicked() and a drag into areaSelected()
 * with the dragged box in scene coordinates, both with the released button and the
 * modifiers held at the release. The box shows in red while dragging; dragging back
 * near the start cancels, and so does any key other than a modifier.
 *
 * @code
 * auto *select = new SelectController(view, view);   // to the view's slots
 * connect(select, &SelectController::areaSelected, this, &Editor::selectItemsIn);
 * @endcode
 */
class GUI_TARN_EXPORT SelectController : public GraphicsController
{
    Q_OBJECT

public:
    /** What the release of the current drag will do. */
    enum Gesture {
        NoGesture = 0, ///< no move yet: a click
        CancelSelectGesture = 6, ///< moved back near the start
        SelectAreaGesture = 7 ///< select the box
    };

    explicit SelectController(QObject *parent = nullptr, GraphicsView *view = nullptr,
        bool connectToView = true, DetachingPolicy detachingPolicy = StayAttached);
    ~SelectController() override;

    /** "SelectController", also the object name. */
    static QString Name();

    void attach(GraphicsView *view) override;
    void attachInButtonDownState(GraphicsView *view, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers, const QPoint &point) override;
    void drawEnhancement(QPainter *painter, const QRectF &rect) override;

    bool isDragging() const;
    /** What the release would do now; a Gesture value. */
    int getGesture() const;
    /** "Select Area", "Cancel Select" or empty. */
    QString getGestureLabel() const;

Q_SIGNALS:
    void pointClicked(
        QPointF point, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers);
    void areaSelected(
        QRectF rect, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void onEnhancingChange() override;

private:
    std::unique_ptr<SelectControllerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
