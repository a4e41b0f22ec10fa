#ifndef TARN_DEMO_SELECTIONSTATUS_H
#define TARN_DEMO_SELECTIONSTATUS_H

#include <QtWidgets/QLabel>

class QGraphicsScene;

/** A status-bar label that says what is selected in a scene. */
class SelectionStatus : public QLabel
{
    Q_OBJECT

public:
    explicit SelectionStatus(QGraphicsScene *scene, QWidget *parent = nullptr);

private:
    void showSelectionOf(QGraphicsScene *scene);
};

#endif
