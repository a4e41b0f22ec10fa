#include <gui/tarn/MainWindow.h>

namespace Gui {
namespace Tarn {

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : MainWindowBase(parent, flags)
{
}

MainWindow::~MainWindow() = default;

} // namespace Tarn
} // namespace Gui
