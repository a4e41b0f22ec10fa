#ifndef GUI_TARN_GRAPHICSSCROLLING_P_H
#define GUI_TARN_GRAPHICSSCROLLING_P_H

#include <QtCore/QtGlobal>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <limits>

namespace Gui {
namespace Tarn {
namespace GraphicsScrolling {

/**
 * A scroll-bar value clamped into the int range: steps are computed in double so that
 * extreme zooms and far-away pointers cannot overflow.
 */
inline int toScrollValue(double value)
{
    if (std::isnan(value))
        return 0;
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(qBound(low, value, high)));
}

/**
 * Moves the content so that the view shows what lies @p dx pixels further right and
 * @p dy pixels further down. In a right-to-left layout the horizontal scroll bar runs
 * the other way, so its step is mirrored. Returns false when a scroll bar could not
 * take the whole step because its range ended.
 */
inline bool scrollBy(QAbstractScrollArea *area, double dx, double dy)
{
    bool tookAll = true;
    if (dx != 0) {
        QScrollBar *bar = area->horizontalScrollBar();
        const int wanted = toScrollValue(bar->value() + (area->isRightToLeft() ? -dx : dx));
        bar->setValue(wanted);
        tookAll = tookAll && bar->value() == wanted;
    }
    if (dy != 0) {
        QScrollBar *bar = area->verticalScrollBar();
        const int wanted = toScrollValue(bar->value() + dy);
        bar->setValue(wanted);
        tookAll = tookAll && bar->value() == wanted;
    }
    return tookAll;
}

/** Sets the scroll bars to @p origin moved by (dx, dy) as scrollBy() would. */
inline void scrollTo(QAbstractScrollArea *area, const QPoint &origin, int dx, int dy)
{
    const double horizontal = area->isRightToLeft() ? -double(dx) : double(dx);
    area->horizontalScrollBar()->setValue(toScrollValue(origin.x() + horizontal));
    area->verticalScrollBar()->setValue(toScrollValue(origin.y() + double(dy)));
}

/** The current scroll-bar values. */
inline QPoint scrollPosition(const QAbstractScrollArea *area)
{
    return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

} // namespace GraphicsScrolling
} // namespace Tarn
} // namespace Gui

#endif
