/*
 * Drives the shortcuts dialog against the shared scheme, using one main window with two t-
 * commands in a Test Tools menu. ScriptedModalDriver answers message boxes and file dialogs from
 * answers queued in advance and records each interaction, which the tests read back. cleanup
 * resets every binding after each test, so each one starts from the defaults set in initTestCase.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ShortcutScheme.h>
#include <gui/tarn/ShortcutsDialog.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

ShortcutScheme *scheme()
{
    return Application::getInstance()->getShortcutScheme();
}

QList<QKeySequence> keys(const QString &text)
{
    return QKeySequence::listFromString(text, QKeySequence::PortableText);
}

// Keeps only names starting with t-, in their original order, so rows for commands registered
// elsewhere stay out of the comparison.
QStringList ownCommands(const QStringList &names)
{
    QStringList own;
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("t-")))
            own.append(name);
    }
    return own;
}

} // namespace

class TestShortcutsDialog : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    QTemporaryDir m_files;

    // Registers the action with the window's manager first and then adds it to the menu by name;
    // the "menu path" filter row expects this menu's title to be searchable.
    void addCommand(QMenu *menu, const QString &name, const QString &text, const QString &key)
    {
        auto *action = new QAction(text, m_window);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(key));
        m_window->getActionManager()->addAction(action);
        m_window->getActionManager()->addToMenu(menu, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Application::getInstance()->initialize();
        m_window = new MainWindow(false);
        QMenu *tools = m_window->menuBar()->addMenu(QStringLiteral("Test &Tools"));
        addCommand(tools, QStringLiteral("t-frob"), QStringLiteral("&Frobnicate Widgets"),
            QStringLiteral("Ctrl+Alt+W"));
        addCommand(tools, QStringLiteral("t-grind"), QStringLiteral("&Grind Beans"),
            QStringLiteral("Ctrl+Alt+F9"));
    }

    void cleanupTestCase() { delete m_window; }

    // Runs after every test, so scheme changes made by one test never reach the next.
    void cleanup() { scheme()->resetAll(); }

    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("word of the text") << "frob" << QStringList { "t-frob" };
        // Every word must match, ignoring case: FROB and wid both appear in "Frobnicate Widgets".
        QTest::newRow("case ignored, two words") << "FROB wid" << QStringList { "t-frob" };
        QTest::newRow("menu path") << "test tools" << QStringList { "t-frob", "t-grind" };
        // Key text is searched too: "ctrl+alt+f9" matches t-grind's Ctrl+Alt+F9.
        QTest::newRow("key text") << "ctrl+alt+f9" << QStringList { "t-grind" };
        QTest::newRow("nothing") << "zzzq" << QStringList {};
        // An empty filter shows every command.
        QTest::newRow("everything") << "" << QStringList { "t-frob", "t-grind" };
    }

    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        ShortcutsDialog dialog(scheme(), m_window);
        dialog.setFilterText(filter);
        QCOMPARE(ownCommands(dialog.visibleCommands()), expected);
    }

    void conflict_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("taken");
        QTest::newRow("take the key over") << QMessageBox::Yes << true;
        QTest::newRow("cancel") << QMessageBox::Cancel << false;
    }

    void conflict()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, taken);
        ScriptedModalDriver modal;
        // The answer is queued before the dialog exists, ready for the conflict question that
        // assignShortcuts asks.
        modal.answerNextMessageBox(answer);
        ShortcutsDialog dialog(scheme(), m_window);

        // Ctrl+Alt+W belongs to t-frob, so exactly one question is asked. Yes moves the key and
        // leaves t-frob with no keys; Cancel leaves both commands unchanged.
        QCOMPARE(
            dialog.assignShortcuts(QStringLiteral("t-grind"), keys(QStringLiteral("Ctrl+Alt+W"))),
            taken);

        QCOMPARE(modal.interactions().size(), 1);
        // The person is told which command holds the key, by its text.
        QVERIFY2(modal.interactions().at(0).text.contains(QLatin1String("Frobnicate Widgets")),
            qPrintable(modal.interactions().at(0).text));
        const QList<QKeySequence> grind = scheme()->shortcuts(QStringLiteral("t-grind"));
        const QList<QKeySequence> frob = scheme()->shortcuts(QStringLiteral("t-frob"));
        QCOMPARE(grind,
            taken ? keys(QStringLiteral("Ctrl+Alt+W")) : keys(QStringLiteral("Ctrl+Alt+F9")));
        QCOMPARE(frob, taken ? QList<QKeySequence>() : keys(QStringLiteral("Ctrl+Alt+W")));
    }

    void aFreeKeyIsTakenWithoutAQuestion()
    {
        ScriptedModalDriver modal;
        ShortcutsDialog dialog(scheme(), m_window);
        // Neither key is bound, so no question is asked and both sequences are kept.
        QVERIFY(dialog.assignShortcuts(
            QStringLiteral("t-grind"), keys(QStringLiteral("Ctrl+Alt+G; Ctrl+Alt+H"))));
        QCOMPARE(modal.interactions().size(), 0);
        QCOMPARE(scheme()->shortcuts(QStringLiteral("t-grind")),
            keys(QStringLiteral("Ctrl+Alt+G; Ctrl+Alt+H")));
    }

    void standardEditingKeyIsWarnedAbout()
    {
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Cancel);
        ShortcutsDialog dialog(scheme(), m_window);
        // Assigning the platform's standard Copy key asks a question with a warning icon;
        // cancelling keeps t-grind's Ctrl+Alt+F9.
        QVERIFY(!dialog.assignShortcuts(
            QStringLiteral("t-grind"), { QKeySequence(QKeySequence::Copy) }));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).icon, QMessageBox::Warning);
        QCOMPARE(
            scheme()->shortcuts(QStringLiteral("t-grind")), keys(QStringLiteral("Ctrl+Alt+F9")));
    }

    void resetAllAsksFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("reset");
        QTest::newRow("yes") << QMessageBox::Yes << true;
        QTest::newRow("cancel") << QMessageBox::Cancel << false;
    }

    void resetAllAsksFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, reset);
        scheme()->setShortcuts(QStringLiteral("t-frob"), keys(QStringLiteral("Ctrl+Alt+Q")));
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(answer);
        ShortcutsDialog dialog(scheme(), m_window);
        // resetAll asks first, and only Yes clears t-frob's customization.
        dialog.resetAll();
        QCOMPARE(scheme()->isCustomized(QStringLiteral("t-frob")), !reset);
    }

    void exportThenImportThroughTheDialog()
    {
        const QString fileName = m_files.filePath(QStringLiteral("dialog-scheme.xml"));
        scheme()->setShortcuts(QStringLiteral("t-frob"), keys(QStringLiteral("Ctrl+Alt+Q")));
        ScriptedModalDriver modal;
        ShortcutsDialog dialog(scheme(), m_window);
        // Each file dialog answer is queued just before the call that opens the dialog.
        modal.answerNextFileDialog({ fileName });
        dialog.exportScheme();
        QVERIFY(QFile::exists(fileName));

        scheme()->resetAll();
        modal.answerNextFileDialog({ fileName });
        dialog.importScheme();
        QCOMPARE(scheme()->shortcuts(QStringLiteral("t-frob")), keys(QStringLiteral("Ctrl+Alt+Q")));
        // Both queued answers were used, so both export and import asked for a file.
        QCOMPARE(modal.unansweredCount(), 0);
    }

    void aBrokenImportIsReportedAndChangesNothing()
    {
        const QString fileName = m_files.filePath(QStringLiteral("broken.xml"));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A well-formed file with the wrong root, which import refuses.
        file.write("<layout/>");
        file.close();
        scheme()->setShortcuts(QStringLiteral("t-frob"), keys(QStringLiteral("Ctrl+Alt+Q")));

        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ fileName });
        modal.answerNextMessageBox(QMessageBox::Ok);
        ShortcutsDialog dialog(scheme(), m_window);
        dialog.importScheme();
        // The file dialog is the first interaction and the warning about the refused file is the
        // second.
        QCOMPARE(modal.interactions().size(), 2);
        QCOMPARE(modal.interactions().at(1).icon, QMessageBox::Warning);
        QCOMPARE(scheme()->shortcuts(QStringLiteral("t-frob")), keys(QStringLiteral("Ctrl+Alt+Q")));
    }
};

TARN_TEST_MAIN_WITH(TestShortcutsDialog, Application)
#include "test_shortcuts_dialog.moc"
