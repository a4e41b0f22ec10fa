#ifndef GUI_TARN_PROPSHEETWIDGETS_P_H
#define GUI_TARN_PROPSHEETWIDGETS_P_H

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>

namespace Gui {
namespace Tarn {

class PropItem;

/**
 * The category tree of a property sheet: one column, no header, and as wide as
 * its widest entry, so that the splitter starts where the names end.
 */
class PropSheetTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PropSheetTreeWidget(QWidget *parent);

    /** Width: the widest entry plus 70; height 100. */
    QSize sizeHint() const override;
    /** Sizes the column to the widest entry; call after entries change. */
    void fitColumnToEntries();

private:
    int widestEntry() const;
};

/** A heading over the page, with a little air around its text. */
class PropSheetLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PropSheetLabel(QWidget *parent);

    QSize sizeHint() const override;
};

/** The splitter between the tree and the pages; neither side collapses to nothing. */
class PropSheetSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit PropSheetSplitter(QWidget *parent);

    /**
     * Restores @p state when it is a state this splitter wrote; anything else
     * (another orientation, other widgets, damaged or hostile data) is refused
     * before it reaches the toolkit and the splitter keeps its sizes.
     */
    bool restoreCheckedState(const QByteArray &state);
    /** Whether @p state is a horizontal splitter state for @p widgetCount widgets. */
    static bool isAcceptableState(const QByteArray &state, int widgetCount);
};

/** A tree entry of a property sheet; it knows its item while that lives. */
class PropItemTreeWidgetItem : public QTreeWidgetItem
{
public:
    static constexpr int Type = QTreeWidgetItem::UserType + 61;

    explicit PropItemTreeWidgetItem(PropItem *item);

    PropItem *propItem() const { return m_item; }

    /** The item of @p treeItem, or null for any other entry. */
    static PropItem *propItemOf(const QTreeWidgetItem *treeItem);

private:
    QPointer<PropItem> m_item;
};

} // namespace Tarn
} // namespace Gui

#endif
