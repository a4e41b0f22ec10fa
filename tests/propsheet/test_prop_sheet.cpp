/*
 * Exercises PropSheet and PropItem through Qt Test slots. Each test builds a sheet, mostly through
 * SheetFixture, whose recording pages add "Name:Event" entries to one shared log. It then drives
 * the sheet by selecting items or clicking its buttons, and compares the log, the current item and
 * the visible widgets. Pages are built only when first shown by a PageCreator, so its created
 * count and the log together tell which pages ever existed. Message boxes are answered and
 * recorded by a ScriptedModalDriver. Stored tree and splitter state goes through a Settings object
 * that two sheets opened one after the other share.
 */
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/PropSheetActivateEvent.h>
#include <gui/tarn/PropSheetApplyEvent.h>
#include <gui/tarn/PropSheetDeactivateEvent.h>
#include <gui/tarn/PropSheetHelpEvent.h>
#include <gui/tarn/PropSheetReactivateEvent.h>
#include <gui/tarn/PropSheetValidateEvent.h>
#include <gui/tarn/Settings.h>

#include "PropSheetTestPages.h"
#include "ScriptedModalDriver.h"
#include "StandardErrorCapture.h"
#include "TestMain.h"

#include <QtCore/QDataStream>
#include <QtCore/QPointer>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

#include <memory>
#include <utility>
#include <vector>

using namespace Gui::Tarn;
using Tarn::Test::PageCreator;
using Tarn::Test::RecordingPage;
using Tarn::Test::ScriptedModalDriver;

namespace {

/**
 * A sheet with lazily built recording pages named by @p names (a name without a
 * page when it starts with "-"), shown.
 */
struct SheetFixture
{
    // Names without a leading '-' get the creator and its slot, so their pages are built only on
    // first display. A '-' name gives an item with no page at all, stored and looked up under the
    // name without the dash. Showing is optional so that a test can add child items first or
    // inspect the first activation. When the fixture shows the sheet, the log entry from selecting
    // the first item is cleared, so every test's log starts empty.
    explicit SheetFixture(const QStringList &names, bool processAllPages = true,
        Settings *settings = nullptr, bool show = true)
        : creator(&log)
        , sheet(std::make_unique<PropSheet>(QStringLiteral("Preferences"), nullptr, false,
              processAllPages, settings, nullptr, false))
    {
        for (const QString &name : names) {
            auto *item = name.startsWith(QLatin1Char('-'))
                ? new PropItem(name.mid(1), name.mid(1) + QStringLiteral(" title"))
                : new PropItem(name, name + QStringLiteral(" title"), QString(), &creator,
                    Tarn::Test::creatorSlot());
            items.insert(item->getName(), item);
            sheet->addItem(item);
        }
        if (show) {
            sheet->show();
            log.clear();
        }
    }

    // Items are held through QPointer, so a name whose item has been deleted gives null here.
    PropItem *item(const QString &name) const { return items.value(name); }
    // Null until that page has been built, which happens only once its item has been shown.
    RecordingPage *page(const QString &name) const { return creator.pages.value(name); }
    void select(const QString &name) { sheet->selectPropItem(item(name)); }
    // Looks a button up by object name, such as "okButton" or "cancelButton"; objectNamesAndTexts
    // checks these names.
    QPushButton *button(const char *name) const
    {
        return sheet->findChild<QPushButton *>(QLatin1String(name));
    }

    // Shared by the creator and every page it builds; each event a page receives adds one entry
    // such as "B:Validate".
    QStringList log;
    PageCreator creator;
    // Held by unique_ptr so a test can destroy the sheet with reset() and then count the windows
    // left.
    std::unique_ptr<PropSheet> sheet;
    QHash<QString, QPointer<PropItem>> items;
};

// Builds a stored splitter state by hand: marker, version, a size count, the sizes, then two flags
// around a -1 value, the orientation and a last flag. The count is written independently of the
// sizes, so a test can claim more sizes than follow.
QByteArray splitterState(qint32 marker, qint32 version, quint32 count, const QList<qint32> &sizes,
    qint32 orientation = Qt::Horizontal)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    // A fixed stream version keeps the bytes independent of the Qt version running the test.
    stream.setVersion(QDataStream::Qt_5_0);
    stream << marker << version << count;
    for (qint32 size : sizes)
        stream << size;
    stream << true << qint32(-1) << true << orientation << false;
    return state;
}

// Compared before and after a test to show that no page or widget was left behind as a window of
// its own.
int topLevelWindowCount()
{
    return int(QApplication::topLevelWidgets().size());
}

/** What a person reads in a message box with this text. */
QString shownText(const QString &boxText)
{
    // Text the box would treat as rich text is reduced to its plain text, so a comparison with the
    // page's literal message fails whenever markup in it would have been rendered.
    return Qt::mightBeRichText(boxText) ? QTextDocumentFragment::fromHtml(boxText).toPlainText()
                                        : boxText;
}

} // namespace

/*
 * A property sheet drives its pages with events, validates every shown page
 * before it applies any, and remembers its tree.
 */
class TestPropSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The six event types take the numbers 1000 to 1005 in the order listed here, and type() must
    // equal getPseType(). The loop checks 1000 + index for each, so entry 3, Validate, must be
    // 1003. Any number outside that range, such as 999 or 1006, gets the name "Unknown".
    void eventTypesKeepTheirNumbers()
    {
        QCOMPARE(int(PropSheetEvent::Activate), 1000);
        QCOMPARE(int(PropSheetEvent::Help), 1005);
        std::vector<std::pair<std::unique_ptr<PropSheetEvent>, QString>> events;
        events.emplace_back(new PropSheetActivateEvent(nullptr, nullptr), "Activate");
        events.emplace_back(new PropSheetReactivateEvent(nullptr, nullptr), "Reactivate");
        events.emplace_back(new PropSheetDeactivateEvent(nullptr, nullptr), "Deactivate");
        events.emplace_back(new PropSheetValidateEvent(nullptr, nullptr), "Validate");
        events.emplace_back(new PropSheetApplyEvent(nullptr, nullptr), "Apply");
        events.emplace_back(new PropSheetHelpEvent(nullptr, nullptr), "Help");
        for (int i = 0; i < int(events.size()); ++i) {
            QCOMPARE(int(events.at(i).first->getPseType()), 1000 + i);
            QCOMPARE(int(events.at(i).first->type()), 1000 + i);
            QCOMPARE(events.at(i).first->getPseTypeName(), events.at(i).second);
        }
        QCOMPARE(PropSheetEvent::getPseTypeName(1006), QStringLiteral("Unknown"));
        QCOMPARE(PropSheetEvent::getPseTypeName(999), QStringLiteral("Unknown"));
    }

    // Trace of "A, B, A": A is already current after show, so selecting it does nothing. Selecting
    // B deactivates A and builds B, which gets Activate. Going back to A gives Reactivate, because
    // A's page already exists, while B gets Deactivate. A page-less item deactivates the old page
    // and activates nothing.
    void pagesHearOfSelectionChanges_data()
    {
        QTest::addColumn<QStringList>("selections");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("A, B, A") << QStringList { "A", "B",
            "A" } << QStringList { "A:Deactivate", "B:Activate", "B:Deactivate", "A:Reactivate" };
        QTest::newRow("the current item again") << QStringList { "A", "A" } << QStringList {};
        QTest::newRow("an item without a page")
            << QStringList { "Blank", "A" } << QStringList { "A:Deactivate", "A:Reactivate" };
    }

    void pagesHearOfSelectionChanges()
    {
        QFETCH(QStringList, selections);
        QFETCH(QStringList, expected);
        // Shown here rather than by the fixture, so the first item's activation on show can be
        // checked before the log is cleared.
        SheetFixture fixture({ "A", "B", "-Blank" }, true, nullptr, false);
        fixture.sheet->show();
        QCOMPARE(fixture.log, QStringList { "A:Activate" });
        fixture.log.clear();

        for (const QString &name : selections)
            fixture.select(name);

        QCOMPARE(fixture.log, expected);
        // Whatever came before, the last selection is the current item, even when it is the item
        // already current.
        QCOMPARE(fixture.sheet->getCurrentPropItem(), fixture.item(selections.last()));
    }

    void blankPageShowsForAnItemWithoutPage()
    {
        // An item without a page shows the stacked widget's "blankWidget" page, and
        // getCurrentPropPage() is null. The window title still takes the item's title.
        SheetFixture fixture({ "A", "-Blank" });
        fixture.select("Blank");
        QCOMPARE(fixture.sheet->getCurrentPropPage(), nullptr);
        auto *pages = fixture.sheet->findChild<QStackedWidget *>(QStringLiteral("pages"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("blankWidget"));
        QCOMPARE(fixture.sheet->windowTitle(), QStringLiteral("Preferences - Blank title"));
    }

    // Visiting B then A builds both pages while C stays unbuilt. OK validates the current page A
    // first, then B. B's failure stops the pass before any Apply and makes B current and the only
    // selection. It shows one warning box titled "Error" with the page's message, and leaves the
    // dialog open with result Rejected.
    void okWithAnInvalidPageSelectsItShowsOneBoxAndAppliesNothing()
    {
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        SheetFixture fixture({ "A", "B", "C" });
        fixture.select("B");
        fixture.select("A");
        fixture.page("B")->validationError = QStringLiteral("B needs a number");
        fixture.log.clear();

        fixture.button("okButton")->click();

        QCOMPARE(fixture.log, (QStringList { "A:Validate", "B:Validate" }));
        QCOMPARE(fixture.sheet->getCurrentPropItem(), fixture.item("B"));
        QCOMPARE(fixture.sheet->getSelectedItems(), QList<PropItem *> { fixture.item("B") });
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().title, QStringLiteral("Error"));
        QCOMPARE(modal.interactions().first().icon, QMessageBox::Warning);
        QCOMPARE(shownText(modal.interactions().first().text), QStringLiteral("B needs a number"));
        QVERIFY(fixture.sheet->isVisible());
        QCOMPARE(fixture.sheet->result(), int(QDialog::Rejected));
        QCOMPARE(fixture.creator.created, 2); // C was never shown and never built
    }

    // With processAllPages every built page is validated and then applied, the current page B
    // before A; without it only the current page takes part. In both rows all Validate entries
    // come before the first Apply.
    void okValidatesAndAppliesOnlyShownPages_data()
    {
        QTest::addColumn<bool>("processAllPages");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("all pages")
            << true << QStringList { "B:Validate", "A:Validate", "B:Apply", "A:Apply" };
        QTest::newRow("the current page only") << false << QStringList { "B:Validate", "B:Apply" };
    }

    void okValidatesAndAppliesOnlyShownPages()
    {
        QFETCH(bool, processAllPages);
        QFETCH(QStringList, expected);
        ScriptedModalDriver modal;
        const int windowsBefore = topLevelWindowCount();
        SheetFixture fixture({ "A", "B", "Lazy" }, processAllPages);
        // A ready-made page that is never shown gets nothing either.
        auto *readyMade = new RecordingPage(QStringLiteral("Ready"), &fixture.log);
        fixture.sheet->addItem(new PropItem(readyMade, QStringLiteral("Ready"), QString()));
        fixture.select("B");
        fixture.log.clear();

        fixture.button("okButton")->click();

        QCOMPARE(fixture.log, expected);
        QCOMPARE(fixture.sheet->result(), int(QDialog::Accepted));
        QVERIFY(!fixture.sheet->isVisible());
        // A was built when the sheet was shown and B when it was selected; Lazy was never shown,
        // so the count stays at 2.
        QCOMPARE(fixture.creator.created, 2);
        QCOMPARE(modal.interactions().size(), 0);
        QVERIFY2(!readyMade->isWindow(), "the ready-made page is a window of its own");
        // Destroying the sheet must leave exactly the top-level windows that existed before, which
        // shows the ready-made page went with it.
        fixture.sheet.reset();
        QCOMPARE(topLevelWindowCount(), windowsBefore);
    }

    // Apply runs the same validate-then-apply pass as OK but leaves the sheet open. After a
    // successful Apply the cancel button reads "Close"; a failed validation leaves it reading
    // "Cancel" and applies nothing.
    void applyKeepsTheSheetOpenAndCancelThenReadsClose_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("valid") << true << "Close" << QStringList { "A:Validate", "A:Apply" };
        QTest::newRow("invalid") << false << "Cancel" << QStringList { "A:Validate" };
    }

    void applyKeepsTheSheetOpenAndCancelThenReadsClose()
    {
        QFETCH(bool, valid);
        QFETCH(QString, cancelText);
        QFETCH(QStringList, expected);
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        SheetFixture fixture({ "A", "B" });
        if (!valid)
            fixture.page("A")->validationError = QStringLiteral("no");
        // Starts true, so the valid row fails if the Apply event never reaches page A to overwrite
        // it.
        bool wantedToClose = true;
        fixture.page("A")->onEvent.insert(PropSheetEvent::Apply,
            [&](PropSheetEvent *event) { wantedToClose = event->getPropSheet()->wantsToClose(); });

        fixture.sheet->getApplyButton()->click();

        QCOMPARE(fixture.log, expected);
        QCOMPARE(fixture.button("cancelButton")->text(), cancelText);
        QVERIFY(fixture.sheet->isVisible());
        if (valid)
            QVERIFY2(!wantedToClose, "Apply is not OK: the sheet stays");
    }

    // During the Apply of an OK pass wantsToClose() is true, and dontClose() from a page keeps the
    // dialog open. Once that pass is over, wantsToClose() reads false again.
    void pageThatAsksNotToCloseKeepsTheSheetOpen()
    {
        SheetFixture fixture({ "A", "B" });
        bool wantedToClose = false;
        fixture.page("A")->onEvent.insert(PropSheetEvent::Apply, [&](PropSheetEvent *event) {
            wantedToClose = event->getPropSheet()->wantsToClose();
            event->getPropSheet()->dontClose();
        });

        fixture.button("okButton")->click();

        QVERIFY(wantedToClose);
        QVERIFY(fixture.sheet->isVisible());
        QCOMPARE(fixture.log, (QStringList { "A:Validate", "A:Apply" }));
        QVERIFY2(!fixture.sheet->wantsToClose(), "the OK is over");
    }

    // A sheet with no items has no current item or page. Apply and Help do nothing visible and OK
    // still accepts. With no answers scripted, an unanswered count of 0 checks that none of the
    // three buttons raised a message box.
    void emptySheetAnswersOkApplyAndHelp()
    {
        ScriptedModalDriver modal;
        PropSheet sheet(QStringLiteral("Empty"), nullptr, false, true, nullptr, nullptr, false);
        sheet.show();
        QCOMPARE(sheet.getCurrentPropItem(), nullptr);
        QCOMPARE(sheet.getCurrentPropPage(), nullptr);
        QCOMPARE(sheet.getRootItemCount(), 0);

        sheet.getApplyButton()->click();
        sheet.findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
        QVERIFY(sheet.isVisible());
        sheet.findChild<QPushButton *>(QStringLiteral("okButton"))->click();

        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(modal.unansweredCount(), 0);
    }

    // With no help topic set, the Help button sends a Help event to the current page only.
    void helpGoesToThePageWithoutTopic()
    {
        SheetFixture fixture({ "A", "B" });
        fixture.sheet->findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
        QCOMPARE(fixture.log, QStringList { "A:Help" });
    }

    // The "left" pane with the tree stays hidden while the sheet holds one item, and appears as
    // soon as a second is added, even on a shown sheet. The constructor without a caption uses
    // "Preferences", which the window title shows.
    void secondItemShowsTheTree()
    {
        QStringList log;
        PageCreator creator(&log);
        PropSheet sheet(nullptr, false, true, nullptr, nullptr, false);
        auto *left = sheet.findChild<QWidget *>(QStringLiteral("left"));
        sheet.addItem(new PropItem(QStringLiteral("One"), QStringLiteral("One")));
        sheet.show();
        QVERIFY(!left->isVisible());
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Preferences - One"));
        sheet.addItem(new PropItem(QStringLiteral("Two"), QStringLiteral("Two")));
        QVERIFY(left->isVisible());
    }

    // Other tests find widgets through these object names, so renaming any of them breaks those
    // lookups as well as this check.
    void objectNamesAndTexts()
    {
        PropSheet sheet;
        QCOMPARE(sheet.objectName(), QStringLiteral("Gui::Tarn::PropSheet"));
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(sheet.size(), QSize(700, 372));
        const QList<std::pair<const char *, QString>> buttons = { { "okButton", "OK" },
            { "cancelButton", "Cancel" }, { "applyButton", "&Apply" }, { "helpButton", "Help" } };
        for (const auto &[name, text] : buttons) {
            auto *button = sheet.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            QCOMPARE(button->text(), text);
        }
        for (const char *name : { "pages", "blankWidget", "titleLabel", "subTitleLabel", "splitter",
                 "left", "treeWidget", "topLabel", "right" })
            QVERIFY2(sheet.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(sheet.findChild<QLabel *>(QStringLiteral("topLabel"))->text(),
            QStringLiteral("&Category"));
        QCOMPARE(
            sheet.getTreeWidget(), sheet.findChild<QTreeWidget *>(QStringLiteral("treeWidget")));
        QCOMPARE(PropSheet::getStandardPropertiesText(), QStringLiteral("Properties"));
        QCOMPARE(PropSheet::getStandardObjectPropertiesText(), QStringLiteral("Object Properties"));
    }

    // The window title is the caption, " - " and the current item's title. It follows renames of
    // the current item only, and is the bare title when the caption is empty. The subtitle label
    // is hidden until the current item has a subtitle. setName changes the tree text of that item.
    void titlesFollowTheCurrentItem()
    {
        SheetFixture fixture({ "A", "B" });
        auto *subTitle = fixture.sheet->findChild<QLabel *>(QStringLiteral("subTitleLabel"));
        QVERIFY(!subTitle->isVisible());
        fixture.item("A")->setTitle(QStringLiteral("Fonts"));
        fixture.item("A")->setSubTitle(QStringLiteral("For every editor"));
        QCOMPARE(fixture.sheet->windowTitle(), QStringLiteral("Preferences - Fonts"));
        QVERIFY(subTitle->isVisible());
        fixture.item("B")->setTitle(QStringLiteral("Not shown"));
        QCOMPARE(fixture.sheet->windowTitle(), QStringLiteral("Preferences - Fonts"));
        fixture.sheet->setCaption(QString());
        QCOMPARE(fixture.sheet->windowTitle(), QStringLiteral("Fonts"));
        fixture.item("A")->setName(QStringLiteral("Renamed"));
        QCOMPARE(
            fixture.sheet->getTreeWidget()->topLevelItem(0)->text(0), QStringLiteral("Renamed"));
    }

    void treeComesBeforeThePageInTabOrder()
    {
        SheetFixture fixture({ "A", "B" });
        // Widgets with Qt::NoFocus are skipped, so the first widget able to take focus after the
        // tree must be the field of the current page A.
        QWidget *next = fixture.sheet->getTreeWidget()->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, fixture.page("A")->field);
    }

    // Four refusals, each writing one trace that names PropSheet::addItem and changing no root
    // count: a null item, an item already in this sheet, the same item offered to another sheet,
    // and a child under a parent that belongs to another sheet.
    void refusesNullDuplicateAndForeignItems()
    {
        PropSheet sheet(nullptr, false, true, nullptr, "first", false);
        PropSheet other(nullptr, false, true, nullptr, "second", false);
        auto *item = new PropItem(QStringLiteral("Item"), QString());
        auto *foreignParent = new PropItem(QStringLiteral("Elsewhere"), QString());
        QVERIFY(other.addItem(foreignParent));
        QVERIFY(sheet.addItem(item));

        Tarn::Test::StandardErrorCapture errors;
        QVERIFY(!sheet.addItem(nullptr));
        QVERIFY(!sheet.addItem(item));
        QVERIFY(!other.addItem(item));
        PropItem child(QStringLiteral("Child"), QString());
        QVERIFY(!sheet.addItem(foreignParent, &child));
        const QByteArray traces = errors.text();

        QCOMPARE(traces.count("PropSheet::addItem"), 4);
        QCOMPARE(sheet.getRootItemCount(), 1);
        QCOMPARE(other.getRootItemCount(), 1);
    }

    // A creator lacking the named slot is refused with a "has no slot" trace, once by the
    // constructor and once by setPropPageCreator, and the item keeps no creator. The setter also
    // accepts a bare signature without the prefix that SLOT() adds.
    void creatorWithoutTheSlotIsReported()
    {
        QStringList log;
        PageCreator creator(&log);
        Tarn::Test::StandardErrorCapture errors;
        PropItem item(QStringLiteral("Item"), QString(), QString(), &creator,
            SLOT(makePage(QWidget *, Gui::Tarn::PropItem *)));
        QVERIFY(!item.setPropPageCreator(&creator, "1createPage(int)"));
        const QByteArray traces = errors.text();
        QCOMPARE(traces.count("has no slot"), 2);
        // Starts non-null so that the null read back proves getPropPageCreator overwrote it.
        QObject *held = &creator;
        QString slot = QStringLiteral("x");
        item.getPropPageCreator(held, slot);
        QCOMPARE(held, nullptr);
        QVERIFY(item.setPropPageCreator(&creator, "createPage(QWidget *, Gui::Tarn::PropItem *)"));
        QVERIFY(item.getPropPage(nullptr));
        // The page built by getPropPage(nullptr) is deleted here by the test itself.
        delete item.getCachedPropPage();
    }

    // The creator is destroyed before B's page is ever built. Selecting B still makes B current,
    // but no page comes, so the blank widget shows.
    void destroyedCreatorLeavesTheBlankPage()
    {
        QStringList log;
        auto creator = std::make_unique<PageCreator>(&log);
        PropSheet sheet(nullptr, false, true, nullptr, nullptr, false);
        sheet.addItem(new PropItem(QStringLiteral("A"), QString()));
        sheet.addItem(new PropItem(
            QStringLiteral("B"), QString(), QString(), creator.get(), Tarn::Test::creatorSlot()));
        sheet.show();
        creator.reset();
        sheet.selectPropItem(sheet.getPropItem(QStringLiteral("B")));
        QCOMPARE(sheet.getCurrentPropItem(), sheet.getPropItem(QStringLiteral("B")));
        QCOMPARE(sheet.getCurrentPropPage(), nullptr);
    }

    // An item given a QObject parent survives the sheet, together with such a child, and loses its
    // sheet, cached page and child links. A parentless item dies with the sheet that adopted it. A
    // surviving item stays usable on its own and can join a later sheet.
    void itemsOutliveTheSheetWhenTheHostHoldsThem()
    {
        QObject host;
        QPointer<PropItem> adopted;
        QPointer<PropItem> held;
        QPointer<PropItem> heldChild;
        {
            SheetFixture fixture({ "A" });
            held = new PropItem(QStringLiteral("Held"), QString(), QString(), &fixture.creator,
                Tarn::Test::creatorSlot());
            held->setParent(&host);
            heldChild = new PropItem(QStringLiteral("Child"), QString());
            heldChild->setParent(&host);
            QVERIFY(fixture.sheet->addItem(held));
            QVERIFY(fixture.sheet->addItem(held, heldChild));
            fixture.select("Held");
            adopted = fixture.item("A");
            QCOMPARE(held->getPropSheet(), fixture.sheet.get());
        }
        QVERIFY2(!adopted, "a parentless item dies with the sheet that adopted it");
        QVERIFY(held && heldChild);
        QCOMPARE(held->getPropSheet(), nullptr);
        QCOMPARE(held->getCachedPropPage(), nullptr); // the page went with the sheet
        QCOMPARE(held->getChildItems(), QList<PropItem *> {});
        QCOMPARE(heldChild->getParentItem(), nullptr);
        held->setTitle(QStringLiteral("Still usable"));
        held->activatePropPage();
        QVERIFY(held->validatePropPageChanges());

        // Held items go into the next sheet.
        PropSheet next(nullptr, false, true, nullptr, nullptr, false);
        // Alone in the new sheet, the held item becomes current on show. Deleting it removes it
        // from the sheet's root items.
        QVERIFY(next.addItem(held));
        next.show();
        QCOMPARE(next.getCurrentPropItem(), held.data());
        delete held;
        QCOMPARE(next.getRootItemCount(), 0);
    }

    // Child items are looked up by their name joined to the parent's with '-', here "Child-B".
    void itemDestroyedWhileTheSheetIsOpenLeavesIt()
    {
        SheetFixture fixture({ "A", "B", "C" });
        auto *child = new PropItem(QStringLiteral("Child"), QString());
        QObject host;
        child->setParent(&host);
        fixture.sheet->addItem(fixture.item("B"), child);
        fixture.select("B");
        fixture.log.clear();

        // Deleting an item removes it and its subtree from the open sheet. The host-parented child
        // survives, detached from both sheet and parent, and another item becomes current.
        delete fixture.item("B");

        QCOMPARE(fixture.sheet->getRootItemCount(), 2);
        QCOMPARE(fixture.sheet->getPropItem(QStringLiteral("B")), nullptr);
        QCOMPARE(fixture.sheet->getPropItem(QStringLiteral("Child-B")), nullptr);
        QVERIFY(fixture.sheet->getCurrentPropItem() != nullptr);
        QCOMPARE(child->getPropSheet(), nullptr);
        QCOMPARE(child->getParentItem(), nullptr);
        // The sheet goes on working without it.
        fixture.select("C");
        fixture.button("okButton")->click();
        QCOMPARE(fixture.sheet->result(), int(QDialog::Accepted));
        QVERIFY(fixture.log.contains("C:Apply"));

        // The current item itself.
        SheetFixture second({ "A", "B" });
        second.select("B");
        // Deleting the current item falls back to A, the only one left, with A's page. With a
        // single item the tree pane hides again.
        delete second.item("B");
        QCOMPARE(second.sheet->getCurrentPropItem(), second.item("A"));
        QCOMPARE(second.sheet->getCurrentPropPage(), second.page("A"));
        QVERIFY(!second.sheet->findChild<QWidget *>(QStringLiteral("left"))->isVisible());
    }

    // A parentless widget given to a PropItem outside any sheet counts as a top-level window until
    // the item is deleted, and deleting the item takes the widget with it.
    void readyMadePageWithoutSheetLeavesNoWindow()
    {
        const int windowsBefore = topLevelWindowCount();
        auto *item = new PropItem(new QWidget, QStringLiteral("Loose"), QString());
        QCOMPARE(topLevelWindowCount(), windowsBefore + 1);
        delete item;
        QCOMPARE(topLevelWindowCount(), windowsBefore);
    }

    // A second OK, queued from inside the first OK's validation, must not start another pass.
    // std::exchange returns the old flag, so only the first Validate queues it. The expected
    // result is one Validate, one error box and a sheet still open.
    void secondOkDuringValidationStartsNoSecondPass()
    {
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        SheetFixture fixture({ "A", "B" });
        fixture.page("A")->validationError = QStringLiteral("not yet");
        bool queued = false;
        fixture.page("A")->onEvent.insert(PropSheetEvent::Validate, [&](PropSheetEvent *) {
            // Another OK arrives while the first one is still at work.
            if (!std::exchange(queued, true))
                QMetaObject::invokeMethod(fixture.sheet.get(), "accept", Qt::QueuedConnection);
        });

        fixture.sheet->accept();

        QCOMPARE(fixture.log, QStringList { "A:Validate" });
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY(fixture.sheet->isVisible());
        // Delivers the queued accept, if still pending, while the sheet still exists.
        QCoreApplication::processEvents();
    }

    void validationErrorIsPlainText_data()
    {
        QTest::addColumn<QString>("error");
        QTest::newRow("markup") << "<b>Width</b> must be <i>1</i> to 16 & more";
        QTest::newRow("an image") << "<img src=\"/etc/passwd\">";
        QTest::newRow("lines") << "first line\nsecond line";
        QTest::newRow("plain") << "Tab width 1 to 16";
    }

    // Whatever text a page reports, the person sees it as written: tags, an ampersand and line
    // breaks stay literal. simplified() on both sides makes line breaks and runs of spaces count
    // as single spaces.
    void validationErrorIsPlainText()
    {
        QFETCH(QString, error);
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        SheetFixture fixture({ "A", "B" });
        fixture.page("A")->validationError = error;
        fixture.sheet->getApplyButton()->click();
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(shownText(modal.interactions().first().text).simplified(), error.simplified());
    }

    // The first sheet expands Editor, selects its child Tabs, sets the splitter to 250 and 400,
    // and is accepted with OK. It is destroyed at the end of its scope, so the second sheet reads
    // only what was stored: the same current item, expansion and splitter sizes.
    void treeStateComesBackAtTheNextOpen()
    {
        Settings settings("PropSheetRoundTrip");
        QList<int> sizesBefore;
        {
            SheetFixture fixture({ "Editor", "Plugin" }, true, &settings, false);
            fixture.sheet->addItem(fixture.item("Editor"),
                new PropItem(QStringLiteral("Tabs"), QStringLiteral("Tabs")));
            fixture.sheet->show();
            auto *splitter = fixture.sheet->findChild<QSplitter *>(QStringLiteral("splitter"));
            splitter->setSizes({ 250, 400 });
            sizesBefore = splitter->sizes();
            fixture.sheet->getTreeWidget()->topLevelItem(0)->setExpanded(true);
            fixture.sheet->selectPropItem(
                fixture.sheet->getPropItem(QStringLiteral("Tabs-Editor")));
            fixture.button("okButton")->click();
        }
        SheetFixture fixture({ "Editor", "Plugin" }, true, &settings, false);
        fixture.sheet->addItem(
            fixture.item("Editor"), new PropItem(QStringLiteral("Tabs"), QStringLiteral("Tabs")));
        fixture.sheet->show();

        QCOMPARE(fixture.sheet->getCurrentPropItem()->getName(), QStringLiteral("Tabs"));
        QVERIFY(fixture.sheet->getTreeWidget()->topLevelItem(0)->isExpanded());
        QVERIFY(!fixture.sheet->getTreeWidget()->topLevelItem(1)->isExpanded());
        QCOMPARE(fixture.sheet->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(),
            sizesBefore);
    }

    // Expanded and Selected values of the wrong type, or naming no item, are ignored and the sheet
    // falls back to its first item, collapsed. A lone string counts as a one-entry list. In the
    // huge list only the first entry names an item.
    void storedTreeStateIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QVariant>("expanded");
        QTest::addColumn<QVariant>("selected");
        QTest::addColumn<QString>("expectedCurrent");
        QTest::addColumn<bool>("expectedExpanded");

        // What an INI file gives back in the next process for a list of one entry.
        QTest::newRow("one entry read as a string")
            << QVariant(QStringLiteral("Editor")) << QVariant(QStringLiteral("Tabs-Editor"))
            << "Tabs" << true;
        QTest::newRow("lists") << QVariant(QStringList { "Other", "Editor" })
                               << QVariant(QStringList { "Tabs-Editor" }) << "Tabs" << true;
        QTest::newRow("numbers") << QVariant(42) << QVariant(7) << "Editor" << false;
        QTest::newRow("bytes") << QVariant(QByteArray("Editor"))
                               << QVariant(QByteArray("Tabs-Editor")) << "Editor" << false;
        QStringList huge(200000, QStringLiteral("Nothing"));
        huge.prepend(QStringLiteral("Tabs-Editor"));
        // Showing the selected entry opens the entry above it.
        QTest::newRow("a huge list") << QVariant(huge) << QVariant(huge) << "Tabs" << true;
        QTest::newRow("names of nothing")
            << QVariant(QStringList { "Gone" }) << QVariant(QStringList { "Gone-Editor" })
            << "Editor" << false;
    }

    void storedTreeStateIsCheckedBeforeUse()
    {
        QFETCH(QVariant, expanded);
        QFETCH(QVariant, selected);
        QFETCH(QString, expectedCurrent);
        QFETCH(bool, expectedExpanded);
        Settings settings("PropSheetStoredState");
        // Clears the group so that values from an earlier row or run leave nothing behind.
        settings.remove(QStringLiteral("Gui::Tarn::PropSheet"));
        settings.setValue(QStringLiteral("Gui::Tarn::PropSheet/Expanded"), expanded);
        settings.setValue(QStringLiteral("Gui::Tarn::PropSheet/Selected"), selected);

        SheetFixture fixture({ "Editor" }, true, &settings, false);
        fixture.sheet->addItem(
            fixture.item("Editor"), new PropItem(QStringLiteral("Tabs"), QStringLiteral("Tabs")));
        fixture.sheet->show();

        QVERIFY(fixture.sheet->getCurrentPropItem());
        QCOMPARE(fixture.sheet->getCurrentPropItem()->getName(), expectedCurrent);
        QCOMPARE(fixture.sheet->getTreeWidget()->topLevelItem(0)->isExpanded(), expectedExpanded);
    }

    // Accepted rows hold a horizontal state with exactly two sizes, each -1 or more. A state that
    // is not bytes, has the wrong layout, claims more sizes than it holds, is vertical, has three
    // sizes or has a size below -1 is rejected.
    void storedSplitterStateIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<bool>("restored");

        QTest::newRow("written by a splitter")
            << QVariant(splitterState(0xff, 1, 2, { 300, 300 })) << true;
        QTest::newRow("not a splitter's") << QVariant(QByteArray("\x01\x02garbage", 9)) << false;
        QTest::newRow("a text") << QVariant(QStringLiteral("300,300")) << false;
        QTest::newRow("claims two billion sizes")
            << QVariant(splitterState(0xff, 1, 0x7fffffff, { 300, 300 })) << false;
        QTest::newRow("vertical") << QVariant(splitterState(0xff, 1, 2, { 300, 300 }, Qt::Vertical))
                                  << false;
        QTest::newRow("three widgets")
            << QVariant(splitterState(0xff, 1, 3, { 300, 300, 300 })) << false;
        QTest::newRow("negative size") << QVariant(splitterState(0xff, 1, 2, { -5, 300 })) << false;
        QTest::newRow("a tree never laid out")
            << QVariant(splitterState(0xff, 1, 2, { -1, 600 })) << true;
        QTest::newRow("the tree collapsed")
            << QVariant(splitterState(0xff, 1, 2, { 0, 600 })) << true;
    }

    void storedSplitterStateIsCheckedBeforeUse()
    {
        QFETCH(QVariant, state);
        QFETCH(bool, restored);
        Settings settings("PropSheetSplitterState");
        settings.remove(QStringLiteral("Gui::Tarn::PropSheet"));
        // Taken from a sheet that found no stored state, so a rejected state must leave exactly
        // these sizes.
        QList<int> defaults;
        {
            SheetFixture fixture({ "A", "B" }, true, &settings);
            defaults = fixture.sheet->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes();
        }
        settings.setValue(QStringLiteral("Gui::Tarn::PropSheet/Splitter"), state);

        Tarn::Test::StandardErrorCapture errors;
        SheetFixture fixture({ "A", "B" }, true, &settings);
        const QByteArray traces = errors.text();

        auto *splitter = fixture.sheet->findChild<QSplitter *>(QStringLiteral("splitter"));
        QCOMPARE(splitter->orientation(), Qt::Horizontal);
        // Even accepted states with a tree size of -1 or 0 must leave the tree a positive width.
        // Panes can never be collapsed, and the splitter stays horizontal.
        QVERIFY2(splitter->sizes().value(0) > 0, "the tree can always be reached");
        QVERIFY(!splitter->childrenCollapsible());
        // A rejected state writes a trace mentioning "splitter state" and keeps the defaults; an
        // accepted one writes no such trace.
        if (!restored) {
            QCOMPARE(splitter->sizes(), defaults);
            QVERIFY(traces.contains("splitter state"));
        } else {
            QVERIFY(!traces.contains("splitter state"));
        }
    }

    // A one-item sheet hides its tree, stores no splitter state, and leaves one stored by an
    // earlier two-item sheet exactly as it was.
    void hiddenTreeLeavesTheStoredSplitterAlone()
    {
        Settings settings("PropSheetHiddenTree");
        const QString key = QStringLiteral("Gui::Tarn::PropSheet/Splitter");
        settings.remove(QStringLiteral("Gui::Tarn::PropSheet"));
        const auto acceptSheetOf = [&settings](const QStringList &names) {
            SheetFixture fixture(names, true, &settings);
            fixture.sheet->accept();
            QCOMPARE(fixture.sheet->result(), int(QDialog::Accepted));
        };
        // A hidden tree has a width of nothing, which the next tree would start with.
        acceptSheetOf({ "Only" });
        QVERIFY(!settings.getValue(key).isValid());
        acceptSheetOf({ "A", "B" });
        const QByteArray withTree = settings.getValue(key).toByteArray();
        QVERIFY(!withTree.isEmpty());
        acceptSheetOf({ "Only" });
        QCOMPARE(settings.getValue(key).toByteArray(), withTree);
    }

    // An empty state key stores no tree or splitter state; only the class's own "Settings" group
    // appears.
    void withoutStateKeyNothingIsStored()
    {
        Settings settings("PropSheetNoKey");
        settings.remove(QString());
        PropSheet unnamed(QStringLiteral("Unnamed"), nullptr, false, true, &settings, "", false);
        unnamed.addItem(new PropItem(QStringLiteral("A"), QString()));
        unnamed.show();
        unnamed.accept();
        QCOMPARE(unnamed.result(), int(QDialog::Accepted));
        // Only the placement, which belongs to the class.
        QCOMPARE(settings.getChildGroups(QString()), QStringList { "Settings" });
    }
};

TARN_TEST_MAIN(TestPropSheet)

#include "test_prop_sheet.moc"
