#ifndef GUI_TARN_PROPSHEET_H
#define GUI_TARN_PROPSHEET_H

#include <gui/tarn/Dialog.h>

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class QPushButton;
class QTreeWidget;

namespace Gui {
namespace Tarn {

class PropItem;
class PropSheetImp;
class Settings;

/**
 * A dialog of pages in a tree, as used for Preferences and object properties: a
 * category tree on the left, one page at a time on the right, and OK, Cancel,
 * Apply and Help below.
 *
 * The sheet holds no pages of its own. Hosts add PropItem entries; each builds its
 * page when it is first shown. The sheet drives the pages with PropSheetEvent
 * events: a page is activated when first shown, reactivated when shown again and
 * deactivated when another item is about to be shown. OK and Apply first validate
 * every page that has been shown and stop at the first page that reports an
 * error: that page is selected, its error is shown, and nothing is applied. Only
 * then do the shown pages receive Apply. Pages that were never shown receive
 * nothing.
 *
 * @code
 * Gui::Tarn::PropSheet sheet(Gui::Tarn::PropSheet::getStandardPropertiesText(), window);
 * auto *general = new Gui::Tarn::PropItem(tr("General"), tr("General"), QString(), this,
 *     SLOT(createPage(QWidget*,Gui::Tarn::PropItem*)));
 * sheet.addItem(general, true, Gui::Tarn::PropSheet::Expanded);
 * Gui::Tarn::ModalDriver::exec(&sheet);
 * @endcode
 *
 * With a settings store, the sheet remembers per object name which top-level
 * entries were expanded, which were selected and where the splitter stood, and
 * restores them at the next open. It adopts parentless items (see PropItem).
 */
class GUI_TARN_EXPORT PropSheet : public Dialog
{
    Q_OBJECT

public:
    /** How a tree entry starts. */
    enum ItemState {
        Collapsed = 0,
        Expanded = 1,
        /** Expanded, with every entry below it collapsed. */
        ExpandedChildrenCollapsed = 2,
    };
    Q_ENUM(ItemState)

    /**
     * A sheet titled @p caption. @p multiSelect lets the tree select several
     * entries; with @p processAllPages, OK and Apply validate and apply every
     * shown page, not only the current one. The tree state is kept under the
     * object name @p name ("Gui::Tarn::PropSheet" when null) in @p settings, or in
     * the application's store.
     */
    explicit PropSheet(const QString &caption, QWidget *parent = nullptr, bool multiSelect = false,
        bool processAllPages = true, Settings *settings = nullptr, const char *name = nullptr,
        bool modal = true, Qt::WindowFlags flags = {});
    /** A sheet titled "Preferences". */
    explicit PropSheet(QWidget *parent = nullptr, bool multiSelect = false,
        bool processAllPages = true, Settings *settings = nullptr, const char *name = nullptr,
        bool modal = true, Qt::WindowFlags flags = {});
    ~PropSheet() override;

    /** "Preferences". */
    static QString getStandardPreferencesText();
    /** "Properties". */
    static QString getStandardPropertiesText();
    /** "Object Properties". */
    static QString getStandardObjectPropertiesText();
    /** "Error", the title of the validation error box. */
    static QString getStandardErrorText();

    /**
     * Adds @p item below @p parent (an item of this sheet), or at the top level
     * when @p parent is null. @p select and @p state say how the entry starts
     * unless the state remembered in the settings says otherwise. A null item, an
     * item already in a sheet and a parent from elsewhere are refused: false and
     * a trace.
     */
    bool addItem(
        PropItem *parent, PropItem *item, bool select = false, ItemState state = Collapsed);
    /** Adds @p item at the top level. */
    bool addItem(PropItem *item, bool select = false, ItemState state = Collapsed);

    int getRootItemCount() const;
    QList<PropItem *> getRootItems() const;
    QList<PropItem *> getSelectedItems() const;
    /** The item with the path @p path: its name, then "-" and each ancestor's name. */
    PropItem *getPropItem(const QString &path) const;
    /** Selects @p item's entry (and so shows its page); @p clearOthers unselects the rest. */
    void selectPropItem(PropItem *item, bool clearOthers = true);
    QTreeWidget *getTreeWidget() const;
    QPushButton *getApplyButton() const;
    /** The page on show, or null while the blank page is. */
    QWidget *getCurrentPropPage() const;
    PropItem *getCurrentPropItem() const;

    /**
     * Reports invalid input; pages call it while handling a Validate event. The
     * text is shown as plain text.
     */
    void setPropPageValidationError(const QString &error);
    QString getPropPageValidationError() const;

    /** The item to show when the tree selection is not exactly one entry. */
    virtual PropItem *getPropItem(const QList<PropItem *> &selectedItems) const;
    /** Cancel reads "Close" from now on: applied changes cannot be cancelled. */
    virtual void changeCancelToClose();
    /** True while OK applies the pages, so that a page can tell OK from Apply. */
    virtual bool wantsToClose() const;
    /** Keeps the sheet open after the OK that is applying. */
    virtual void dontClose();
    /** Validates the current page, then with processAllPages every other shown page. */
    virtual bool validatePropPageChanges();
    virtual bool validatePropItemPageChanges(PropItem *item);
    /** Applies the current page, then with processAllPages every other shown page. */
    virtual void applyPropPageChanges();
    virtual void applyPropItemPageChanges(PropItem *item);

    void setCaption(const QString &caption) override;

public Q_SLOTS:
    /** The Apply button: validates, applies, and keeps the sheet open. */
    virtual void apply();
    /** OK: validates, applies and closes, and remembers the tree state. */
    void accept() override;
    /** Cancel: closes without applying. */
    void reject() override;
    /** Shows the current item's help. */
    void help() override;

protected Q_SLOTS:
    virtual void itemSelectionChanged();
    virtual void onItemNameChanged(Gui::Tarn::PropItem *item);
    virtual void onItemTitleChanged(Gui::Tarn::PropItem *item);
    virtual void onItemSubTitleChanged(Gui::Tarn::PropItem *item);

protected:
    /** Applies the pending selection and the entries' initial states; runs once, when polished. */
    virtual void polish();
    bool event(QEvent *event) override;
    /** `Settings/<class name>Placement`, with "NoTree" before "Placement" while the tree is hidden.
     */
    QString getGeometryKey() const override;

private:
    friend class PropItem;
    friend class PropSheetImp;
    std::unique_ptr<PropSheetImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
