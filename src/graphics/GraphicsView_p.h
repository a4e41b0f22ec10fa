#ifndef GUI_TARN_GRAPHICSVIEW_P_H
#define GUI_TARN_GRAPHICSVIEW_P_H

#include <gui/tarn/GraphicsController.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>

#include <map>
#include <utility>

namespace Gui {
namespace Tarn {

class GraphicsView;

/** The private state of a GraphicsView. */
class GraphicsViewImp : public QObject
{
    Q_OBJECT

public:
    explicit GraphicsViewImp(GraphicsView *view);

    /** The top of the stack; destroyed controllers never stay there (see pruneStack). */
    GraphicsController *current() const;
    /** Drops the entries of destroyed controllers. */
    void pruneStack();
    /** Watches @p controller so that its destruction cannot strand the stack. */
    void watch(GraphicsController *controller);
    void detachCurrent();

    /** The largest scale at which the scaled scene still fits the scroll bars' range. */
    double scaleCeiling() const;
    /** Scales the view by @p factor, keeping the total scale within bounds. */
    void scaleWithinBounds(double factor);
    /** Fits @p sceneRect into the viewport, keeping the aspect ratio and the scale bounds. */
    void fitWithinBounds(const QRectF &sceneRect);
    /** Where a zoom is centred: the pending cursor point, the wheel or the mouse. */
    QPoint zoomAnchor() const;
    /** Moves the mouse pointer to @p viewportPoint soon, when the platform can. */
    void scheduleCursorMove(const QPoint &viewportPoint);
    /** Ctrl+wheel: adds up the deltas and zooms once per whole step. */
    void wheelZoom(QWheelEvent *event);
    /** Shift+wheel: the toolkit's scrolling, turned horizontal. */
    void wheelScrollSideways(QWheelEvent *event);

    GraphicsView *const view;

    // Keyed by buttons and modifiers as a pair: some extra mouse buttons share their
    // bits with the keyboard modifiers, so or-ing them into one int would mix them up.
    std::map<std::pair<int, int>, QPointer<GraphicsController>> buttonDownControllers;
    /** The front is the top. */
    QList<QPointer<GraphicsController>> stack;

    QPoint pendingCursorPoint { -1, -1 };
    bool inWheel = false;
    bool cursorMovePending = false;
    QPointF wheelPosition;
    /** Ctrl+wheel delta not yet spent on a zoom step (touchpads send fractions of 120). */
    int wheelZoomRemainder = 0;

public Q_SLOTS:
    /** Moves the mouse pointer to the pending cursor point and clears it. */
    void doSetCursorPos();

private Q_SLOTS:
    void onControllerDestroyed();
};

} // namespace Tarn
} // namespace Gui

#endif
