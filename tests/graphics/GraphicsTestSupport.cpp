/*
 * Helpers for graphics view tests. MouseDriver builds mouse events and delivers them with
 * sendEvent straight to one widget. It keeps the set of held buttons and the modifiers of the last
 * press, so later moves and releases carry them. ShownView builds a shown, active GraphicsView on
 * its own scene with an exactly sized viewport. The free functions read a view's scale, grab its
 * viewport as RGB32 and count pixels of one colour.
 */
#include "GraphicsTestSupport.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace Tarn::Test {

MouseDriver::MouseDriver(QWidget *target)
    : m_target(target)
{
}

void MouseDriver::send(QEvent::Type type, const QPoint &position, Qt::MouseButton button)
{
    // The global position is mapped from the target, and the buttons field is m_held as already
    // updated by press or release.
    QMouseEvent event(type, QPointF(position), QPointF(m_target->mapToGlobal(position)), button,
        m_held, m_modifiers);
    QApplication::sendEvent(m_target, &event);
}

void MouseDriver::press(
    Qt::MouseButton button, const QPoint &position, Qt::KeyboardModifiers modifiers)
{
    // The modifiers stay in force for the moves and the release that follow, until the next press.
    m_modifiers = modifiers;
    m_held |= button;
    send(QEvent::MouseButtonPress, position, button);
}

void MouseDriver::move(const QPoint &position)
{
    send(QEvent::MouseMove, position, Qt::NoButton);
}

void MouseDriver::release(Qt::MouseButton button, const QPoint &position)
{
    // The button leaves m_held before sending, so a release event no longer lists it as held, as
    // Qt's own release events do.
    m_held &= ~Qt::MouseButtons(button);
    send(QEvent::MouseButtonRelease, position, button);
}

void MouseDriver::drag(Qt::MouseButton button, const QPoint &from, const QList<QPoint> &path)
{
    press(button, from);
    // Starting at from makes an empty path release where it pressed.
    QPoint at = from;
    for (const QPoint &offset : path) {
        // Offsets are taken from the starting point, not added up: a path of (40, 40) then (100,
        // 60) ends at from + (100, 60).
        at = from + offset;
        move(at);
    }
    release(button, at);
}

ShownView::ShownView(const QSize &viewportSize, const QRectF &sceneRect)
    : scene(sceneRect)
    , view(std::make_unique<Gui::Tarn::GraphicsView>(&scene))
{
    scene.setBackgroundBrush(Qt::white);
    view->setFrameStyle(QFrame::NoFrame);
    // Scroll bars that are always on keep the viewport size fixed whatever the scene's scroll
    // range.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->resize(viewportSize);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("the test view was not exposed");
    // The frame and scroll bars take room from the first size: if they take 15 px, a 400 x 300
    // widget has a 385 x 285 viewport, so the widget is grown by 15 x 15.
    const QSize extra = view->size() - view->viewport()->size();
    view->resize(viewportSize + extra);
    // Scrolling to the minimum of each bar shows the scene's top-left corner.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    view->activateWindow();
    if (!QTest::qWaitForWindowActive(view.get()))
        qWarning("the test view did not become active");
    QCoreApplication::processEvents();
}

ShownView::~ShownView()
{
    // Destroys the view while the scene it shows still exists.
    view.reset();
}

void ShownView::moveCursorTo(const QPoint &viewportPoint) const
{
    // Moves the real cursor; the events are processed so that enter and leave reach the widgets.
    QCursor::setPos(viewport()->mapToGlobal(viewportPoint));
    QCoreApplication::processEvents();
}

double scaleOf(const QGraphicsView *view)
{
    // The length of the transformed x unit vector, so a rotation does not change it: a plain scale
    // of 2 has m11 = 2 and m12 = 0, giving 2.
    return std::hypot(view->transform().m11(), view->transform().m12());
}

QImage grabViewport(const QGraphicsView *view)
{
    // RGB32 lets countPixels read each pixel as a QRgb.
    return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int countPixels(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] | 0xff000000u) == (wanted | 0xff000000u) ? 1 : 0;
    }
    return count;
}

} // namespace Tarn::Test
