#include "PrintPreviewImages_p.h"

#include <QtGui/QBitmap>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace Gui {
namespace Tarn {
namespace PrintPreviewImages {

namespace {

constexpr int side = 16;
constexpr int hotSpot = 5;

/** Draws the magnifier in color1 on a color0 bitmap; @p outline thickens it for the mask. */
QBitmap magnifier(bool zoomIn, bool outline)
{
    QBitmap bitmap(side, side);
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    const int grow = outline ? 1 : 0;
    painter.setPen(QPen(Qt::color1, 1 + 2 * grow));
    if (outline)
        painter.setBrush(Qt::color1);
    // The lens, centred on the hot spot, and the handle towards the lower right.
    painter.drawEllipse(QPoint(hotSpot, hotSpot), 4, 4);
    painter.setPen(QPen(Qt::color1, 2 + 2 * grow));
    painter.drawLine(QPoint(9, 9), QPoint(14, 14));
    if (!outline) {
        painter.setPen(QPen(Qt::color1, 1));
        painter.drawLine(QPoint(hotSpot - 2, hotSpot), QPoint(hotSpot + 2, hotSpot));
        if (zoomIn)
            painter.drawLine(QPoint(hotSpot, hotSpot - 2), QPoint(hotSpot, hotSpot + 2));
    }
    return bitmap;
}

} // namespace

QCursor magnifierCursor(bool zoomIn)
{
    return QCursor(magnifier(zoomIn, false), magnifier(zoomIn, true), hotSpot, hotSpot);
}

QIcon pageOrientationIcon()
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x2a, 0x4d, 0x69));
    painter.setBrush(Qt::white);
    // A portrait sheet behind a landscape one, with a turning arrow between them.
    painter.drawRect(1, 0, 8, 11);
    painter.drawRect(5, 8, 10, 7);
    painter.drawLine(10, 2, 13, 2);
    painter.drawLine(13, 2, 13, 5);
    painter.drawLine(12, 4, 14, 4);
    return QIcon(pixmap);
}

} // namespace PrintPreviewImages
} // namespace Tarn
} // namespace Gui
