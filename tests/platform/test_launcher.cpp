/*
 * Tests Port::Launcher and the language lookup in Port_Env::GetLang as a Qt Test class. Launch
 * cases install an override through setOverride that records each program with its arguments and
 * returns the row's result, and cleanup clears that override after every case. Cases without an
 * override only try programs that cannot start. Environment variables change only through
 * ScopedVariable, which restores them when its scope ends, and the search cases also move the
 * current folder and move it back.
 */
#include <gui/tarn/port/Launcher.h>
#include <gui/tarn/port/Port_Env.h>

#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

/** Sets an environment variable for one scope and puts the old value back. */
class ScopedVariable
{
public:
    // Remembers whether the variable was set at all, not only its value, because an unset variable
    // and one set to empty both read back from qgetenv as an empty array.
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Puts back the old value, or unsets the variable if it had none, so each case leaves the
    // environment as it found it.
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Creates the parent folders, writes the contents and makes the file executable; a failed QVERIFY
// here returns from this helper only, but still marks the calling case as failed.
void writeExecutable(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    // Adds owner execute to the file's current permissions, so that findExecutable can accept it
    // and exec can try to run it.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

} // namespace

/*
 * The launcher is the only code that starts programs; no case here starts one.
 */
class TestLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every case and every data row, so a recording lambda that refers to a finished
    // case's locals is never called again.
    void cleanup() { Port::Launcher::setOverride(nullptr); }

    void overrideReceivesEachProgramAndDecidesTheResult_data()
    {
        QTest::addColumn<bool>("result");
        QTest::newRow("started") << true;
        QTest::newRow("failed") << false;
    }

    void overrideReceivesEachProgramAndDecidesTheResult()
    {
        QFETCH(bool, result);
        QList<QStringList> calls;
        // The lambda captures calls and result by reference; cleanup removes it before they go out
        // of scope.
        Port::Launcher::setOverride([&](const QString &program, const QStringList &arguments) {
            calls.append(QStringList(program) + arguments);
            return result;
        });
        // An argument with a space and an empty argument must reach the override as they are,
        // neither split nor dropped.
        const QStringList arguments { QStringLiteral("a b"), QStringLiteral("-x"), QString() };
        QCOMPARE(
            Port::Launcher::startDetached(QStringLiteral("no-such-browser"), arguments), result);
        QObject owner;
        QCOMPARE(Port::Launcher::startChild(QStringLiteral("viewer"), {}, &owner), result);
        QCOMPARE(calls,
            (QList<QStringList> { QStringList(QStringLiteral("no-such-browser")) + arguments,
                { QStringLiteral("viewer") } }));
        // With an override in place, startChild creates no QProcess under the owner.
        QVERIFY(owner.findChildren<QProcess *>().isEmpty());
    }

    void withoutOverrideAMissingProgramDoesNotStart()
    {
        Port::Launcher::setOverride([](const QString &, const QStringList &) { return true; });
        // Installing and then clearing shows that nullptr restores real launching.
        Port::Launcher::setOverride(nullptr);
        QVERIFY(!Port::Launcher::startDetached(QStringLiteral("tarn-no-such-program"), {}));
        QVERIFY(!Port::Launcher::startDetached(QString(), {}));
    }

    void searchPathLeavesOutEmptyAndRelativeEntries()
    {
        // Worked example: the empty entries, relative/bin and ./here are left out, and /opt/tools/
        // loses its trailing slash, leaving /usr/bin and /opt/tools.
        ScopedVariable path("PATH", "::/usr/bin:relative/bin:./here:/opt/tools/:");
        QCOMPARE(Port::Launcher::executableSearchPath(),
            (QStringList { QStringLiteral("/usr/bin"), QStringLiteral("/opt/tools") }));
    }

    void executablesAreFoundInAbsoluteFoldersOnly()
    {
        QTemporaryDir folder;
        const QString tools = folder.filePath(QStringLiteral("tools"));
        writeExecutable(tools + QStringLiteral("/tarn-probe-tool"), "#!/bin/sh\n");
        writeExecutable(tools + QStringLiteral("/unwrapped/tarn-probe-viewer"), "#!/bin/sh\n");
        const QString current = QDir::currentPath();
        // The current folder is moved into the temporary folder, so the relative entry tools
        // really points at the tool and the empty result proves relative entries are skipped.
        QVERIFY(QDir::setCurrent(folder.path()));
        {
            ScopedVariable relative("PATH", "tools:.");
            QCOMPARE(Port::Launcher::findExecutable(QStringLiteral("tarn-probe-tool")), QString());
        }
        {
            ScopedVariable absolute("PATH", QFile::encodeName(tools));
            QCOMPARE(Port::Launcher::findExecutable(QStringLiteral("tarn-probe-tool")),
                tools + QStringLiteral("/tarn-probe-tool"));
            // A name that contains a slash is still resolved below an absolute entry.
            QCOMPARE(Port::Launcher::findExecutable(QStringLiteral("unwrapped/tarn-probe-viewer")),
                tools + QStringLiteral("/unwrapped/tarn-probe-viewer"));
        }
        QVERIFY(QDir::setCurrent(current));
    }

    void aChildThatCannotStartLeavesNoProcessObject()
    {
        // The interpreter does not exist, so exec fails and nothing runs.
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("broken-viewer"));
        writeExecutable(program, "#!/nonexistent/tarn-interpreter\n");
        QObject owner;
        // QTRY_VERIFY keeps the event loop running while it polls, so a process object that is
        // deleted later rather than at once still passes.
        QVERIFY(!Port::Launcher::startChild(program, { QStringLiteral("-existing") }, &owner));
        QTRY_VERIFY(owner.findChildren<QProcess *>().isEmpty());
        // A path with no file behind it fails the same way as a file whose interpreter is absent.
        QVERIFY(!Port::Launcher::startChild(folder.filePath(QStringLiteral("absent")), {}, &owner));
        QTRY_VERIFY(owner.findChildren<QProcess *>().isEmpty());
    }

    void installationLanguageFollowsTheLocale_data()
    {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("folder");
        // The rows show the order: LC_ALL, then LC_MESSAGES, then LANG, where C, POSIX, languages
        // without a folder and values with path parts all give usenglish.
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << "usenglish";
        QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray() << "usenglish";
        QTest::newRow("POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX")
                               << "usenglish";
        QTest::newRow("LANG German")
            << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "german";
        QTest::newRow("messages before LANG")
            << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("de_DE") << "japanese";
        QTest::newRow("LC_ALL first")
            << QByteArray("ko_KR") << QByteArray("ja_JP") << QByteArray("de_DE") << "korean";
        QTest::newRow("empty is unset")
            << QByteArray("") << QByteArray("") << QByteArray("fr_FR@euro") << "french";
        QTest::newRow("Taiwan") << QByteArray() << QByteArray() << QByteArray("zh_TW.Big5")
                                << "tradchinese";
        QTest::newRow("mainland") << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8")
                                  << "simpchinese";
        QTest::newRow("British English")
            << QByteArray() << QByteArray() << QByteArray("en_GB.UTF-8") << "usenglish";
        QTest::newRow("no folder for the language")
            << QByteArray() << QByteArray() << QByteArray("fi_FI.UTF-8") << "usenglish";
        QTest::newRow("hostile") << QByteArray() << QByteArray() << QByteArray("../../etc")
                                 << "usenglish";
    }

    void installationLanguageFollowsTheLocale()
    {
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, folder);
        // Every row sets all three variables, an empty value included, so the caller's own locale
        // cannot leak into the result.
        ScopedVariable lcAll("LC_ALL", all);
        ScopedVariable lcMessages("LC_MESSAGES", messages);
        ScopedVariable langVariable("LANG", lang);
        QCOMPARE(Port_Env::GetLang(), folder);
    }
};

TARN_TEST_CORE_MAIN(TestLauncher)

#include "test_launcher.moc"
