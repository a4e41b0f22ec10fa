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

namespace {

// The active window as parent and the application name as caption.
QMessageBox::StandardButton ask(
    QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    QWidget *parent = QCoreApplication::instance() ? QApplication::activeWindow() : nullptr;
    const QString caption =
        ApplicationBase::getInstance() ? ApplicationBase::getApplicationName() : QString();
    return ModalDriver::ask(icon, parent, caption, text, buttons);
}

} // namespace

QMessageBox::StandardButton MessageBox::question(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Question, text, buttons);
}

QMessageBox::StandardButton MessageBox::critical(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Critical, text, buttons);
}

} // namespace Tarn
} // namespace Gui
