/*
 * Wraps QMessageBox so that boxes get a parent and a caption without the caller giving them. The
 * static helpers build no box themselves. Each goes through ask, which hands the icon, the active
 * window and the application name to ModalDriver::ask, so the driver current at that moment
 * decides how the question is shown and answered. The constructors fill in the same defaults for
 * boxes that callers run themselves.
 */
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/ModalDriver.h>

#include "core/ApplicationServices_p.h"

#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

namespace {

// Null when the application object is missing or is not a QApplication, so no widget function runs
// without a GUI application; boxes then have no parent.
QWidget *activeWindow()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                      : nullptr;
}

QString applicationCaption()
{
    return ApplicationServices::instance()->applicationName();
}

QMessageBox::StandardButton ask(
    QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    return ModalDriver::ask(icon, activeWindow(), applicationCaption(), text, buttons);
}

} // namespace

MessageBox::MessageBox(QWidget *parent)
    : QMessageBox(parent ? parent : activeWindow())
{
    // A title that the base constructor already set is kept; only an empty one is replaced by the
    // application name.
    if (windowTitle().isEmpty())
        setWindowTitle(applicationCaption());
}

MessageBox::MessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent ? parent : activeWindow(), flags)
{
    // A null name leaves the object name as QMessageBox set it.
    if (name)
        setObjectName(QString::fromLatin1(name));
    if (windowTitle().isEmpty())
        setWindowTitle(applicationCaption());
}

MessageBox::~MessageBox() = default;

QMessageBox::StandardButton MessageBox::information(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Information, text, buttons);
}

QMessageBox::StandardButton MessageBox::question(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Question, text, buttons);
}

QMessageBox::StandardButton MessageBox::warning(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Warning, text, buttons);
}

QMessageBox::StandardButton MessageBox::critical(
    const QString &text, QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Critical, text, buttons);
}

void MessageBox::debug(const QString &text)
{
    // A developer's box: its caption stays as it is in every language.
    const QString caption = QStringLiteral("DEBUG");
    ModalDriver::ask(QMessageBox::Information, activeWindow(), caption, text, QMessageBox::Ok);
}

} // namespace Tarn
} // namespace Gui
