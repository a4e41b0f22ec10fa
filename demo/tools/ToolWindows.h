#ifndef TARN_DEMO_TOOLWINDOWS_H
#define TARN_DEMO_TOOLWINDOWS_H

namespace Gui {
namespace Tarn {
class MainWindow;
}
} // namespace Gui

/**
 * The demo's tool windows: a file browser on the left and an output log at the
 * bottom. Both can be maximised over the window and tucked away on a slide-out
 * bar from their title bars, and come back with an imported workspace.
 *
 * With TARN_DEMO_LAYOUT_SNAPSHOTS set to a folder, the first window writes its
 * layout there once shown: as it is, with the file browser maximised, and with
 * the log on its slide-out bar (layout-plain.wsl, layout-full-window.wsl,
 * layout-slide-out.wsl), then puts everything back.
 */
void addToolWindows(Gui::Tarn::MainWindow *window);

#endif
