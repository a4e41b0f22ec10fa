#ifndef GUI_TARN_MESSAGEBOX_H
#define GUI_TARN_MESSAGEBOX_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMessageBox>

namespace Gui {
namespace Tarn {

/**
 * Message boxes that follow the application's conventions: the active window
 * as parent and the application name as caption.
 *
 * The static functions run through ModalDriver, so that scripts and tests can
 * answer them:
 *
 * @code
 * if (Gui::Tarn::MessageBox::question(tr("Overwrite %1?").arg(name)) != QMessageBox::Yes)
 *     return false;
 * @endcode
 *
 * A box built with a constructor is run with ModalDriver::exec().
 */
class GUI_TARN_EXPORT MessageBox : public QMessageBox
{
    Q_OBJECT

public:
    /** Without @p parent the box belongs to the active window. */
    explicit MessageBox(QWidget *parent = nullptr);
    MessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr,
        const char *name = nullptr,
        Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~MessageBox() override;

    static QMessageBox::StandardButton information(
        const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton question(const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
    static QMessageBox::StandardButton warning(
        const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton critical(
        const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    /** An information box titled "DEBUG" with one OK button. */
    static void debug(const QString &text);
};

} // namespace Tarn
} // namespace Gui

#endif
