#ifndef TARN_TEST_GRAPHICSTESTSUPPORT_H
#define TARN_TEST_GRAPHICSTESTSUPPORT_H

#include <gui/tarn/GraphicsView.h>

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsScene>

#include <memory>

namespace Tarn::Test {

/**
 * Sends mouse events straight to a widget (a view's viewport), keeping track of the
 * buttons held, so that tests can press several buttons and move beyond the widget.
 */
class MouseDriver
{
public:
    explicit MouseDriver(QWidget *target);

    void press(Qt::MouseButton button, const QPoint &position,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void move(const QPoint &position);
    void release(Qt::MouseButton button, const QPoint &position);
    /** Presses at @p from, moves through @p path (offsets from @p from), releases at the end. */
    void drag(Qt::MouseButton button, const QPoint &from, const QList<QPoint> &path);

    Qt::MouseButtons held() const { return m_held; }

private:
    void send(QEvent::Type type, const QPoint &position, Qt::MouseButton button);

    QWidget *m_target;
    Qt::MouseButtons m_held;
    Qt::KeyboardModifiers m_modifiers;
};

/**
 * A view of a white scene, shown, active, with a viewport of exactly @p viewportSize,
 * scrolled to the scene's top-left corner.
 */
class ShownView
{
public:
    explicit ShownView(const QSize &viewportSize = QSize(400, 300),
        const QRectF &sceneRect = QRectF(0, 0, 2000, 2000));
    virtual ~ShownView();

    QGraphicsScene scene;
    std::unique_ptr<Gui::Tarn::GraphicsView> view;

    QWidget *viewport() const { return view->viewport(); }
    QPoint centre() const { return viewport()->rect().center(); }
    /** Puts the global mouse position at @p viewportPoint. */
    void moveCursorTo(const QPoint &viewportPoint) const;
};

/** The view's horizontal scale. */
double scaleOf(const QGraphicsView *view);
QImage grabViewport(const QGraphicsView *view);
/** Pixels of exactly @p colour. */
int countPixels(const QImage &image, const QColor &colour);

} // namespace Tarn::Test

#endif
