#ifndef TARN_DEMO_DIAGRAMVIEW_H
#define TARN_DEMO_DIAGRAMVIEW_H

#include <gui/tarn/GraphicsView.h>

/**
 * The diagram's view: the controllers' clicks and boxes select parts (Control adds to
 * the selection), and the middle button pans in every mode.
 */
class DiagramView : public Gui::Tarn::GraphicsView
{
    Q_OBJECT

public:
    explicit DiagramView(QGraphicsScene *scene, QWidget *parent = nullptr);

public Q_SLOTS:
    void pointClicked(const QPointF &scenePoint, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers keyboardModifiers) override;
    void areaSelected(const QRectF &sceneRect, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers keyboardModifiers) override;
};

#endif
