#ifndef GUI_TARN_MAINWINDOWEXTENSIONS_P_H
#define GUI_TARN_MAINWINDOWEXTENSIONS_P_H

namespace Gui {
namespace Tarn {

class MainWindow;

/**
 * What the floors above the main window add to every standard main window (the
 * find-in-files results tool window, for one): each registers a set-up function once,
 * when the library loads, and MainWindow::initializeDockWidgets() runs them all on the
 * window. The main window offers them without knowing them.
 */
namespace MainWindowExtensions {

using DockWidgetSetUp = void (*)(MainWindow *window);

/** Adds @p setUp to those every standard main window runs; a second registration is ignored. */
void addDockWidgetSetUp(DockWidgetSetUp setUp);

/** Runs every registered set-up on @p window, in the order they were added. */
void setUpDockWidgets(MainWindow *window);

} // namespace MainWindowExtensions
} // namespace Tarn
} // namespace Gui

#endif
