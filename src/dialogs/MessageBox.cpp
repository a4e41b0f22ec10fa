#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/ModalDriver.h>

namespace Gui {
namespace Tarn {

MessageBox::MessageBox(QWidget *parent)
    : QMessageBox(parent)
{
}

MessageBox::~MessageBox() = default;

QMessageBox::StandardButton MessageBox::critical(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    QWidget *parent = QCoreApplication::instance() ? QApplication::activeWindow() : nullptr;
    const QString caption =
        ApplicationBase::getInstance() ? ApplicationBase::getApplicationName() : QString();
    return ModalDriver::ask(QMessageBox::Critical, parent, caption, text, buttons);
}

} // namespace Tarn
} // namespace Gui
