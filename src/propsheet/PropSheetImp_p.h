#ifndef GUI_TARN_PROPSHEETIMP_P_H
#define GUI_TARN_PROPSHEETIMP_P_H

#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidgetItem;

namespace Gui {
namespace Tarn {

class PropItem;
class PropSheetLabel;
class PropSheetSplitter;
class PropSheetTreeWidget;

/** The private state of a PropSheet. */
class PropSheetImp
{
public:
    PropSheetImp(PropSheet *sheet, bool processAllPages)
        : q(sheet)
        , processAllPages(processAllPages)
    {
    }

    void buildWidgets(bool multiSelect);
    void readTreeState(Settings *settings);
    void writeTreeState(Settings *settings) const;

    void showPropItem(PropItem *item);
    void putPageAfterTree(QWidget *page);
    void updateWindowTitle();
    void updateTreeVisibility();
    bool wasShown(const QWidget *page) const;
    void selectEntry(QTreeWidgetItem *entry, bool clearOthers);
    void applyInitialStates();
    void applyInitialState(QTreeWidgetItem *entry, PropSheet::ItemState state);
    /** Every item of the tree, depth first in tree order. */
    QList<QPointer<PropItem>> itemsInTreeOrder() const;
    /** The item's name, then "-" and the name of each ancestor, nearest first. */
    static QString pathOf(const PropItem *item);

    /** Takes a dying item and the entries below its own out of the sheet. */
    void forgetItem(PropItem *item);
    /** Lets go of every item before the sheet's own parts go. */
    void detachAllItems();

    PropSheet *const q;

    PropSheetSplitter *splitter = nullptr;
    QWidget *left = nullptr;
    QLabel *topLabel = nullptr;
    PropSheetTreeWidget *tree = nullptr;
    QWidget *right = nullptr;
    PropSheetLabel *titleLabel = nullptr;
    PropSheetLabel *subTitleLabel = nullptr;
    QStackedWidget *pages = nullptr;
    QWidget *blankWidget = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *applyButton = nullptr;
    QPushButton *helpButton = nullptr;

    QPointer<PropItem> current;
    QList<QPointer<QWidget>> shownPages;
    QList<QTreeWidgetItem *> pendingSelection;
    QHash<QTreeWidgetItem *, PropSheet::ItemState> itemStates;
    QHash<PropItem *, QTreeWidgetItem *> treeItems;
    QString caption;
    QString title;
    QSet<QString> restoredExpanded;
    QSet<QString> restoredCollapsed;
    QSet<QString> restoredSelected;
    QString stateKey;
    QString validationError;
    bool pageEventsEnabled = true;
    const bool processAllPages;
    bool wantsToClose = false;
    bool dontClose = false;
    bool polished = false;
    // Set while OK or Apply validates and applies: a click that arrives through a
    // nested event loop (a page's own dialog, the error box) must not start a
    // second pass inside the first.
    bool validatingOrApplying = false;
};

} // namespace Tarn
} // namespace Gui

#endif
