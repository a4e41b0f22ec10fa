// tarn-fif, the command-line front end: output, counts and exit status.

#include "FifTestTree.h"
#include "TestMain.h"

#include "FifWordCases.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sanitizers reserve terabytes of address space: a limit on it cannot apply to them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool addressSpaceCanBeLimited = false;
#else
// Read by the sparse-file test to decide whether the child's address space gets a limit.
constexpr bool addressSpaceCanBeLimited = true;
#endif

} // namespace

// Each test starts the built program as a child process in the temporary tree and checks its
// standard output, standard error and exit status.
class TestTarnFif : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    struct Run
    {
        // Stays -1 when the program did not exit normally, for instance when it was killed by a
        // signal, so such a run never equals an expected exit code.
        int status = -1;
        // Output split at line feeds with empty pieces dropped, so the final line feed adds no
        // empty entry; output keeps the raw bytes for exact checks such as colour codes or NULs.
        QStringList lines;
        QString errors;
        QByteArray output;
    };

    /** Runs tarn-fif; @p setUp runs in the child before the program starts. */
    Run run(const QStringList &arguments, const QStringList &environment = {},
        bool withoutRoot = false, const std::function<void()> &setUp = {})
    {
        QProcess process;
        // Runs from the tree's root, so operands and printed paths are relative, as in "src/a.h".
        process.setWorkingDirectory(m_dir.path());
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // Removed so that only the rows that pass it see it; a value inherited from the shell
        // running the tests would change the colour cases.
        variables.remove(QStringLiteral("NO_COLOR"));
        // Each entry is split at its first '=': section(..., 1) keeps everything after it, so
        // "A=b=c" sets A to "b=c".
        for (const QString &variable : environment)
            variables.insert(
                variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(variables);
        // The drop is only done when the effective user is root; any other user could not switch
        // to another user.
        const bool dropRoot = withoutRoot && ::geteuid() == 0;
        // The modifier runs in the child after the fork and before the program is executed, so
        // limits, signal settings and redirections made here reach the program and not the test.
        process.setChildProcessModifier([dropRoot, setUp] {
            // Root reads what it likes: run as nobody, so that permissions count.
            if (dropRoot
                && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(127);
            if (setUp)
                setUp();
        });
        process.start(QStringLiteral(TARN_FIF_PROGRAM), arguments);
        // A timeout of -1 waits as long as the program runs; some runs read large sparse files.
        process.waitForFinished(-1);
        Run result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.output = process.readAllStandardOutput();
        result.lines =
            QString::fromUtf8(result.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private Q_SLOTS:
    // Tests run in declaration order, so the first ones see only this tree: three files in src,
    // one of them in a sub-folder, and one file under a folder whose name has a space and letters
    // outside ASCII.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        FifTestTree::writeFile(
            m_dir.path() + QStringLiteral("/src/a.h"), "int alpha;\nstruct Alpha {};\n");
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/src/sub/b.cpp"), "alpha_beta();\n");
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/src/c.txt"), "ALPHA\n");
        FifTestTree::writeFile(
            m_dir.path() + QStringLiteral("/notes with sp\u00E4ces/\u00FCber alpha.md"),
            "alpha here\n");
        // Other users may walk the tree (the permission tests run as nobody when root).
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    }

    // For "case-sensitive word", "Alpha" fails on case and "alpha_beta" fails the word edge
    // because '_' is a word character, leaving one hit; "counts" without -c finds 2 lines in a.h
    // plus 1 each in b.cpp and c.txt, giving 3 files and 4 line hits.
    void printsEachHitAndExitsWithStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("literal without case, sorted by walk")
            << QStringList { "--filter", "*.h", "alpha", "src" } << 0
            << QStringList { "src/a.h (1): int alpha;", "src/a.h (2): struct Alpha {};" };
        QTest::newRow("case-sensitive word") << QStringList { "-c", "-w", "--filter", "*.h;*.cpp",
            "alpha", "src" } << 0 << QStringList { "src/a.h (1): int alpha;" };
        QTest::newRow("regex") << QStringList { "--regex", "-c", "^[A-Z]+$", "src" } << 0
                               << QStringList { "src/c.txt (1): ALPHA" };
        // b.cpp is the only .cpp file and lies in a sub-folder, so with sub-folders off nothing is
        // read and the status is 1.
        QTest::newRow("wildcard, no sub-folders")
            << QStringList { "--wildcard", "--no-subfolders", "--filter", "*.cpp", "al*a", "src" }
            << 1 << QStringList {};
        QTest::newRow("nothing found") << QStringList { "omega", "src" } << 1 << QStringList {};
        QTest::newRow("counts") << QStringList { "--count", "alpha",
            "src" } << 0 << QStringList { "files read: 3", "files with hits: 3", "line hits: 4" };
        // With no folder given the whole tree is searched: the four files written by initTestCase,
        // of which only c.txt holds "ALPHA" in that case.
        QTest::newRow("current directory by default") << QStringList { "--count", "-c",
            "ALPHA" } << 0 << QStringList { "files read: 4", "files with hits: 1", "line hits: 1" };
    }

    void printsEachHitAndExitsWithStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        const Run result = run(arguments);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.status, status);
        // Count lines come in a fixed order and a single line needs no sorting; only lists of
        // several hits are sorted before comparing.
        if (!arguments.contains(QStringLiteral("--count")) && lines.size() > 1) {
            // The walk's order is the file system's, so only compare what the test tree fixes.
            QStringList sorted = result.lines;
            sorted.sort();
            QCOMPARE(sorted, lines);
        } else {
            QCOMPARE(result.lines, lines);
        }
    }

    void operandsAreFilesOrFolders_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("errors");
        // A file named as an operand is searched even though it does not match the filter.
        QTest::newRow("a file, whatever the filter")
            << QStringList { "--filter", "*.txt", "alpha", "src/a.h" } << 0
            << QStringList { "src/a.h (1): int alpha;", "src/a.h (2): struct Alpha {};" } << "";
        QTest::newRow("files and folders in order")
            << QStringList { "--sort", "-c", "alpha", "src/sub/b.cpp", "src/a.h" } << 0
            << QStringList { "src/sub/b.cpp (1): alpha_beta();", "src/a.h (1): int alpha;" } << "";
        // A missing operand sets status 2 and prints a message, yet the good operand is still
        // searched and its hit printed.
        QTest::newRow("a missing operand beside a good one")
            << QStringList { "-c", "alpha", "missing.txt", "src/a.h" } << 2
            << QStringList { "src/a.h (1): int alpha;" }
            << "tarn-fif: missing.txt: No such file or directory\n";
        QTest::newRow("messages silenced, status kept")
            << QStringList { "-s", "-c", "alpha", "missing.txt", "src/a.h" } << 2
            << QStringList { "src/a.h (1): int alpha;" } << "";
        QTest::newRow("only missing operands") << QStringList { "alpha",
            "nowhere" } << 2 << QStringList {} << "tarn-fif: nowhere: No such file or directory\n";
        QTest::newRow("spaces and letters outside ASCII")
            << QStringList { "alpha", "notes with sp\u00E4ces/\u00FCber alpha.md" } << 0
            << QStringList { "notes with sp\u00E4ces/\u00FCber alpha.md (1): alpha here" } << "";
        QTest::newRow("a folder with spaces")
            << QStringList { "alpha", "notes with sp\u00E4ces" } << 0
            << QStringList { "notes with sp\u00E4ces/\u00FCber alpha.md (1): alpha here" } << "";
        // a.h has two matching lines but is listed once; --sort keeps the operands' order.
        QTest::newRow("files with matches, once each, in walk order")
            << QStringList { "--sort", "-l", "alpha", "src/a.h", "src/sub" } << 0
            << QStringList { "src/a.h", "src/sub/b.cpp" } << "";
        QTest::newRow("one scanning thread")
            << QStringList { "-j", "1", "-c", "alpha", "src/a.h" } << 0
            << QStringList { "src/a.h (1): int alpha;" } << "";
        QTest::newRow("no thread") << QStringList { "-j", "0", "alpha" } << 2 << QStringList {}
                                   << "tarn-fif: -j takes a number of threads, 1 or more\n";
    }

    void operandsAreFilesOrFolders()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        QFETCH(QString, errors);
        const Run result = run(arguments);
        QCOMPARE(result.errors, errors);
        QCOMPARE(result.lines, lines);
        QCOMPARE(result.status, status);
    }

    // A file and a folder with no permissions at all sit beside a readable file, and both programs
    // run as nobody when the tests run as root, since root could read them anyway.
    void unreadableFilesAndFoldersAreReported()
    {
        const QString root = m_dir.path() + QStringLiteral("/locked");
        FifTestTree::writeFile(root + QStringLiteral("/open.txt"), "alpha\n");
        FifTestTree::writeFile(root + QStringLiteral("/closed.txt"), "alpha\n");
        FifTestTree::writeFile(root + QStringLiteral("/closed-folder/inside.txt"), "alpha\n");
        ::chmod(QFile::encodeName(root + QStringLiteral("/closed.txt")).constData(), 0);
        ::chmod(QFile::encodeName(root + QStringLiteral("/closed-folder")).constData(), 0);
        const Run result = run({ "alpha", "locked" }, {}, true);
        const Run quiet = run({ "-s", "alpha", "locked" }, {}, true);
        ::chmod(QFile::encodeName(root + QStringLiteral("/closed-folder")).constData(), 0755);
        QCOMPARE(result.lines, QStringList { "locked/open.txt (1): alpha" });
        QCOMPARE(result.status, 2);
        // The walk order is the file system's, so the two messages are sorted before comparing.
        QStringList errors = result.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        errors.sort();
        QCOMPARE(errors,
            QStringList({ "tarn-fif: locked/closed-folder: Permission denied",
                "tarn-fif: locked/closed.txt: Permission denied" }));
        // -s silences the messages only: the hits and status 2 stay the same.
        QCOMPARE(quiet.lines, result.lines);
        QCOMPARE(quiet.errors, QString());
        QCOMPARE(quiet.status, 2);
    }

    void colourFollowsTheOptionAndNoColor_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("coloured");
        // --color=always wins over NO_COLOR, auto gives no colour because QProcess hands the
        // program a pipe rather than a terminal, and with no option NO_COLOR turns colour off.
        QTest::newRow("always") << QStringList { "--color=always" } << QStringList {} << true;
        QTest::newRow("always against NO_COLOR")
            << QStringList { "--color=always" } << QStringList { "NO_COLOR=1" } << true;
        QTest::newRow("auto into a pipe")
            << QStringList { "--color=auto" } << QStringList {} << false;
        QTest::newRow("never") << QStringList { "--color=never" } << QStringList {} << false;
        QTest::newRow("default, NO_COLOR")
            << QStringList {} << QStringList { "NO_COLOR=1" } << false;
    }

    void colourFollowsTheOptionAndNoColor()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, environment);
        QFETCH(bool, coloured);
        const Run result = run(options + QStringList { "-c", "alpha", "src/a.h" }, environment);
        QCOMPARE(result.status, 0);
        // grep's roles and default colours: file name, line number, separators, match.
        const QByteArray expected = coloured
            ? QByteArray("\33[35m\33[Ksrc/a.h\33[m\33[K\33[36m\33[K (\33[m\33[K\33[32m\33[K1"
                         "\33[m\33[K\33[36m\33[K): \33[m\33[Kint \33[01;31m\33[Kalpha\33[m\33[K;\n")
            : QByteArray("src/a.h (1): int alpha;\n");
        QCOMPARE(result.output, expected);
    }

    void helpNamesTheProgram()
    {
        const Run result = run({ "--help" });
        QCOMPARE(result.status, 0);
        QVERIFY2(result.lines.value(0).startsWith(QStringLiteral("Usage: tarn-fif [options]")),
            qPrintable(result.lines.value(0)));
    }

    // The rows come from the shared table in FifWordCases, each giving the expected result with -w
    // and without it.
    void wholeWordsFollowTheEdgeRule_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("withWord");
        QTest::addColumn<int>("withoutWord");
        for (const FifWordCases::Case &c : FifWordCases::cases())
            QTest::addRow("%s", c.name) << c.matchType << QString::fromUtf8(c.what) << c.line
                                        << c.withWord << c.withoutWord;
    }

    void wholeWordsFollowTheEdgeRule()
    {
        QFETCH(int, matchType);
        QFETCH(QString, what);
        QFETCH(QByteArray, line);
        QFETCH(int, withWord);
        QFETCH(int, withoutWord);
        // Each case gets a file named by its data tag, so the runs never see another case's line.
        const QString file = QStringLiteral("words/") + QString::fromLatin1(QTest::currentDataTag())
            + QStringLiteral(".txt");
        FifTestTree::writeFile(m_dir.path() + QLatin1Char('/') + file, line + '\n');
        QStringList options { "-c" };
        if (matchType == Gui::Tarn::FifInput::RegularExpression)
            options.append(QStringLiteral("--regex"));
        // "--" ends the options, so an expression that begins with '-' is taken as the expression.
        const Run word = run(options + QStringList { "-w", "--", what, file });
        const Run plain = run(options + QStringList { "--", what, file });
        for (const auto &[result, expected] :
            { std::pair(word, withWord), std::pair(plain, withoutWord) }) {
            // A refused expression must end the run with status 2 and the invalid-expression
            // message, whatever the file holds.
            if (expected == FifWordCases::refused) {
                QCOMPARE(result.status, 2);
                QVERIFY(result.errors.startsWith(QStringLiteral("tarn-fif: invalid expression: ")));
                continue;
            }
            // Status 1 exactly when nothing is found, and then nothing may be printed at all.
            QCOMPARE(result.status, expected == FifWordCases::noHit ? 1 : 0);
            QCOMPARE(result.output.isEmpty(), expected == FifWordCases::noHit);
        }
        // The same expression is refused with the same words, with or without -w.
        QCOMPARE(word.errors, plain.errors);
    }

    void outputThatCannotBeWrittenIsAnError_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("error");
        // /dev/full fails every write with ENOSPC, even the short help text.
        QTest::newRow("a full device") << "device" << QStringList {} << ENOSPC;
        QTest::newRow("a full device, counts only")
            << "device" << QStringList { "--count" } << ENOSPC;
        QTest::newRow("a full device, help") << "device" << QStringList { "--help" } << ENOSPC;
        QTest::newRow("a full disk") << "disk" << QStringList {} << EFBIG;
        QTest::newRow("a closed pipe, SIGPIPE ignored") << "pipe" << QStringList {} << EPIPE;
    }

    void outputThatCannotBeWrittenIsAnError()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, options);
        QFETCH(int, error);
        // More than the output buffer holds, so that writes fail while the search runs.
        FifTestTree::writeFile(
            m_dir.path() + QStringLiteral("/many.txt"), QByteArray("alpha\n").repeated(50000));
        // Encoded before the child starts, so the child itself only calls open() on a ready path.
        const QByteArray written = QFile::encodeName(m_dir.path() + QStringLiteral("/written.txt"));
        const Run result = run(options + QStringList { "alpha", "many.txt" }, {}, false, [&] {
            int fd = -1;
            if (where == QLatin1String("device")) {
                fd = ::open("/dev/full", O_WRONLY);
            } else if (where == QLatin1String("disk")) {
                // Past the file-size limit a write fails as on a full disk.
                fd = ::open(written.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                // With a 4096-byte file-size limit, and SIGXFSZ ignored so that the signal does
                // not end the program, a write past the limit fails with EFBIG.
                const rlimit limit { 4096, 4096 };
                ::setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, SIG_IGN);
            } else {
                // The read end is closed at once, so each write to the pipe fails; ignoring
                // SIGPIPE turns that signal into EPIPE, and an ignored signal stays ignored when
                // the program is executed.
                int ends[2];
                if (::pipe(ends) == 0) {
                    ::close(ends[0]);
                    fd = ends[1];
                }
                std::signal(SIGPIPE, SIG_IGN);
            }
            // If the redirection cannot be made, exit 126 fails the status check rather than
            // letting the output reach the test's own pipe.
            if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0)
                ::_exit(126);
        });
        // qt_error_string() gives the system's text for the error code, the same text the program
        // is expected to print.
        QCOMPARE(result.errors,
            QStringLiteral("tarn-fif: write error: ") + qt_error_string(error) + QLatin1Char('\n'));
        QCOMPARE(result.status, 2);
    }

    void binaryDataIsNamedNeverPrinted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("lines");
        // tail.log has an "alpha" line, 100 text lines, a line holding NULs and "alpha", then
        // "alpha 3"; three lines hold "alpha", yet --count reports 2 line hits.
        const QByteArray text = QByteArray("text\n").repeated(100);
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/binary/image.bin"),
            "alpha\n" + QByteArray(5000, '\0') + "alpha\n");
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/binary/tail.log"),
            "alpha 1\n" + text + QByteArray("x\0y alpha\0\n", 11) + "alpha 3\n");
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/binary/tail-without-hit.log"),
            "alpha\n" + text + QByteArray(5000, '\0') + "\nomega\n");
        QTest::newRow("an operand that does not look like text") << QStringList { "alpha",
            "binary/image.bin" } << 0 << QStringList { "binary/image.bin: binary file matches" };
        QTest::newRow("an operand that does not look like text, no match")
            << QStringList { "omega", "binary/image.bin" } << 1 << QStringList {};
        QTest::newRow("text, then binary data") << QStringList { "alpha", "binary/tail.log" } << 0
                                                << QStringList { "binary/tail.log (1): alpha 1",
                                                       "binary/tail.log: binary file matches" };
        QTest::newRow("text, then binary data without a match")
            << QStringList { "alpha", "binary/tail-without-hit.log" } << 0
            << QStringList { "binary/tail-without-hit.log (1): alpha" };
        QTest::newRow("files with matches")
            << QStringList { "--sort", "-l", "alpha", "binary/image.bin", "binary/tail.log" } << 0
            << QStringList { "binary/image.bin", "binary/tail.log" };
        QTest::newRow("counts") << QStringList { "--count", "alpha", "binary/tail.log" } << 0
                                << QStringList { "files read: 1", "files with hits: 1",
                                       "line hits: 2" };
        // The filter admits image.bin, but a folder walk leaves out a file that starts as binary,
        // while tail.log, text at its start, is searched and reported.
        QTest::newRow("a folder skips what does not look like text")
            << QStringList { "--filter", "*.bin;tail.log", "alpha", "binary" } << 0
            << QStringList { "binary/tail.log (1): alpha 1",
                   "binary/tail.log: binary file matches" };
    }

    void binaryDataIsNamedNeverPrinted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        const Run result = run(QStringList { "-c" } + arguments);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.lines, lines);
        QCOMPARE(result.status, status);
        // Whatever the case, no NUL byte may reach the output.
        QVERIFY(!result.output.contains('\0'));
    }

    void hugeSparseOperandIsSearchedInBoundedMemory()
    {
        // Half a GiB of NULs without a line feed, then a match: searched in a window of
        // its own size it would not fit into the address space the search gets.
        const qint64 holeBytes = 512 * 1024 * 1024;
        const QString path = m_dir.path() + QStringLiteral("/sparse.img");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing an empty file leaves a hole of holeBytes zero bytes, and the match is written
        // just after it.
        QVERIFY(file.resize(holeBytes));
        QVERIFY(file.seek(holeBytes));
        QVERIFY(file.write("alpha\n") == 6);
        file.close();
        const auto limited = [] {
            if (!addressSpaceCanBeLimited)
                return;
            // A 256 MiB limit on the address space is half the hole, so the hole cannot be read in
            // one window of its own size.
            const rlimit limit { 256 * 1024 * 1024, 256 * 1024 * 1024 };
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(126);
        };
        const Run found = run({ "-j", "1", "alpha", "sparse.img" }, {}, false, limited);
        const Run notFound = run({ "-j", "1", "omega", "sparse.img" }, {}, false, limited);
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the file behind.
        QFile::remove(path);
        QCOMPARE(found.errors, QString());
        QCOMPARE(found.output, QByteArray("sparse.img: binary file matches\n"));
        QCOMPARE(found.status, 0);
        QCOMPARE(notFound.errors, QString());
        QCOMPARE(notFound.output, QByteArray());
        QCOMPARE(notFound.status, 1);
    }

    void everyThreadCountPrintsTheSameLines()
    {
        // Enough files and lines that threads interleave, and some lines past the size
        // at which a thread writes out what it holds.
        FifTestTree::writeManyHits(m_dir.path() + QStringLiteral("/many-files"), 60, 2000);
        const Run sorted = run({ "-j", "1", "--sort", "hit", "many-files" });
        QCOMPARE(sorted.status, 0);
        QCOMPARE(sorted.lines.size(), 60 * 2000);
        QStringList expected = sorted.lines;
        expected.sort();
        for (const QStringList &options : { QStringList { "--sort" }, QStringList {},
                 QStringList { "-j", "4" }, QStringList { "-j", "4", "--sort" } }) {
            const Run result = run(options + QStringList { "hit", "many-files" });
            QCOMPARE(result.status, 0);
            // With --sort the order must match the reference line by line, whatever the thread
            // count.
            if (options.contains(QStringLiteral("--sort"))) {
                QCOMPARE(result.lines, sorted.lines);
                continue;
            }
            // Files may come in any order, each file's lines in order and never split.
            QStringList lines = result.lines;
            lines.sort();
            QCOMPARE(lines, expected);
            QHash<QString, int> lastLine;
            for (const QString &line : result.lines) {
                // The file name is the text before " ("; the number lies between the first '(' and
                // the ')' after it.
                const QString file = line.section(QStringLiteral(" ("), 0, 0);
                const int number =
                    line.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt();
                QCOMPARE(number, lastLine.value(file) + 1);
                lastLine[file] = number;
            }
        }
    }

    void firstHitIsWrittenWhileTheSearchGoesOn_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("default threads, unordered") << QStringList {};
        QTest::newRow("default threads, sorted") << QStringList { "--sort" };
        QTest::newRow("one thread") << QStringList { "-j", "1" };
    }

    void firstHitIsWrittenWhileTheSearchGoesOn()
    {
        QFETCH(QStringList, options);
        // A hit, then a terabyte of holes that takes minutes to read: the hit must show
        // long before the search could end.
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/first.txt"), "alpha\n");
        const QString endless = m_dir.path() + QStringLiteral("/endless.img");
        QFile file(endless);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A terabyte of holes: 1 << 40 bytes, nothing that matches, and far too much to read
        // before the timeout.
        QVERIFY(file.resize(qint64(1) << 40));
        file.close();
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(TARN_FIF_PROGRAM),
            options + QStringList { "-c", "alpha", "first.txt", "endless.img" });
        QVERIFY(process.waitForStarted());
        QByteArray output;
        // Polls for up to 60 seconds and stops as soon as the hit has arrived or the program has
        // ended.
        QTRY_VERIFY_WITH_TIMEOUT(
            (output += process.readAllStandardOutput()).contains("first.txt (1): alpha\n")
                || process.state() == QProcess::NotRunning,
            60000);
        const bool ranOn = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished(-1);
        QFile::remove(endless);
        // Only the first file's hit may have been printed by the time of the kill; the hole holds
        // no match.
        QCOMPARE(output, QByteArray("first.txt (1): alpha\n"));
        QVERIFY2(ranOn, "the search should still have been going on");
    }

    void operandsThatAreNeitherFilesNorFoldersAreReported()
    {
        const QString fifo = m_dir.path() + QStringLiteral("/operand.fifo");
        // A FIFO with no writer: opening it to read would block, so the program has to report it
        // instead of searching it.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const Run alone = run({ "alpha", "operand.fifo" });
        const Run beside = run({ "-c", "alpha", "operand.fifo", "src/a.h" });
        const Run quiet = run({ "-s", "alpha", "operand.fifo" });
        QFile::remove(fifo);
        const QString message = QStringLiteral(
            "tarn-fif: operand.fifo: not a regular file or a folder, not searched\n");
        QCOMPARE(alone.errors, message);
        QCOMPARE(alone.lines, QStringList());
        QCOMPARE(alone.status, 2);
        QCOMPARE(beside.errors, message);
        QCOMPARE(beside.lines, QStringList { "src/a.h (1): int alpha;" });
        QCOMPARE(beside.status, 2);
        QCOMPARE(quiet.errors, QString());
        QCOMPARE(quiet.status, 2);
    }

    void refusesInvalidExpressionWithItsReason_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // Each row checks only that the message contains the reason; "--colour" is the unknown
        // spelling of --color.
        QTest::newRow("broken regex")
            << QStringList { "--regex", "a(b" } << "missing closing parenthesis";
        QTest::newRow("empty expression") << QStringList { "" } << "empty";
        QTest::newRow("no expression") << QStringList {} << "no expression";
        QTest::newRow("two match types")
            << QStringList { "--regex", "--wildcard", "x" } << "choose one";
        // No output line may appear for any refused command line, and the status is always 2.
        QTest::newRow("unknown option") << QStringList { "--colour", "x" } << "colour";
    }

    void refusesInvalidExpressionWithItsReason()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
        QVERIFY(result.lines.isEmpty());
    }
};

TARN_TEST_CORE_MAIN(TestTarnFif)

#include "test_tarn_fif.moc"
