#include <gui/tarn/MdiSubWindow.h>

namespace Gui {
namespace Tarn {

MdiSubWindow::MdiSubWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMdiSubWindow(parent, flags)
{
}

MdiSubWindow::~MdiSubWindow() = default;

void MdiSubWindow::updateActions(bool)
{
}

} // namespace Tarn
} // namespace Gui
