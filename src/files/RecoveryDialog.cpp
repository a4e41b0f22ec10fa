/*
 * Builds the start-up recovery question: a tree with one ticked row per record, showing title,
 * file and copy time, above Recover, Discard and Later buttons. Each button ends the dialog with
 * its own Choice. checkedRecords maps ticked rows back to records by position, so the rows must
 * stay in the order of m_records.
 */
#include "RecoveryDialog_p.h"


#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

RecoveryDialog::RecoveryDialog(const QList<RecoveryRecord> &records, QWidget *parent)
    : Dialog(parent, nullptr, "RecoveryDialog", true)
    , m_records(records)
    , m_list(new QTreeWidget)
{
    setCaption(tr("Recover Documents - %1").arg(QCoreApplication::applicationName()));
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    auto *intro = new QLabel(tr("The program ended without saving these documents. Recovered "
                                "documents open with the changes they had; save them to keep "
                                "them."),
        content);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_list->setObjectName(QStringLiteral("recovery-list"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({ tr("Document"), tr("File"), tr("Copied") });
    for (const RecoveryRecord &record : m_records) {
        auto *item = new QTreeWidgetItem(m_list);
        QString title = record.title;
        // A record's problem is appended to its title, e.g. "report (The recovery record is
        // damaged.)", so entries that cannot be recovered say why.
        if (!record.problem.isEmpty())
            title += QStringLiteral(" (%1)").arg(record.problem);
        item->setText(0, title);
        item->setText(1, record.fileName.isEmpty() ? tr("never saved") : record.fileName);
        // Shown in local time in the locale's short format; blank when the record has no valid
        // copy time.
        item->setText(2,
            record.copyTime.isValid()
                ? QLocale().toString(record.copyTime.toLocalTime(), QLocale::ShortFormat)
                : QString());
        // The tooltip holds the real file name and stays empty for never saved documents, where
        // the column shows the placeholder text instead.
        item->setToolTip(1, record.fileName);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Every entry starts ticked, including ones that cannot be restored; offerRecovery skips
        // those when Recover is chosen.
        item->setCheckState(0, Qt::Checked);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);

    auto *buttons = new QDialogButtonBox(content);
    QPushButton *recover = buttons->addButton(tr("&Recover"), QDialogButtonBox::AcceptRole);
    recover->setObjectName(QStringLiteral("recover"));
    QPushButton *discard = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discard"));
    QPushButton *later = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("later"));
    recover->setDefault(true);
    layout->addWidget(buttons);
    // Each button closes with its own code; Discard's 2 is neither Accepted nor Rejected, so
    // callers must compare against the Choice values.
    connect(recover, &QPushButton::clicked, this, [this] { done(Recover); });
    connect(discard, &QPushButton::clicked, this, [this] { done(Discard); });
    connect(later, &QPushButton::clicked, this, [this] { done(Later); });

    createLayout(content, QLayout::SetDefaultConstraint, VBoxLayout);
    setHelpButtonVisibility(false);
    resize(640, 320);
}

QList<RecoveryRecord> RecoveryDialog::checkedRecords() const
{
    QList<RecoveryRecord> checked;
    // Both bounds are checked, so extra rows added to the tree through list() cannot index past
    // the records.
    for (int row = 0; row < m_list->topLevelItemCount() && row < m_records.size(); ++row) {
        if (m_list->topLevelItem(row)->checkState(0) == Qt::Checked)
            checked.append(m_records.at(row));
    }
    return checked;
}

} // namespace Tarn
} // namespace Gui
