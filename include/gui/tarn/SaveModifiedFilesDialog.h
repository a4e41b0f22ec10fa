#ifndef GUI_TARN_SAVEMODIFIEDFILESDIALOG_H
#define GUI_TARN_SAVEMODIFIEDFILESDIALOG_H

#include <gui/tarn/QueryListDialog.h>

namespace Gui {
namespace Tarn {

/**
 * Lists the modified files before a close or exit; the person ticks the ones to
 * save. Every file starts ticked, unless it was added with the flag of
 * addItem() set.
 *
 * @code
 * Gui::Tarn::SaveModifiedFilesDialog dialog(window);
 * for (const QString &file : modifiedFiles)
 *     dialog.addItem(file);
 * if (Gui::Tarn::ModalDriver::exec(&dialog) != QDialog::Accepted)
 *     return false; // the whole operation is cancelled
 * for (int i = 0; i < dialog.getItemCount(); ++i)
 *     if (dialog.isChecked(i)) save(i);
 * @endcode
 */
class GUI_TARN_EXPORT SaveModifiedFilesDialog : public QueryListDialog
{
    Q_OBJECT

public:
    explicit SaveModifiedFilesDialog(QWidget *parent = nullptr, Settings *settings = nullptr,
        const char *name = nullptr, bool modal = false, Qt::WindowFlags flags = {});
    ~SaveModifiedFilesDialog() override;

    /** Whether entry @p index is ticked; false when there is no such entry. */
    bool isChecked(int index) const;
    /** The texts of the ticked entries, in row order. */
    QStringList getCheckedTexts() const;

protected Q_SLOTS:
    void checkAll();
    void uncheckAll();

protected:
    /** A tickable entry, unticked when @p flag is set. */
    QListWidgetItem *createListWidgetItem(const QString &text, void *data, bool flag,
        QListWidget *list, QListWidgetItem *after) override;
    QListWidgetItem *createListWidgetItem(
        const QString &text, void *data, QListWidget *list, QListWidgetItem *after) override;
};

} // namespace Tarn
} // namespace Gui

#endif
