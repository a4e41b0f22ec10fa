#include <gui/tarn/ActionManager.h>
#include <gui/tarn/GuiTarn.h>

#include "TestMain.h"

using namespace Gui::Tarn;

class TestStandardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueEntries_data()
    {
        QTest::addColumn<QAction *>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");

        // A sample of each group; every class is constructed in classNamesMatchActions().
        QTest::newRow("file-new") << static_cast<QAction *>(new FileNewAction(this))
                                  << FileNewAction::Name() << QStringLiteral("&New")
                                  << QKeySequence(QStringLiteral("Ctrl+N"));
        QTest::newRow("edit-delete")
            << static_cast<QAction *>(new EditDeleteAction(this)) << EditDeleteAction::Name()
            << QStringLiteral("&Delete") << QKeySequence(QStringLiteral("Del"));
        QTest::newRow("window-close")
            << static_cast<QAction *>(new WindowCloseAction(this)) << WindowCloseAction::Name()
            << QStringLiteral("&Close\tCtrl+F4") << QKeySequence();
        QTest::newRow("window-previous")
            << static_cast<QAction *>(new WindowPreviousAction(this))
            << WindowPreviousAction::Name() << QStringLiteral("&Previous")
            << QKeySequence(QStringLiteral("Shift+Ctrl+Tab"));
        QTest::newRow("mainwindow-clone")
            << static_cast<QAction *>(new MainWindowCloneAction(this))
            << MainWindowCloneAction::Name() << QStringLiteral("&Clone") << QKeySequence();
    }

    void catalogueEntries()
    {
        QFETCH(QAction *, action);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QCOMPARE(action->objectName(), name);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), shortcut);
        QVERIFY(!action->statusTip().isEmpty());
    }

    void namesAreStable()
    {
        QCOMPARE(FileExitAction::Name(), QStringLiteral("file-exit"));
        QCOMPARE(WindowTileVerticallyAction::Name(), QStringLiteral("window-tile-vertically"));
        QCOMPARE(WindowActivateWindowAction::Name(), QStringLiteral("window-list-window"));
        QCOMPARE(FifAction::Name(), QStringLiteral("find-in-files"));
    }

    void twoInstancesAreAlikeAndTheLaterRegistrationWins()
    {
        EditCopyAction first;
        EditCopyAction second;
        QCOMPARE(first.objectName(), second.objectName());
        QCOMPARE(first.text(), second.text());
        QCOMPARE(first.shortcut(), second.shortcut());
        ActionManager manager;
        manager.addAction(&first);
        manager.addAction(&second);
        QCOMPARE(manager.getAction(EditCopyAction::Name()), &second);
    }

    void classSpecificSetUp()
    {
        QVERIFY(!InsertionPointAction().isVisible());
        QVERIFY(ViewZoomToBoxAction().isCheckable());
        QVERIFY(!StopFifJobAction().isEnabled());
        QVERIFY(!ShowNextFifHitAction().isEnabled());
        QVERIFY(FifAction().isEnabled());
    }
};

TARN_TEST_MAIN(TestStandardActions)

#include "test_standard_actions.moc"
