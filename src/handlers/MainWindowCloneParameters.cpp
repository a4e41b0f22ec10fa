/*
 * Carries a clone announcement: the source and new main windows, whether the new one floats, and
 * the active document window; getClone() returns the new window.
 */
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MainWindowCloneParameters.h>

namespace Gui {
namespace Tarn {

MainWindowCloneParameters::MainWindowCloneParameters(
    MainWindow *sourceWindow, MainWindow *targetWindow, bool isFloating, QMdiSubWindow *active)
    : source(sourceWindow)
    , target(targetWindow)
    , floating(isFloating)
    , subWindow(active)
{
}

MainWindow *MainWindowCloneParameters::getSource() const
{
    return source;
}

MainWindow *MainWindowCloneParameters::getClone() const
{
    return target;
}

} // namespace Tarn
} // namespace Gui
