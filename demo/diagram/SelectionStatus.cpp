/*
 * Keeps a label in step with a scene's selection. The text is filled once at construction and
 * again on every selectionChanged signal.
 */
#include "SelectionStatus.h"

#include "DiagramScene.h"

#include <QtWidgets/QGraphicsScene>

SelectionStatus::SelectionStatus(QGraphicsScene *scene, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("SelectionStatus"));
    connect(
        scene, &QGraphicsScene::selectionChanged, this, [this, scene] { showSelectionOf(scene); });
    showSelectionOf(scene);
}

void SelectionStatus::showSelectionOf(QGraphicsScene *scene)
{
    // There are three cases: none, one item named through DiagramScene::partName, or a count. The
    // %n form lets translations choose the plural from the count.
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        setText(tr("Nothing selected"));
    else if (selected.size() == 1)
        setText(tr("Selected: %1").arg(DiagramScene::partName(selected.first())));
    else
        setText(tr("%n parts selected", nullptr, int(selected.size())));
}
