/*
 * Exercises a query-list dialog and two dialogs with the same accessors (a save-modified-files
 * chooser and a new-file chooser) through Qt Test slots. Most slots build a dialog on the stack,
 * fill it with addItem or addItems, then compare the dialog's getters with what its views, label
 * and buttons report. Data-driven slots pair with a _data function; several use addListTypes, so
 * each check runs once with the list view and once with the tree view. Slots that need the modal
 * loop install a scripted answer on ScriptedModalDriver before calling ModalDriver::exec, so no
 * user input is needed. Mouse-driven slots show the dialog and wait until it is exposed, so item
 * rectangles hold real coordinates.
 */
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/NewDialog.h>
#include <gui/tarn/QueryListDialog.h>
#include <gui/tarn/SaveModifiedFilesDialog.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

// Registers the enum with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// as a data column.
Q_DECLARE_METATYPE(QueryListDialog::ListType)

namespace {

// Item creator that prefixes each text with an asterisk and ignores the data pointer, so entries
// made through it carry no data.
QListWidgetItem *makeBoldListItem(
    const QString &text, void *data, QListWidget *list, QListWidgetItem *after)
{
    Q_UNUSED(data)
    auto *item = new QListWidgetItem(QStringLiteral("*") + text);
    // Inserts directly after the given item, or at the top when it is null. For example, after the
    // entry at row 0 the new entry goes to row 1, so successive calls keep the order in which they
    // were added.
    list->insertItem(after ? list->row(after) + 1 : 0, item);
    return item;
}

// Item creator for the tree view: it appends an exclamation mark to the text and stores the
// pointer under Qt::UserRole in column 0. getItemData reads the pointer back from there.
QTreeWidgetItem *makeTwoColumnTreeItem(
    const QString &text, void *data, QTreeWidget *tree, QTreeWidgetItem *after)
{
    // Passing after makes the new item a top-level sibling placed after it, which keeps the order
    // of addition.
    auto *item = new QTreeWidgetItem(tree, after);
    item->setText(0, text + QStringLiteral("!"));
    item->setData(0, Qt::UserRole, QVariant::fromValue(data));
    return item;
}

/** Clicks on the entry @p index of the visible view of @p dialog, with @p
 * modifiers. */
void clickEntry(QueryListDialog &dialog, int index, Qt::KeyboardModifiers modifiers = {})
{
    // Clicks only in the view that matches the current list type, since the other view is hidden.
    // The dialog must already be shown and laid out, or the rectangle is empty.
    QAbstractItemView *view = dialog.getListType() == QueryListDialog::TreeWidget
        ? static_cast<QAbstractItemView *>(dialog.getTreeWidget())
        : dialog.getListWidget();
    // visualRect is in viewport coordinates, which is why the click below targets the viewport and
    // not the view.
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

// Shared data function: adds a "type" column with one row for the list view and one for the tree
// view.
void addListTypes()
{
    QTest::addColumn<QueryListDialog::ListType>("type");
    QTest::newRow("list") << QueryListDialog::ListWidget;
    QTest::newRow("tree") << QueryListDialog::TreeWidget;
}

} // namespace

class TestQueryListDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the defaults of a freshly built dialog: names, title, form size, list type, single
    // selection, and a horizontal layout whose only child is the form.
    void theFormHasItsNamesAndSizes()
    {
        QueryListDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("QueryListDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Query List"));
        QVERIFY(!dialog.saveAndRestoreGeometry());
        QCOMPARE(dialog.getListType(), QueryListDialog::ListWidget);
        QCOMPARE(dialog.getSelectionMode(), QueryListDialog::SingleSelection);

        QWidget *form = dialog.getImpWidget();
        QCOMPARE(form->objectName(), QStringLiteral("QueryListDialogUi"));
        QCOMPARE(form->size(), QSize(364, 164));
        QCOMPARE(dialog.layout()->metaObject()->className(), "QHBoxLayout");
        QCOMPARE(dialog.layout()->count(), 1);
        QCOMPARE(dialog.layout()->itemAt(0)->widget(), form);

        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("topTextLabel")), dialog.getTopLabel());
        QCOMPARE(
            form->findChild<QListWidget *>(QStringLiteral("listWidget")), dialog.getListWidget());
        QCOMPARE(
            form->findChild<QTreeWidget *>(QStringLiteral("treeWidget")), dialog.getTreeWidget());
        QCOMPARE(dialog.getTopLabelText(), QStringLiteral("Top Text Label"));
        // The OK, Cancel and Help buttons must appear at indices 0, 1 and 2 of the button layout,
        // in that order.
        const QStringList buttons = { QStringLiteral("okButton"), QStringLiteral("cancelButton"),
            QStringLiteral("helpButton") };
        const QStringList texts = { QStringLiteral("OK"), QStringLiteral("Cancel"),
            QStringLiteral("Help") };
        for (int i = 0; i < buttons.size(); ++i) {
            auto *button = form->findChild<QPushButton *>(buttons.at(i));
            QVERIFY2(button, qPrintable(buttons.at(i)));
            QCOMPARE(button->text(), texts.at(i));
            QCOMPARE(dialog.getButtonLayout()->indexOf(button), i);
        }
        QCOMPARE(dialog.getOkButton(), form->findChild<QPushButton *>(QStringLiteral("okButton")));
        QCOMPARE(dialog.getHelpButton()->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(dialog.getTreeWidget()->header()->isHidden());

        // The fourth constructor argument becomes the object name, replacing the default one.
        QueryListDialog named(QueryListDialog::ListWidget, nullptr, nullptr, "Chooser");
        QCOMPARE(named.objectName(), QStringLiteral("Chooser"));
    }

    // Switching the list type shows one view, hides the other, and moves the top label's buddy to
    // the view that is visible.
    void theListTypeChoosesTheVisibleView()
    {
        QueryListDialog dialog(QueryListDialog::TreeWidget);
        QVERIFY(dialog.getTreeWidget()->isVisibleTo(&dialog));
        QVERIFY(!dialog.getListWidget()->isVisibleTo(&dialog));
        QCOMPARE(dialog.getTopLabel()->buddy(), dialog.getTreeWidget());
        dialog.setListType(QueryListDialog::ListWidget);
        QVERIFY(!dialog.getTreeWidget()->isVisibleTo(&dialog));
        QVERIFY(dialog.getListWidget()->isVisibleTo(&dialog));
        QCOMPARE(dialog.getTopLabel()->buddy(), dialog.getListWidget());
    }

    void topLabel()
    {
        QueryListDialog dialog;
        dialog.setTopLabelText(QStringLiteral("Pick one:"));
        QCOMPARE(dialog.getTopLabelText(), QStringLiteral("Pick one:"));
        QVERIFY(dialog.isTopLabelVisible());
        dialog.setTopLabelVisibility(false);
        QVERIFY(!dialog.isTopLabelVisible());
    }

    // Maps each dialog selection mode, given as an int, to the Qt mode both views must get. The
    // row named "multi" expects ExtendedSelection.
    void selectionModesReachBothViews_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("viewMode");
        QTest::newRow("none") << 0 << int(QAbstractItemView::NoSelection);
        QTest::newRow("single") << 1 << int(QAbstractItemView::SingleSelection);
        QTest::newRow("multi") << 2 << int(QAbstractItemView::ExtendedSelection);
    }

    void selectionModesReachBothViews()
    {
        QFETCH(int, mode);
        QFETCH(int, viewMode);
        QueryListDialog dialog;
        // Both views are checked, not just the visible one, so a later change of list type keeps
        // the selection mode.
        dialog.setSelectionMode(QueryListDialog::SelectionMode(mode));
        QCOMPARE(int(dialog.getSelectionMode()), mode);
        QCOMPARE(int(dialog.getListWidget()->selectionMode()), viewMode);
        QCOMPARE(int(dialog.getTreeWidget()->selectionMode()), viewMode);
    }

    void theFirstEntryIsSelectedAtOnce_data() { addListTypes(); }

    // An empty dialog reports no selection (index -1 and empty text). Adding the first entry
    // selects it automatically, and later additions leave the selection on row 0.
    void theFirstEntryIsSelectedAtOnce()
    {
        QFETCH(QueryListDialog::ListType, type);
        QueryListDialog dialog(type);
        QCOMPARE(dialog.getSelectedIndex(), -1);
        QCOMPARE(dialog.getSelectedText(), QString());
        QVERIFY(dialog.getSelectedIndices().isEmpty());
        QVERIFY(dialog.getSelectedTexts().isEmpty());

        dialog.addItem(QStringLiteral("first"));
        QCOMPARE(dialog.getSelectedIndex(), 0);
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("first"));
        dialog.addItems({ QStringLiteral("second"), QStringLiteral("third") });
        QCOMPARE(dialog.getItemCount(), 3);
        QCOMPARE(dialog.getSelectedIndices(), QList<int>({ 0 }));
        QCOMPARE(dialog.getItemText(2), QStringLiteral("third"));
    }

    void entriesCarryTheirData_data() { addListTypes(); }

    // Covers both addItem overloads (text with a data pointer, and text with a flag and a data
    // pointer) and the plain text form. Indices past the end or below zero return null data.
    void entriesCarryTheirData()
    {
        QFETCH(QueryListDialog::ListType, type);
        int first = 1;
        double second = 2;
        QueryListDialog dialog(type);
        dialog.addItem(QStringLiteral("a"), &first);
        dialog.addItem(QStringLiteral("b"), true, &second);
        dialog.addItem(QStringLiteral("c"));
        QCOMPARE(dialog.getItemData(0), static_cast<void *>(&first));
        QCOMPARE(dialog.getItemData(1), static_cast<void *>(&second));
        QCOMPARE(dialog.getItemData(2), nullptr);
        QCOMPARE(dialog.getItemData(3), nullptr);
        QCOMPARE(dialog.getItemData(-1), nullptr);

        // Entries are in the order added, in the visible view.
        QCOMPARE(dialog.getItemText(1), QStringLiteral("b"));
        // Entries go only into the view that is visible; the hidden view stays empty.
        if (type == QueryListDialog::TreeWidget) {
            QCOMPARE(dialog.getTreeWidget()->topLevelItemCount(), 3);
            QCOMPARE(dialog.getListWidget()->count(), 0);
            QVERIFY(dialog.getTreeWidgetItem(1));
            QVERIFY(!dialog.getListWidgetItem(1));
        } else {
            QCOMPARE(dialog.getListWidget()->count(), 3);
            QVERIFY(dialog.getListWidgetItem(1));
        }
    }

    // A Qt::UserRole value that is not a pointer, here a string, reads as null rather than as some
    // converted value.
    void dataOfAnotherTypeReadsAsNull()
    {
        QueryListDialog dialog;
        dialog.addItem(QStringLiteral("a"));
        dialog.getListWidgetItem(0)->setData(Qt::UserRole, QStringLiteral("text"));
        QCOMPARE(dialog.getItemData(0), nullptr);
    }

    void indicesWithoutAnEntry_data() { addListTypes(); }

    // The indices -1, 2 and 100 have no entry: their text is empty, their data is null, they are
    // not selected, and setSelected on them is ignored. The automatic selection of row 0 therefore
    // stays the only one.
    void indicesWithoutAnEntry()
    {
        QFETCH(QueryListDialog::ListType, type);
        QueryListDialog dialog(type);
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        for (int index : { -1, 2, 100 }) {
            QCOMPARE(dialog.getItemText(index), QString());
            QCOMPARE(dialog.getItemData(index), nullptr);
            QVERIFY(!dialog.isSelected(index));
            dialog.setSelected(index, true);
            QCOMPARE(dialog.getSelectedIndices(), QList<int>({ 0 }));
        }
    }

    void selectingMakesTheEntryCurrent_data() { addListTypes(); }

    // In multi-selection mode, setSelected adds to the selection without clearing the automatic
    // pick of row 0. It also makes the entry current, and the viewport check below asserts that
    // the view scrolled it into sight among the 40 entries.
    void selectingMakesTheEntryCurrent()
    {
        QFETCH(QueryListDialog::ListType, type);
        QueryListDialog dialog(type);
        dialog.setSelectionMode(QueryListDialog::MultiSelection);
        for (int i = 0; i < 40; ++i)
            dialog.addItem(QStringLiteral("entry %1").arg(i));
        dialog.show();
        dialog.setSelected(35, true);
        QVERIFY(dialog.isSelected(0));
        QVERIFY(dialog.isSelected(35));
        QCOMPARE(dialog.getSelectedIndices(), QList<int>({ 0, 35 }));
        QAbstractItemView *view = type == QueryListDialog::TreeWidget
            ? static_cast<QAbstractItemView *>(dialog.getTreeWidget())
            : dialog.getListWidget();
        QCOMPARE(view->currentIndex().row(), 35);
        QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));

        // Once row 0 is deselected, getSelectedIndex reports the remaining row 35. After
        // clearSelection it reports -1.
        dialog.setSelected(0, false);
        QCOMPARE(dialog.getSelectedIndex(), 35);
        dialog.clearSelection();
        QCOMPARE(dialog.getSelectedIndex(), -1);
    }

    void selectedTextsFollowTheView_data() { addListTypes(); }

    // Clicks row 2, then Ctrl-clicks row 0, so both rows end up selected. getSelectedIndex and
    // getSelectedText then report the lowest selected row.
    void selectedTextsFollowTheView()
    {
        QFETCH(QueryListDialog::ListType, type);
        QueryListDialog dialog(type);
        dialog.setSelectionMode(QueryListDialog::MultiSelection);
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        dialog.show();
        // Waiting for exposure ensures the views have real geometry before clickEntry computes
        // where to click.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickEntry(dialog, 2);
        clickEntry(dialog, 0, Qt::ControlModifier);
        QCOMPARE(dialog.getSelectedIndices(), QList<int>({ 0, 2 }));
        QCOMPARE(dialog.getSelectedIndex(), 0);
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("a"));
        // A list answers in the order of the clicks, a tree in row order.
        const QStringList expected = type == QueryListDialog::TreeWidget
            ? QStringList({ QStringLiteral("a"), QStringLiteral("c") })
            : QStringList({ QStringLiteral("c"), QStringLiteral("a") });
        QCOMPARE(dialog.getSelectedTexts(), expected);
    }

    // A child of a top-level tree item is not an entry, so selecting it leaves the selected
    // indices, the selected texts and the item count unchanged.
    void treeChildrenAreNotEntries()
    {
        QueryListDialog dialog(QueryListDialog::TreeWidget);
        dialog.setSelectionMode(QueryListDialog::MultiSelection);
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        auto *child = new QTreeWidgetItem(dialog.getTreeWidgetItem(1), { QStringLiteral("child") });
        child->setSelected(true);
        QCOMPARE(dialog.getSelectedIndices(), QList<int>({ 0 }));
        QCOMPARE(dialog.getSelectedTexts(), QStringList({ QStringLiteral("a") }));
        QCOMPARE(dialog.getItemCount(), 2);
    }

    // Creators are null by default. Once set, they make every entry added through addItem or
    // addItems, and the first entry is still selected automatically.
    void creatorFunctionsMakeTheEntries()
    {
        int value = 5;
        QueryListDialog list;
        QVERIFY(!list.getListWidgetItemCreator());
        list.setListWidgetItemCreator(&makeBoldListItem);
        QVERIFY(list.getListWidgetItemCreator() == &makeBoldListItem);
        list.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        QCOMPARE(list.getItemText(0), QStringLiteral("*a"));
        QCOMPARE(list.getItemText(1), QStringLiteral("*b"));
        QCOMPARE(list.getSelectedIndex(), 0);

        QueryListDialog tree(QueryListDialog::TreeWidget);
        tree.setTreeWidgetItemCreator(&makeTwoColumnTreeItem);
        QVERIFY(tree.getTreeWidgetItemCreator() == &makeTwoColumnTreeItem);
        // The data pointer reaches the tree creator, which stores it where getItemData finds it.
        tree.addItem(QStringLiteral("x"), &value);
        tree.addItem(QStringLiteral("y"));
        QCOMPARE(tree.getItemText(0), QStringLiteral("x!"));
        QCOMPARE(tree.getItemText(1), QStringLiteral("y!"));
        QCOMPARE(tree.getItemData(0), static_cast<void *>(&value));
    }

    // If the client deletes the last entry, the next one still lands at the end. With a and b
    // added and b deleted, c becomes index 1, both in the tree view and through a list creator.
    void newEntriesGoLastAfterTheClientRemovedSome()
    {
        QueryListDialog dialog(QueryListDialog::TreeWidget);
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        delete dialog.getTreeWidgetItem(1);
        dialog.addItem(QStringLiteral("c"));
        QCOMPARE(dialog.getItemText(1), QStringLiteral("c"));

        QueryListDialog list;
        list.setListWidgetItemCreator(&makeBoldListItem);
        list.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        delete list.getListWidgetItem(1);
        list.addItem(QStringLiteral("c"));
        QCOMPARE(list.getItemText(1), QStringLiteral("*c"));
    }

    // clearList empties the list view as well, even though it is hidden after the switch to the
    // tree view. It also resets the automatic selection, so the next addItem selects row 0 again.
    void clearListEmptiesBothViews()
    {
        QueryListDialog dialog;
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        dialog.setListType(QueryListDialog::TreeWidget);
        dialog.addItem(QStringLiteral("t"));
        dialog.clearList();
        QCOMPARE(dialog.getTreeWidget()->topLevelItemCount(), 0);
        QCOMPARE(dialog.getListWidget()->count(), 0);
        dialog.addItem(QStringLiteral("again"));
        QCOMPARE(dialog.getSelectedIndex(), 0);
    }

    // The scripted answer moves the selection from row 0 to row 1 and clicks OK. Its return value,
    // the dialog result, becomes what ModalDriver::exec returns. The driver also records the fully
    // qualified class name of the dialog it answered.
    void answersThroughTheModalDriver()
    {
        ScriptedModalDriver modal;
        modal.answerNextDialog([](QDialog *dialog) {
            // The cast holds because this dialog is the only one run while the script is
            // installed.
            auto *list = static_cast<QueryListDialog *>(dialog);
            list->setSelected(0, false);
            list->setSelected(1, true);
            list->getOkButton()->click();
            return list->result();
        });
        QueryListDialog dialog;
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        QCOMPARE(ModalDriver::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("b"));
        QCOMPARE(
            modal.interactions().first().className, QStringLiteral("Gui::Tarn::QueryListDialog"));
    }

    // Save modified files

    void saveModifiedFilesDialogLooksAsItShould()
    {
        // Checks the save-modified-files defaults: no selection in the dialog or its list widget,
        // the list view, a wrapping rich-text top label, and Check All and Uncheck All buttons
        // placed after Help.
        SaveModifiedFilesDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("SaveModifiedFilesDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Modified Files"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("save-modified-files-dialog"));
        QCOMPARE(dialog.getSelectionMode(), QueryListDialog::NoSelection);
        QCOMPARE(dialog.getListWidget()->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(dialog.getListType(), QueryListDialog::ListWidget);
        QLabel *label = dialog.getTopLabel();
        QCOMPARE(label->textFormat(), Qt::RichText);
        QVERIFY(label->wordWrap());
        QVERIFY(label->text().startsWith(
            QLatin1String("The following files have been modified.  To save all "
                          "modified files, press OK.")));
        QVERIFY(label->text().endsWith(
            QLatin1String("Or click the Cancel button to cancel this operation.")));

        auto *checkAll = dialog.findChild<QPushButton *>(QStringLiteral("checkAllButton"));
        auto *uncheckAll = dialog.findChild<QPushButton *>(QStringLiteral("uncheckAllButton"));
        QVERIFY(checkAll && uncheckAll);
        QCOMPARE(checkAll->text(), QStringLiteral("&Check All"));
        QCOMPARE(uncheckAll->text(), QStringLiteral("&Uncheck All"));
        QVERIFY(dialog.getButtonLayout()->indexOf(checkAll)
            > dialog.getButtonLayout()->indexOf(dialog.getHelpButton()));
    }

    // QTRY_VERIFY polls until layout has given the label a width. Only then do the height and
    // width checks mean anything.
    void saveModifiedFilesDialogShowsItsWholeText()
    {
        SaveModifiedFilesDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel *label = dialog.getTopLabel();
        QTRY_VERIFY(label->width() > 0);
        // The wrapped text needs this much height at the width the label got.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("the label is %1 px high, its text needs %2 at %3 px wide")
                           .arg(label->height())
                           .arg(label->heightForWidth(label->width()))
                           .arg(label->width())));
        // And it reads as a paragraph, not a column of a few words a line.
        QVERIFY(label->width() > label->fontMetrics().averageCharWidth() * 40);
    }

    // Every entry is user-checkable and enabled but not selectable, so getSelectedIndex stays -1
    // even after the automatic selection that plain query lists apply.
    void everyFileStartsTicked()
    {
        int data = 0;
        SaveModifiedFilesDialog dialog;
        dialog.addItem(QStringLiteral("/work/a.txt"));
        dialog.addItem(QStringLiteral("/work/b.txt"), &data);
        dialog.addItem(QStringLiteral("/work/c.txt"), true, nullptr);
        dialog.addItem(QStringLiteral("/work/d.txt"), false, nullptr);
        QCOMPARE(dialog.getItemCount(), 4);
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(dialog.getListWidgetItem(row)->flags(),
                Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        }
        QVERIFY(dialog.isChecked(0));
        QVERIFY(dialog.isChecked(1));
        QVERIFY2(!dialog.isChecked(2), "the flag of addItem starts an entry unticked");
        QVERIFY(dialog.isChecked(3));
        QCOMPARE(dialog.getItemData(1), static_cast<void *>(&data));
        // getCheckedTexts lists the ticked entries in row order and skips the unticked one at row
        // 2.
        QCOMPARE(dialog.getCheckedTexts(),
            QStringList({ QStringLiteral("/work/a.txt"), QStringLiteral("/work/b.txt"),
                QStringLiteral("/work/d.txt") }));
        QCOMPARE(dialog.getSelectedIndex(), -1);
    }

    // A partially checked entry counts as checked. Indices without an entry, such as 1 and -1
    // here, read as unchecked.
    void isCheckedOfEachState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("checked");
        QTest::newRow("unchecked") << int(Qt::Unchecked) << false;
        QTest::newRow("partly checked") << int(Qt::PartiallyChecked) << true;
        QTest::newRow("checked") << int(Qt::Checked) << true;
    }

    void isCheckedOfEachState()
    {
        QFETCH(int, state);
        QFETCH(bool, checked);
        SaveModifiedFilesDialog dialog;
        dialog.addItem(QStringLiteral("a"));
        dialog.getListWidgetItem(0)->setCheckState(Qt::CheckState(state));
        QCOMPARE(dialog.isChecked(0), checked);
        QVERIFY(!dialog.isChecked(1));
        QVERIFY(!dialog.isChecked(-1));
    }

    // Clicking Uncheck All and then OK still accepts the dialog, with no file ticked. Check All
    // keeps working after the dialog has closed and ticks all three again.
    void uncheckAllThenOkSavesNothing()
    {
        ScriptedModalDriver modal;
        modal.answerNextDialog([](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("uncheckAllButton"))->click();
            // getOkButton is reached through Dialog, because the answer receives a plain QDialog
            // pointer.
            static_cast<Dialog *>(dialog)->getOkButton()->click();
            return dialog->result();
        });
        SaveModifiedFilesDialog dialog;
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        QCOMPARE(ModalDriver::exec(&dialog), int(QDialog::Accepted));
        for (int row = 0; row < 3; ++row)
            QVERIFY(!dialog.isChecked(row));
        QVERIFY(dialog.getCheckedTexts().isEmpty());

        dialog.findChild<QPushButton *>(QStringLiteral("checkAllButton"))->click();
        QCOMPARE(dialog.getCheckedTexts().size(), 3);
    }

    // Clicks the second entry's check box in the real view and expects only that entry to toggle.
    void theUserTicksOneFileOff()
    {
        SaveModifiedFilesDialog dialog;
        dialog.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = dialog.getListWidget();
        // The check box sits at the left of the entry.
        const QRect rect = list->visualItemRect(list->item(1));
        // The indicator rectangle comes from the view's own style for an item option that has a
        // check indicator. The click therefore lands on the box and not on the entry text.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = rect;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QVERIFY(dialog.isChecked(0));
        QVERIFY(!dialog.isChecked(1));
    }

    // New

    void newDialogLooksAsItShould()
    {
        // Checks the new-file dialog defaults: its names, help topic, and a hidden top label.
        NewDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("NewDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New"));
        QCOMPARE(dialog.getHelpTopic(), QStringLiteral("file-new-dialog"));
        QVERIFY(!dialog.isTopLabelVisible());
    }

    // Clicking OK with nothing selected neither emits accepted nor closes the dialog. Once row 1
    // is selected, OK accepts the dialog, hides it, and the choice is still readable afterwards.
    void newDialogNeedsASelection()
    {
        NewDialog dialog;
        dialog.addItems({ QStringLiteral("Text"), QStringLiteral("Drawing") });
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        dialog.clearSelection();
        dialog.getOkButton()->click();
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());

        dialog.setSelected(1, true);
        dialog.getOkButton()->click();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("Drawing"));
    }

    // A single click selects row 1, and a double-click at the same point accepts the dialog once
    // with that entry chosen.
    void aDoubleClickChoosesTheEntry()
    {
        NewDialog dialog;
        dialog.addItems({ QStringLiteral("Text"), QStringLiteral("Drawing") });
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = dialog.getListWidget();
        const QPoint where = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getSelectedText(), QStringLiteral("Drawing"));
    }
};

TARN_TEST_MAIN(TestQueryListDialog)

#include "test_query_list_dialog.moc"
