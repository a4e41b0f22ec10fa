/*
 * Holds the names, help reference and page of one entry of a property sheet, and passes the
 * sheet's calls on to that page. The page is either handed over ready-made or made on demand by a
 * creator object, whose slot is connected directly to the private object's request signal and is
 * expected to store the page with setCachedPropPage(). The sheet places the item in its tree
 * through connect(). It then forwards activate, reactivate, deactivate, validate, apply and help
 * to the page as events sent synchronously, each dropped while no page exists. Validation goes
 * through the sheet's error text: it is cleared, the page's handler may set it, and a non-empty
 * text selects the item and shows a warning.
 */
#include <gui/tarn/Debug.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/PropSheetActivateEvent.h>
#include <gui/tarn/PropSheetApplyEvent.h>
#include <gui/tarn/PropSheetDeactivateEvent.h>
#include <gui/tarn/PropSheetHelpEvent.h>
#include <gui/tarn/PropSheetReactivateEvent.h>
#include <gui/tarn/PropSheetValidateEvent.h>

#include "PropItemImp_p.h"
#include "core/ApplicationServices_p.h"
#include "PropSheetImp_p.h"
#include "PropSheetWidgets_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaMethod>
#include <QtGui/QTextDocument>

namespace Gui {
namespace Tarn {

namespace {

/** The signature of a slot as SLOT() or SIGNAL() give it, without the code digit. */
QByteArray methodSignature(const char *text)
{
    // SLOT() and SIGNAL() put a code digit before the name, e.g. "1onCreate(QWidget*,
    // Gui::Tarn::PropItem*)" becomes "onCreate(QWidget*,Gui::Tarn::PropItem*)" once normalized; a
    // bare signature has no digit to drop and passes unchanged.
    QByteArray signature(text);
    if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '2')
        signature.remove(0, 1);
    return QMetaObject::normalizedSignature(signature.constData());
}

/**
 * Validation errors are the pages' own words, often with the user's input in
 * them: shown as they stand, never read as markup.
 */
QString asPlainText(const QString &text)
{
    // Text that Qt would not take as markup goes through as it is; anything that looks like markup
    // is escaped into a paragraph, so its characters show as typed.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

// sendEvent returns only after the page's handler ran, so whatever the handler changed, such as
// the sheet's validation error, can be read right after the call.
template<class Event>
void sendPageEvent(PropItemImp *d)
{
    if (!d->cachedPage)
        return;
    Event event(d->propSheet, d->q);
    QCoreApplication::sendEvent(d->cachedPage, &event);
}

} // namespace

PropItemImp::PropItemImp(PropItem *item)
    : q(item)
{
    setObjectName(QStringLiteral("imp"));
}

PropItemImp::~PropItemImp() = default;

void PropItemImp::detachFromSheet()
{
    // Only this item's own entry leaves the parent's list, matched by identity; a parent that is
    // already gone reads as null here and is skipped.
    if (parentItem)
        parentItem->d->childItems.removeIf(
            [this](const QPointer<PropItem> &child) { return child == q; });
    parentItem = nullptr;
    childItems.clear();
    propSheet = nullptr;
    treeItem = nullptr;
}

// With the creator cleared, createPropPage() no longer emits and getPropPageCreator() reports no
// creator.
void PropItemImp::onPropPageCreatorDestroyed()
{
    creator = nullptr;
    creatorSlot.clear();
}

PropItem::PropItem(
    const QString &name, const QString &title, const QString &subTitle, const char *internalName)
    : d(std::make_unique<PropItemImp>(this))
{
    setObjectName(QString::fromUtf8(internalName));
    d->name = name;
    d->title = title;
    d->subTitle = subTitle;
}

PropItem::PropItem(const QString &name, const QString &title, const QString &subTitle,
    QObject *creator, const char *creatorSlot, const char *internalName)
    : PropItem(name, title, subTitle, internalName)
{
    // A creator or slot that fails the checks leaves the item without a way to make its page; the
    // result is not kept.
    setPropPageCreator(creator, creatorSlot);
}

PropItem::PropItem(const QString &name, const QString &title, const QString &subTitle,
    const QString &helpFileName, const QString &helpTopic, QObject *creator,
    const char *creatorSlot, const char *internalName)
    : PropItem(name, title, subTitle, creator, creatorSlot, internalName)
{
    setHelpFileNameAndTopic(helpFileName, helpTopic);
}

PropItem::PropItem(QWidget *page, const QString &name, const QString &title,
    const QString &subTitle, const char *internalName)
    : PropItem(name, title, subTitle, internalName)
{
    // The page is not reparented here; addItem() puts it into the sheet's stack, and the
    // destructor deletes it if it never got a parent.
    d->cachedPage = page;
}

PropItem::~PropItem()
{
    // forgetItem() detaches this item and everything below it and deletes its tree entry; the call
    // after it still takes the item out of its parent's child list when there is no sheet.
    if (d->propSheet)
        d->propSheet->d->forgetItem(this);
    d->detachFromSheet();
    // A ready-made page that never reached a sheet would be left behind as a
    // hidden top-level window.
    if (d->cachedPage && !d->cachedPage->parent())
        delete d->cachedPage;
}

QString PropItem::getInternalName() const
{
    return objectName();
}

QString PropItem::getName() const
{
    return d->name;
}

QString PropItem::getTitle() const
{
    return d->title;
}

QString PropItem::getSubTitle() const
{
    return d->subTitle;
}

void PropItem::setInternalName(const char *internalName)
{
    setObjectName(QString::fromUtf8(internalName));
}

void PropItem::setName(const QString &name)
{
    // The change signals fire only on a real change; the sheet listens to them to update the tree
    // entry and the labels.
    if (d->name == name)
        return;
    d->name = name;
    Q_EMIT nameChanged(this);
}

void PropItem::setTitle(const QString &title)
{
    if (d->title == title)
        return;
    d->title = title;
    Q_EMIT titleChanged(this);
}

void PropItem::setSubTitle(const QString &subTitle)
{
    if (d->subTitle == subTitle)
        return;
    d->subTitle = subTitle;
    Q_EMIT subTitleChanged(this);
}

QWidget *PropItem::getCachedPropPage() const
{
    return d->cachedPage;
}

// The creator's slot calls this while the request is being emitted, which is how createPropPage()
// gets its result.
void PropItem::setCachedPropPage(QWidget *page)
{
    d->cachedPage = page;
}

QWidget *PropItem::getPropPage(QWidget *parent)
{
    if (d->cachedPage)
        return d->cachedPage;
    return createPropPage(parent);
}

// The request is emitted even if a page is cached already; the result is whatever page is cached
// once the direct slot has returned, and null when there is no creator or it stored none.
QWidget *PropItem::createPropPage(QWidget *parent)
{
    if (d->creator)
        Q_EMIT d->createPropPageRequest(parent, this);
    return d->cachedPage;
}

void PropItem::showPropPageHelp()
{
    // Both the file name and the topic are needed to open help directly; otherwise the page gets a
    // help event, and nothing happens without a page.
    if (!d->helpFileName.isEmpty() && !d->helpTopic.isEmpty()) {
        ApplicationServices::instance()->showHelpTopic(d->helpFileName, d->helpTopic);
        return;
    }
    sendPageEvent<PropSheetHelpEvent>(d.get());
}

bool PropItem::validatePropPageChanges()
{
    // An item whose page was never made holds no changes, so it counts as valid.
    if (!d->cachedPage)
        return true;
    // Guarded, because the page's handler runs host code that may delete the sheet.
    const QPointer<PropSheet> sheet = d->propSheet;
    // Clearing first keeps an error left by an earlier page from counting against this one.
    if (sheet)
        sheet->setPropPageValidationError(QString());
    sendPageEvent<PropSheetValidateEvent>(d.get());
    if (!sheet)
        return true;
    const QString error = sheet->getPropPageValidationError();
    if (error.isEmpty())
        return true;
    // Selecting with clearOthers switches the sheet to this item's page, so the user sees the page
    // the error is about.
    sheet->selectPropItem(this, true);
    // Let the sheet show the page before the box covers it; clicks and keys wait,
    // so that a second OK cannot start another pass inside this one.
    const QPointer<PropItem> alive = this;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!alive || !sheet)
        return false;
    // The box offers OK only, and the item stays invalid whatever the user does.
    ModalDriver::ask(QMessageBox::Warning, sheet, PropSheet::getStandardErrorText(),
        asPlainText(error), QMessageBox::Ok);
    return false;
}

void PropItem::applyPropPageChanges()
{
    sendPageEvent<PropSheetApplyEvent>(d.get());
}

void PropItem::activatePropPage()
{
    sendPageEvent<PropSheetActivateEvent>(d.get());
}

void PropItem::reactivatePropPage()
{
    sendPageEvent<PropSheetReactivateEvent>(d.get());
}

void PropItem::deactivatePropPage()
{
    sendPageEvent<PropSheetDeactivateEvent>(d.get());
}

bool PropItem::setPropPageCreator(QObject *creator, const char *slot)
{
    // Both old connections are dropped before any check, so a failing call leaves the item with no
    // creator at all.
    QObject::disconnect(d->creatorConnection);
    QObject::disconnect(d->creatorDestroyedConnection);
    d->creator = nullptr;
    d->creatorSlot.clear();
    if (!creator || !slot || !*slot)
        return false;
    const QByteArray signature = methodSignature(slot);
    const QMetaObject *meta = creator->metaObject();
    const int index = meta->indexOfMethod(signature.constData());
    const QMetaMethod request = QMetaMethod::fromSignal(&PropItemImp::createPropPageRequest);
    // Qt lets a slot take fewer arguments than the signal, so a slot taking only (QWidget*)
    // passes; a slot with other argument types does not.
    if (index < 0 || !QMetaObject::checkConnectArgs(request, meta->method(index))) {
        Debug::trace(
            "PropItem \"%s\": %s has no slot %s that takes (QWidget*,Gui::Tarn::PropItem*);"
            " the item has no page\n",
            qPrintable(d->name), meta->className(), signature.constData());
        return false;
    }
    // Direct: the page must exist when the request returns.
    d->creatorConnection =
        QObject::connect(d.get(), request, creator, meta->method(index), Qt::DirectConnection);
    if (!d->creatorConnection) {
        Debug::trace("PropItem \"%s\": cannot connect to %s::%s\n", qPrintable(d->name),
            meta->className(), signature.constData());
        return false;
    }
    d->creatorDestroyedConnection = QObject::connect(
        creator, &QObject::destroyed, d.get(), &PropItemImp::onPropPageCreatorDestroyed);
    d->creator = creator;
    // The slot text is stored as given, code digit included, and getPropPageCreator() returns it
    // that way.
    d->creatorSlot = QString::fromLatin1(slot);
    return true;
}

void PropItem::getPropPageCreator(QObject *&creator, QString &slot) const
{
    creator = d->creator;
    slot = d->creatorSlot;
}

void PropItem::setHelpFileNameAndTopic(const QString &fileName, const QString &topic)
{
    d->helpFileName = fileName;
    d->helpTopic = topic;
}

QString PropItem::getHelpFileName() const
{
    return d->helpFileName;
}

QString PropItem::getHelpTopic() const
{
    return d->helpTopic;
}

PropSheet *PropItem::getPropSheet() const
{
    return d->propSheet;
}

PropItem *PropItem::getParentItem() const
{
    return d->parentItem;
}

QList<PropItem *> PropItem::getChildItems() const
{
    QList<PropItem *> children;
    // Children are guarded pointers; those already deleted are skipped.
    for (const QPointer<PropItem> &child : d->childItems) {
        if (child)
            children.append(child);
    }
    return children;
}

// Hangs the new entry under the parent's entry when there is one, otherwise at the top level, and
// records the sheet and the parent. The sheet's own map from item to entry is filled by addItem(),
// not here.
QTreeWidgetItem *PropItem::connect(QTreeWidget *tree, PropSheet *propSheet, PropItem *parent)
{
    auto *entry = new PropItemTreeWidgetItem(this);
    if (parent && parent->d->treeItem)
        parent->d->treeItem->addChild(entry);
    else
        tree->addTopLevelItem(entry);
    d->treeItem = entry;
    d->propSheet = propSheet;
    d->parentItem = parent;
    if (parent)
        parent->d->childItems.append(this);
    return entry;
}

} // namespace Tarn
} // namespace Gui
