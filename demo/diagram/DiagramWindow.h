#ifndef TARN_DEMO_DIAGRAMWINDOW_H
#define TARN_DEMO_DIAGRAMWINDOW_H

#include <QtWidgets/QMainWindow>

/**
 * A window with a large diagram to navigate: the tool bar picks what a drag does,
 * Ctrl+wheel zooms about the mouse, Shift+wheel scrolls sideways, the middle button
 * pans, and the status bar tells what is selected.
 */
class DiagramWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DiagramWindow(QWidget *parent = nullptr);

    /** Opens a new diagram window that deletes itself when closed. */
    static DiagramWindow *showNew();
};

#endif
