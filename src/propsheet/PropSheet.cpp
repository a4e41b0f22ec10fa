/*
 * Runs a dialog with a tree of property items on the left and a stack of their pages on the right.
 * PropSheetImp builds the widgets and keeps the map from items to tree entries, the current item
 * and the list of pages that have been shown. Entries added before the first polish keep their
 * expand state and selection pending until polish() applies them; later entries get them at once.
 * A change in the tree's selection picks one item, and showPropItem() switches the page, sending
 * the deactivate, activate and reactivate events. OK and Apply validate and then apply the current
 * page and, with processAllPages, every other page that was shown. OK then stores the tree and
 * splitter state under the sheet's object name, from which the constructor reads it back.
 */
#include <gui/tarn/Debug.h>
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/Settings.h>

#include "PropItemImp_p.h"
#include "PropSheetImp_p.h"
#include "PropSheetSettingsKeys_p.h"
#include "PropSheetWidgets_p.h"

#include <QtCore/QEvent>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace Gui {
namespace Tarn {

namespace {

// Used as the object name when none is given, and so also as the key the tree state is stored
// under.
const char defaultObjectName[] = "Gui::Tarn::PropSheet";

// More remembered names than any sheet has entries: the rest of a longer list is
// not read.
const int largestStoredList = 1000;

/**
 * The names stored under a tree-state key. An INI file gives a one-entry list
 * back as a plain string in the next process, and an empty list as nothing;
 * values of any other type are not names and are ignored.
 */
QStringList storedNames(const QVariant &value)
{
    // E.g. a variant list of "a", 3 and "b" gives "a" and "b"; an empty string gives no names.
    QStringList names;
    switch (value.typeId()) {
    case QMetaType::QStringList:
        names = value.toStringList();
        break;
    case QMetaType::QString:
        if (!value.toString().isEmpty())
            names.append(value.toString());
        break;
    case QMetaType::QVariantList:
        for (const QVariant &entry : value.toList()) {
            if (entry.typeId() == QMetaType::QString)
                names.append(entry.toString());
        }
        break;
    default:
        break;
    }
    if (names.size() > largestStoredList)
        names.resize(largestStoredList);
    return names;
}

QSet<QString> toSet(const QStringList &names)
{
    return QSet<QString>(names.cbegin(), names.cend());
}

} // namespace

// The tree side starts hidden and the stack starts with a blank page; both change only as items
// are added and selected.
void PropSheetImp::buildWidgets(bool multiSelect)
{
    auto *top = static_cast<QVBoxLayout *>(
        q->createLayout(nullptr, QLayout::SetDefaultConstraint, Dialog::VBoxLayout));
    auto *splitterLayout = new QHBoxLayout;
    splitterLayout->setContentsMargins(8, 8, 8, 8);
    top->addLayout(splitterLayout, 1);

    splitter = new PropSheetSplitter(q);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitterLayout->addWidget(splitter);

    left = new QWidget(splitter);
    left->setObjectName(QStringLiteral("left"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    topLabel = new QLabel(PropSheet::tr("&Category"), left);
    topLabel->setObjectName(QStringLiteral("topLabel"));
    tree = new PropSheetTreeWidget(left);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setSelectionMode(
        multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    topLabel->setBuddy(tree);
    leftLayout->addWidget(topLabel);
    leftLayout->addWidget(tree, 1);
    splitter->addWidget(left);
    // Hidden until a second item arrives; updateTreeVisibility() decides.
    left->hide();

    right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("right"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    titleLabel = new PropSheetLabel(right);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    titleLabel->setFrameShape(QFrame::StyledPanel);
    titleLabel->setAutoFillBackground(true);
    titleLabel->setBackgroundRole(QPalette::Base);
    subTitleLabel = new PropSheetLabel(right);
    subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
    subTitleLabel->setTextFormat(Qt::PlainText);
    subTitleLabel->setWordWrap(true);
    subTitleLabel->hide();
    pages = new QStackedWidget(right);
    pages->setObjectName(QStringLiteral("pages"));
    // Shown whenever there is no item, or the item has no page.
    blankWidget = new QWidget(pages);
    blankWidget->setObjectName(QStringLiteral("blankWidget"));
    pages->addWidget(blankWidget);
    rightLayout->addWidget(titleLabel);
    rightLayout->addWidget(subTitleLabel);
    rightLayout->addWidget(pages, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    buttonLayout->setContentsMargins(8, 0, 8, 8);
    buttonLayout->addStretch(1);
    okButton = new QPushButton(q);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(q);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    applyButton = new QPushButton(PropSheet::tr("&Apply"), q);
    applyButton->setObjectName(QStringLiteral("applyButton"));
    helpButton = new QPushButton(q);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    for (QPushButton *button : { okButton, cancelButton, applyButton, helpButton })
        buttonLayout->addWidget(button);
    top->addLayout(buttonLayout);
    // Selection changes in the tree are what switch pages; no other path calls showPropItem()
    // apart from forgetItem()'s explicit call.
    QObject::connect(applyButton, &QPushButton::clicked, q, &PropSheet::apply);
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, q, &PropSheet::itemSelectionChanged);
}

void PropSheetImp::readTreeState(Settings *settings)
{
    if (!settings || stateKey.isEmpty())
        return;
    // Expand states are stored by plain name, the selection by path; addItem() matches them the
    // same way.
    restoredExpanded =
        toSet(storedNames(settings->getValue(PropSheetSettingsKeys::expanded(stateKey))));
    restoredCollapsed =
        toSet(storedNames(settings->getValue(PropSheetSettingsKeys::collapsed(stateKey))));
    restoredSelected =
        toSet(storedNames(settings->getValue(PropSheetSettingsKeys::selected(stateKey))));
    const QVariant splitterState = settings->getValue(PropSheetSettingsKeys::splitter(stateKey));
    // The splitter keeps its default unless the stored value is a byte array that the splitter
    // itself accepts.
    if (splitterState.typeId() == QMetaType::QByteArray
        && splitter->restoreCheckedState(splitterState.toByteArray()))
        return;
    Debug::trace(splitterState.isValid(),
        "PropSheet: the stored splitter state of \"%s\" does not fit; the default applies\n",
        qPrintable(stateKey));
}

void PropSheetImp::writeTreeState(Settings *settings) const
{
    if (!settings || stateKey.isEmpty())
        return;
    QStringList expanded;
    QStringList collapsed;
    // Only top-level entries are stored, so the expand state of deeper entries is not kept across
    // sessions.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *entry = tree->topLevelItem(i);
        if (const PropItem *item = PropItemTreeWidgetItem::propItemOf(entry))
            (entry->isExpanded() ? expanded : collapsed).append(item->getName());
    }
    QStringList selected;
    for (const PropItem *item : q->getSelectedItems())
        selected.append(pathOf(item));
    settings->setValue(PropSheetSettingsKeys::expanded(stateKey), expanded);
    settings->setValue(PropSheetSettingsKeys::collapsed(stateKey), collapsed);
    settings->setValue(PropSheetSettingsKeys::selected(stateKey), selected);
    // A hidden tree has no width to remember; the next sheet with a tree keeps
    // the last one that had.
    if (!left->isHidden())
        settings->setValue(PropSheetSettingsKeys::splitter(stateKey), splitter->saveState());
}

bool PropSheetImp::wasShown(const QWidget *page) const
{
    // A page that has been deleted becomes null in the list and never matches.
    return page
        && std::any_of(shownPages.cbegin(), shownPages.cend(),
            [page](const QPointer<QWidget> &shown) { return shown == page; });
}

void PropSheetImp::showPropItem(PropItem *item)
{
    // Creators and pages run host code, which may take the item or the page away.
    const QPointer<PropItem> alive = item;
    // getPropPage() may run the creator, which builds the page with the stack as its parent.
    const QPointer<QWidget> page = item ? item->getPropPage(pages) : nullptr;
    if (item && !alive)
        return;
    QWidget *visible = page ? page.data() : blankWidget;
    // Selecting the item that already shows sends no events again.
    if (item == current && pages->currentWidget() == visible)
        return;
    // Events are held back during validation, where switching to the page with the error must not
    // deactivate or reactivate anything.
    if (pageEventsEnabled && current)
        current->deactivatePropPage();
    if (item && !alive)
        return;
    if (!page) {
        pages->setCurrentWidget(blankWidget);
    } else if (!wasShown(page)) {
        shownPages.append(page);
        if (pages->indexOf(page) < 0)
            pages->addWidget(page);
        pages->setCurrentWidget(page);
        item->activatePropPage();
    } else {
        if (pageEventsEnabled)
            item->reactivatePropPage();
        // A page that was taken out of the stack since its first display is put back before it is
        // shown.
        if (page && pages->indexOf(page) < 0)
            pages->addWidget(page);
        if (page)
            pages->setCurrentWidget(page);
    }
    if (item && !alive)
        return;
    current = item;
    title = item ? item->getTitle() : QString();
    titleLabel->setText(title);
    const QString subTitle = item ? item->getSubTitle() : QString();
    subTitleLabel->setText(subTitle);
    subTitleLabel->setVisible(!subTitle.isEmpty());
    updateWindowTitle();
    // Done after each switch, because each page brings its own widgets to order.
    if (page)
        putPageAfterTree(page);
}

void PropSheetImp::putPageAfterTree(QWidget *page)
{
    // The keyboard goes from the tree into the page, then on to the buttons. Pages
    // are built after the buttons, so the focus chain has them last.
    QList<QWidget *> focusable;
    // Collects the page's widgets that take Tab, in the order the focus chain has them, then
    // chains them one by one after the tree.
    for (QWidget *widget = page->nextInFocusChain(); widget && widget != page;
         widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            focusable.append(widget);
    }
    QWidget *previous = tree;
    for (QWidget *widget : std::as_const(focusable)) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void PropSheetImp::updateWindowTitle()
{
    // E.g. caption "Preferences" and title "Fonts" give "Preferences - Fonts"; an empty caption
    // gives the title alone, an empty title the caption alone.
    QString text = caption;
    if (!caption.isEmpty() && !title.isEmpty())
        text = caption + QStringLiteral(" - ") + title;
    else if (caption.isEmpty())
        text = title;
    // Dialog's version is called so that PropSheet::setCaption(), which overwrites the stored
    // caption, is not entered again.
    q->Dialog::setCaption(text);
}

void PropSheetImp::updateTreeVisibility()
{
    // treeItems holds children too, so one root with a single child already shows the tree.
    left->setVisible(treeItems.size() > 1);
}

void PropSheetImp::selectEntry(QTreeWidgetItem *entry, bool clearOthers)
{
    // In single selection every call replaces the selection; setCurrentItem() then sets off
    // itemSelectionChanged().
    const bool single = tree->selectionMode() == QAbstractItemView::SingleSelection;
    tree->setCurrentItem(entry, 0,
        clearOthers || single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
    tree->scrollToItem(entry);
}

void PropSheetImp::applyInitialState(QTreeWidgetItem *entry, PropSheet::ItemState state)
{
    // Any state other than Collapsed expands the entry; ExpandedChildrenCollapsed also collapses
    // every entry below it, at any depth, through the stack of entries in the loop.
    entry->setExpanded(state != PropSheet::Collapsed);
    if (state != PropSheet::ExpandedChildrenCollapsed)
        return;
    QList<QTreeWidgetItem *> below;
    for (int i = 0; i < entry->childCount(); ++i)
        below.append(entry->child(i));
    while (!below.isEmpty()) {
        QTreeWidgetItem *child = below.takeLast();
        child->setExpanded(false);
        for (int i = 0; i < child->childCount(); ++i)
            below.append(child->child(i));
    }
}

void PropSheetImp::applyInitialStates()
{
    // Entries below first, so that an entry that collapses everything below it
    // has the last word.
    std::function<void(QTreeWidgetItem *)> visit = [&](QTreeWidgetItem *entry) {
        for (int i = 0; i < entry->childCount(); ++i)
            visit(entry->child(i));
        const auto state = itemStates.constFind(entry);
        if (state != itemStates.cend())
            applyInitialState(entry, *state);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        visit(tree->topLevelItem(i));
    // Once polished, addItem() applies states directly, so nothing is left waiting here.
    itemStates.clear();
}

QList<QPointer<PropItem>> PropSheetImp::itemsInTreeOrder() const
{
    // Tree order is depth first, parents before children; the pointers are guarded because
    // validation and applying run page code that may delete items.
    QList<QPointer<PropItem>> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (PropItem *item = PropItemTreeWidgetItem::propItemOf(*it))
            items.append(item);
    }
    return items;
}

QString PropSheetImp::pathOf(const PropItem *item)
{
    // The leaf comes first and then its ancestors, e.g. "Fonts" under "Editor" under "Options"
    // gives "Fonts-Editor-Options".
    QString path = item->getName();
    for (const PropItem *parent = item->getParentItem(); parent; parent = parent->getParentItem())
        path += QLatin1Char('-') + parent->getName();
    return path;
}

void PropSheetImp::forgetItem(PropItem *item)
{
    QTreeWidgetItem *entry = treeItems.value(item);
    if (!entry)
        return;
    bool currentGone = false;
    QList<QTreeWidgetItem *> entries { entry };
    // The list grows while it is walked, so every entry below the dying one is visited, breadth
    // first.
    for (int i = 0; i < entries.size(); ++i) {
        QTreeWidgetItem *gone = entries.at(i);
        for (int child = 0; child < gone->childCount(); ++child)
            entries.append(gone->child(child));
        // The dying item's own guarded pointers are still set; those below it live on.
        PropItem *goneItem = gone == entry ? item : PropItemTreeWidgetItem::propItemOf(gone);
        itemStates.remove(gone);
        pendingSelection.removeAll(gone);
        // Entries without an item still drop their pending state and selection above.
        if (!goneItem)
            continue;
        treeItems.remove(goneItem);
        if (current == goneItem)
            currentGone = true;
        // Detached items no longer report name or title changes to this sheet.
        QObject::disconnect(goneItem, nullptr, q, nullptr);
        goneItem->d->detachFromSheet();
    }
    if (currentGone) {
        current = nullptr;
        // The page may belong to the dying item, so the stack falls back to the blank page at
        // once.
        pages->setCurrentWidget(blankWidget);
    }
    {
        // Deleting the entry would otherwise change the selection and run showPropItem() on
        // half-detached items; the selection is brought up to date explicitly below instead.
        const QSignalBlocker quiet(tree);
        delete entry;
    }
    updateTreeVisibility();
    tree->fitColumnToEntries();
    if (currentGone)
        q->itemSelectionChanged();
}

void PropSheetImp::detachAllItems()
{
    // Cut first, so that no selection change during teardown reaches the sheet.
    QObject::disconnect(tree, nullptr, q, nullptr);
    // treeItems holds every item, children included, so each one is detached here.
    for (auto it = treeItems.cbegin(); it != treeItems.cend(); ++it) {
        QObject::disconnect(it.key(), nullptr, q, nullptr);
        it.key()->d->detachFromSheet();
    }
    treeItems.clear();
    current = nullptr;
}

PropSheet::PropSheet(const QString &caption, QWidget *parent, bool multiSelect,
    bool processAllPages, Settings *settings, const char *name, bool modal, Qt::WindowFlags flags)
    : Dialog(parent, settings, name ? name : defaultObjectName, modal, flags)
    , d(std::make_unique<PropSheetImp>(this, processAllPages))
{
    // The widgets come first because readTreeState() restores the splitter.
    d->buildWidgets(multiSelect);
    setOkButton(d->okButton);
    setCancelButton(d->cancelButton);
    setHelpButton(d->helpButton);
    d->caption = caption;
    d->updateWindowTitle();
    d->stateKey = objectName();
    // The store the state is written to on OK: the given one, else the application's.
    d->readTreeState(getSettings());
    resize(700, 372);
}

PropSheet::PropSheet(QWidget *parent, bool multiSelect, bool processAllPages, Settings *settings,
    const char *name, bool modal, Qt::WindowFlags flags)
    : PropSheet(getStandardPreferencesText(), parent, multiSelect, processAllPages, settings, name,
        modal, flags)
{
}

PropSheet::~PropSheet()
{
    // Items may outlive the sheet (a host holds them), and adopted ones die only
    // after the sheet's own parts: none may reach back into it.
    d->detachAllItems();
}

QString PropSheet::getStandardPreferencesText()
{
    return tr("Preferences");
}

QString PropSheet::getStandardPropertiesText()
{
    return tr("Properties");
}

QString PropSheet::getStandardObjectPropertiesText()
{
    return tr("Object Properties");
}

QString PropSheet::getStandardErrorText()
{
    return tr("Error");
}

bool PropSheet::addItem(PropItem *parent, PropItem *item, bool select, ItemState state)
{
    if (!item) {
        Debug::trace("PropSheet::addItem: no item to add to \"%s\"\n", qPrintable(objectName()));
        return false;
    }
    // An item lives in one sheet at a time.
    if (item->d->propSheet) {
        Debug::trace(
            "PropSheet::addItem: \"%s\" is in a sheet already\n", qPrintable(item->getName()));
        return false;
    }
    // The parent must be an item of this very sheet, known to its map.
    if (parent && (parent->d->propSheet != this || !d->treeItems.contains(parent))) {
        Debug::trace("PropSheet::addItem: the parent of \"%s\" is not an item of \"%s\"\n",
            qPrintable(item->getName()), qPrintable(objectName()));
        return false;
    }
    // An item with no QObject parent becomes a child of the sheet and is deleted with it; an item
    // that already has one keeps it.
    if (!item->parent())
        item->setParent(this);
    QTreeWidgetItem *entry = item->connect(d->tree, this, parent);
    d->treeItems.insert(item, entry);
    // A ready-made page belongs in the stack from the start: hidden there, not
    // loose as a top-level window of its own.
    QWidget *page = item->getCachedPropPage();
    if (page && d->pages->indexOf(page) < 0)
        d->pages->addWidget(page);

    // Once any selection was restored, it decides for every item, e.g. the select argument of an
    // item whose path is not in the restored set is ignored.
    const bool selected =
        d->restoredSelected.isEmpty() ? select : d->restoredSelected.contains(d->pathOf(item));
    const QString name = item->getName();
    // A restored state, looked up by plain name, beats the state passed in.
    const ItemState initial = d->restoredExpanded.contains(name) ? Expanded
        : d->restoredCollapsed.contains(name)                    ? Collapsed
                                                                 : state;
    // Before the first polish, the state and the selection wait for polish(); afterwards they
    // apply now, and selecting adds to the existing selection.
    if (d->polished) {
        d->applyInitialState(entry, initial);
        if (selected)
            d->selectEntry(entry, false);
    } else {
        d->itemStates.insert(entry, initial);
        if (selected)
            d->pendingSelection.append(entry);
    }

    connect(item, &PropItem::nameChanged, this, &PropSheet::onItemNameChanged);
    connect(item, &PropItem::titleChanged, this, &PropSheet::onItemTitleChanged);
    connect(item, &PropItem::subTitleChanged, this, &PropSheet::onItemSubTitleChanged);
    d->tree->fitColumnToEntries();
    d->updateTreeVisibility();
    return true;
}

bool PropSheet::addItem(PropItem *item, bool select, ItemState state)
{
    return addItem(nullptr, item, select, state);
}

int PropSheet::getRootItemCount() const
{
    return d->tree->topLevelItemCount();
}

QList<PropItem *> PropSheet::getRootItems() const
{
    QList<PropItem *> items;
    for (int i = 0; i < d->tree->topLevelItemCount(); ++i) {
        if (PropItem *item = PropItemTreeWidgetItem::propItemOf(d->tree->topLevelItem(i)))
            items.append(item);
    }
    return items;
}

QList<PropItem *> PropSheet::getSelectedItems() const
{
    QList<PropItem *> items;
    for (QTreeWidgetItemIterator it(d->tree, QTreeWidgetItemIterator::Selected); *it; ++it) {
        if (PropItem *item = PropItemTreeWidgetItem::propItemOf(*it))
            items.append(item);
    }
    return items;
}

PropItem *PropSheet::getPropItem(const QString &path) const
{
    // The first item in tree order with that path wins; null when none has it.
    for (const QPointer<PropItem> &item : d->itemsInTreeOrder()) {
        if (item && d->pathOf(item) == path)
            return item;
    }
    return nullptr;
}

void PropSheet::selectPropItem(PropItem *item, bool clearOthers)
{
    // Items of other sheets have no entry here and are ignored.
    QTreeWidgetItem *entry = d->treeItems.value(item);
    if (!entry)
        return;
    // An explicit choice replaces the one remembered for the first show.
    d->pendingSelection.clear();
    d->selectEntry(entry, clearOthers);
}

QTreeWidget *PropSheet::getTreeWidget() const
{
    return d->tree;
}

QPushButton *PropSheet::getApplyButton() const
{
    return d->applyButton;
}

QWidget *PropSheet::getCurrentPropPage() const
{
    QWidget *page = d->pages->currentWidget();
    // The blank page counts as no page.
    return page == d->blankWidget ? nullptr : page;
}

PropItem *PropSheet::getCurrentPropItem() const
{
    return d->current;
}

void PropSheet::setPropPageValidationError(const QString &error)
{
    d->validationError = error;
}

QString PropSheet::getPropPageValidationError() const
{
    return d->validationError;
}

PropItem *PropSheet::getPropItem(const QList<PropItem *> &selectedItems) const
{
    // With nothing selected, the first root's item stands in; null for an empty tree.
    if (!selectedItems.isEmpty())
        return selectedItems.first();
    return d->tree->topLevelItemCount() > 0
        ? PropItemTreeWidgetItem::propItemOf(d->tree->topLevelItem(0))
        : nullptr;
}

void PropSheet::changeCancelToClose()
{
    d->cancelButton->setText(tr("Close"));
}

bool PropSheet::wantsToClose() const
{
    // True only inside accept()'s pass, so a page can tell OK from Apply.
    return d->wantsToClose;
}

void PropSheet::dontClose()
{
    // Only matters within accept(): accept() clears the flag when its pass begins, while apply()
    // sets it.
    d->dontClose = true;
}

bool PropSheet::validatePropPageChanges()
{
    d->pageEventsEnabled = false;
    // The guard turns page events back on at every return, early ones included.
    const auto enablePageEvents = qScopeGuard([this] { d->pageEventsEnabled = true; });
    const QPointer<PropItem> current = d->current;
    // The current page goes first, so its error is shown where the user already is; the first
    // failure ends the pass.
    if (current && d->wasShown(current->getCachedPropPage())
        && !validatePropItemPageChanges(current))
        return false;
    if (!d->processAllPages)
        return true;
    for (const QPointer<PropItem> &item : d->itemsInTreeOrder()) {
        // Only pages that were shown hold changes; the others were never built, or
        // never seen when they came ready-made.
        if (!item || item == current || !d->wasShown(item->getCachedPropPage()))
            continue;
        if (!validatePropItemPageChanges(item))
            return false;
    }
    return true;
}

bool PropSheet::validatePropItemPageChanges(PropItem *item)
{
    return !item || item->validatePropPageChanges();
}

void PropSheet::applyPropPageChanges()
{
    // Same order as validation, but every shown page is applied; nothing stops the pass early.
    const QPointer<PropItem> current = d->current;
    if (current && d->wasShown(current->getCachedPropPage()))
        applyPropItemPageChanges(current);
    if (!d->processAllPages)
        return;
    for (const QPointer<PropItem> &item : d->itemsInTreeOrder()) {
        if (item && item != current && d->wasShown(item->getCachedPropPage()))
            applyPropItemPageChanges(item);
    }
}

void PropSheet::applyPropItemPageChanges(PropItem *item)
{
    if (item)
        item->applyPropPageChanges();
}

void PropSheet::setCaption(const QString &caption)
{
    d->caption = caption;
    d->updateWindowTitle();
}

void PropSheet::apply()
{
    // A second OK or Apply started from inside a running pass is ignored.
    if (d->validatingOrApplying)
        return;
    d->validatingOrApplying = true;
    const QPointer<PropSheet> alive = this;
    d->wantsToClose = false;
    d->dontClose = true;
    const bool valid = validatePropPageChanges();
    if (valid)
        applyPropPageChanges();
    // Page code may have deleted the sheet; then no member may be touched, not even the flag.
    if (!alive)
        return;
    d->validatingOrApplying = false;
    // After a good apply there is nothing left to cancel.
    if (valid)
        changeCancelToClose();
}

void PropSheet::accept()
{
    if (d->validatingOrApplying)
        return;
    d->validatingOrApplying = true;
    const QPointer<PropSheet> alive = this;
    d->wantsToClose = true;
    d->dontClose = false;
    bool close = validatePropPageChanges();
    if (close)
        applyPropPageChanges();
    if (!alive)
        return;
    d->validatingOrApplying = false;
    d->wantsToClose = false;
    // The sheet stays open when validation failed or a page called dontClose().
    close = close && !d->dontClose;
    if (!close)
        return;
    // The tree and splitter state are stored only on an OK that closes the sheet.
    d->writeTreeState(getSettings());
    Dialog::accept();
}

void PropSheet::reject()
{
    // A Cancel or Escape that reaches the sheet during a pass is ignored, so the sheet cannot
    // close in the middle of it.
    if (d->validatingOrApplying)
        return;
    Dialog::reject();
}

void PropSheet::help()
{
    if (d->current)
        d->current->showPropPageHelp();
    else
        Dialog::help();
}

void PropSheet::itemSelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = d->tree->selectedItems();
    // One selected entry gives its own item, possibly none; no entry or several give the first
    // selected item, or else the first root's item.
    PropItem *item = selected.size() == 1 ? PropItemTreeWidgetItem::propItemOf(selected.first())
                                          : getPropItem(getSelectedItems());
    d->showPropItem(item);
}

void PropSheet::onItemNameChanged(PropItem *item)
{
    if (QTreeWidgetItem *entry = d->treeItems.value(item)) {
        entry->setText(0, item->getName());
        d->tree->fitColumnToEntries();
    }
}

void PropSheet::onItemTitleChanged(PropItem *item)
{
    // Title and subtitle changes matter only for the item on show.
    if (!item || item != d->current)
        return;
    d->titleLabel->setText(item->getTitle());
    d->title = item->getTitle();
    d->updateWindowTitle();
}

void PropSheet::onItemSubTitleChanged(PropItem *item)
{
    if (!item || item != d->current)
        return;
    d->subTitleLabel->setText(item->getSubTitle());
    d->subTitleLabel->setVisible(!item->getSubTitle().isEmpty());
}

void PropSheet::polish()
{
    // Runs once, at the first polish event.
    if (d->polished)
        return;
    d->polished = true;
    d->applyInitialStates();
    QList<QTreeWidgetItem *> pending = std::exchange(d->pendingSelection, {});
    // With nothing pending and nothing selected, the first root is selected, so a page shows from
    // the start.
    if (pending.isEmpty() && d->tree->selectedItems().isEmpty() && d->tree->topLevelItemCount() > 0)
        pending.append(d->tree->topLevelItem(0));
    // Only the first of several remembered entries can be kept in single selection.
    if (d->tree->selectionMode() == QAbstractItemView::SingleSelection && pending.size() > 1)
        pending.resize(1);
    // The first entry replaces any selection; the rest are added to it.
    for (qsizetype i = 0; i < pending.size(); ++i)
        d->selectEntry(pending.at(i), i == 0);
    d->tree->setFocus();
}

bool PropSheet::event(QEvent *event)
{
    // The base class handles the event first, so the widget is polished before the tree states are
    // applied.
    const bool handled = Dialog::event(event);
    if (event->type() == QEvent::Polish)
        polish();
    return handled;
}

QString PropSheet::getGeometryKey() const
{
    // Sheets with and without a tree keep separate geometry, since their sizes differ.
    return PropSheetSettingsKeys::placement(
        QString::fromLatin1(metaObject()->className()), d->left->isHidden());
}

} // namespace Tarn
} // namespace Gui
