#ifndef GUI_TARN_SELECTWINDOWDIALOG_H
#define GUI_TARN_SELECTWINDOWDIALOG_H

#include <gui/tarn/QueryListDialog.h>

#include <QtGui/QIcon>

#include <memory>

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
 *
 * The dialog also lists plain entries that the caller activates itself:
 *
 * @code
 * dialog.initializeContents(titles, icons, activePosition);
 * if (Gui::Tarn::ModalDriver::exec(&dialog) == QDialog::Accepted)
 *     activate(dialog.getChosenPosition());
 * @endcode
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
    /**
     * Lists @p titles (sorted naturally, alike titles in their given order), each with
     * the icon at its position in @p icons when there is one, and selects the entry at
     * @p activePosition. Returns how many entries there are. Accepting activates
     * nothing: the caller reads getChosenPosition().
     */
    int initializeContents(
        const QStringList &titles, const QList<QIcon> &icons, int activePosition);
    /** The position, in the list given to initializeContents(), of the selected entry;
     *  -1 when nothing is selected. */
    int getChosenPosition() const;

public Q_SLOTS:
    /** Activates the selected window when it is still open, and closes. */
    void accept() override;

private:
    std::unique_ptr<class SelectWindowDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
