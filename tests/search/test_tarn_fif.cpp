// tarn-fif, the command-line front end: output, counts and exit status.

#include "FifTestTree.h"
#include "TestMain.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

class TestTarnFif : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    struct Run
    {
        int status = -1;
        QStringList lines;
        QString errors;
    };

    Run run(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(TARN_FIF_PROGRAM), arguments);
        process.waitForFinished(-1);
        Run result;
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.lines = QString::fromUtf8(process.readAllStandardOutput())
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        FifTestTree::writeFile(
            m_dir.path() + QStringLiteral("/src/a.h"), "int alpha;\nstruct Alpha {};\n");
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/src/sub/b.cpp"), "alpha_beta();\n");
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/src/c.txt"), "ALPHA\n");
    }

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
        QTest::newRow("wildcard, no sub-folders")
            << QStringList { "--wildcard", "--no-subfolders", "--filter", "*.cpp", "al*a", "src" }
            << 1 << QStringList {};
        QTest::newRow("nothing found") << QStringList { "omega", "src" } << 1 << QStringList {};
        QTest::newRow("counts") << QStringList { "--count", "alpha",
            "src" } << 0 << QStringList { "files read: 3", "files with hits: 3", "line hits: 4" };
        QTest::newRow("current directory by default") << QStringList { "--count", "-c",
            "ALPHA" } << 0 << QStringList { "files read: 3", "files with hits: 1", "line hits: 1" };
    }

    void printsEachHitAndExitsWithStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, lines);
        const Run result = run(arguments);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.status, status);
        if (!arguments.contains(QStringLiteral("--count")) && lines.size() > 1) {
            // The walk's order is the file system's, so only compare what the test tree fixes.
            QStringList sorted = result.lines;
            sorted.sort();
            QCOMPARE(sorted, lines);
        } else {
            QCOMPARE(result.lines, lines);
        }
    }

    void refusesInvalidExpressionWithItsReason_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("broken regex")
            << QStringList { "--regex", "a(b" } << "missing closing parenthesis";
        QTest::newRow("empty expression") << QStringList { "" } << "empty";
        QTest::newRow("no expression") << QStringList {} << "no expression";
        QTest::newRow("two match types")
            << QStringList { "--regex", "--wildcard", "x" } << "choose one";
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
