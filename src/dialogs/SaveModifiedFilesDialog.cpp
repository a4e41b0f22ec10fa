/*
 * Lists modified files with a checkbox each, so the person can pick which ones get saved before
 * the operation goes on. Each entry goes through createListWidgetItem, which makes it a checkable,
 * enabled row that starts checked unless its flag asks otherwise. The Check All and Uncheck All
 * buttons set every row at once, and getCheckedTexts reads back the texts of the rows that are not
 * unchecked.
 */
#include <gui/tarn/SaveModifiedFilesDialog.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace Gui {
namespace Tarn {

namespace {

// Sets every row, whatever its current state; an empty list is left as it is.
void setAllCheckStates(QListWidget *list, Qt::CheckState state)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(state);
}

} // namespace

SaveModifiedFilesDialog::SaveModifiedFilesDialog(
    QWidget *parent, Settings *settings, const char *name, bool modal, Qt::WindowFlags flags)
    : QueryListDialog(
        ListWidget, parent, settings, name ? name : "SaveModifiedFilesDialog", modal, flags)
{
    setCaption(tr("Save Modified Files"));
    setHelpTopic(QStringLiteral("save-modified-files-dialog"));
    setSelectionMode(NoSelection);

    QLabel *label = getTopLabel();
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setText(tr("The following files have been modified.  To save all modified files, "
                      "press OK. To save some of the modified files, uncheck the files you do "
                      "not "
                      "want to save, and press OK. To continue without saving any files, press "
                      "Uncheck All and then press OK. Or click the Cancel button to cancel "
                      "this "
                      "operation."));
    // The window's layout does not ask a wrapped label for its height at a given
    // width, so the dialog would keep its first size and cut the text off: the
    // label claims a readable width and the height its text needs there.
    const int textWidth = label->fontMetrics().averageCharWidth() * 64;
    label->setMinimumSize(textWidth, label->heightForWidth(textWidth));

    auto *checkAllButton = new QPushButton(tr("&Check All"), getImpWidget());
    checkAllButton->setObjectName(QStringLiteral("checkAllButton"));
    auto *uncheckAllButton = new QPushButton(tr("&Uncheck All"), getImpWidget());
    uncheckAllButton->setObjectName(QStringLiteral("uncheckAllButton"));
    QVBoxLayout *buttons = getButtonLayout();
    // A fixed 16-pixel gap sets the two new buttons apart from those already in the button column.
    buttons->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttons->addWidget(checkAllButton);
    buttons->addWidget(uncheckAllButton);
    connect(checkAllButton, &QPushButton::clicked, this, &SaveModifiedFilesDialog::checkAll);
    connect(uncheckAllButton, &QPushButton::clicked, this, &SaveModifiedFilesDialog::uncheckAll);
    // Grows the dialog to fit the added buttons and label, without ever shrinking a size it
    // already has.
    resize(size().expandedTo(sizeHint()));
}

SaveModifiedFilesDialog::~SaveModifiedFilesDialog() = default;

bool SaveModifiedFilesDialog::isChecked(int index) const
{
    const QListWidgetItem *item = getListWidgetItem(index);
    // A partly checked entry counts as ticked: when in doubt, save.
    return item && item->checkState() != Qt::Unchecked;
}

QStringList SaveModifiedFilesDialog::getCheckedTexts() const
{
    QStringList texts;
    const int count = getListWidget()->count();
    for (int row = 0; row < count; ++row) {
        if (isChecked(row))
            texts.append(getListWidgetItem(row)->text());
    }
    return texts;
}

void SaveModifiedFilesDialog::checkAll()
{
    setAllCheckStates(getListWidget(), Qt::Checked);
}

void SaveModifiedFilesDialog::uncheckAll()
{
    setAllCheckStates(getListWidget(), Qt::Unchecked);
}

QListWidgetItem *SaveModifiedFilesDialog::createListWidgetItem(
    const QString &text, void *data, bool flag, QListWidget *list, QListWidgetItem *after)
{
    QListWidgetItem *item = QueryListDialog::createListWidgetItem(text, data, list, after);
    if (item) {
        // Setting the flags replaces all others, so the row can be ticked but not selected or
        // edited, which matches the no-selection mode.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The flag means start unchecked: false, which the shorter overload below passes, gives a
        // checked row, so every file is saved unless someone unticks it.
        item->setCheckState(flag ? Qt::Unchecked : Qt::Checked);
    }
    return item;
}

QListWidgetItem *SaveModifiedFilesDialog::createListWidgetItem(
    const QString &text, void *data, QListWidget *list, QListWidgetItem *after)
{
    return createListWidgetItem(text, data, false, list, after);
}

} // namespace Tarn
} // namespace Gui
