/*
 * Tests the command palette against a main window into which the test adds its own menus and
 * commands, all named with a t- prefix so they can be told apart from the application's commands.
 * A SwitchedHandler, bound through a mediator, lets a case turn one command off after the palette
 * has matched it. The cases check how matches for a query are ranked, keyboard selection in the
 * popup, refusal of disabled, hidden or unknown commands, and the recent-commands list stored in
 * the application's settings, which init clears before each case.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CommandPalette.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/Settings.h>

#include "TestMain.h"

#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>

using namespace Gui::Tarn;

namespace {

/** A handler whose command is enabled while the flag says so. */
class SwitchedHandler : public ActionHandler
{
public:
    using ActionHandler::ActionHandler;
    // aCommandDisabledWhileOpenIsNotRun flips this flag between triggers and expects the palette
    // to act on the new state through updateAction.
    bool enabled = true;
    // Counts calls to doAction, so a case can prove that a refused trigger ran nothing.
    int runs = 0;

    void updateAction(QAction *action) override { action->setEnabled(enabled); }
    bool doAction() override
    {
        ++runs;
        return true;
    }
};

/** The names of the test's own commands among @p names, in their order. */
QStringList ownCommands(const QStringList &names)
{
    // The filter keeps the palette's order, so comparisons test the ranking while ignoring the
    // application's own commands.
    QStringList own;
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("t-")))
            own.append(name);
    }
    return own;
}

void setRecent(const QStringList &names)
{
    // Writes the list under the settings key that recentCommands reads, so a case can preset
    // recency before it builds a palette.
    Application::getInstance()->getSettings()->setValue(
        QStringLiteral("Command Palette/Recent Commands"), names);
}

} // namespace

class TestCommandPalette : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase. Each command parented to it during
    // the run is deleted with it.
    MainWindow *m_window = nullptr;
    SwitchedHandler *m_handler = nullptr;

    QAction *command(const QString &name) const
    {
        return m_window->getActionManager()->getAction(name);
    }

    void addCommand(QMenu *menu, const QString &name, const QString &text)
    {
        // The action is parented to the window, so it is deleted together with the window.
        auto *action = new QAction(text, m_window);
        action->setObjectName(name);
        m_window->getActionManager()->addAction(action);
        // Placing the command in a menu gives it a menu path, whose words the ranking rows rely on
        // (for example window all) as well as on menu order.
        m_window->getActionManager()->addToMenu(menu, name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Application::getInstance()->initialize();
        m_window = new MainWindow(false);
        m_window->resize(800, 600);
        m_window->show();
        // Waits for the window to be exposed, so the popup cases start with it on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        QMenu *file = m_window->menuBar()->addMenu(QStringLiteral("Test &File"));
        addCommand(file, QStringLiteral("t-save"), QStringLiteral("&Save"));
        addCommand(file, QStringLiteral("t-save-all"), QStringLiteral("Save &All"));
        addCommand(file, QStringLiteral("t-save-as"), QStringLiteral("Save &As..."));
        QMenu *window = m_window->menuBar()->addMenu(QStringLiteral("Test &Window"));
        addCommand(window, QStringLiteral("t-close-others"), QStringLiteral("Close &Others"));
        addCommand(window, QStringLiteral("t-close-all"), QStringLiteral("Close A&ll"));
        QMenu *edit = m_window->menuBar()->addMenu(QStringLiteral("Test &Edit"));
        addCommand(edit, QStringLiteral("t-normalize"), QStringLiteral("&Normalize"));
        addCommand(edit, QStringLiteral("t-etude"), QString::fromUtf8("\xc3\x89tude Na\xc3\xafve"));
        addCommand(edit, QStringLiteral("t-hidden"), QStringLiteral("Hidden Save"));
        // The hidden and disabled commands still sit in a menu, so the palette itself must leave
        // them out.
        command(QStringLiteral("t-hidden"))->setVisible(false);
        addCommand(edit, QStringLiteral("t-disabled"), QStringLiteral("Disabled Save"));
        command(QStringLiteral("t-disabled"))->setEnabled(false);

        auto *switched = new QAction(QStringLiteral("Switched Save"), nullptr);
        switched->setObjectName(QStringLiteral("t-switched"));
        m_window->getActionManager()->addMediator(new ActionMediator(m_window, switched));
        m_handler = new SwitchedHandler(m_window);
        m_handler->setObjectName(QStringLiteral("t-switched"));
        m_window->getActionManager()->addHandler(m_handler);
        // Binds the handler to the mediator through their shared name, so
        // SwitchedHandler::updateAction decides whether t-switched is enabled.
        m_window->getActionManager()->setMediatorHandler(
            QStringLiteral("t-switched"), QStringLiteral("t-switched"));
        m_window->getActionManager()->addToMenu(edit, QStringLiteral("t-switched"));
    }

    void cleanupTestCase() { delete m_window; }

    // Clears the recent list, so that a command triggered in one case does not reorder the matches
    // of another.
    void init() { setRecent({}); }

    void ranking_data()
    {
        // The rows show the ranking rules: matches where query words start words rank above
        // subsequence matches, recent commands come first among equal matches, and remaining ties
        // follow menu order. Case and accents are ignored, and the words of the menu path count.
        // Hidden and disabled commands never appear.
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("word starts first, then subsequences")
            << QStringList {} << "sav al" << QStringList { "t-save-all", "t-save", "t-save-as" };
        QTest::newRow("word starts, other menu")
            << QStringList {} << "clo oth" << QStringList { "t-close-others" };
        QTest::newRow("case ignored")
            << QStringList {} << "SAV AL" << QStringList { "t-save-all", "t-save", "t-save-as" };
        QTest::newRow("menu path words count")
            << QStringList {} << "window all" << QStringList { "t-close-all" };
        QTest::newRow("word starts before subsequences, then menu order")
            << QStringList {} << "al"
            << QStringList { "t-save-all", "t-close-all", "t-save", "t-save-as", "t-normalize" };
        QTest::newRow("subsequences in menu order")
            << QStringList {} << "svs"
            << QStringList { "t-save", "t-save-all", "t-save-as", "t-switched" };
        // t-close-all is recent but does not match sav, so it is left out; recency only reorders
        // commands that already match.
        QTest::newRow("recently used first among equals")
            << QStringList { "t-save-as", "t-close-all" } << "sav"
            << QStringList { "t-save-as", "t-save", "t-save-all", "t-switched" };
        QTest::newRow("recent does not lift a subsequence over a word start")
            << QStringList { "t-normalize" } << "al"
            << QStringList { "t-save-all", "t-close-all", "t-normalize", "t-save", "t-save-as" };
        QTest::newRow("accents folded")
            << QStringList {} << "etude naive" << QStringList { "t-etude" };
        QTest::newRow("accents folded in the query")
            << QStringList {} << QString::fromUtf8("\xc3\xa9tu") << QStringList { "t-etude" };
        // With an empty query every visible, enabled test command is listed; t-hidden and
        // t-disabled are absent.
        QTest::newRow("empty query: recent, then menu order")
            << QStringList { "t-normalize", "t-save-all" } << ""
            << QStringList { "t-normalize", "t-save-all", "t-save", "t-save-as", "t-close-others",
                   "t-close-all", "t-etude", "t-switched" };
        QTest::newRow("nothing") << QStringList {} << "zqxj" << QStringList {};
        QTest::newRow("punctuation only") << QStringList {} << "..." << QStringList {};
        // A single 1,000-character word matches nothing.
        QTest::newRow("1,000 characters")
            << QStringList {} << QString(1000, QLatin1Char('s')) << QStringList {};
        // By contrast, 333 copies of the word sa, 999 characters in total, still match like the
        // short query would.
        QTest::newRow("1,000 characters in words")
            << QStringList {} << QStringLiteral("sa ").repeated(333)
            << QStringList { "t-save", "t-save-all", "t-save-as", "t-switched", "t-close-all" };
    }

    void ranking()
    {
        QFETCH(QStringList, recent);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        setRecent(recent);
        CommandPalette palette(m_window);
        QCOMPARE(ownCommands(palette.matches(query)), expected);
    }

    void enterTriggersExactlyTheChosenCommand()
    {
        QSignalSpy saveAll(command(QStringLiteral("t-save-all")), &QAction::triggered);
        QSignalSpy save(command(QStringLiteral("t-save")), &QAction::triggered);
        QSignalSpy saveAs(command(QStringLiteral("t-save-as")), &QAction::triggered);

        // The QPointer turns null once the palette is destroyed after closing, and that is what
        // QTRY_VERIFY waits for.
        QPointer<CommandPalette> palette = CommandPalette::popUp(m_window);
        QVERIFY(palette);
        auto *field = palette->findChild<QLineEdit *>(QStringLiteral("CommandPaletteField"));
        QVERIFY(field);
        QVERIFY(!field->accessibleName().isEmpty());
        QSignalSpy ran(palette.data(), &CommandPalette::commandTriggered);
        // Starting the query with Test brings in the words of the test menus' paths.
        QTest::keyClicks(field, QStringLiteral("test sav"));
        // "Save", then Down to "Save All".
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);

        // Only the chosen action fires, and only once, while commandTriggered reports its name.
        QCOMPARE(saveAll.count(), 1);
        QCOMPARE(save.count(), 0);
        QCOMPARE(saveAs.count(), 0);
        QCOMPARE(ran.count(), 1);
        QCOMPARE(ran.at(0).at(0).toString(), QStringLiteral("t-save-all"));
        QTRY_VERIFY(!palette);
        // Running a command puts it at the front of the recent list.
        QCOMPARE(CommandPalette::recentCommands().value(0), QStringLiteral("t-save-all"));
    }

    void escapeClosesWithoutRunningAnything()
    {
        QSignalSpy save(command(QStringLiteral("t-save")), &QAction::triggered);
        QPointer<CommandPalette> palette = CommandPalette::popUp(m_window);
        auto *field = palette->findChild<QLineEdit *>(QStringLiteral("CommandPaletteField"));
        QTest::keyClicks(field, QStringLiteral("save"));
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!palette);
        // Escape closes the palette but must fire nothing, even though save matched.
        QCOMPARE(save.count(), 0);
    }

    void aDisabledCommandIsNeverOfferedNorRun()
    {
        QSignalSpy disabled(command(QStringLiteral("t-disabled")), &QAction::triggered);
        CommandPalette palette(m_window);
        QVERIFY(
            !palette.matches(QStringLiteral("disabled")).contains(QStringLiteral("t-disabled")));
        QVERIFY(!palette.matches(QStringLiteral("hidden")).contains(QStringLiteral("t-hidden")));
        // triggerCommand returns false, and fires nothing, for a disabled, hidden or unknown name.
        QVERIFY(!palette.triggerCommand(QStringLiteral("t-disabled")));
        QVERIFY(!palette.triggerCommand(QStringLiteral("t-hidden")));
        QVERIFY(!palette.triggerCommand(QStringLiteral("t-no-such-command")));
        QCOMPARE(disabled.count(), 0);
    }

    // An idle pass may disable a command while the palette is open.
    void aCommandDisabledWhileOpenIsNotRun()
    {
        m_handler->enabled = true;
        m_handler->runs = 0;
        CommandPalette palette(m_window);
        QVERIFY(palette.matches(QStringLiteral("switched")).contains(QStringLiteral("t-switched")));
        m_handler->enabled = false;
        // The palette matched t-switched while it was enabled, yet triggering must still check the
        // command's current state.
        QVERIFY(!palette.triggerCommand(QStringLiteral("t-switched")));
        QCOMPARE(m_handler->runs, 0);

        m_handler->enabled = true;
        QVERIFY(palette.triggerCommand(QStringLiteral("t-switched")));
        QCOMPARE(m_handler->runs, 1);
    }

    void recentCommandsKeepAtMostTwenty()
    {
        // Twenty-five fresh commands, each triggered from its own palette, go past the limit. The
        // list must stop at maximumRecentCommands with the last one triggered first.
        for (int i = 0; i < 25; ++i) {
            auto *action = new QAction(QStringLiteral("Numbered %1").arg(i), m_window);
            action->setObjectName(QStringLiteral("t-numbered-%1").arg(i));
            m_window->getActionManager()->addAction(action);
        }
        for (int i = 0; i < 25; ++i) {
            CommandPalette palette(m_window);
            QVERIFY(palette.triggerCommand(QStringLiteral("t-numbered-%1").arg(i)));
        }
        const QStringList recent = CommandPalette::recentCommands();
        QCOMPARE(recent.size(), CommandPalette::maximumRecentCommands);
        QCOMPARE(recent.first(), QStringLiteral("t-numbered-24"));
    }

    void storedRecentListOfTheWrongTypeIsIgnored()
    {
        // A QSize stored under the key acts as a setting of the wrong type. recentCommands must
        // then return empty, and an empty query must still list commands.
        Application::getInstance()->getSettings()->setValue(
            QStringLiteral("Command Palette/Recent Commands"), QSize(2, 3));
        QVERIFY(CommandPalette::recentCommands().isEmpty());
        CommandPalette palette(m_window);
        QVERIFY(!palette.matches(QString()).isEmpty());
    }
};

TARN_TEST_MAIN_WITH(TestCommandPalette, Application)
#include "test_command_palette.moc"
