/*
 * Tests the porting layer: installation roots in Port::QuarvaPath, installed file lookup and
 * environment reading in Port_Env, values in Port::Version, message dispatch and formatting, and
 * Port::StringBase comparison. Most lookups search the roots in order, so cases point a QuarvaPath
 * override at temporary folders, and cleanup afterwards clears it, reloads Version and resets
 * QRV_GUI_INSTALL_ROOTS to the isolated installation root. The lookUp and installedPath helpers
 * map each Kind to its lookup function and to the path a file of that kind is expected at, so
 * data-driven cases cover all four kinds alike. Message cases register managers with the shared
 * dispatcher and remove them before the managers go out of scope.
 */
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManData.h>
#include <gui/tarn/port/Port_MsgManDefault.h>
#include <gui/tarn/port/QuarvaPath.h>
#include <gui/tarn/port/StringBase.h>
#include <gui/tarn/port/Version.h>

#include "IsolatedEnvironment.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

/** Keeps what it receives. */
class RecordingManager : public Port_MsgManDefault
{
public:
    // Keeps only the text, in arrival order, so a case can check which messages reached this
    // manager.
    void output(const Port_MsgManData &message) override { received.append(message.getText()); }
    QStringList received;
};

/** Holds the message until told to let go, to show that removal waits for it. */
class BlockingManager : public Port_MsgManDefault
{
public:
    // Tells the test through entered that output has begun on the issuing thread, then blocks
    // until proceed is set.
    void output(const Port_MsgManData &) override
    {
        entered.set_value();
        proceed.get_future().wait();
        finished = true;
    }
    // Each promise can be set once and proceed's future fetched once, so one manager can serve
    // only one message.
    std::promise<void> entered;
    std::promise<void> proceed;
    // Written on the issuing thread and read on the test thread, hence atomic.
    std::atomic<bool> finished { false };
};

// Creates the parent folders and writes the contents; the file is closed when QFile goes out of
// scope.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

/** The kinds of installed file that Port_Env looks up. */
enum class Kind { Data, Documentation, Library, HostConfiguration };

// Gives every Kind the Port_Env lookup for it; the last return only covers a value outside the
// enum.
QString lookUp(Kind kind, const QString &name)
{
    switch (kind) {
    case Kind::Data:
        return Port_Env::GetDataFileName(name);
    case Kind::Documentation:
        return Port_Env::GetDocFileName(name);
    case Kind::Library:
        return Port_Env::GetLibraryFileName(name);
    case Kind::HostConfiguration:
        return Port_Env::GetHostConfigurationFileName(name);
    }
    return QString();
}

// Only the Library and HostConfiguration paths use this suffix.
QString installedSuffix(Kind kind)
{
    return kind == Kind::Library ? QStringLiteral(".so") : QStringLiteral(".xhst");
}

/** Where a file of that kind and name would be below @p root. */
QString installedPath(const QString &root, Kind kind, const QString &name)
{
    // Worked example: root /r, Library and libX give /r/lib/ followed by the platform folder and
    // /libX.so, while HostConfiguration and mytool give /r/data/xml/HostConfigs/mytool.xhst.
    switch (kind) {
    case Kind::Data:
        return root + QStringLiteral("/data/") + name;
    case Kind::Documentation:
        return root + QStringLiteral("/doc/") + name;
    case Kind::Library:
        return root + QStringLiteral("/lib/") + Port_Env::GetPlatformPath() + QLatin1Char('/')
            + name + installedSuffix(kind);
    case Kind::HostConfiguration:
        return root + QStringLiteral("/data/xml/HostConfigs/") + name + installedSuffix(kind);
    }
    return QString();
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Undoes what a case may have changed: the root override, version values read from a temporary
    // installation, and the roots variable, which returns to the isolated installation root that
    // the other cases expect.
    void cleanup()
    {
        Port::QuarvaPath::setOverride({});
        Port::Version::reload();
        qputenv("QRV_GUI_INSTALL_ROOTS",
            QFile::encodeName(Tarn::Test::IsolatedEnvironment::installRoot()));
    }

    void installationRootsComeFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QStringList>("roots");
        QTest::newRow("one") << QByteArray("/opt/a") << QStringList { "/opt/a" };
        QTest::newRow("in order") << QByteArray("/opt/b:/opt/a")
                                  << QStringList { "/opt/b", "/opt/a" };
        QTest::newRow("empty entries ignored")
            << QByteArray(":/opt/a::/opt/b:") << QStringList { "/opt/a", "/opt/b" };
        // Worked example: the blanks and trailing slash are cut from /opt/a/, backslashes become
        // slashes to give /srv/tools, and a lone / is kept rather than cut to nothing.
        QTest::newRow("blanks, backslashes and trailing slashes") << QByteArray(
            " \t/opt/a/ :\\srv\\tools\\:/") << QStringList { "/opt/a", "/srv/tools", "/" };
    }

    void installationRootsComeFromTheEnvironment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, roots);
        qputenv("QRV_GUI_INSTALL_ROOTS", variable);
        QCOMPARE(Port::QuarvaPath::GetInstance(), roots);
    }

    void withoutTheVariableTheRootIsAboveTheProgram()
    {
        // An empty variable counts as unset: for a program in /opt/tarn/bin the root is /opt/tarn.
        qputenv("QRV_GUI_INSTALL_ROOTS", "");
        QCOMPARE(Port::QuarvaPath::GetInstance(),
            QStringList {
                QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")) });
    }

    void overrideReplacesTheRoots()
    {
        Port::QuarvaPath::setOverride({ QStringLiteral("/x"), QStringLiteral("/y") });
        QCOMPARE(Port::QuarvaPath::GetInstance(), (QStringList { "/x", "/y" }));
        // An empty list clears the override, and the roots come from QRV_GUI_INSTALL_ROOTS again,
        // which holds the isolated root here.
        Port::QuarvaPath::setOverride({});
        QCOMPARE(Port::QuarvaPath::GetInstance(),
            QStringList { Tarn::Test::IsolatedEnvironment::installRoot() });
    }

    void dataFilesAreFoundInTheFirstRootThatHasThem()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // a.xml exists only in the second root, while b.txt exists in both, so the first root wins
        // for it.
        writeFile(second.path() + QStringLiteral("/data/xml/a.xml"), "<a/>");
        writeFile(first.path() + QStringLiteral("/data/b.txt"), "b");
        writeFile(second.path() + QStringLiteral("/data/b.txt"), "b");
        Port::QuarvaPath::setOverride({ first.path(), second.path() });
        QCOMPARE(Port_Env::GetDataFileName(QStringLiteral("xml/a.xml")),
            second.path() + QStringLiteral("/data/xml/a.xml"));
        QCOMPARE(Port_Env::GetDataFileName(QStringLiteral("b.txt")),
            first.path() + QStringLiteral("/data/b.txt"));
        // A missing name and an empty name both give a null string, not just an empty one.
        QVERIFY(Port_Env::GetDataFileName(QStringLiteral("missing.txt")).isNull());
        QVERIFY(Port_Env::GetDataFileName(QString()).isNull());
    }

    void everyKindOfInstalledFileHasItsOwnPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("installedAs");
        const QString library = QStringLiteral("lib/") + Port_Env::GetPlatformPath();
        QTest::newRow("data file") << int(Kind::Data) << "xml/a.xml"
                                   << "data/xml/a.xml";
        QTest::newRow("documentation file") << int(Kind::Documentation) << "guide/index.html"
                                            << "doc/guide/index.html";
        QTest::newRow("plug-in library") << int(Kind::Library) << "libX" << library + "/libX.so";
        QTest::newRow("host configuration") << int(Kind::HostConfiguration) << "mytool"
                                            << "data/xml/HostConfigs/mytool.xhst";
    }

    void everyKindOfInstalledFileHasItsOwnPlace()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, installedAs);
        QTemporaryDir first;
        QTemporaryDir second;
        Port::QuarvaPath::setOverride({ first.path(), second.path() });
        // With both roots empty, nothing is found.
        QVERIFY(lookUp(Kind(kind), name).isNull());

        // A folder of that name is not the file: the search goes on to the next root.
        QVERIFY(QDir().mkpath(first.path() + QLatin1Char('/') + installedAs));
        writeFile(second.path() + QLatin1Char('/') + installedAs, "x");
        QCOMPARE(lookUp(Kind(kind), name), second.path() + QLatin1Char('/') + installedAs);

        // Once the first root holds a real file, it takes precedence over the second.
        QVERIFY(QDir(first.path() + QLatin1Char('/') + installedAs).removeRecursively());
        writeFile(first.path() + QLatin1Char('/') + installedAs, "x");
        QCOMPARE(lookUp(Kind(kind), name), first.path() + QLatin1Char('/') + installedAs);
    }

    void namesThatLeaveTheInstallationAreRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        const QString nul(QChar(u'\0'));
        // Library and host configuration names must be bare names: no slash, backslash, empty name
        // or double dot, not even inside a name as in x..y.
        for (Kind kind : { Kind::Library, Kind::HostConfiguration }) {
            const QByteArray prefix = kind == Kind::Library ? "library: " : "program: ";
            QTest::newRow(prefix + "empty") << int(kind) << "";
            QTest::newRow(prefix + "slash") << int(kind) << "sub/x";
            QTest::newRow(prefix + "absolute") << int(kind) << "/usr/lib/x";
            QTest::newRow(prefix + "backslash") << int(kind) << "sub\\x";
            QTest::newRow(prefix + "parent") << int(kind) << "..";
            QTest::newRow(prefix + "dots inside") << int(kind) << "x..y";
            // Cut at the NUL, the name would be that of an installed file.
            QTest::newRow(prefix + "NUL") << int(kind) << "x" + installedSuffix(kind) + nul + "y";
        }
        // Data and documentation names may name subfolders, but not absolute paths, steps to a
        // parent, backslashes or a NUL.
        for (Kind kind : { Kind::Data, Kind::Documentation }) {
            const QByteArray prefix = kind == Kind::Data ? "data: " : "documentation: ";
            QTest::newRow(prefix + "empty") << int(kind) << "";
            QTest::newRow(prefix + "absolute") << int(kind) << "/etc/x";
            QTest::newRow(prefix + "parent") << int(kind) << "../x";
            QTest::newRow(prefix + "parent inside") << int(kind) << "a/../../x";
            QTest::newRow(prefix + "backslash") << int(kind) << "a\\x";
            QTest::newRow(prefix + "NUL") << int(kind) << "x" + nul + "y";
        }
    }

    void namesThatLeaveTheInstallationAreRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        // Refused before the file system sees them, which would complain about a NUL.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QTemporaryDir root;
        const QString inner = root.path() + QStringLiteral("/inner");
        // The roots sit one level down, so a step to the parent leads into the temporary folder
        // that the case still controls.
        Port::QuarvaPath::setOverride({ inner });
        // The folders exist, so that ".." inside a path can lead somewhere.
        for (Kind each :
            { Kind::Data, Kind::Documentation, Kind::Library, Kind::HostConfiguration })
            QVERIFY(
                QDir().mkpath(QFileInfo(installedPath(inner, each, QStringLiteral("x"))).path()));
        // Even a file that exists under the crafted name is not offered.
        QString onDisk = installedPath(inner, Kind(kind), name);
        // Worked example: the library name x.so, NUL, y becomes the path ending in x.so, NUL,
        // y.so, cut at the NUL to x.so, a file that is then written.
        if (const qsizetype nul = onDisk.indexOf(QChar(u'\0')); nul >= 0)
            onDisk.truncate(nul);
        if (!onDisk.endsWith(QLatin1Char('/')))
            writeFile(QDir::cleanPath(onDisk), "x");
        QVERIFY(lookUp(Kind(kind), name).isNull());
    }

    void theRootOfTheFileSystemIsJoinedWithOneSlash()
    {
        // The root / must give /lib/... and not //lib/..., while other roots get one slash added.
        Port::QuarvaPath::setOverride({ QStringLiteral("/"), QStringLiteral("/opt/tool") });
        const QString tail =
            QStringLiteral("lib/") + Port_Env::GetPlatformPath() + QStringLiteral("/qtplugins");
        QCOMPARE(Port_Env::GetQtPluginFolders(),
            (QStringList { QLatin1Char('/') + tail, QStringLiteral("/opt/tool/") + tail }));
    }

    void platformDirectoryNamesTheArchitecture()
    {
        // The default name starts with linux-, so this case expects a Linux host; an empty
        // override restores the default.
        QVERIFY(Port_Env::GetPlatformPath().startsWith(QStringLiteral("linux-")));
        Port_Env::setPlatformPathOverride(QStringLiteral("test-platform"));
        QCOMPARE(Port_Env::GetPlatformPath(), QStringLiteral("test-platform"));
        Port_Env::setPlatformPathOverride(QString());
        QVERIFY(Port_Env::GetPlatformPath().startsWith(QStringLiteral("linux-")));
    }

    void environmentTellsUnsetFromEmpty()
    {
        // GetEnv must tell a variable set to empty from an unset one, and read the value as UTF-8,
        // as the comparison with the Unicode text shows.
        qputenv("TARN_TEST_EMPTY", "");
        qunsetenv("TARN_TEST_UNSET");
        qputenv("TARN_TEST_TEXT", "caf\xc3\xa9");
        QVERIFY(!Port_Env::GetEnv("TARN_TEST_EMPTY").isNull());
        QVERIFY(Port_Env::GetEnv("TARN_TEST_EMPTY").isEmpty());
        QVERIFY(Port_Env::GetEnv("TARN_TEST_UNSET").isNull());
        QVERIFY(Port_Env::GetEnv(nullptr).isNull());
        QCOMPARE(Port_Env::GetEnv("TARN_TEST_TEXT"), QStringLiteral("caf\u00e9"));
    }

    void versionValuesComeFromTheInstallation()
    {
        // These values come from the isolated installation; an unknown key and a null key both
        // give an empty string.
        QCOMPARE(Port::Version::getValue("version"), QStringLiteral("7.2.1"));
        QCOMPARE(Port::Version::getValue("product"), QStringLiteral("TarnTest"));
        QCOMPARE(Port::Version::getValue("pdfViewer"), QStringLiteral("true"));
        QVERIFY(Port::Version::getValue("unknown").isEmpty());
        QVERIFY(Port::Version::getValue(nullptr).isEmpty());
    }

    void versionFileProblemsFallBackToDefaults_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("version");
        QTest::newRow("missing key") << QByteArray("version=3.1\n") << "<program>"
                                     << "3.1";
        // Comment lines, lines without a key and lines without = are skipped, and blanks around
        // key and value are trimmed.
        QTest::newRow("comments and junk")
            << QByteArray("# c\nnonsense\n=x\n product = Spaced \n") << "Spaced"
            << "1.0.0";
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe=\x02\n", 7) << "<program>"
                                << "1.0.0";
        // When a key repeats, the later line wins.
        QTest::newRow("later line wins") << QByteArray("product=A\nproduct=B\n") << "B"
                                         << "1.0.0";
    }

    void versionFileProblemsFallBackToDefaults()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, product);
        QFETCH(QString, version);
        QTemporaryDir root;
        writeFile(root.path() + QStringLiteral("/data/version.conf"), contents);
        Port::QuarvaPath::setOverride({ root.path() });
        // Version is reloaded after the override so its values come from the new root's file.
        Port::Version::reload();
        // A host without an installation of its own is its own product.
        if (product == QLatin1String("<program>"))
            product = QCoreApplication::applicationName();
        // An empty application name would make this fallback look the same as a missing value.
        QVERIFY(!product.isEmpty());
        QCOMPARE(Port::Version::getValue("product"), product);
        // Rows whose file gives no usable version expect the build's TARN_VERSION_FOR_TESTS.
        QCOMPARE(Port::Version::getValue("version"),
            version == QLatin1String("1.0.0") ? QStringLiteral(TARN_VERSION_FOR_TESTS) : version);
    }

    void versionOverridesWinUntilCleared()
    {
        Port::Version::setOverride("product", QStringLiteral("Other"));
        QCOMPARE(Port::Version::getValue("product"), QStringLiteral("Other"));
        // Setting an empty string clears the override, so the installed value returns.
        Port::Version::setOverride("product", QString());
        QCOMPARE(Port::Version::getValue("product"), QStringLiteral("TarnTest"));
    }

    void registeredManagersReceiveEveryMessage()
    {
        RecordingManager first;
        RecordingManager second;
        Port_MsgDispatcher::addMsgMan(&first);
        Port_MsgDispatcher::addMsgMan(&second);
        // Registering the same manager twice still delivers one copy of each message, since second
        // receives one only once.
        Port_MsgDispatcher::addMsgMan(&second);
        Port_MsgManData::issueError(QStringLiteral("GuiUtilities"), 3, QStringLiteral("one"));
        // After removal first misses two, and both errors and fatal messages reach every
        // registered manager.
        Port_MsgDispatcher::removeMsgMan(&first);
        Port_MsgManData::issueFatal(QStringLiteral("GuiUtilities"), 1, QStringLiteral("two"));
        Port_MsgDispatcher::removeMsgMan(&second);
        QCOMPARE(first.received, QStringList { "one" });
        QCOMPARE(second.received, (QStringList { "one", "two" }));
    }

    void messagesAreFormattedIntoLines()
    {
        Port_MsgManDefault manager;
        const Port_MsgManData message = Port_MsgManData::createObject(Port_MsgManData::Fatal,
            QStringLiteral("GuiUtilities"), 7, QStringLiteral("first line\nsecond line\n"));
        // The header names the kind, the module and the number; the text splits at newlines, and
        // the trailing newline adds no empty line.
        QCOMPARE(manager.formatLines(message),
            (QStringList { "Fatal error (GuiUtilities 7):", "first line", "second line" }));
        manager.setClean(true);
        manager.setMaxLineWidth(6);
        // Clean output drops the header, and a width of 6 wraps at spaces: first line, ten
        // characters, becomes first and line, while second fits exactly.
        QCOMPARE(manager.formatLines(message), (QStringList { "first", "line", "second", "line" }));
        QVERIFY(message.isFatal());
        // An Error is not fatal, even with an empty module and text.
        QVERIFY(!Port_MsgManData::createObject(Port_MsgManData::Error, {}, 0, {}).isFatal());
    }

    void removingAManagerWaitsForItsCallInAnotherThread()
    {
        BlockingManager manager;
        std::future<void> entered = manager.entered.get_future();
        Port_MsgDispatcher::addMsgMan(&manager);
        std::thread issuer([] {
            Port_MsgManData::issueError(QStringLiteral("GuiUtilities"), 0, QStringLiteral("slow"));
        });
        // From here the issuing thread is blocked inside output, so the manager is in use.
        entered.wait();

        std::atomic<bool> removed { false };
        std::thread remover([&manager, &removed] {
            Port_MsgDispatcher::removeMsgMan(&manager);
            removed = true;
        });
        // The remover gets time to run; it must still be waiting because output has not returned.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QVERIFY(!removed);
        // Releasing output lets the issuer finish, after which removal may complete, so both
        // threads can be joined.
        manager.proceed.set_value();
        remover.join();
        issuer.join();
        QVERIFY(removed);
        QVERIFY(manager.finished);
    }

    void stringComparison_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sign");
        // The type column maps to CompareType: 0 exact, 1 ignoring case, 2 natural numbers, 3
        // natural ignoring case, and an unknown 77 compares exactly.
        QTest::newRow("exact equal") << QByteArray("abc") << QByteArray("abc") << 0 << 0;
        QTest::newRow("exact case") << QByteArray("ABC") << QByteArray("abc") << 0 << -1;
        QTest::newRow("ignore case") << QByteArray("ABC") << QByteArray("abc") << 1 << 0;
        QTest::newRow("prefix") << QByteArray("ab") << QByteArray("abc") << 1 << -1;
        QTest::newRow("natural numbers") << QByteArray("file9") << QByteArray("file10") << 2 << -1;
        // Worked example: byte by byte, 9 is greater than the 1 of 10, so file9 sorts after
        // file10, while natural order reads 9 below 10.
        QTest::newRow("byte-wise numbers") << QByteArray("file9") << QByteArray("file10") << 0 << 1;
        // In natural order, leading zeros do not count, so v007 equals v7.
        QTest::newRow("natural leading zeros") << QByteArray("v007") << QByteArray("v7") << 2 << 0;
        QTest::newRow("natural ignore case")
            << QByteArray("File2") << QByteArray("file10") << 3 << -1;
        QTest::newRow("unknown type compares exactly")
            << QByteArray("b") << QByteArray("B") << 77 << 1;
    }

    void stringComparison()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, type);
        QFETCH(int, sign);
        const int result = Port::StringBase<char>(a.constData())
                               .Compare(Port::StringBase<char>(b.constData()),
                                   Port::StringBase<char>::CompareType(type));
        // Only the sign is compared, so a result of -32 counts as -1 and 5 as 1.
        QCOMPARE((result > 0) - (result < 0), sign);
    }
};

TARN_TEST_CORE_MAIN(TestPlatform)

#include "test_platform.moc"
