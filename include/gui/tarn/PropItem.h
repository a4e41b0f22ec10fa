#ifndef GUI_TARN_PROPITEM_H
#define GUI_TARN_PROPITEM_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace Gui {
namespace Tarn {

class PropItemImp;
class PropSheet;

/**
 * One entry of a property sheet's tree and the page it stands for.
 *
 * The page is built only when the entry is first shown: the item asks its
 * creator, an object with a slot of the signature
 * `createPage(QWidget *parent, Gui::Tarn::PropItem *item)`, which builds the page
 * with @p parent as its parent and hands it over with setCachedPropPage(). A page
 * that exists already can be given to the constructor instead; the sheet takes it
 * over when the item is added.
 *
 * @code
 * void EditorSettings::onDataRequested(Gui::Tarn::DataCollector &request)
 * {
 *     if (!request.wantsPropItemData())
 *         return;
 *     auto *editor = new Gui::Tarn::PropItem(tr("Editor"), tr("Editor"), QString(), this,
 *         SLOT(createPage(QWidget*,Gui::Tarn::PropItem*)), "editor");
 *     request.getPropSheet()->addItem(editor, true);
 * }
 *
 * void EditorSettings::createPage(QWidget *parent, Gui::Tarn::PropItem *item)
 * {
 *     item->setCachedPropPage(new EditorPage(parent));
 * }
 * @endcode
 *
 * A parentless item becomes a child of the sheet it is added to and dies with it;
 * give the item a parent to keep it beyond the sheet.
 *
 * The page receives the sheet's events (PropSheetEvent): Activate, Reactivate,
 * Deactivate, Validate, Apply and Help. A page that was never shown receives none.
 */
class GUI_TARN_EXPORT PropItem : public QObject
{
    Q_OBJECT

public:
    /** An item without a page of its own (the sheet shows a blank page for it). */
    PropItem(const QString &name, const QString &title, const QString &subTitle = QString(),
        const char *internalName = nullptr);
    /** An item whose page @p creator builds through @p creatorSlot when first shown. */
    PropItem(const QString &name, const QString &title, const QString &subTitle, QObject *creator,
        const char *creatorSlot, const char *internalName = nullptr);
    /** The same, with the help topic that the sheet's Help button shows for the page. */
    PropItem(const QString &name, const QString &title, const QString &subTitle,
        const QString &helpFileName, const QString &helpTopic, QObject *creator,
        const char *creatorSlot, const char *internalName = nullptr);
    /** An item with the ready-made @p page; the sheet takes the page over. */
    PropItem(QWidget *page, const QString &name, const QString &title,
        const QString &subTitle = QString(), const char *internalName = nullptr);
    ~PropItem() override;

    /** The object name, which the host chooses to find the item again. */
    virtual QString getInternalName() const;
    /** The text of the tree entry; also the item's part of its path in the settings. */
    virtual QString getName() const;
    /** The heading over the page. */
    virtual QString getTitle() const;
    /** The second heading over the page; hidden when empty. */
    virtual QString getSubTitle() const;
    virtual void setInternalName(const char *internalName);
    virtual void setName(const QString &name);
    virtual void setTitle(const QString &title);
    virtual void setSubTitle(const QString &subTitle);
    /** The page built so far, or null. */
    virtual QWidget *getCachedPropPage() const;
    /** Hands over the page that the creator built. */
    virtual void setCachedPropPage(QWidget *page);
    /** The cached page, built through createPropPage() when there is none yet. */
    virtual QWidget *getPropPage(QWidget *parent);
    /** Asks the creator for the page; returns what it handed over, or null. */
    virtual QWidget *createPropPage(QWidget *parent);
    /** Shows the item's help topic, or sends the page a Help event when it has none. */
    virtual void showPropPageHelp();
    /**
     * Sends the page a Validate event. When the page reports an error, the item
     * is selected in its sheet, the error is shown, and the result is false.
     * True without a page.
     */
    virtual bool validatePropPageChanges();
    virtual void applyPropPageChanges();
    virtual void activatePropPage();
    virtual void reactivatePropPage();
    virtual void deactivatePropPage();

    /**
     * Makes @p creator build the page through @p slot, a slot signature as SLOT()
     * gives it ("1createPage(QWidget*,Gui::Tarn::PropItem*)"; the code digit may be
     * left out). False, with a trace, when @p creator has no such slot that can
     * take the request's arguments; the item then has no creator.
     */
    bool setPropPageCreator(QObject *creator, const char *slot);
    void getPropPageCreator(QObject *&creator, QString &slot) const;
    void setHelpFileNameAndTopic(const QString &fileName, const QString &topic);
    QString getHelpFileName() const;
    QString getHelpTopic() const;

    /** The sheet the item was added to; null before, and once the sheet is gone. */
    PropSheet *getPropSheet() const;
    /** The item whose entry holds this item's entry; null at the top level. */
    PropItem *getParentItem() const;
    QList<PropItem *> getChildItems() const;

    using QObject::connect;

Q_SIGNALS:
    void nameChanged(Gui::Tarn::PropItem *item);
    void titleChanged(Gui::Tarn::PropItem *item);
    void subTitleChanged(Gui::Tarn::PropItem *item);

protected:
    /**
     * Creates the tree entry of this item in @p tree: at the top level, or as the
     * last child of @p parent's entry. Called by the sheet when the item is added.
     */
    QTreeWidgetItem *connect(QTreeWidget *tree, PropSheet *propSheet, PropItem *parent);

private:
    friend class PropItemImp;
    friend class PropSheet;
    friend class PropSheetImp;
    std::unique_ptr<PropItemImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
