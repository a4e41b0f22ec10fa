#ifndef TARN_DEMO_STANDARDCOMMANDS_H
#define TARN_DEMO_STANDARDCOMMANDS_H

namespace Gui {
namespace Tarn {
class MainWindow;
}
} // namespace Gui

namespace StandardCommands {

/** Completes the demo's menus with the library's standard commands, and adds View and Workspace. */
void addToMenus(Gui::Tarn::MainWindow *window);

/** Adds the File, Edit, View and Window tool bars of standard commands. */
void addToolBars(Gui::Tarn::MainWindow *window);

} // namespace StandardCommands

#endif
