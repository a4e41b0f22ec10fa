#ifndef GUI_TARN_PLAINTEXTQUESTION_P_H
#define GUI_TARN_PLAINTEXTQUESTION_P_H

#include <gui/tarn/ModalDriver.h>

namespace Gui {
namespace Tarn {

/**
 * Asks through the modal seam with @p text shown as it is: the texts of find in files
 * hold expressions, file names and lines of files, which are never markup.
 */
inline QMessageBox::StandardButton askPlainText(QMessageBox::Icon icon, QWidget *parent,
    const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    ModalDriver::MessageBoxRequest request;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.textFormat = Qt::PlainText;
    return ModalDriver::current()->messageBox(request);
}

} // namespace Tarn
} // namespace Gui

#endif
