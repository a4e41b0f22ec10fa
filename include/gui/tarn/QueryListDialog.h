#ifndef GUI_TARN_QUERYLISTDIALOG_H
#define GUI_TARN_QUERYLISTDIALOG_H

#include <gui/tarn/Dialog.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Gui {
namespace Tarn {

/**
 * A dialog that shows a list of entries, flat or as a tree, and returns the
 * ones the person selected together with the opaque data attached to each.
 *
 * @code
 * Gui::Tarn::QueryListDialog dialog(Gui::Tarn::QueryListDialog::ListWidget,
 * window); dialog.setTopLabelText(tr("Choose a document type:")); for
 * (DocumentKind *kind : kinds) dialog.addItem(kind->name(), kind); if
 * (Gui::Tarn::ModalDriver::exec(&dialog) == QDialog::Accepted)
 *     create(static_cast<DocumentKind
 * *>(dialog.getItemData(dialog.getSelectedIndex())));
 * @endcode
 *
 * The first entry added is selected at once. Derived dialogs change how entries
 * are made by overriding the create functions, or set a creator function
 * instead.
 */
class GUI_TARN_EXPORT QueryListDialog : public Dialog
{
    Q_OBJECT

public:
    enum ListType { ListWidget = 0, TreeWidget = 1 };
    Q_ENUM(ListType)

    /** MultiSelection lets the person extend the selection with Ctrl and Shift.
     */
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    /** Makes the list entry for @p text after @p after; the entry goes into @p
     * list. */
    using ListWidgetItemCreator = QListWidgetItem *(*)(const QString &text, void *data,
        QListWidget *list, QListWidgetItem *after);
    /** Makes the top-level tree entry for @p text after @p after; it goes into @p
     * tree. */
    using TreeWidgetItemCreator = QTreeWidgetItem *(*)(const QString &text, void *data,
        QTreeWidget *tree, QTreeWidgetItem *after);

    explicit QueryListDialog(ListType type = ListWidget, QWidget *parent = nullptr,
        Settings *settings = nullptr, const char *name = nullptr, bool modal = false,
        Qt::WindowFlags flags = {});
    ~QueryListDialog() override;

    void setListType(ListType type);
    ListType getListType() const;
    void setSelectionMode(SelectionMode mode);
    SelectionMode getSelectionMode() const;

    QLabel *getTopLabel() const;
    void setTopLabelText(const QString &text);
    QString getTopLabelText() const;
    void setTopLabelVisibility(bool visible);
    bool isTopLabelVisible() const;

    QListWidget *getListWidget() const;
    QTreeWidget *getTreeWidget() const;
    /** The column of buttons at the right; derived dialogs add their own buttons
     * to it. */
    QVBoxLayout *getButtonLayout() const;
    QWidget *getImpWidget() const;

    void setListWidgetItemCreator(ListWidgetItemCreator creator);
    ListWidgetItemCreator getListWidgetItemCreator() const;
    void setTreeWidgetItemCreator(TreeWidgetItemCreator creator);
    TreeWidgetItemCreator getTreeWidgetItemCreator() const;

    /** Empties both views. */
    void clearList();
    /**
     * Adds an entry with @p data attached. @p flag is for derived dialogs (the
     * save-modified-files dialog starts such an entry unchecked); the base
     * ignores it.
     */
    virtual void addItem(const QString &text, bool flag, void *data);
    virtual void addItem(const QString &text, void *data = nullptr);
    void addItems(const QStringList &texts);

    // Entries are counted in the visible view: rows of the list, or top-level
    // tree items.
    int getItemCount() const;
    QString getItemText(int index) const;
    void *getItemData(int index) const;
    QListWidgetItem *getListWidgetItem(int index) const;
    QTreeWidgetItem *getTreeWidgetItem(int index) const;

    void clearSelection();
    /** Selects or deselects entry @p index, makes it current and scrolls it into
     * view. */
    void setSelected(int index, bool selected);
    bool isSelected(int index) const;
    /** The lowest selected index, or -1. */
    int getSelectedIndex() const;
    /** All selected indices in ascending order. */
    QList<int> getSelectedIndices() const;
    /** The text of getSelectedIndex(), empty when nothing is selected. */
    QString getSelectedText() const;
    /** Tree: in row order. List: in the order the person selected them. */
    QStringList getSelectedTexts() const;

protected:
    virtual void *getItemData(QTreeWidgetItem *item) const;
    virtual void *getItemData(QListWidgetItem *item) const;
    virtual QListWidgetItem *createListWidgetItem(
        const QString &text, void *data, bool flag, QListWidget *list, QListWidgetItem *after);
    virtual QListWidgetItem *createListWidgetItem(
        const QString &text, void *data, QListWidget *list, QListWidgetItem *after);
    virtual QTreeWidgetItem *createTreeWidgetItem(
        const QString &text, void *data, QTreeWidget *tree, QTreeWidgetItem *after);

private:
    std::unique_ptr<class QueryListDialogImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
