#ifndef GUI_TARN_SELECTWINDOWDIALOG_H
#define GUI_TARN_SELECTWINDOWDIALOG_H

#include <gui/tarn/QueryListDialog.h>

class QMdiArea;

namespace Gui {
namespace Tarn {

/**
 * Lists the sub-windows of a multiple-document area by title, with the active
 * one selected, and activates the chosen one on OK (or a double click).
 *
 * @code
 * Gui::Tarn::SelectWindowDialog dialog(window);
 * if (dialog.initializeContents(area) > 0)
 *     Gui::Tarn::ModalDriver::exec(&dialog);
 * @endcode
 *
 * A window that closes while the dialog is open is simply not activated.
 */
class GUI_TARN_EXPORT SelectWindowDialog : public QueryListDialog
{
    Q_OBJECT

public:
    explicit SelectWindowDialog(QWidget *parent = nullptr, Settings *settings = nullptr);
    ~SelectWindowDialog() override;

    /** Lists the sub-windows of @p area; returns how many there are (0 for null).
     */
    int initializeContents(QMdiArea *area);

public Q_SLOTS:
    /** Activates the selected window when it is still open, and closes. */
    void accept() override;

private:
    class SelectWindowDialogImp *const d;
};

} // namespace Tarn
} // namespace Gui

#endif
