/*
 * A list dialog for choosing what to create. It hides the top label, sets its caption and help
 * topic, and accepts on a double click in either view. The accept override closes the dialog only
 * when an entry is selected.
 */
#include <gui/tarn/NewDialog.h>

#include <QtWidgets/QListWidget>
#include <QtWidgets/QTreeWidget>

namespace Gui {
namespace Tarn {

NewDialog::NewDialog(
    QWidget *parent, Settings *settings, const char *name, bool modal, Qt::WindowFlags flags)
    : QueryListDialog(ListWidget, parent, settings, name ? name : "NewDialog", modal, flags)
{
    setCaption(tr("New"));
    setTopLabelVisibility(false);
    setHelpTopic(QStringLiteral("file-new-dialog"));
    // Both views are connected because the list type can still be switched after construction.
    connect(getListWidget(), &QListWidget::itemDoubleClicked, this, &NewDialog::accept);
    connect(getTreeWidget(), &QTreeWidget::itemDoubleClicked, this, &NewDialog::accept);
}

NewDialog::~NewDialog() = default;

void NewDialog::accept()
{
    if (getSelectedIndex() >= 0)
        QueryListDialog::accept();
}

} // namespace Tarn
} // namespace Gui
