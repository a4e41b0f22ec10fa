#ifndef TARN_DEMO_DIAGRAMSCENE_H
#define TARN_DEMO_DIAGRAMSCENE_H

#include <QtWidgets/QGraphicsScene>

/**
 * A made-up schematic: a few hundred named parts on a grid with wires between
 * neighbours, the same every time. Parts are selectable; their names are their tool tips.
 */
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DiagramScene(int parts = 400, QObject *parent = nullptr);

    /** The name of a part, or an empty string for anything else. */
    static QString partName(const QGraphicsItem *item);
};

#endif
