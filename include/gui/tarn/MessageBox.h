#ifndef GUI_TARN_MESSAGEBOX_H
#define GUI_TARN_MESSAGEBOX_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMessageBox>

namespace Gui {
namespace Tarn {

/**
 * Message boxes that follow the application's conventions: the active window
 * as parent and the application name as caption. They run through ModalDriver.
 */
class GUI_TARN_EXPORT MessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit MessageBox(QWidget *parent = nullptr);
    ~MessageBox() override;

    static QMessageBox::StandardButton question(const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No);
    static QMessageBox::StandardButton critical(
        const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
};

} // namespace Tarn
} // namespace Gui

#endif
