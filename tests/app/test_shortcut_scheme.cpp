/*
 * Exercises the application's shortcut scheme through two main windows and the application's own
 * action manager. initTestCase registers commands whose names start with t-, each with default
 * keys. Each test then changes bindings through the one shared scheme and checks the result on the
 * QActions, in stored settings, or in exported and imported XML files. Tests that customize a
 * binding reset it before they end, so the next test starts from the defaults. Two tests build
 * their own Settings and ShortcutScheme to check persistence apart from the shared scheme.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ShortcutScheme.h>

#include "StandardErrorCapture.h"
#include "TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>

using namespace Gui::Tarn;

namespace {

// Creates an action with the given name and owner and parses its default keys from portable text.
// In that text "; " separates sequences and "," separates the keys within one sequence. An empty
// string leaves the action without shortcuts. The shortcuts are set before the action reaches the
// manager, and the tests below expect the scheme to read these keys as the command's defaults.
QAction *addCommand(
    ActionManager *manager, const QString &name, const QString &keys, QObject *owner)
{
    auto *action = new QAction(name, owner);
    action->setObjectName(name);
    if (!keys.isEmpty())
        action->setShortcuts(QKeySequence::listFromString(keys, QKeySequence::PortableText));
    manager->addAction(action);
    return action;
}

// Parses key text the same way addCommand does, so expected lists compare equal to what the scheme
// reports; "Ctrl+4; Ctrl+5" gives two sequences.
QList<QKeySequence> keys(const QString &text)
{
    return QKeySequence::listFromString(text, QKeySequence::PortableText);
}

// Every test except persistence and badStoredEntries works on this shared scheme.
ShortcutScheme *scheme()
{
    return Application::getInstance()->getShortcutScheme();
}

// QVERIFY and QCOMPARE return only from this helper, so a failed write is recorded but the calling
// test keeps running.
void writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

} // namespace

class TestShortcutScheme : public QObject
{
    Q_OBJECT

private:
    // The two windows each have their own action manager, so tests can tell window-scoped bindings
    // from application-wide ones.
    MainWindow *m_first = nullptr;
    MainWindow *m_second = nullptr;
    // Holds the XML files written by the export and import tests; the folder goes away with the
    // test object.
    QTemporaryDir m_files;

private Q_SLOTS:
    void initTestCase()
    {
        Application::getInstance()->initialize();
        m_first = new MainWindow(false);
        m_second = new MainWindow(false);
        ActionManager *first = m_first->getActionManager();
        ActionManager *second = m_second->getActionManager();
        ActionManager *application = Application::getInstance()->getActionManager();
        // Ctrl+1 and Ctrl+2 live in different windows and Ctrl+3 in the application's manager; the
        // conflicts rows use this to check scoping.
        addCommand(first, QStringLiteral("t-first"), QStringLiteral("Ctrl+1"), m_first);
        addCommand(second, QStringLiteral("t-second"), QStringLiteral("Ctrl+2"), m_second);
        addCommand(application, QStringLiteral("t-application"), QStringLiteral("Ctrl+3"),
            Application::getInstance());
        // Two separate sequences, Ctrl+4 and Ctrl+5, bound to one command.
        addCommand(first, QStringLiteral("t-two-keys"), QStringLiteral("Ctrl+4; Ctrl+5"), m_first);
        // One sequence of two keys: Ctrl+K, then Ctrl+C.
        addCommand(first, QStringLiteral("t-chord"), QStringLiteral("Ctrl+K, Ctrl+C"), m_first);
        // The same command name is registered in both windows, so one scheme change must reach
        // both actions.
        addCommand(first, QStringLiteral("t-shared"), QStringLiteral("Ctrl+Shift+1"), m_first);
        addCommand(second, QStringLiteral("t-shared"), QStringLiteral("Ctrl+Shift+1"), m_second);
    }

    void cleanupTestCase()
    {
        delete m_first;
        delete m_second;
    }

    // Each row gives the command being bound, the key tried, the window it is tried in, and the t-
    // commands expected to clash.
    void conflicts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("inFirstWindow");
        QTest::addColumn<QStringList>("expected");

        const QString mine = QStringLiteral("t-new");
        QTest::newRow("same window") << mine << "Ctrl+1" << true << QStringList { "t-first" };
        // Ctrl+2 is bound only in the second window, so nothing clashes when the key is tried from
        // the first.
        QTest::newRow("other window's key is free here")
            << mine << "Ctrl+2" << true << QStringList {};
        QTest::newRow("other window itself")
            << mine << "Ctrl+2" << false << QStringList { "t-second" };
        // Commands in the application's manager clash from either window.
        QTest::newRow("application's manager, first window")
            << mine << "Ctrl+3" << true << QStringList { "t-application" };
        QTest::newRow("application's manager, second window")
            << mine << "Ctrl+3" << false << QStringList { "t-application" };
        QTest::newRow("key in the second sequence")
            << mine << "Ctrl+5" << true << QStringList { "t-two-keys" };
        // A key that opens a two-key sequence clashes with that sequence.
        QTest::newRow("first key of a two-key sequence")
            << mine << "Ctrl+K" << true << QStringList { "t-chord" };
        // A new sequence whose first key is already bound is reported against that binding.
        QTest::newRow("sequence that starts with a bound key")
            << mine << "Ctrl+1, Ctrl+X" << true << QStringList { "t-first" };
        // A command does not conflict with its own current key.
        QTest::newRow("the command's own key")
            << QStringLiteral("t-first") << "Ctrl+1" << true << QStringList {};
        QTest::newRow("free key") << mine << "Ctrl+Alt+F9" << true << QStringList {};
    }

    void conflicts()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(bool, inFirstWindow);
        QFETCH(QStringList, expected);
        // The conflict search is scoped to this window plus the application's manager.
        MainWindowBase *window = inFirstWindow ? m_first : m_second;
        QStringList found = scheme()->conflicts(name, QKeySequence(key), window);
        // Drops every name not starting with t-, so only this test's commands are compared and
        // other commands holding the same key don't change the result.
        found.removeIf([](const QString &other) { return !other.startsWith(QLatin1String("t-")); });
        QCOMPARE(found, expected);
    }

    void aChangeReachesEveryWindowAndLaterActions()
    {
        const QString name = QStringLiteral("t-shared");
        QCOMPARE(scheme()->defaultShortcuts(name), keys(QStringLiteral("Ctrl+Shift+1")));
        // A single setShortcuts call is expected to update the t-shared action in both windows.
        QVERIFY(scheme()->setShortcuts(name, keys(QStringLiteral("F12"))));
        for (MainWindow *window : { m_first, m_second })
            QCOMPARE(window->getActionManager()->getAction(name)->shortcuts(),
                keys(QStringLiteral("F12")));
        // A conflict is now found under the new key, and no longer under the old one.
        QCOMPARE(scheme()->conflicts(QStringLiteral("t-new"), QKeySequence(Qt::Key_F12), m_second),
            QStringList { name });

        // This window is built after the change. Its action is registered with the old default,
        // and the scheme gives it F12 as soon as the manager receives it.
        MainWindow third(false);
        QAction *late =
            addCommand(third.getActionManager(), name, QStringLiteral("Ctrl+Shift+1"), &third);
        QCOMPARE(late->shortcuts(), keys(QStringLiteral("F12")));

        // reset restores the default on every action with that name, including the one added late,
        // and clears the customized flag.
        scheme()->reset(name);
        QCOMPARE(late->shortcuts(), keys(QStringLiteral("Ctrl+Shift+1")));
        QCOMPARE(m_first->getActionManager()->getAction(name)->shortcuts(),
            keys(QStringLiteral("Ctrl+Shift+1")));
        QVERIFY(!scheme()->isCustomized(name));
    }

    void aPluginActionCreatedLaterGetsItsUserShortcut()
    {
        const QString name = QStringLiteral("t-plugin-late");
        // The scheme has not seen this name, yet setShortcuts still accepts and stores a binding
        // for it.
        QVERIFY(!scheme()->isKnown(name));
        QVERIFY(scheme()->setShortcuts(name, keys(QStringLiteral("Ctrl+Alt+L"))));
        // The action is registered after the binding was stored. Its own keys become the default,
        // and the stored binding replaces them on the action.
        QAction *action =
            addCommand(m_first->getActionManager(), name, QStringLiteral("Ctrl+Alt+K"), m_first);
        QCOMPARE(action->shortcuts(), keys(QStringLiteral("Ctrl+Alt+L")));
        QCOMPARE(scheme()->defaultShortcuts(name), keys(QStringLiteral("Ctrl+Alt+K")));
        scheme()->reset(name);
        QCOMPARE(action->shortcuts(), keys(QStringLiteral("Ctrl+Alt+K")));
        // The action is owned by m_first, so it is deleted here to keep it out of later tests.
        delete action;
    }

    void atMostTwoSequencesAreBound()
    {
        const QString name = QStringLiteral("t-first");
        // Four sequences are given; shortcuts then reports only the first two.
        scheme()->setShortcuts(name, keys(QStringLiteral("F2; F3; F4; F5")));
        QCOMPARE(scheme()->shortcuts(name), keys(QStringLiteral("F2; F3")));
        scheme()->reset(name);
    }

    // Texts in the scheme's own text form, parsed by fromText. The comma and semicolon rows use
    // keys that also serve as separators, and "none" stands for no key at all.
    void persistence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one key") << "Ctrl+S";
        QTest::newRow("two keys") << "Ctrl+S; F2";
        QTest::newRow("two-key sequence") << "Ctrl+K, Ctrl+C";
        QTest::newRow("comma key") << "Ctrl+,";
        QTest::newRow("semicolon key") << "Ctrl+;";
        QTest::newRow("no key") << "none";
    }

    // Through the settings file itself: a second store reads what the first wrote.
    void persistence()
    {
        QFETCH(QString, text);
        QList<QKeySequence> wanted;
        // fromText must accept every row, because wanted is the list compared after the reload.
        QVERIFY(ShortcutScheme::fromText(text, &wanted));
        {
            // The writer lives in its own scope, so its Settings are synced and destroyed before a
            // fresh store reads the file.
            Settings store("ShortcutRoundTrip");
            ShortcutScheme writer(&store);
            ActionManager manager;
            QObject owner;
            addCommand(&manager, QStringLiteral("t-default"), QStringLiteral("Ctrl+D"), &owner);
            // Watching the manager lets the writer know Ctrl+D is t-default's default. Without
            // that, the next call could not see that the binding matches its default.
            writer.watchActionManager(&manager);
            writer.setShortcuts(QStringLiteral("t-default"), keys(QStringLiteral("Ctrl+D")));
            // No action named t-stored is registered, so it has no default to match and its entry
            // is written.
            QVERIFY(writer.setShortcuts(QStringLiteral("t-stored"), wanted));
            store.sync();
            // Only what differs from a default is written.
            QCOMPARE(store.getChildKeys(QStringLiteral("Shortcuts")),
                QStringList { QStringLiteral("t-stored") });
        }
        Settings store("ShortcutRoundTrip");
        // A new scheme on a new Settings object reads the entry back from the file.
        ShortcutScheme reader(&store);
        QVERIFY(reader.isCustomized(QStringLiteral("t-stored")));
        QCOMPARE(reader.shortcuts(QStringLiteral("t-stored")), wanted);
        // resetAll also removes the stored entries, so the Shortcuts group is empty after the
        // sync.
        reader.resetAll();
        store.sync();
        QVERIFY(store.getChildKeys(QStringLiteral("Shortcuts")).isEmpty());
    }

    // Values that are not one readable shortcut string: a list, a non-string type, empty or blank
    // text, an unknown modifier or key name, and binary characters.
    void badStoredEntries_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("list") << QVariant(QStringList { "Ctrl+S", "F2" });
        QTest::newRow("size") << QVariant(QSize(3, 4));
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("blank") << QVariant(QStringLiteral("   "));
        QTest::newRow("misspelt modifier") << QVariant(QStringLiteral("Ctrl+Shft+Q"));
        QTest::newRow("no such key") << QVariant(QStringLiteral("Ctrl+Frobnicate"));
        QTest::newRow("binary") << QVariant(QString::fromLatin1("\x01\x02\xff", 3));
    }

    void badStoredEntries()
    {
        QFETCH(QVariant, value);
        {
            // The entries are written straight into Settings, bypassing ShortcutScheme, so the
            // reader finds them as if they had been saved earlier.
            Settings store("ShortcutBadEntries");
            store.setValue(QStringLiteral("Shortcuts/t-bad"), value);
            store.setValue(QStringLiteral("Shortcuts/t-good"), QStringLiteral("F7"));
            store.sync();
        }
        Settings store("ShortcutBadEntries");
        // Capture starts before the reader is built, because the bad entry is traced while the
        // settings load.
        Tarn::Test::StandardErrorCapture capture;
        ShortcutScheme reader(&store);
        const QByteArray traces = capture.text();
        QVERIFY(!reader.isCustomized(QStringLiteral("t-bad")));
        QCOMPARE(reader.shortcuts(QStringLiteral("t-good")), keys(QStringLiteral("F7")));
        // Exactly one trace line, naming the bad entry; the good entry loads without any output.
        QCOMPARE(traces.count('\n'), 1);
        QVERIFY2(traces.contains("t-bad"), traces.constData());
        // Removing the group leaves this store empty before the next data row writes it again.
        store.remove(QStringLiteral("Shortcuts"));
        store.sync();
    }

    void exportAndImportRoundTrip()
    {
        scheme()->setShortcuts(QStringLiteral("t-first"), keys(QStringLiteral("Ctrl+Alt+1")));
        // An empty list is still a customization: t-second with no keys is exported and then
        // restored as customized.
        scheme()->setShortcuts(QStringLiteral("t-second"), {});
        // A binding for a command that no window has registered is exported and imported too.
        scheme()->setShortcuts(QStringLiteral("t-unknown-plugin"), keys(QStringLiteral("F4")));
        const QString fileName = m_files.filePath(QStringLiteral("scheme.xml"));
        QString error;
        QVERIFY2(scheme()->exportScheme(fileName, &error), qPrintable(error));

        // Resetting before the import shows that the values checked afterwards come from the file.
        scheme()->resetAll();
        QCOMPARE(scheme()->shortcuts(QStringLiteral("t-first")), keys(QStringLiteral("Ctrl+1")));
        // t-chord is customized only after the export, so the file does not name it.
        scheme()->setShortcuts(QStringLiteral("t-chord"), keys(QStringLiteral("F6")));

        QVERIFY2(scheme()->importScheme(fileName, &error), qPrintable(error));
        QCOMPARE(
            scheme()->shortcuts(QStringLiteral("t-first")), keys(QStringLiteral("Ctrl+Alt+1")));
        QCOMPARE(m_first->getActionManager()->getAction(QStringLiteral("t-first"))->shortcuts(),
            keys(QStringLiteral("Ctrl+Alt+1")));
        QVERIFY(scheme()->isCustomized(QStringLiteral("t-second")));
        QVERIFY(scheme()->shortcuts(QStringLiteral("t-second")).isEmpty());
        QCOMPARE(
            scheme()->shortcuts(QStringLiteral("t-unknown-plugin")), keys(QStringLiteral("F4")));
        // The imported scheme replaces the bindings it does not name.
        QVERIFY(!scheme()->isCustomized(QStringLiteral("t-chord")));
        scheme()->resetAll();
    }

    void importedDuplicatesAndLongEntries_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("expected");
        QTest::newRow("duplicate entries: the last wins")
            << QByteArray("<shortcut-scheme><command name=\"t-first\"><key>F2</key></command>"
                          "<command name=\"t-first\"><key>F3</key></command></shortcut-scheme>")
            << "F3";
        QTest::newRow("five sequences: the first two are kept")
            << QByteArray("<shortcut-scheme><command name=\"t-first\"><key>F2</key><key>F3</key>"
                          "<key>F4</key><key>F5</key><key>F6</key></command></shortcut-scheme>")
            << "F2; F3";
    }

    void importedDuplicatesAndLongEntries()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, expected);
        const QString fileName = m_files.filePath(QStringLiteral("entries.xml"));
        writeFile(fileName, contents);
        QString error;
        // The import writes into the shared scheme; the resetAll after the comparison undoes it.
        QVERIFY2(scheme()->importScheme(fileName, &error), qPrintable(error));
        QCOMPARE(scheme()->shortcuts(QStringLiteral("t-first")), keys(expected));
        scheme()->resetAll();
    }

    // Each row pairs a file that import must refuse with text expected in its error. An empty
    // reason only requires some error message, because every string contains the empty string.
    void brokenSchemeChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");

        QTest::newRow("not XML") << QByteArray("Ctrl+S = save") << "well-formed";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << "";
        QTest::newRow("wrong root")
            << QByteArray("<layout><command name=\"t-first\"/></layout>") << "layout";
        QTest::newRow("unfinished")
            << QByteArray("<shortcut-scheme><command name=\"t-first\"><key>F2</key>")
            << "well-formed";
        // The first command is valid, which checks that import is all-or-nothing: t-first must
        // still have Ctrl+1 afterwards.
        QTest::newRow("unreadable key, after a good entry") << QByteArray(
            "<shortcut-scheme><command name=\"t-first\"><key>F2</key></command>"
            "<command name=\"t-second\"><key>Ctrl+Shft+Q</key></command>"
            "</shortcut-scheme>") << "Ctrl+Shft+Q";
        QTest::newRow("empty key") << QByteArray("<shortcut-scheme><command name=\"t-first\">"
                                                 "<key></key></command></shortcut-scheme>")
                                   << "";
        QTest::newRow("nameless command")
            << QByteArray("<shortcut-scheme><command><key>F2</key></command></shortcut-scheme>")
            << "name";
        // A command name containing a slash is refused.
        QTest::newRow("hostile name") << QByteArray("<shortcut-scheme><command name=\"a/b\">"
                                                    "<key>F2</key></command></shortcut-scheme>")
                                      << "name";
        // Twenty thousand unclosed nested elements inside one key.
        QByteArray deep("<shortcut-scheme><command name=\"t-first\"><key>");
        for (int i = 0; i < 20000; ++i)
            deep += "<k>";
        QTest::newRow("deep nesting") << deep << "";
        // Each entity expands ten times the one before it: a is 10 characters, b is 100 and c is
        // 1000. The file must be refused with a message about the document type.
        QTest::newRow("entity expansion") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\">"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
            "<shortcut-scheme><command name=\"t-first\"><key>&c;</key></command>"
            "</shortcut-scheme>") << "document type";
        // Appends valid command lines until the size is greater than maximumFileSize, then closes
        // the root, so the size is the only thing wrong.
        QByteArray large("<shortcut-scheme>");
        while (large.size() <= ShortcutScheme::maximumFileSize)
            large += "<command name=\"t-first\"><key>F2</key></command>\n";
        large += "</shortcut-scheme>";
        QTest::newRow("over 1 MiB") << large << "1 MiB";
    }

    void brokenSchemeChangesNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        // A customization made before the import, which a refused import must leave in place.
        scheme()->setShortcuts(QStringLiteral("t-second"), keys(QStringLiteral("Ctrl+Alt+2")));
        const QString fileName = m_files.filePath(QStringLiteral("broken.xml"));
        writeFile(fileName, contents);

        // The spy records every shortcutsChanged emission; a refused file must produce none.
        QSignalSpy changes(scheme(), &ShortcutScheme::shortcutsChanged);
        QString error;
        QVERIFY(!scheme()->importScheme(fileName, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(changes.count(), 0);
        // t-first stays at its default Ctrl+1 even when the refused file bound it to F2.
        QCOMPARE(scheme()->shortcuts(QStringLiteral("t-first")), keys(QStringLiteral("Ctrl+1")));
        QCOMPARE(
            scheme()->shortcuts(QStringLiteral("t-second")), keys(QStringLiteral("Ctrl+Alt+2")));
        scheme()->resetAll();
    }

    void missingSchemeFileSaysSo()
    {
        QString error;
        QVERIFY(!scheme()->importScheme(m_files.filePath(QStringLiteral("absent.xml")), &error));
        // The error message names the file that could not be found.
        QVERIFY(error.contains(QLatin1String("absent.xml")));
    }

    void exportToAnUnwritablePlaceFails()
    {
        QString error;
        // The folder does not exist, so the file cannot be created and export must fail with a
        // message.
        QVERIFY(!scheme()->exportScheme(
            m_files.filePath(QStringLiteral("no-such-folder/scheme.xml")), &error));
        QVERIFY(!error.isEmpty());
    }
};

TARN_TEST_MAIN_WITH(TestShortcutScheme, Application)
#include "test_shortcut_scheme.moc"
