/*
 * Turns the clicks and dragged boxes that the controllers report into scene selection. Control
 * toggles or adds to the selection instead of replacing it. The middle button gets its own scroll
 * controller, so it pans whatever mode is current. Scene interaction is off, so these two slots
 * are the only path by which a click selects anything.
 */
#include "DiagramView.h"

#include <gui/tarn/ScrollController.h>

#include <QtWidgets/QGraphicsItem>

DiagramView::DiagramView(QGraphicsScene *scene, QWidget *parent)
    : GraphicsView(scene, parent)
{
    setObjectName(QStringLiteral("DiagramView"));
    // Selection comes from the controllers alone, so that a click in zoom mode
    // does not select through the scene as well.
    setInteractive(false);
    setRenderHint(QPainter::Antialiasing);
    setMouseButtonDownController(
        Qt::MiddleButton, Qt::NoModifier, new Gui::Tarn::ScrollController(this, this));
}

void DiagramView::pointClicked(
    const QPointF &scenePoint, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers)
{
    if (!(buttons & Qt::LeftButton) || !scene())
        return;
    // itemAt gives the topmost item under the point. The loop climbs to the nearest selectable
    // ancestor, so a click on an unselectable child selects its parent part. A click on nothing
    // selectable leaves item null.
    QGraphicsItem *item = scene()->itemAt(scenePoint, transform());
    while (item && !(item->flags() & QGraphicsItem::ItemIsSelectable))
        item = item->parentItem();
    // With Control the click toggles only that item and keeps the rest, and a Control-click on
    // nothing changes nothing. Without Control, a click on nothing clears the selection.
    if (keyboardModifiers & Qt::ControlModifier) {
        if (item)
            item->setSelected(!item->isSelected());
        return;
    }
    scene()->clearSelection();
    if (item)
        item->setSelected(true);
}

void DiagramView::areaSelected(
    const QRectF &sceneRect, Qt::MouseButtons buttons, Qt::KeyboardModifiers keyboardModifiers)
{
    if (!(buttons & Qt::LeftButton) || !scene())
        return;
    if (!(keyboardModifiers & Qt::ControlModifier))
        scene()->clearSelection();
    // IntersectsItemShape takes every item whose shape the box touches, not only the items it
    // encloses. Unselectable items are skipped, not climbed to their parents as in pointClicked.
    const QList<QGraphicsItem *> touched = scene()->items(sceneRect, Qt::IntersectsItemShape);
    for (QGraphicsItem *item : touched) {
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            item->setSelected(true);
    }
}
