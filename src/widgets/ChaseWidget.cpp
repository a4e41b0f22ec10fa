/*
 * Draws a busy indicator of nine dots arranged in a circle. When pixmap mode is enabled and a
 * pixmap is present, the pixmap is drawn instead. While animated, a 100 ms timer advances a step
 * counter and repaints, so the grey shades rotate around the ring. When not animated, the dots are
 * drawn in the palette's window colour with a dark outline.
 */
#include <gui/tarn/ChaseWidget.h>

#include <QtCore/QTimerEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

namespace Gui {
namespace Tarn {

namespace {

const int tickInterval = 100; // milliseconds
const int segmentAngle = 40; // degrees, so nine dots
// Below this the dots' radius is no longer positive.
const int smallestExtentWithDots = 12;

} // namespace

class ChaseWidgetImp
{
public:
    // 360 / 40 gives 9 segments.
    int segmentCount() const { return 360 / segmentAngle; }

    QColor colorForSegment(int segment) const
    {
        const int count = segmentCount();
        // The shade steps down by 255 / 9 = 28 per position. With step 0, segment 0 is grey 255
        // and segment 8 is 255 − 8 × 28 = 31. Each step moves every shade along by one segment.
        const int grey = qMax(0, 255 - ((step + segment) % count) * (255 / count));
        return QColor(grey, grey, grey);
    }

    int step = 0;
    int timerId = -1;
    bool animated = false;
    QPixmap pixmap;
    bool pixmapEnabled = false;
};

ChaseWidget::ChaseWidget(QWidget *parent, QPixmap pixmap, bool pixmapEnabled)
    : QWidget(parent)
    , d(new ChaseWidgetImp)
{
    d->pixmap = pixmap;
    d->pixmapEnabled = pixmapEnabled;
}

ChaseWidget::~ChaseWidget() = default;

void ChaseWidget::setAnimated(bool animated)
{
    if (d->animated == animated)
        return;
    d->animated = animated;
    // Any running timer is stopped first, so at most one timer is ever active. Starting again
    // resets the step to 0.
    if (d->timerId != -1) {
        killTimer(d->timerId);
        d->timerId = -1;
    }
    if (animated) {
        d->step = 0;
        d->timerId = startTimer(tickInterval);
    }
    update();
}

bool ChaseWidget::isAnimated() const
{
    return d->animated;
}

void ChaseWidget::setPixmapEnabled(bool enabled)
{
    d->pixmapEnabled = enabled;
    update();
}

bool ChaseWidget::isPixmapEnabled() const
{
    return d->pixmapEnabled;
}

QSize ChaseWidget::sizeHint() const
{
    return QSize(32, 32);
}

void ChaseWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (d->pixmapEnabled && !d->pixmap.isNull()) {
        painter.drawPixmap(0, 0, d->pixmap);
        return;
    }
    // Below 12 pixels the dots would have a radius of zero or less, so nothing is drawn.
    if (qMin(width(), height()) < smallestExtentWithDots)
        return;
    // For the 32×32 size hint: extent = 24, radius = 6, dot size = 5. The dots sit 6 pixels from
    // the centre, vertically centred on the rotated axis.
    const int extent = qMin(width() - 8, height() - 8);
    const int radius = extent / 4;
    const int dot = radius - 1;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(d->animated ? QColor(Qt::gray) : palette().dark().color());
    painter.translate(width() / 2, height() / 2);
    // The ring turns the other way in right-to-left layouts. The rotation is applied before each
    // dot, so the first dot already sits one segment away from the x axis.
    const int turn = QGuiApplication::isRightToLeft() ? segmentAngle : -segmentAngle;
    for (int segment = 0; segment < d->segmentCount(); ++segment) {
        painter.rotate(turn);
        painter.setBrush(d->animated ? QBrush(d->colorForSegment(segment)) : palette().window());
        painter.drawEllipse(radius, -(dot / 2), dot, dot);
    }
}

void ChaseWidget::timerEvent(QTimerEvent *event)
{
    // Timer events that belong to other timers go to QWidget. Only this widget's own timer
    // advances the step.
    if (event->timerId() != d->timerId) {
        QWidget::timerEvent(event);
        return;
    }
    ++d->step;
    update();
}

} // namespace Tarn
} // namespace Gui
