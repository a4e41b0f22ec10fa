#ifndef GUI_TARN_RECOVERYDIALOG_P_H
#define GUI_TARN_RECOVERYDIALOG_P_H

#include <gui/tarn/Dialog.h>
#include <gui/tarn/RecoveryManager.h>

class QTreeWidget;

namespace Gui {
namespace Tarn {

/**
 * The start-up question about documents left behind by a program that ended
 * without saving: a list with title, file and the time of the copy, every entry
 * ticked, and the buttons Recover ("recover"), Discard ("discard") and Later
 * ("later"). The result is a Choice; Later keeps every copy for the next start.
 * Entries that cannot be recovered say why, and can only be discarded.
 */
class RecoveryDialog : public Dialog
{
    Q_OBJECT

public:
    enum Choice { Later = QDialog::Rejected, Recover = QDialog::Accepted, Discard = 2 };

    RecoveryDialog(const QList<RecoveryRecord> &records, QWidget *parent);

    /** The records whose entries are ticked, in list order. */
    QList<RecoveryRecord> checkedRecords() const;
    QTreeWidget *list() const { return m_list; }

private:
    QList<RecoveryRecord> m_records;
    QTreeWidget *m_list;
};

} // namespace Tarn
} // namespace Gui

#endif
