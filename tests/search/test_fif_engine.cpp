// The search engine against the reference scanner, through real jobs on their threads.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifWorker.h>

#include "FifReference.h"
#include "FifTestTree.h"
#include "TestMain.h"

#include <QtCore/QTemporaryDir>

#include <QtTest/QSignalSpy>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Gui::Tarn;

namespace {

// Removes a tree using only names relative to open folders, so it also works below depths whose
// full path exceeds PATH_MAX.
void removeTreeAt(int parentFd, const QByteArray &name)
{
    // If the name cannot be opened as a folder without following a link, only the final removal of
    // the name is tried.
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd >= 0) {
        // Names are collected before any removal, so the folder does not change while readdir
        // walks it.
        QList<QByteArray> entries;
        // The stream gets a duplicate because closedir closes the descriptor it owns; fd stays
        // open for the unlinkat calls below.
        if (DIR *stream = ::fdopendir(::dup(fd))) {
            while (const dirent *entry = ::readdir(stream)) {
                if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                    entries.append(entry->d_name);
            }
            ::closedir(stream);
        }
        for (const QByteArray &child : std::as_const(entries)) {
            // unlinkat without AT_REMOVEDIR fails on a folder, so a failure is taken to mean a
            // sub-folder, which is emptied through fd and then removed.
            if (::unlinkat(fd, child.constData(), 0) != 0)
                removeTreeAt(fd, child);
        }
        ::close(fd);
    }
    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
}

} // namespace

// Runs real FifJob searches over files written under one temporary folder and checks hits,
// counters and signals, mostly against FifReference::search on the same input.
class TestFifEngine : public QObject
{
    Q_OBJECT

private:
    // Holds every tree the tests write. initTestCase fills its tree folder once, and later tests
    // add their own folders beside it, never inside it.
    QTemporaryDir m_dir;

    QString tree() const { return m_dir.path() + QStringLiteral("/tree"); }

    // The reference scan runs first, then the job to its end. Hits must be equal and in the same
    // order, the read-file and file-hit counters must be equal, and the line-hit counter must
    // equal the number of reference hits. runToEnd must report 1, and the job must not be left
    // stopping. workingDir only affects relative parts of input.where.
    void compareWithReference(
        const FifInput &input, const QDir &workingDir = QDir(QDir::currentPath()))
    {
        const FifReference::Result expected = FifReference::search(input, workingDir);
        FifJob job;
        const int finished = FifTestTree::runToEnd(job, input);
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        QVERIFY2(hits == expected.hits,
            qPrintable(
                QStringLiteral("engine:\n%1\nreference:\n%2")
                    .arg(FifTestTree::describe(hits), FifTestTree::describe(expected.hits))));
        QCOMPARE(job.getReadFileCount(), expected.readFileCount);
        QCOMPARE(job.getFileHitCount(), expected.fileHitCount);
        QCOMPARE(job.getLineHitCount(), int(expected.hits.size()));
        QCOMPARE(finished, 1);
        QVERIFY(!job.shouldStop());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        FifTestTree::writeMixedTree(tree());
    }

    // Crosses each expression with the four combinations of case sensitivity and match word,
    // always with filter * and sub-folders on. The rows after the loop vary only the filter,
    // sub-folders or match type.
    void hitsAndCountersEqualTheReference_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("word");
        QTest::addColumn<bool>("subFolders");

        const int literal = FifInput::Literal;
        const int regex = FifInput::RegularExpression;
        const int wildcard = FifInput::Wildcard;
        struct Expression
        {
            int type;
            const char *what;
        };
        const QList<Expression> expressions = {
            { literal, "alpha" },
            { literal, "a.b" },
            { literal, "kilo" },
            { literal, "Kelvin" },
            { literal, "caf\xC3\xA9" },
            { literal, "\xC3\x9F" },
            { literal, "[ab]" },
            { literal, "%2" },
            { literal, " " },
            { regex, "Q[A-Z][a-z]+Model" },
            { regex, "^$" },
            { regex, "x*" },
            { regex, "\\bgamma" },
            { regex, "(alpha|beta)" },
            { regex, "colou?r" },
            { regex, "\\s$" },
            { regex, "[0-9]{3}" },
            { regex, "(?i)KILO" },
            { regex, "\\x{212A}elvin" },
            { regex, "(a+)+$" },
            { regex, "." },
            { wildcard, "foo*bar?" },
            { wildcard, "[ab]" },
            { wildcard, "*" },
            { wildcard, "al*a" },
            { wildcard, "k?lo" },
        };
        for (const Expression &expression : expressions) {
            // options is a two-bit mask: bit 0 is case sensitivity and bit 1 is match word, so 3
            // turns both on.
            for (int options = 0; options < 4; ++options) {
                const bool caseSensitive = options & 1;
                const bool word = options & 2;
                // The reference lists every length at every start: too slow for this one.
                if (word && QByteArray(expression.what) == "(a+)+$")
                    continue;
                // Row names read like "regex /colou?r/ case word".
                QTest::addRow("%s /%s/%s%s",
                    expression.type == literal     ? "literal"
                        : expression.type == regex ? "regex"
                                                   : "wildcard",
                    expression.what, caseSensitive ? " case" : "", word ? " word" : "")
                    << expression.type << QString::fromUtf8(expression.what) << "*" << caseSensitive
                    << word << true;
            }
        }
        QTest::newRow("filter without case") << literal << "alpha"
                                             << "*.txt" << false << false << true;
        QTest::newRow("several filters") << literal << "alpha"
                                         << "*.h; *.bin;weird*" << false << false << true;
        QTest::newRow("filter with wildcard") << literal << "alpha"
                                              << "?lain.*" << false << false << true;
        QTest::newRow("no sub-folders") << literal << "alpha"
                                        << "*" << false << false << false;
        // 7 is none of the named match types; the engine must still give exactly the reference's
        // hits for it.
        QTest::newRow("unknown match type is literal") << 7 << "a.b"
                                                       << "*" << false << false << true;
    }

    void hitsAndCountersEqualTheReference()
    {
        QFETCH(int, matchType);
        QFETCH(QString, what);
        QFETCH(QString, filter);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, word);
        QFETCH(bool, subFolders);
        FifInput input(filter);
        input.what = what;
        input.where = tree();
        input.matchType = matchType;
        // caseSensitivity is an int here: 1 for sensitive, 0 otherwise.
        input.caseSensitivity = caseSensitive ? 1 : 0;
        input.matchWord = word;
        input.includeSubFolders = subFolders;
        compareWithReference(input);
    }

    // The same two searches run with 1, 2, 3 and 8 scanning threads. Because compareWithReference
    // compares lists in order, hits must come back in walk order whatever the thread count.
    void everyThreadCountGivesTheHitsInWalkOrder_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("what");
        for (const int threads : { 1, 2, 3, 8 }) {
            QTest::addRow("%d threads, literal", threads)
                << threads << int(FifInput::Literal) << QStringLiteral("alpha");
            QTest::addRow("%d threads, every line", threads)
                << threads << int(FifInput::RegularExpression) << QStringLiteral(".");
        }
    }

    void everyThreadCountGivesTheHitsInWalkOrder()
    {
        QFETCH(int, threads);
        QFETCH(int, matchType);
        QFETCH(QString, what);
        FifInput input;
        input.what = what;
        input.where = tree();
        input.matchType = matchType;
        input.scanThreads = threads;
        compareWithReference(input);
    }

    void folderListResolvesEachPartAsGiven_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("a folder twice gives duplicate hits") << "tree;tree";
        QTest::newRow("a folder and its sub-folder") << "tree;tree/sub";
        QTest::newRow("missing and empty parts are dropped") << ";missing;tree/sub;;";
        QTest::newRow("trailing separator") << "tree/sub/";
        QTest::newRow("current directory") << "Current Directory";
    }

    // The current directory is switched to m_dir so relative parts such as "tree/sub" resolve
    // inside it, and is restored afterwards.
    void folderListResolvesEachPartAsGiven()
    {
        QFETCH(QString, where);
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        FifInput input;
        input.what = QStringLiteral("alpha");
        input.where = where;
        compareWithReference(input, QDir(m_dir.path()));
        QDir::setCurrent(previous);
    }

    void homeDirectoryNameSearchesTheHomeDirectory()
    {
        // The test's home is a fresh temporary folder.
        FifTestTree::writeFile(QDir::homePath() + QStringLiteral("/notes.txt"), "alpha at home\n");
        FifInput input;
        input.what = QStringLiteral("alpha");
        input.where =
            QStringLiteral("Home Directory;;") + m_dir.path() + QStringLiteral("/does-not-exist");
        FifJob job;
        FifTestTree::runToEnd(job, input);
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        // Exactly one hit, although where also holds an empty part and a missing folder: neither
        // adds a hit nor stops the search.
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().file, QDir::homePath() + QStringLiteral("/notes.txt"));
    }

    void relativeFoldersResolveAgainstTheJobsWorkingDirectory()
    {
        // The worker runs here, in this thread, so the working directory set below is the one used.
        FifJob job;
        job.setWorkingDir(QDir(m_dir.path()));
        FifInput input;
        input.what = QStringLiteral("deep alpha");
        input.where = QStringLiteral("tree/sub");
        // A first full run is made and its hits are cleared before the worker runs, so the hits
        // checked below come only from that direct worker run.
        job.start(input);
        job.wait();
        job.setWorkingDir(QDir(m_dir.path()));
        job.getHitsModel()->removeRows(0, job.getHitsModel()->rowCount());
        // The worker searches in this thread, not a job thread. The hit path stays relative as
        // "tree/sub/...", and the process's current directory is not switched to m_dir, as the
        // last check confirms.
        FifWorker worker(&job);
        worker.search();
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().file, QStringLiteral("tree/sub/deeper/deep.txt"));
        QVERIFY(QDir::currentPath() != m_dir.path());
    }

    void singleHitHasLinePositionsAndText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("rawPosition");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("binary");
        // Positions are offsets of the hit in the file. The x follows "ab", one line break and "cd
        // ", giving 6; the raw count adds the CR, giving 7.
        QTest::newRow("CR LF counts once in position, twice in raw position") << QByteArray(
            "ab\r\ncd x\r\n") << qint64(2) << qint64(6) << qint64(7) << "cd x" << false;
        QTest::newRow("a long line is one line")
            << QByteArray(3000, 'a') + "\nx\n"
            << qint64(2) << qint64(3001) << qint64(3001) << "x" << false;
        // Neither count includes the three mark bytes, so x is at 2 in both.
        QTest::newRow("byte-order mark is not part of line 1")
            << QByteArray("\xEF\xBB\xBF"
                          "a x")
            << qint64(1) << qint64(2) << qint64(2) << "a x" << false;
        // A binary hit points at the start of the line with the first NUL. Here that is 0. In the
        // next row it is 3, or 4 raw because of the CR, and the later x line adds no second hit.
        QTest::newRow("a NUL makes its line binary data, without text")
            << QByteArray("a\0b x", 5) << qint64(1) << qint64(0) << qint64(0) << "" << true;
        QTest::newRow("binary data begins at the line of its first NUL, and is one hit")
            << QByteArray("ab\r\ncd\0 x\nx\n", 13) << qint64(2) << qint64(3) << qint64(4) << ""
            << true;
        // The emoji is one code point but two UTF-16 units, so x, after it and a space, is at 3.
        QTest::newRow("positions count UTF-16 units")
            << QByteArray("\xF0\x9F\x98\x80 x") << qint64(1) << qint64(3) << qint64(3)
            << QString::fromUtf8("\xF0\x9F\x98\x80 x") << false;
        // A lone 0xE9 byte is not valid UTF-8, so the line decodes as Latin-1 and é takes one
        // unit, putting x at 5.
        QTest::newRow("a line that is not UTF-8 is Latin-1")
            << QByteArray("caf\xE9 x") << qint64(1) << qint64(5) << qint64(5)
            << QString::fromLatin1("caf\xE9 x") << false;
    }

    void singleHitHasLinePositionsAndText()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, line);
        QFETCH(qint64, position);
        QFETCH(qint64, rawPosition);
        QFETCH(QString, text);
        QFETCH(bool, binary);
        // Each row writes into a folder named after its data tag, so one row never sees another
        // row's file.
        const QString folder = m_dir.path() + QStringLiteral("/single/")
            + QString::fromLatin1(QTest::currentDataTag());
        FifTestTree::writeFile(folder + QStringLiteral("/file.txt"), content);
        FifInput input;
        input.what = QStringLiteral("x");
        input.caseSensitivity = 1;
        input.where = folder;
        FifJob job;
        FifTestTree::runToEnd(job, input);
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().line, line);
        QCOMPARE(hits.first().position, position);
        QCOMPARE(hits.first().rawPosition, rawPosition);
        QCOMPARE(hits.first().text, text);
        QCOMPARE(hits.first().binary, binary);
    }

    void invalidInputFindsNothingAndStillFinishes_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("matchType");
        QTest::newRow("empty literal") << "" << int(FifInput::Literal);
        QTest::newRow("empty regular expression") << "" << int(FifInput::RegularExpression);
        QTest::newRow("broken regular expression") << "a(b" << int(FifInput::RegularExpression);
    }

    void invalidInputFindsNothingAndStillFinishes()
    {
        QFETCH(QString, what);
        QFETCH(int, matchType);
        FifInput input;
        input.what = what;
        input.matchType = matchType;
        input.where = tree();
        FifJob job;
        // Refused input still finishes once, reads no file and gives no hit.
        QCOMPARE(FifTestTree::runToEnd(job, input), 1);
        QCOMPARE(job.getLineHitCount(), 0);
        QCOMPARE(job.getReadFileCount(), 0);
    }

    void pseudoFileSystemsAreNeverSearched()
    {
        FifInput input;
        input.what = QStringLiteral("a");
        // Three folders under pseudo file systems. None of their files may be read, so both
        // counters stay 0.
        input.where = QStringLiteral("/proc/self;/sys/kernel;/dev");
        FifJob job;
        FifTestTree::runToEnd(job, input);
        QCOMPARE(job.getReadFileCount(), 0);
        QCOMPARE(job.getLineHitCount(), 0);
    }

    void foldersDeeperThanPathMaxAreWalked()
    {
        // Built relative to open folders: no path beyond PATH_MAX can be named whole.
        const QString root = m_dir.path() + QStringLiteral("/deep");
        QDir().mkpath(root);
        int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0);
        const QByteArray name(200, 'd');
        int depth = 0;
        // Twenty-five levels for a PATH_MAX of 4096 (4096 / 200 = 20, plus 5). Each level is a
        // 200-byte name plus a slash, so the bottom path is about 5000 bytes, longer than
        // PATH_MAX.
        for (; depth < (PATH_MAX / 200) + 5; ++depth) {
            QCOMPARE(::mkdirat(fd, name.constData(), 0755), 0);
            // Each step opens the new child and then closes its parent, so only one descriptor is
            // held however deep the chain goes.
            const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = child;
            QVERIFY(fd >= 0);
        }
        const int file = ::openat(fd, "bottom.txt", O_WRONLY | O_CREAT, 0644);
        QVERIFY(file >= 0);
        QCOMPARE(::write(file, "deep needle\n", 12), ssize_t(12));
        ::close(file);
        ::close(fd);

        FifInput input;
        input.what = QStringLiteral("needle");
        input.where = root;
        FifJob job;
        QSignalSpy unreadable(&job, &FifJob::unreadable);
        FifTestTree::runToEnd(job, input);
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        QCOMPARE(hits.size(), 1);
        QVERIFY(hits.first().file.size() > PATH_MAX);
        QVERIFY(hits.first().file.endsWith(QStringLiteral("/bottom.txt")));
        // No unreadable report is allowed: the walk must reach the bottom without failing on path
        // length.
        QCOMPARE(unreadable.count(), 0);
        // QTemporaryDir cannot remove what no path can name.
        removeTreeAt(AT_FDCWD, QFile::encodeName(root));
    }

    void namesThatAreNotUtf8AreSearchedAndOpenedByTheirBytes()
    {
        const QByteArray root = QFile::encodeName(m_dir.path() + QStringLiteral("/raw"));
        QVERIFY(::mkdir(root.constData(), 0755) == 0);
        QVERIFY(::mkdir((root + "/dir\xfe").constData(), 0755) == 0);
        // One file has an invalid byte in its own name; the other sits in a folder with one. Both
        // are created from raw bytes.
        const QList<QByteArray> files = { root + "/bad\xff.txt", root + "/dir\xfe/inside.txt" };
        for (const QByteArray &path : files) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            const QByteArray content = "needle in " + path + '\n';
            QCOMPARE(::write(fd, content.constData(), size_t(content.size())), content.size());
            ::close(fd);
        }
        FifInput input;
        input.what = QStringLiteral("needle");
        input.where = QFile::decodeName(root);
        FifJob job;
        FifTestTree::runToEnd(job, input);
        FifHitsModel *model = job.getHitsModel();
        QCOMPARE(model->rowCount(), 2);
        QList<QByteArray> opened;
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto hit = model->data(model->index(row), Qt::UserRole).value<FifHit>();
            // Shown with replacement characters, opened by the bytes the walk found.
            QVERIFY(hit.file.contains(QChar(QChar::ReplacementCharacter)));
            QVERIFY(!hit.encodedFile.isEmpty());
            QFile file;
            const int fd = ::open(hit.getEncodedFilePath().constData(), O_RDONLY);
            QVERIFY2(fd >= 0, hit.getEncodedFilePath().constData());
            QVERIFY(file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(file.readAll(), "needle in " + hit.getEncodedFilePath() + '\n');
            opened.append(hit.getEncodedFilePath());
        }
        // The rows are sorted first because hit order is not under test. files is already in byte
        // order, since "/bad" sorts before "/dir".
        std::sort(opened.begin(), opened.end());
        QCOMPARE(opened, files);
        // QTemporaryDir cannot remove names that are not UTF-8.
        removeTreeAt(AT_FDCWD, root);
    }

    void unreadableFilesAndFoldersAreSkippedAndReported()
    {
        const QString root = m_dir.path() + QStringLiteral("/locked");
        FifTestTree::writeFile(root + QStringLiteral("/open.txt"), "needle\n");
        FifTestTree::writeFile(root + QStringLiteral("/closed.txt"), "needle\n");
        FifTestTree::writeFile(root + QStringLiteral("/closed-folder/inside.txt"), "needle\n");
        QVERIFY(
            ::chmod(QFile::encodeName(root + QStringLiteral("/closed.txt")).constData(), 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/closed-folder")).constData(), 0)
            == 0);
        FifInput input;
        input.what = QStringLiteral("needle");
        input.where = root;
        FifJob job;
        QSignalSpy unreadable(&job, &FifJob::unreadable);
        {
            // The search runs inside this scope. closed.txt and closed-folder, both mode 0, must
            // each be reported once with EACCES, leaving open.txt as the only file read and the
            // only hit.
            const FifTestTree::WithoutFileAccessOverride withoutOverride;
            FifTestTree::runToEnd(job, input);
        }
        ::chmod(QFile::encodeName(root + QStringLiteral("/closed-folder")).constData(), 0755);
        QCOMPARE(FifTestTree::hitsOf(job).size(), 1);
        QCOMPARE(job.getReadFileCount(), 1);
        QStringList reported;
        for (const QList<QVariant> &arguments : std::as_const(unreadable)) {
            reported.append(arguments.at(0).toString());
            QCOMPARE(arguments.at(1).toString(), qt_error_string(EACCES));
        }
        reported.sort();
        QCOMPARE(reported,
            QStringList(
                { root + QStringLiteral("/closed-folder"), root + QStringLiteral("/closed.txt") }));
    }

    void linesThatBacktrackingCannotDecideAreReported()
    {
        // Nested quantifiers on a line that almost matches: PCRE2's backtracking gives up
        // long before it could prove there is no match. That is reported, not hidden.
        const QString folder = m_dir.path() + QStringLiteral("/undecided");
        FifTestTree::writeFile(
            folder + QStringLiteral("/catastrophic.txt"), QByteArray(40, 'a') + "b\nab\n");
        FifInput input;
        input.what = QStringLiteral("(a+)+$");
        input.matchType = FifInput::RegularExpression;
        input.where = folder;
        FifJob job;
        QSignalSpy unreadable(&job, &FifJob::unreadable);
        FifTestTree::runToEnd(job, input);
        QCOMPARE(job.getReadFileCount(), 1);
        QCOMPARE(unreadable.count(), 1);
        QCOMPARE(unreadable.first().at(0).toString(), folder + QStringLiteral("/catastrophic.txt"));
        QVERIFY2(unreadable.first().at(1).toString().contains(QStringLiteral("1 line")),
            qPrintable(unreadable.first().at(1).toString()));
    }

    void searchingIsAnnouncedForEveryFileRead()
    {
        FifInput input;
        input.what = QStringLiteral("alpha");
        input.where = tree() + QStringLiteral("/sub");
        FifJob job;
        QSignalSpy searching(&job, &FifJob::searching);
        FifTestTree::runToEnd(job, input);
        // searching is emitted once per file read, and the first emission names a file under
        // tree/sub.
        QCOMPARE(searching.count(), job.getReadFileCount());
        QVERIFY(searching.count() > 0);
        QVERIFY(searching.first().first().toString().startsWith(tree() + QStringLiteral("/sub/")));
    }
};

TARN_TEST_CORE_MAIN(TestFifEngine)

#include "test_fif_engine.moc"
