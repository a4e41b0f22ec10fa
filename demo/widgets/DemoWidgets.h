#ifndef TARN_DEMO_DEMOWIDGETS_H
#define TARN_DEMO_DEMOWIDGETS_H

namespace Gui {
namespace Tarn {
class MainWindow;
}
} // namespace Gui

namespace DemoWidgets {

/**
 * Adds the library's small widgets to @p window: the table tool window with its
 * export (Tools > Export Table..., Ctrl+Shift+E), the "Busy" command that shows a
 * progress widget and the busy spinner in the status bar, and a colour picker
 * that sets the background of the active document's editor.
 */
void install(Gui::Tarn::MainWindow *window);

} // namespace DemoWidgets

#endif
