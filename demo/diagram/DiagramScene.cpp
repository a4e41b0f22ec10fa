/*
 * Builds a reproducible diagram: parts on a jittered grid, every fifth an ellipse named N and the
 * rest rectangles named U, each keeping its name in item data, tooltip and a child label. Wires
 * then join parts to right and lower neighbours as elbows drawn behind them, and partName reads a
 * name back from an item.
 */
#include "DiagramScene.h"

#include <QtCore/QRandomGenerator>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QPen>
#include <QtWidgets/QGraphicsEllipseItem>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsSimpleTextItem>

#include <cmath>

namespace {

// The data key the constructor writes names under and partName reads.
constexpr int nameKey = 0;
// Grid spacing, also used as the margin around the scene rectangle.
constexpr double pitch = 90.0;

// No pure red anywhere: the smoke test finds the zoom overlay by its colour.
const QColor fills[] = { QColor(0x9c, 0xc3, 0xe6), QColor(0xa8, 0xd5, 0xa2),
    QColor(0xf2, 0xd4, 0x8f), QColor(0xd6, 0xc1, 0xe8) };
const QColor outline(0x33, 0x44, 0x55);
const QColor wire(0x55, 0x66, 0x77);

} // namespace

DiagramScene::DiagramScene(int parts, QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QColor(0xfb, 0xfb, 0xf8));
    // A fixed seed makes the jitter, sizes and dropped wires the same every run.
    QRandomGenerator random(20240611);
    // About one and a half times as many columns as rows: 100 parts give ceil(sqrt(150)) = 13
    // columns and 8 rows; at least one column.
    const int columns = std::max(1, int(std::ceil(std::sqrt(parts * 1.5))));
    QList<QPointF> anchors;
    for (int i = 0; i < parts; ++i) {
        const QPointF cell((i % columns) * pitch, (i / columns) * pitch);
        const QPointF jitter(random.bounded(20), random.bounded(20));
        const QRectF body(cell + jitter, QSizeF(40 + random.bounded(16), 26 + random.bounded(10)));
        QAbstractGraphicsShapeItem *part = nullptr;
        QString name;
        // i = 4 gives N5, since names count from 1.
        if (i % 5 == 4) {
            part = addEllipse(body, QPen(outline, 1.5), fills[i % 4]);
            name = QStringLiteral("N%1").arg(i + 1);
        } else {
            part = addRect(body, QPen(outline, 1.5), fills[i % 4]);
            name = QStringLiteral("U%1").arg(i + 1);
        }
        part->setFlag(QGraphicsItem::ItemIsSelectable);
        part->setData(nameKey, name);
        part->setToolTip(name);
        // Parts above wires, which take z 0.
        part->setZValue(1);
        auto *label = new QGraphicsSimpleTextItem(name, part);
        label->setBrush(outline);
        label->setPos(body.topLeft() + QPointF(4, body.height() + 2));
        anchors << body.center();
    }
    // Wires to the right and downward neighbours, behind the parts.
    for (int i = 0; i < parts; ++i) {
        for (const int neighbour : { i + 1, i + columns }) {
            // Skips neighbours past the last part, a right neighbour that wraps to the next row
            // (with 13 columns, part 12 to 13), and about one wire in three at random.
            if (neighbour >= parts || (neighbour == i + 1 && neighbour % columns == 0)
                || random.bounded(3) == 0)
                continue;
            const QPointF from = anchors.at(i);
            const QPointF to = anchors.at(neighbour);
            // The corner where the horizontal segment from the source turns vertical to the
            // target.
            const QPointF bend(to.x(), from.y());
            addLine(QLineF(from, bend), QPen(wire, 1))->setZValue(0);
            addLine(QLineF(bend, to), QPen(wire, 1))->setZValue(0);
        }
    }
    setSceneRect(itemsBoundingRect().adjusted(-pitch, -pitch, pitch, pitch));
}

QString DiagramScene::partName(const QGraphicsItem *item)
{
    // Null items, and items holding no name such as wires and labels, give an empty string.
    return item ? item->data(nameKey).toString() : QString();
}
