/*
 * Lets a person pick entries from a list, shown either as a flat QListWidget or as a one-column
 * QTreeWidget without a header. QueryListDialogImp builds both views and the button column on one
 * form, and keeps the list type, the selection mode and optional item creator callbacks. Only the
 * view for the current type is shown, and the index-based methods read top-level rows of that
 * view. Entries are made through createListWidgetItem or createTreeWidgetItem, which defer to an
 * installed creator. The data pointer given with an entry is stored under Qt::UserRole and read
 * back by getItemData.
 */
#include <gui/tarn/QueryListDialog.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

namespace Gui {
namespace Tarn {

/** The form of the dialog and the state behind it. */
class QueryListDialogImp
{
public:
    /** The form, a child of the dialog: the dialog lays it out and deletes it. */
    QWidget *const form;

    explicit QueryListDialogImp(QWidget *parent)
        : form(new QWidget(parent))
    {
        form->setObjectName(QStringLiteral("QueryListDialogUi"));
        // Starting size; the dialog constructor resizes itself to match it.
        form->resize(364, 164);

        auto *grid = new QGridLayout(form);
        grid->setContentsMargins(0, 0, 0, 0);

        auto *viewColumn = new QVBoxLayout;
        topLabel = new QLabel(QueryListDialog::tr("Top Text Label"), form);
        topLabel->setObjectName(QStringLiteral("topTextLabel"));
        viewColumn->addWidget(topLabel);
        auto *viewRow = new QHBoxLayout;
        listWidget = new QListWidget(form);
        listWidget->setObjectName(QStringLiteral("listWidget"));
        treeWidget = new QTreeWidget(form);
        treeWidget->setObjectName(QStringLiteral("treeWidget"));
        // addItem makes only top-level entries, so the expand decoration is turned off.
        treeWidget->setColumnCount(1);
        treeWidget->setRootIsDecorated(false);
        viewRow->addWidget(listWidget);
        viewRow->addWidget(treeWidget);
        viewColumn->addLayout(viewRow);
        // The views go on the left in cell (0,0) and the buttons on the right in (0,1).
        grid->addLayout(viewColumn, 0, 0);

        // Kept in the Imp so that getButtonLayout can hand it to callers.
        buttonLayout = new QVBoxLayout;
        buttonLayout->setSpacing(6);
        okButton = new QPushButton(QueryListDialog::tr("OK"), form);
        okButton->setObjectName(QStringLiteral("okButton"));
        okButton->setDefault(true);
        cancelButton = new QPushButton(QueryListDialog::tr("Cancel"), form);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        helpButton = new QPushButton(QueryListDialog::tr("Help"), form);
        helpButton->setObjectName(QStringLiteral("helpButton"));
        buttonLayout->addWidget(okButton);
        buttonLayout->addWidget(cancelButton);
        buttonLayout->addWidget(helpButton);
        // The expanding spacer pushes the buttons to the top of their column.
        buttonLayout->addItem(
            new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
        grid->addLayout(buttonLayout, 0, 1);
    }

    // setListType keeps listType to these two values, so anything other than TreeWidget means the
    // list widget.
    QAbstractItemView *visibleView() const
    {
        return listType == QueryListDialog::TreeWidget
            ? static_cast<QAbstractItemView *>(treeWidget)
            : listWidget;
    }

    QLabel *topLabel = nullptr;
    QListWidget *listWidget = nullptr;
    QTreeWidget *treeWidget = nullptr;
    QVBoxLayout *buttonLayout = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *helpButton = nullptr;
    QueryListDialog::ListType listType = QueryListDialog::ListWidget;
    QueryListDialog::SelectionMode selectionMode = QueryListDialog::SingleSelection;
    // When null, createListWidgetItem builds a plain item that holds the text and the data
    // pointer.
    QueryListDialog::ListWidgetItemCreator listItemCreator = nullptr;
    // When null, createTreeWidgetItem builds a plain item placed after the given item.
    QueryListDialog::TreeWidgetItemCreator treeItemCreator = nullptr;
};

namespace {

// A null data pointer stores nothing, and getItemData then reads the empty variant back as null.
void storeItemData(QListWidgetItem *item, void *data)
{
    if (item && data)
        item->setData(Qt::UserRole, QVariant::fromValue(data));
}

void storeItemData(QTreeWidgetItem *item, void *data)
{
    if (item && data)
        item->setData(0, Qt::UserRole, QVariant::fromValue(data));
}

} // namespace

QueryListDialog::QueryListDialog(ListType type, QWidget *parent, Settings *settings,
    const char *name, bool modal, Qt::WindowFlags flags)
    : Dialog(parent, settings, name ? name : "QueryListDialog", modal, flags)
    , d(std::make_unique<QueryListDialogImp>(this))
{
    createLayout(d->form, QLayout::SetDefaultConstraint, HBoxLayout);
    // Hidden so that the one-column tree looks like the list.
    d->treeWidget->header()->hide();
    setListType(type);
    setSelectionMode(SingleSelection);
    setCaption(tr("Query List"));
    setOkButton(d->okButton);
    setCancelButton(d->cancelButton);
    setHelpButton(d->helpButton);
    setSaveAndRestoreGeometryFlag(false);
    resize(d->form->size());
}

QueryListDialog::~QueryListDialog() = default;

void QueryListDialog::setListType(ListType type)
{
    // Any value other than TreeWidget is stored as ListWidget.
    d->listType = type == TreeWidget ? TreeWidget : ListWidget;
    d->listWidget->setVisible(d->listType == ListWidget);
    d->treeWidget->setVisible(d->listType == TreeWidget);
    // The label's mnemonic moves focus to whichever view is shown.
    d->topLabel->setBuddy(d->visibleView());
}

QueryListDialog::ListType QueryListDialog::getListType() const
{
    return d->listType;
}

void QueryListDialog::setSelectionMode(SelectionMode mode)
{
    // Modes other than NoSelection and SingleSelection map to ExtendedSelection.
    QAbstractItemView::SelectionMode viewMode = QAbstractItemView::ExtendedSelection;
    if (mode == NoSelection)
        viewMode = QAbstractItemView::NoSelection;
    else if (mode == SingleSelection)
        viewMode = QAbstractItemView::SingleSelection;
    // Both views get the mode, so a later switch of list type keeps it.
    d->listWidget->setSelectionMode(viewMode);
    d->treeWidget->setSelectionMode(viewMode);
    d->selectionMode = mode;
}

QueryListDialog::SelectionMode QueryListDialog::getSelectionMode() const
{
    return d->selectionMode;
}

QLabel *QueryListDialog::getTopLabel() const
{
    return d->topLabel;
}

void QueryListDialog::setTopLabelText(const QString &text)
{
    d->topLabel->setText(text);
}

QString QueryListDialog::getTopLabelText() const
{
    return d->topLabel->text();
}

void QueryListDialog::setTopLabelVisibility(bool visible)
{
    d->topLabel->setVisible(visible);
}

bool QueryListDialog::isTopLabelVisible() const
{
    return d->topLabel->isVisibleTo(d->form);
}

QListWidget *QueryListDialog::getListWidget() const
{
    return d->listWidget;
}

QTreeWidget *QueryListDialog::getTreeWidget() const
{
    return d->treeWidget;
}

QVBoxLayout *QueryListDialog::getButtonLayout() const
{
    return d->buttonLayout;
}

QWidget *QueryListDialog::getImpWidget() const
{
    return d->form;
}

void QueryListDialog::setListWidgetItemCreator(ListWidgetItemCreator creator)
{
    d->listItemCreator = creator;
}

QueryListDialog::ListWidgetItemCreator QueryListDialog::getListWidgetItemCreator() const
{
    return d->listItemCreator;
}

void QueryListDialog::setTreeWidgetItemCreator(TreeWidgetItemCreator creator)
{
    d->treeItemCreator = creator;
}

QueryListDialog::TreeWidgetItemCreator QueryListDialog::getTreeWidgetItemCreator() const
{
    return d->treeItemCreator;
}

void QueryListDialog::clearList()
{
    d->listWidget->clear();
    // Both views are cleared, whatever the list type.
    d->treeWidget->clear();
}

// Only the first entry of an empty view is selected. Example: adding "a" to an empty list gives a
// count of 1 and selects row 0; adding "b" gives 2 and leaves the selection alone.
void QueryListDialog::addItem(const QString &text, bool flag, void *data)
{
    // New entries go after the last one of the view. The view is asked rather
    // than a remembered item: a client may have removed entries through
    // getListWidget().
    int count = 0;
    if (d->listType == TreeWidget) {
        QTreeWidget *tree = d->treeWidget;
        // For an empty tree, topLevelItem(-1) returns null, and the new entry goes first.
        QTreeWidgetItem *after = tree->topLevelItem(tree->topLevelItemCount() - 1);
        QTreeWidgetItem *item = createTreeWidgetItem(text, data, tree, after);
        // A creator may return an item it has already placed; only a loose item is added here, and
        // a null one is skipped.
        if (item && !item->treeWidget())
            tree->addTopLevelItem(item);
        count = tree->topLevelItemCount();
    } else {
        QListWidget *list = d->listWidget;
        QListWidgetItem *after = list->item(list->count() - 1);
        // The flag goes to the five-argument overload, which passes the other arguments on without
        // it.
        QListWidgetItem *item = createListWidgetItem(text, data, flag, list, after);
        if (item && !item->listWidget())
            list->addItem(item);
        count = list->count();
    }
    // Entries of a dialog without selection are ticked or read, never selected.
    if (count == 1 && d->selectionMode != NoSelection)
        setSelected(0, true);
}

void QueryListDialog::addItem(const QString &text, void *data)
{
    // Passes false as the flag, which only the list path hands on to createListWidgetItem.
    addItem(text, false, data);
}

void QueryListDialog::addItems(const QStringList &texts)
{
    // Each text gets a null data pointer, so getItemData returns null for these entries.
    for (const QString &text : texts)
        addItem(text, nullptr);
}

int QueryListDialog::getItemCount() const
{
    // In the tree, only top-level entries are counted.
    return d->listType == TreeWidget ? d->treeWidget->topLevelItemCount() : d->listWidget->count();
}

QString QueryListDialog::getItemText(int index) const
{
    if (d->listType == TreeWidget) {
        const QTreeWidgetItem *item = getTreeWidgetItem(index);
        // An index out of range gives an empty string.
        return item ? item->text(0) : QString();
    }
    const QListWidgetItem *item = getListWidgetItem(index);
    return item ? item->text() : QString();
}

void *QueryListDialog::getItemData(int index) const
{
    if (d->listType == TreeWidget)
        return getItemData(getTreeWidgetItem(index));
    return getItemData(getListWidgetItem(index));
}

QListWidgetItem *QueryListDialog::getListWidgetItem(int index) const
{
    // A negative index gives null here, and QListWidget::item returns null for indices past the
    // end.
    return index >= 0 ? d->listWidget->item(index) : nullptr;
}

QTreeWidgetItem *QueryListDialog::getTreeWidgetItem(int index) const
{
    return index >= 0 ? d->treeWidget->topLevelItem(index) : nullptr;
}

void QueryListDialog::clearSelection()
{
    d->visibleView()->clearSelection();
}

void QueryListDialog::setSelected(int index, bool selected)
{
    if (d->listType == TreeWidget) {
        QTreeWidgetItem *item = getTreeWidgetItem(index);
        if (!item)
            return;
        // NoUpdate moves the current item without touching the selection. Then only this item's
        // selection state is set, and other selected items stay selected.
        d->treeWidget->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        item->setSelected(selected);
        d->treeWidget->scrollToItem(item);
    } else {
        QListWidgetItem *item = getListWidgetItem(index);
        if (!item)
            return;
        d->listWidget->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        item->setSelected(selected);
        d->listWidget->scrollToItem(item);
    }
}

bool QueryListDialog::isSelected(int index) const
{
    if (d->listType == TreeWidget) {
        const QTreeWidgetItem *item = getTreeWidgetItem(index);
        return item && item->isSelected();
    }
    const QListWidgetItem *item = getListWidgetItem(index);
    return item && item->isSelected();
}

int QueryListDialog::getSelectedIndex() const
{
    const QList<int> indices = getSelectedIndices();
    // -1 when nothing is selected; with several selected, the lowest row.
    return indices.isEmpty() ? -1 : indices.first();
}

QList<int> QueryListDialog::getSelectedIndices() const
{
    QList<int> indices;
    // A selected tree row can report one index per column, hence the column-0 filter and the check
    // for repeats.
    const QModelIndexList selected = d->visibleView()->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        // Only top-level entries count in the tree.
        if (index.column() == 0 && !index.parent().isValid() && !indices.contains(index.row()))
            indices.append(index.row());
    }
    // Sorted so the result is in row order, whatever order the selection model reports.
    std::sort(indices.begin(), indices.end());
    return indices;
}

QString QueryListDialog::getSelectedText() const
{
    // A -1 from getSelectedIndex gives an empty string.
    return getItemText(getSelectedIndex());
}

QStringList QueryListDialog::getSelectedTexts() const
{
    QStringList texts;
    if (d->listType == TreeWidget) {
        for (int index : getSelectedIndices())
            texts.append(getItemText(index));
    } else {
        // The list path keeps the order that selectedItems() returns, while the tree path uses row
        // order.
        const QList<QListWidgetItem *> items = d->listWidget->selectedItems();
        for (const QListWidgetItem *item : items)
            texts.append(item->text());
    }
    return texts;
}

void *QueryListDialog::getItemData(QTreeWidgetItem *item) const
{
    // An entry without stored data gives null.
    return item ? item->data(0, Qt::UserRole).value<void *>() : nullptr;
}

void *QueryListDialog::getItemData(QListWidgetItem *item) const
{
    return item ? item->data(Qt::UserRole).value<void *>() : nullptr;
}

QListWidgetItem *QueryListDialog::createListWidgetItem(
    const QString &text, void *data, bool flag, QListWidget *list, QListWidgetItem *after)
{
    Q_UNUSED(flag)
    return createListWidgetItem(text, data, list, after);
}

QListWidgetItem *QueryListDialog::createListWidgetItem(
    const QString &text, void *data, QListWidget *list, QListWidgetItem *after)
{
    // A creator, when set, takes over entirely: it decides the parent, the position and any stored
    // data.
    if (d->listItemCreator)
        return d->listItemCreator(text, data, list, after);
    // Passing the list appends the item to it, so addItem finds it already placed.
    auto *item = new QListWidgetItem(text, list);
    storeItemData(item, data);
    return item;
}

QTreeWidgetItem *QueryListDialog::createTreeWidgetItem(
    const QString &text, void *data, QTreeWidget *tree, QTreeWidgetItem *after)
{
    if (d->treeItemCreator)
        return d->treeItemCreator(text, data, tree, after);
    // Passing the tree and the preceding item places the entry right after that item; a null
    // preceding item puts it first.
    auto *item = new QTreeWidgetItem(tree, after);
    item->setText(0, text);
    storeItemData(item, data);
    return item;
}

} // namespace Tarn
} // namespace Gui
