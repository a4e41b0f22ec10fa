#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/SelectWindowDialog.h>
#include <gui/tarn/String.h>

#include <QtCore/QPointer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

namespace Gui {
namespace Tarn {

/** The area and the windows behind the entries. */
class SelectWindowDialogImp : public QObject
{
public:
    explicit SelectWindowDialogImp(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("Imp"));
    }

    QPointer<QMdiArea> area;
    // The windows themselves, in entry order: a window that closes meanwhile
    // reads as null instead of shifting the others under the selection.
    QList<QPointer<QMdiSubWindow>> windows;
};

SelectWindowDialog::SelectWindowDialog(QWidget *parent, Settings *settings)
    : QueryListDialog(ListWidget, parent, settings, "SelectWindowDialog", true)
    , d(new SelectWindowDialogImp(this))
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
    clearList();
    d->windows.clear();
    d->area = area;
    if (!area)
        return 0;

    const QList<QMdiSubWindow *> windows = area->subWindowList(QMdiArea::CreationOrder);
    QList<int> order(windows.size());
    QStringList titles;
    for (int position = 0; position < windows.size(); ++position) {
        order[position] = position;
        titles.append(MdiSubWindow::getCleanWindowTitle(windows.at(position)));
    }
    // Stable, so that windows titled alike keep their creation order.
    std::stable_sort(order.begin(), order.end(), [&titles](int a, int b) {
        return String::compare(
                   titles.at(a), titles.at(b), Port::StringBase<char>::CompareNaturalIgnoreCase)
            < 0;
    });

    QMdiSubWindow *active = area->activeSubWindow();
    int activeRow = -1;
    for (int position : order) {
        if (windows.at(position) == active)
            activeRow = d->windows.size();
        d->windows.append(windows.at(position));
        addItem(titles.at(position), reinterpret_cast<void *>(quintptr(position)));
    }
    if (activeRow >= 0) {
        clearSelection();
        setSelected(activeRow, true);
    }
    return int(windows.size());
}

void SelectWindowDialog::accept()
{
    const int row = getSelectedIndex();
    QMdiSubWindow *window = row >= 0 ? d->windows.value(row) : nullptr;
    if (d->area && window && d->area->subWindowList().contains(window))
        CentralMdiArea::setActiveSubWindowAndShowNonMinimized(d->area, window, -1);
    QueryListDialog::accept();
}

} // namespace Tarn
} // namespace Gui
