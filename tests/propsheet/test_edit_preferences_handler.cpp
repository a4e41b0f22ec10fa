/*
 * Tests the Edit > Preferences command and the life of the sheet it builds. ItemSupplier answers
 * the application's data request by adding items to the sheet. WatchedPreferencesHandler keeps a
 * QPointer to each sheet it creates, and the pointer goes null once that sheet is deleted.
 * ScriptedModalDriver records each modal dialog in interactions(), and the callback given to
 * answerNextDialog returns that dialog's result code. Each test builds its own window, driver,
 * supplier and handler, so they all end with that test.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/EditPreferencesAction.h>
#include <gui/tarn/EditPreferencesHandler.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/Settings.h>

#include "PropSheetTestPages.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

/** Remembers every sheet it creates, to see it deleted afterwards. */
class WatchedPreferencesHandler : public EditPreferencesHandler
{
public:
    using EditPreferencesHandler::EditPreferencesHandler;

    // Calls the base class, then keeps a QPointer so a test can check, after doAction returns,
    // whether this sheet still exists.
    PropSheet *createPropSheet(QWidget *parent, Settings *settings) override
    {
        PropSheet *sheet = EditPreferencesHandler::createPropSheet(parent, settings);
        created.append(sheet);
        return sheet;
    }

    QList<QPointer<PropSheet>> created;
};

/** Adds items to every request for property items while it lives. */
class ItemSupplier : public QObject
{
public:
    explicit ItemSupplier(std::function<void(PropSheet *)> supply)
        : m_supply(std::move(supply))
    {
        // The supplier is the connection's context object, so the connection ends when the
        // supplier is destroyed and later tests get no items from it.
        connect(Application::getInstance(), &ApplicationBase::dataRequested, this,
            [this](DataCollector &request) {
                // Only requests for property items that carry a sheet get items; other data
                // requests pass through unchanged.
                if (request.wantsPropItemData() && request.getPropSheet())
                    m_supply(request.getPropSheet());
            });
    }

private:
    std::function<void(PropSheet *)> m_supply;
};

std::unique_ptr<MainWindow> shownMainWindow()
{
    auto window = std::make_unique<MainWindow>(false);
    window->show();
    return window;
}

} // namespace

/*
 * Edit > Preferences gathers pages from everyone listening to the application's
 * data request and shows them in one sheet.
 */
class TestEditPreferencesHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isTheApplicationsPreferencesCommand()
    {
        // The handler is found through the window's action manager, but its parent must be the
        // application, not the window.
        const auto window = shownMainWindow();
        auto *handler = qobject_cast<EditPreferencesHandler *>(
            window->getActionManager()->getHandler(EditPreferencesHandler::Name()));
        QVERIFY(handler);
        QCOMPARE(handler->parent(), Application::getInstance());
        QCOMPARE(EditPreferencesHandler::Name(), QStringLiteral("edit-preferences"));

        ScriptedModalDriver modal;
        QString shownTitle;
        // The title is read while the dialog is shown; returning Rejected ends it without applying
        // anything.
        modal.answerNextDialog([&shownTitle](QDialog *dialog) {
            dialog->show();
            shownTitle = dialog->windowTitle();
            return int(QDialog::Rejected);
        });
        ItemSupplier supplier([](PropSheet *sheet) {
            sheet->addItem(new PropItem(QStringLiteral("General"), QStringLiteral("General")));
        });
        ActionMediator *mediator =
            window->getActionManager()->getMediator(EditPreferencesAction::Name());
        QVERIFY(mediator);
        QCOMPARE(mediator->getHandler(), handler);
        QAction *action = mediator->getAction();
        QVERIFY(action);
        // The trigger must go from the mediator to this handler and open exactly one PropSheet,
        // titled from "Preferences" and the current item's name.
        action->trigger();
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().className, QStringLiteral("Gui::Tarn::PropSheet"));
        QCOMPARE(shownTitle, QStringLiteral("Preferences - General"));
    }

    void withoutItemsShowsNothing()
    {
        const auto window = shownMainWindow();
        ScriptedModalDriver modal;
        // No supplier lives in this test, so the data request adds no items to the sheet.
        WatchedPreferencesHandler handler(nullptr);
        QSignalSpy aboutToShow(&handler, &EditPreferencesHandler::propSheetAboutToShow);

        // doAction returns false, yet one sheet is still created; it is never shown, never
        // announced through propSheetAboutToShow, and is deleted.
        QVERIFY(!handler.doAction());

        QCOMPARE(modal.interactions().size(), 0);
        QCOMPARE(aboutToShow.size(), 0);
        QCOMPARE(handler.created.size(), 1);
        QVERIFY2(!handler.created.first(), "the unshown sheet was not deleted");
    }

    void showsTheItemsAndDeletesTheSheet()
    {
        const auto window = shownMainWindow();
        ScriptedModalDriver modal;
        QStringList log;
        Tarn::Test::PageCreator creator(&log);
        ItemSupplier supplier([&creator](PropSheet *sheet) {
            sheet->addItem(new PropItem(QStringLiteral("General"), QStringLiteral("General"),
                QString(), &creator, Tarn::Test::creatorSlot()));
        });
        WatchedPreferencesHandler handler(nullptr);
        QSignalSpy aboutToShow(&handler, &EditPreferencesHandler::propSheetAboutToShow);
        // Comparing the top-level widget count before and after shows that the sheet leaves no
        // window behind.
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        modal.answerNextDialog([](QDialog *dialog) {
            dialog->show();
            // Accepting through the slot runs the sheet's own accept path, so the single page logs
            // Validate and Apply after its Activate.
            QMetaObject::invokeMethod(dialog, "accept");
            return dialog->result();
        });

        QVERIFY(handler.doAction());

        QCOMPARE(aboutToShow.size(), 1);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(log, (QStringList { "General:Activate", "General:Validate", "General:Apply" }));
        QCOMPARE(handler.created.size(), 1);
        QVERIFY2(!handler.created.first(), "the shown sheet was not deleted");
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    }

    void sheetWhoseWindowClosesWhileItRunsIsDeletedOnce()
    {
        auto window = shownMainWindow();
        ScriptedModalDriver modal;
        ItemSupplier supplier([](PropSheet *sheet) {
            sheet->addItem(new PropItem(QStringLiteral("General"), QStringLiteral("General")));
        });
        WatchedPreferencesHandler handler(nullptr);
        // Destroying the main window while the sheet runs checks that the sheet is deleted only
        // once, with no crash and a null QPointer afterwards.
        modal.answerNextDialog([&window](QDialog *) {
            window.reset();
            return int(QDialog::Rejected);
        });

        QVERIFY(handler.doAction());
        QVERIFY(!handler.created.first());
    }

    void withoutMainWindowShowsNothing()
    {
        ScriptedModalDriver modal;
        ItemSupplier supplier([](PropSheet *sheet) {
            sheet->addItem(new PropItem(QStringLiteral("General"), QStringLiteral("General")));
        });
        WatchedPreferencesHandler handler(nullptr);
        // Without a main window, doAction returns false before any sheet is built, so nothing is
        // recorded and no dialog opens.
        QVERIFY(!handler.doAction());
        QCOMPARE(modal.interactions().size(), 0);
        QVERIFY(handler.created.isEmpty());
    }

    void sheetWithoutStoreRemembersInTheApplicationsStore()
    {
        Settings *store = Application::getInstance()->getSettings();
        // Clearing the key means the first open starts on the first item, whatever earlier runs
        // stored.
        store->remove(QStringLiteral("RememberingSheet"));
        // Each call builds a fresh sheet named "RememberingSheet" with two items, runs beforeOk on
        // it, then accepts it so the selection is saved.
        const auto open = [](auto &&beforeOk) {
            PropSheet sheet(nullptr, false, true, nullptr, "RememberingSheet", false);
            sheet.addItem(new PropItem(QStringLiteral("First"), QString()));
            sheet.addItem(new PropItem(QStringLiteral("Second"), QString()));
            sheet.show();
            beforeOk(sheet);
            QMetaObject::invokeMethod(&sheet, "accept");
        };
        // The first open starts on First, switches to Second, and the accept stores "Second" under
        // "RememberingSheet/Selected".
        open([](PropSheet &sheet) {
            QCOMPARE(sheet.getCurrentPropItem()->getName(), QStringLiteral("First"));
            sheet.selectPropItem(sheet.getPropItem(QStringLiteral("Second")));
        });
        QCOMPARE(store->getValue(QStringLiteral("RememberingSheet/Selected")).toStringList(),
            QStringList { "Second" });
        // A new sheet with the same name must restore Second from the application's store.
        open([](PropSheet &sheet) {
            QCOMPARE(sheet.getCurrentPropItem()->getName(), QStringLiteral("Second"));
        });
    }
};

// The tests call Application::getInstance(), so the test main is built with Application.
TARN_TEST_MAIN_WITH(TestEditPreferencesHandler, Application)

#include "test_edit_preferences_handler.moc"
