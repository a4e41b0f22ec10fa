#include <gui/tarn/DockWidget.h>

namespace Gui {
namespace Tarn {

DockWidget::DockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
}

DockWidget::~DockWidget() = default;

void DockWidget::updateActions(bool)
{
}

} // namespace Tarn
} // namespace Gui
