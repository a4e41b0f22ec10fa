/*
 * Lets the person pick one of an MDI area's windows from a list sorted by title, then activates
 * that window on accept. The area overload gathers titles and icons in creation order and records
 * each window under that position. The list overload sorts the positions and stores each one as
 * its row's item data, so the chosen row leads back to its window even though rows and positions
 * differ.
 */
#include <gui/tarn/SelectWindowDialog.h>
#include <gui/tarn/String.h>

#include "core/SubWindows_p.h"

#include <QtCore/QPointer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

namespace Gui {
namespace Tarn {

/** The area and the windows behind the entries, when the dialog lists an area. */
class SelectWindowDialogImp
{
public:
    // Guarded, so an area destroyed while the dialog is open reads as null and accept leaves it
    // alone.
    QPointer<QMdiArea> area;
    // The windows themselves, in creation order: a window that closes meanwhile
    // reads as null instead of shifting the others under the selection.
    QList<QPointer<QMdiSubWindow>> windows;
};

SelectWindowDialog::SelectWindowDialog(QWidget *parent, Settings *settings)
    : QueryListDialog(ListWidget, parent, settings, "SelectWindowDialog", true)
    , d(std::make_unique<SelectWindowDialogImp>())
{
    setCaption(tr("Select Window"));
    setTopLabelVisibility(false);
    setHelpTopic(QStringLiteral("select-window-dialog"));
    connect(getListWidget(), &QListWidget::itemDoubleClicked, this, &SelectWindowDialog::accept);
    connect(getTreeWidget(), &QTreeWidget::itemDoubleClicked, this, &SelectWindowDialog::accept);
}

SelectWindowDialog::~SelectWindowDialog() = default;

int SelectWindowDialog::initializeContents(QMdiArea *area)
{
    d->windows.clear();
    d->area = area;
    if (!area) {
        clearList();
        return 0;
    }
    const QList<QMdiSubWindow *> windows = area->subWindowList(QMdiArea::CreationOrder);
    QStringList titles;
    QList<QIcon> icons;
    for (QMdiSubWindow *window : windows) {
        titles.append(cleanWindowTitle(window));
        icons.append(window->windowIcon());
        d->windows.append(window);
    }
    // indexOf gives -1 when no window is active, and then the selection below is left untouched.
    const int active = int(windows.indexOf(area->activeSubWindow()));
    return initializeContents(titles, icons, active);
}

int SelectWindowDialog::initializeContents(
    const QStringList &titles, const QList<QIcon> &icons, int activePosition)
{
    clearList();
    // Positions are sorted rather than titles, which keeps the link to icons and windows: titles
    // "b", "a", "c" give order 1, 0, 2, so row 0 shows "a" and carries position 1.
    QList<int> order(titles.size());
    for (int position = 0; position < titles.size(); ++position)
        order[position] = position;
    // Stable, so that windows titled alike keep their given order.
    std::stable_sort(order.begin(), order.end(), [&titles](int a, int b) {
        return String::compare(
                   titles.at(a), titles.at(b), Port::StringBase<char>::CompareNaturalIgnoreCase)
            < 0;
    });

    int activeRow = -1;
    QListWidget *list = getListWidget();
    for (int row = 0; row < order.size(); ++row) {
        const int position = order.at(row);
        if (position == activePosition)
            activeRow = row;
        addItem(titles.at(position), reinterpret_cast<void *>(quintptr(position)));
        const QIcon icon = icons.value(position);
        // A null icon, or a position past the end of the icon list, leaves the row without an
        // icon.
        if (!icon.isNull() && list && list->item(row))
            list->item(row)->setIcon(icon);
    }
    if (activeRow >= 0) {
        // Clearing first makes the active window the only selected row.
        clearSelection();
        setSelected(activeRow, true);
    }
    return int(titles.size());
}

int SelectWindowDialog::getChosenPosition() const
{
    const int row = getSelectedIndex();
    // The item data holds the original position, not the row; the result is -1 when nothing is
    // selected.
    return row >= 0 ? int(quintptr(getItemData(row))) : -1;
}

void SelectWindowDialog::accept()
{
    const int position = getChosenPosition();
    QMdiSubWindow *window = position >= 0 ? d->windows.value(position) : nullptr;
    // The window must still belong to the area: a closed one reads as null, and the list check
    // drops any that is no longer among the area's windows.
    if (d->area && window && d->area->subWindowList().contains(window))
        activateSubWindowShown(d->area, window);
    QueryListDialog::accept();
}

} // namespace Tarn
} // namespace Gui
