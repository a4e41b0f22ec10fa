/*
 * Assembles the diagram window: a 400-part scene in the central view, the tool bar that switches
 * the view's controllers, and a status bar with a live selection label and a fixed navigation
 * hint. Everything is parented to the window.
 */
#include "DiagramWindow.h"

#include "DiagramScene.h"
#include "DiagramToolBar.h"
#include "DiagramView.h"
#include "SelectionStatus.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>

DiagramWindow::DiagramWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("DiagramWindow"));
    setWindowTitle(tr("Tarn Diagram"));
    resize(900, 650);

    auto *scene = new DiagramScene(400, this);
    auto *view = new DiagramView(scene, this);
    setCentralWidget(view);
    addToolBar(new DiagramToolBar(view, this));
    statusBar()->addWidget(new SelectionStatus(scene, this));
    statusBar()->addPermanentWidget(new QLabel(
        tr("Ctrl+wheel zooms, Shift+wheel scrolls sideways, the middle button pans"), this));
    view->setFocus();
}

DiagramWindow *DiagramWindow::showNew()
{
    auto *window = new DiagramWindow;
    // The window has no parent, so WA_DeleteOnClose is what frees it. The returned pointer dangles
    // once the window is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
