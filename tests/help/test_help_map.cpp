/*
 * Tests the help map reader by writing map files into a temporary folder, loading them and
 * comparing what comes out. Entries, read files and reported messages are compared against
 * expectations. Most tests build a map with mapOf and then call load, while the binary test feeds
 * bytes to loadContents directly. Every test and data row shares one temporary folder, so files
 * written by one row stay there for the next. Messages are captured by a RecordedMessages object
 * that is alive while load runs.
 */
#include "HelpMap_p.h"
#include "RecordedMessages.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

using Gui::Tarn::HelpMap;
using Tarn::Test::RecordedMessages;

namespace {

void writeFile(const QString &path, const QByteArray &contents)
{
    // Creates the parent folders first, so names such as "inc/common.map" can be written without
    // preparing their folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // Checks that every byte was written, so a short write fails the test instead of producing a
    // cut-off map.
    QCOMPARE(file.write(contents), contents.size());
}

/** "key: files | titles | type" of every entry, for comparisons that say what differs. */
QStringList describe(const HelpMap &map)
{
    QStringList lines;
    // Expectations elsewhere list keys alphabetically, for example "topic common" before "topic
    // outer" even though outer is read first. This relies on getKeys returning them in that order.
    for (const QString &key : map.getKeys()) {
        // Dereferenced without a check, on the expectation that every key from getKeys has an
        // entry.
        const HelpMap::Entry *entry = map.findEntry(key);
        // An empty list joins to an empty string, so an entry with only a file reads "name: a.html
        // |  | " with two blanks between the bars.
        lines.append(key + QLatin1String(": ") + entry->files.join(QLatin1Char(','))
            + QLatin1String(" | ") + entry->titles.join(QLatin1Char(',')) + QLatin1String(" | ")
            + entry->type);
    }
    return lines;
}

} // namespace

/*
 * The help map reader on maps as installations, translators and careless editors
 * write them, and on maps that try to read what they should not.
 */
class TestHelpMap : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written here persist across all tests and data
    // rows until the object is destroyed.
    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Only writes the file and constructs the map. Callers must still call load before any entries
    // exist.
    HelpMap mapOf(const QString &name, const QByteArray &contents)
    {
        writeFile(path(name), contents);
        return HelpMap(path(name));
    }

private Q_SLOTS:
    void entriesAreReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("entries");

        // A full entry: the type, file and title each fill their own field.
        QTest::newRow("one entry")
            << QByteArray("[topic open]\ntype=html\nfile=open.html\ntitle=Opening\n")
            << QStringList { "topic open: open.html | Opening | html" };
        // Runs of blanks and tabs inside the brackets collapse to single spaces, and blanks at the
        // ends are dropped.
        QTest::newRow("header words single-spaced")
            << QByteArray("[ topic   two\twords ]\nfile=a.html\n")
            << QStringList { "topic two words: a.html |  | " };
        // Blanks are trimmed only at the ends of keys and values. "A  B" keeps its inner double
        // space.
        QTest::newRow("blanks around keys and values")
            << QByteArray("  [topic blanks]  \n\t file = a b.html \t\n title =  A  B \n")
            << QStringList { "topic blanks: a b.html | A  B | " };
        QTest::newRow("CRLF") << QByteArray("[topic crlf]\r\nfile=a.html\r\ntitle=A\r\n")
                              << QStringList { "topic crlf: a.html | A | " };
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[topic bom]\nfile=b.html\n")
                                         << QStringList { "topic bom: b.html |  | " };
        // Key lines seen before any header belong to no entry and are dropped.
        QTest::newRow("lines before the first header")
            << QByteArray("file=early.html\ntitle=Early\n[topic after]\nfile=late.html\n")
            << QStringList { "topic after: late.html |  | " };
        // A line is split at its first '='. An empty key, or a value that is empty or blank after
        // trimming, adds nothing.
        QTest::newRow("equals first or last")
            << QByteArray("[topic eq]\n=first.html\nfile=\nfile=ok.html\ntitle= \t\n")
            << QStringList { "topic eq: ok.html |  | " };
        QTest::newRow("value keeps its own equals signs")
            << QByteArray("[topic query]\nfile=page.html?a=1&b=2\n")
            << QStringList { "topic query: page.html?a=1&b=2 |  | " };
        // For "type==acrobat=" the value after the first '=' is "=acrobat=", and the expected type
        // is "acrobat".
        QTest::newRow("type is the first word")
            << QByteArray("[topic t]\ntype = url extra\n[topic u]\ntype==acrobat=\n")
            << QStringList { "topic t:  |  | url", "topic u:  |  | acrobat" };
        // A repeated header appends to the existing entry's lists rather than replacing them. The
        // entry in between is unaffected.
        QTest::newRow("duplicate headers merge") << QByteArray(
            "[topic dup]\nfile=a\ntitle=A\n[topic other]\nfile=o\n[topic dup]\nfile=b\ntitle=B\ntype=url\n")
                                                 << QStringList { "topic dup: a,b | A,B | url",
                                                        "topic other: o |  | " };
        // Key names are case-sensitive and must match exactly, so "files" and "File" are ignored.
        QTest::newRow("keys are exact") << QByteArray("[topic k]\nfiles=x\nFile=y\nfile=z\n")
                                        << QStringList { "topic k: z |  | " };
        QTest::newRow("header without data still exists")
            << QByteArray("[topic empty]\n[topic next]\nfile=n\n")
            << QStringList { "topic empty:  |  | ", "topic next: n |  | " };
        // A header that is blank inside its brackets makes no entry, and the file line after it is
        // dropped with it.
        QTest::newRow("empty header is no entry") << QByteArray("[ ]\nfile=x\n") << QStringList {};
        QTest::newRow("last line without a line feed") << QByteArray(
            "[topic last]\nfile=z.html") << QStringList { "topic last: z.html |  | " };
        // Bytes that are not valid UTF-8 become U+FFFD in both headers and values, and loading
        // still succeeds.
        QTest::newRow("invalid UTF-8 is replaced, not fatal")
            << QByteArray("[topic bad\xff]\nfile=\xfe.html\n")
            << QStringList { QStringLiteral("topic bad\uFFFD: \uFFFD.html |  | ") };
        QTest::newRow("UTF-8 names")
            << QByteArray("[topic \xC3\xBC"
                          "bersicht]\ntitle=\xC3\x9C"
                          "bersicht\n")
            << QStringList { QStringLiteral("topic \u00FCbersicht:  | \u00DCbersicht | ") };
        QTest::newRow("carriage return inside a line is a blank")
            << QByteArray("[topic\rcr]\nfile=a\n") << QStringList { "topic cr: a |  | " };
    }

    void entriesAreReadAsWritten()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, entries);
        HelpMap map = mapOf(QStringLiteral("table.map"), contents);
        QVERIFY(map.load());
        QCOMPARE(describe(map), entries);
        QVERIFY(map.isLoaded());
        // The directory is reported with a trailing slash, ready to have a file name appended.
        QCOMPARE(map.getDirectory(), m_folder.path() + QLatin1Char('/'));
    }

    void lookUpKeysAreFormedLikeHeaders_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        // makeKey joins the prefix and the name with one blank, so "topic" and "file-open" give
        // "topic file-open".
        QTest::newRow("topic") << "topic"
                               << "file-open"
                               << "topic file-open";
        QTest::newRow("extra blanks") << "index"
                                      << "  two \t words "
                                      << "index two words";
        // With an empty prefix no leading blank is added.
        QTest::newRow("no prefix") << ""
                                   << "alone"
                                   << "alone";
        // Brackets count as blanks, so "[x]y" becomes "x y". A name therefore cannot close a
        // header early.
        QTest::newRow("brackets are separators") << "topic"
                                                 << "[x]y"
                                                 << "topic x y";
        // An empty name leaves only the prefix, with no trailing blank.
        QTest::newRow("empty name") << "topic"
                                    << ""
                                    << "topic";
    }

    void lookUpKeysAreFormedLikeHeaders()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(HelpMap::makeKey(prefix, name), key);
    }

    void overLongLinesAreSkippedWhole()
    {
        // An old reader cut lines at 2048 characters and read the tail as a line of
        // its own: here a header that would have taken over the file value.
        const QByteArray filler(HelpMap::maximumLineLength - int(qstrlen("title=")), 'x');
        // The title line holds "title=" plus the filler, which is exactly maximumLineLength
        // characters. It has no line feed, though, so it runs on through "[topic injected]" and is
        // over the limit. That whole line is skipped up to its line feed. The next line,
        // "file=second.html", therefore still belongs to "topic long", and the final title line is
        // exactly at the limit.
        const QByteArray contents = "[topic long]\nfile=first.html\ntitle=" + filler
            + "[topic injected]\nfile=second.html\ntitle="
            + QByteArray(HelpMap::maximumLineLength - int(qstrlen("title=")), 'y') + "\n";
        RecordedMessages messages;
        HelpMap map = mapOf(QStringLiteral("long.map"), contents);
        QVERIFY(map.load());
        QCOMPARE(map.getKeys(), QStringList { QStringLiteral("topic long") });
        const HelpMap::Entry *entry = map.findEntry(QStringLiteral("topic long"));
        QCOMPARE(entry->files, (QStringList { "first.html", "second.html" }));
        // The line of exactly the limit is kept.
        QCOMPARE(entry->titles, QStringList { QString(filler.size(), QLatin1Char('y')) });
        // Only the one over-long line is reported. The final title line, exactly at the limit,
        // produces no message.
        QCOMPARE(messages.count(QStringLiteral("longer than 2048 characters")), 1);
    }

    void includesAreReadInPlaceOnce()
    {
        // common.map includes main.map, which is already being read, and also includes itself.
        // Both of these are expected to be skipped without a message.
        writeFile(path(QStringLiteral("inc/common.map")),
            "[topic common]\nfile=common.html\n#include main\n#include common\n");
        writeFile(path(QStringLiteral("inc/extra.txt")), "[topic extra]\nfile=extra.html\n");
        // "common" carries no extension and resolves to common.map, while "extra.txt" is used as
        // written. A tab counts as the separator after "#include". The second "#include common" is
        // a repeat and adds nothing.
        HelpMap map = mapOf(QStringLiteral("inc/main.map"),
            "[topic outer]\nfile=before.html\n#include common\n#include\textra.txt\nfile=after.html\n"
            "#include common\n");
        RecordedMessages messages;
        QVERIFY(map.load());
        // "file=after.html" comes after the included files defined their own headers, yet it lands
        // in "topic outer". Reading resumes in the entry that was current before the include.
        QCOMPARE(describe(map),
            (QStringList { "topic common: common.html |  | ", "topic extra: extra.html |  | ",
                "topic outer: before.html,after.html |  | " }));
        const QString folder = QFileInfo(path(QStringLiteral("inc"))).canonicalFilePath();
        // Canonical paths in the order the files were first read. Each file appears once despite
        // the repeated and circular includes.
        QCOMPARE(map.getReadFiles(),
            (QStringList { folder + "/main.map", folder + "/common.map", folder + "/extra.txt" }));
        QCOMPARE(messages.lines, QStringList());
    }

    void includeStatementsThatAreRefused_data()
    {
        QTest::addColumn<QByteArray>("statement");
        QTest::addColumn<QString>("report");
        // A bare "#include" with no blank and no name is reported rather than ignored.
        QTest::newRow("no space") << QByteArray("#include") << "does not have space";
        QTest::newRow("parent folder") << QByteArray("#include ../secret.map")
                                       << "does not name a file of the help map's folder";
        QTest::newRow("absolute path") << QByteArray("#include /etc/passwd")
                                       << "does not name a file of the help map's folder";
        QTest::newRow("sub-folder")
            << QByteArray("#include sub/inner") << "does not name a file of the help map's folder";
        QTest::newRow("backslash") << QByteArray("#include ..\\secret.map")
                                   << "does not name a file of the help map's folder";
        QTest::newRow("dot dot alone")
            << QByteArray("#include ..") << "does not name a file of the help map's folder";
        // "zero" resolves to zero.map, a link to a device, which must be refused without being
        // read.
        QTest::newRow("device") << QByteArray("#include zero") << "does not name a regular file";
        QTest::newRow("folder") << QByteArray("#include folder.map")
                                << "does not name a regular file";
        QTest::newRow("100 MB") << QByteArray("#include huge")
                                << "names a file too large for a help map";
    }

    void includeStatementsThatAreRefused()
    {
        QFETCH(QByteArray, statement);
        QFETCH(QString, report);
        const QString folder = path(QStringLiteral("refused"));
        writeFile(
            m_folder.filePath(QStringLiteral("secret.map")), "[topic secret]\nfile=secret.html\n");
        writeFile(folder + QStringLiteral("/sub/inner.map"), "[topic inner]\nfile=inner.html\n");
        QDir().mkpath(folder + QStringLiteral("/folder.map"));
        // The folder persists across data rows, and creating a link fails when the name already
        // exists. The old link is therefore removed first.
        QFile::remove(folder + QStringLiteral("/zero.map"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero.map")));
        QFile huge(folder + QStringLiteral("/huge.map"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(100 * 1024 * 1024)); // sparse: no disk space taken
        huge.close();

        // Each refused statement must leave the surrounding entry intact, and exactly one message
        // is expected for it.
        HelpMap map = mapOf(QStringLiteral("refused/main.map"),
            "[topic main]\nfile=main.html\n" + statement + "\n");
        RecordedMessages messages;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(map.load());
        QCOMPARE(map.getKeys(), QStringList { QStringLiteral("topic main") });
        QCOMPARE(messages.lines.size(), 1);
        QVERIFY2(messages.lines.first().contains(report), qPrintable(messages.lines.first()));
        QVERIFY2(
            messages.lines.first().startsWith(QLatin1String("Internal error: include statement ")),
            qPrintable(messages.lines.first()));
    }

    // A missing include is treated as not installed: it gets no message, and the rest of the file
    // is still read.
    void anIncludeThatIsNotInstalledIsSkippedQuietly()
    {
        HelpMap map =
            mapOf(QStringLiteral("quiet/main.map"), "#include absent\n[topic main]\nfile=m\n");
        RecordedMessages messages;
        QVERIFY(map.load());
        QCOMPARE(map.getKeys(), QStringList { QStringLiteral("topic main") });
        QCOMPARE(messages.lines, QStringList());
    }

    void deepIncludeChainsEnd()
    {
        const QString folder = path(QStringLiteral("deep"));
        // Builds a chain of 100 files in which each one includes the next, far deeper than the
        // reader follows.
        for (int i = 0; i < 100; ++i) {
            writeFile(folder + QStringLiteral("/level%1.map").arg(i),
                QStringLiteral("[topic level%1]\nfile=l.html\n#include level%2\n")
                    .arg(i)
                    .arg(i + 1)
                    .toUtf8());
        }
        HelpMap map(folder + QStringLiteral("/level0.map"));
        RecordedMessages messages;
        QVERIFY(map.load());
        // level0 plus one file for each allowed level of nesting gives maximumIncludeDepth + 1
        // keys. Reading stops there, and a single message is expected.
        QCOMPARE(map.getKeys().size(), HelpMap::maximumIncludeDepth + 1);
        QCOMPARE(messages.count(QStringLiteral("is nested too deeply")), 1);
    }

    void unreadableMapFilesFailToLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "absent.map";
        QTest::newRow("device") << "device.map";
        QTest::newRow("folder") << "folder.map";
        QTest::newRow("100 MB") << "huge.map";
    }

    // Each row names a map that exists in a form that cannot be read, or that does not exist at
    // all. Every case must make load return false.
    void unreadableMapFilesFailToLoad()
    {
        QFETCH(QString, name);
        const QString folder = path(QStringLiteral("unreadable"));
        QDir().mkpath(folder + QStringLiteral("/folder.map"));
        QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/device.map"));
        QFile huge(folder + QStringLiteral("/huge.map"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(100 * 1024 * 1024));
        huge.close();
        HelpMap map(folder + QLatin1Char('/') + name);
        RecordedMessages messages;
        QVERIFY(!map.load());
        QVERIFY(!map.isLoaded());
        // The whole expected message is compared, including the blank before the period and the
        // trailing line feed.
        QCOMPARE(messages.lines,
            QStringList {
                QStringLiteral("Error: Cannot read file %1/%2 . Please check the installation\n")
                    .arg(folder, name) });
    }

    void binaryDataIsReadWithoutHarm()
    {
        // A fixed seed makes the noise the same on every run, so any failure can be reproduced.
        QRandomGenerator random(24);
        QByteArray noise(256 * 1024, Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        // Give it some structure to chew on.
        noise.replace(1000, 40, "\n[topic found]\nfile=a.html\n#include x\n\0\n");
        HelpMap map(path(QStringLiteral("noise.map")));
        RecordedMessages messages;
        // The bytes are given directly without writing a file. The path still sets the folder the
        // map belongs to.
        map.loadContents(noise);
        QVERIFY(map.isLoaded());
        // Only the embedded header is known to be valid, so only its entry is checked. The rest of
        // the noise must simply not stop loading.
        QVERIFY(map.findEntry(QStringLiteral("topic found")));
    }
};

TARN_TEST_CORE_MAIN(TestHelpMap)

#include "test_help_map.moc"
