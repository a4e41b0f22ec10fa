/*
 * Runs the floor check of FloorCheck against the real source tree and against small trees written
 * on the fly. The three tree tests build a FloorCheck from the build's floor map and compare its
 * refused includes with the pending list. A refused include that is not on the list fails the
 * test, and so does a list entry that is no longer refused, so the list can only shrink as
 * includes move. The data-driven test writes a few headers and one includer into a temporary
 * directory, then checks the sample map's verdict on that single include.
 */
#include "FloorCheck.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using Tarn::Test::FloorCheck;

namespace {

// Gives an empty string when the file cannot be opened, so a missing map or pending list reads as
// empty text rather than stopping here.
QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool writeText(const QString &path, const QByteArray &text)
{
    // QFile does not create folders, so the parent path (for example src/core for src/core/B_p.h)
    // is made first; the write counts as done only when every byte was written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Puts one refusal on each line for a failure message.
QString describe(const QList<FloorCheck::Include> &includes)
{
    QStringList lines;
    for (const FloorCheck::Include &include : includes)
        lines << include.toString();
    return lines.join(QLatin1Char('\n'));
}

// "file include" per line: upward includes that the floors still owe a move.
QSet<QString> pendingIncludes()
{
    // Lines whose first character is '#' are skipped; the rest go through simplified(), so runs of
    // spaces still match key(), which joins with a single space.
    QSet<QString> pending;
    const QString text = readText(QStringLiteral(TARN_PENDING_INCLUDES));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char('#')))
            pending.insert(line.simplified());
    }
    return pending;
}

QString key(const FloorCheck::Include &include)
{
    return include.file + QLatin1Char(' ') + include.include;
}

// Floors run from platform (1) up to mainwindow (4); actions names dialogs as a sibling but not
// the other way round, and graphics names none; Lost.h's home "-" is no folder of the map, and the
// test rows expect an include of it to be refused.
const char sampleMap[] = "folder platform 1\n"
                         "folder core 2\n"
                         "folder dialogs 3\n"
                         "folder actions 3 dialogs\n"
                         "folder graphics 3\n"
                         "folder mainwindow 4\n"
                         "header include/gui/tarn/Settings.h core\n"
                         "header include/gui/tarn/MainWindowBase.h mainwindow\n"
                         "header include/gui/tarn/Lost.h -\n";

} // namespace

class TestFloors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void libraryIncludesFollowTheFloors()
    {
        const FloorCheck check(readText(QStringLiteral(TARN_FLOOR_MAP)));
        // Guards against a missing or empty map, which readText turns into an empty string.
        QVERIFY2(check.folders().size() > 5, "the build's floor map is missing or empty");
        const QSet<QString> pending = pendingIncludes();
        QList<FloorCheck::Include> refused;
        for (const FloorCheck::Include &include :
             check.refusedIncludes(QStringLiteral(TARN_SOURCE_DIR))) {
            // Refusals on the pending list are excused; only new ones fail.
            if (!pending.contains(key(include)))
                refused << include;
        }
        for (const FloorCheck::Include &include : refused)
            qWarning().noquote() << "refused:" << include.toString();
        // The refusals are printed first because QVERIFY2 carries only a fixed message.
        QVERIFY2(refused.isEmpty(), "includes against the floors (listed above)");
    }

    void pendingIncludesAreStillThere()
    {
        const FloorCheck check(readText(QStringLiteral(TARN_FLOOR_MAP)));
        // Starts from the whole pending list and removes each entry that is still refused;
        // whatever is left no longer occurs in the tree.
        QSet<QString> stale = pendingIncludes();
        for (const FloorCheck::Include &include :
             check.refusedIncludes(QStringLiteral(TARN_SOURCE_DIR)))
            stale.remove(key(include));
        // QSet has no fixed order, so the leftovers are sorted for a stable report.
        QStringList lines(stale.cbegin(), stale.cend());
        lines.sort();
        for (const QString &line : std::as_const(lines))
            qWarning().noquote() << "gone, take it off the pending list:" << line;
        QVERIFY2(stale.isEmpty(), "pending includes that are gone (listed above)");
    }

    void everyPublicHeaderHasAHomeFloor()
    {
        const FloorCheck check(readText(QStringLiteral(TARN_FLOOR_MAP)));
        const QStringList homeless = check.headersWithoutHome();
        QVERIFY2(homeless.isEmpty(),
                 qPrintable(QStringLiteral("give these a home in src/Floors.cmake:\n")
                            + homeless.join(QLatin1Char('\n'))));
    }

    void checkRefusesWhatGoesUpOrSideways_data()
    {
        // Each row gives an includer path under the temporary root, the include with its quotes or
        // angle brackets, and whether the sample map should refuse it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("include");
        QTest::addColumn<bool>("refused");
        QTest::newRow("down a floor, private") << "src/mainwindow/A.cpp" << QByteArray("\"core/B_p.h\"") << false;
        QTest::newRow("down a floor, public") << "src/mainwindow/A.cpp" << QByteArray("<gui/tarn/Settings.h>") << false;
        QTest::newRow("own folder") << "src/core/A.cpp" << QByteArray("\"B_p.h\"") << false;
        QTest::newRow("named sibling") << "src/actions/A.cpp" << QByteArray("\"dialogs/C_p.h\"") << false;
        QTest::newRow("up, private") << "src/core/A.cpp" << QByteArray("\"mainwindow/D_p.h\"") << true;
        QTest::newRow("up, public") << "src/core/A.cpp" << QByteArray("<gui/tarn/MainWindowBase.h>") << true;
        // From src/core, "../mainwindow/D_p.h" resolves to src/mainwindow, which climbs from floor
        // 2 to floor 4.
        QTest::newRow("up, relative") << "src/core/A.cpp" << QByteArray("\"../mainwindow/D_p.h\"") << true;
        // Public headers are checked too: Settings.h lives on core's floor 2 and MainWindowBase.h
        // on mainwindow's floor 4.
        QTest::newRow("public header up") << "include/gui/tarn/Settings.h" << QByteArray("<gui/tarn/MainWindowBase.h>") << true;
        QTest::newRow("unnamed sibling") << "src/graphics/A.cpp" << QByteArray("\"dialogs/C_p.h\"") << true;
        // Sibling permission runs one way only: actions names dialogs, dialogs does not name
        // actions.
        QTest::newRow("sibling the other way") << "src/dialogs/A.cpp" << QByteArray("\"actions/E_p.h\"") << true;
        QTest::newRow("homeless public header") << "src/core/A.cpp" << QByteArray("<gui/tarn/Lost.h>") << true;
        // Toolkit headers are expected to pass, because they lie outside both src/ and
        // include/gui/tarn/.
        QTest::newRow("toolkit") << "src/core/A.cpp" << QByteArray("<QtWidgets/QWidget>") << false;
    }

    void checkRefusesWhatGoesUpOrSideways()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, include);
        QFETCH(bool, refused);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Writes every header that the rows include, so that each include names a real file under
        // the root.
        for (const char *existing : {"src/core/B_p.h", "src/dialogs/C_p.h", "src/mainwindow/D_p.h",
                                     "src/actions/E_p.h", "include/gui/tarn/Settings.h",
                                     "include/gui/tarn/MainWindowBase.h"}) {
            QVERIFY(writeText(root.filePath(QLatin1String(existing)), "\n"));
        }
        QVERIFY(writeText(root.filePath(file), "// a file\n#include " + include + "\n"));
        // The check scans the whole temporary tree, so its refusals are filtered down to the one
        // includer under test.
        const QList<FloorCheck::Include> found = FloorCheck(QLatin1String(sampleMap)).refusedIncludes(root.path());
        QList<FloorCheck::Include> forFile;
        for (const FloorCheck::Include &one : found) {
            if (one.file == file)
                forFile << one;
        }
        // The list for the includer is empty exactly when the row expects no refusal; on failure
        // the message lists what was found.
        QVERIFY2(forFile.isEmpty() != refused, qPrintable(describe(forFile)));
        if (refused)
            QCOMPARE(forFile.first().include, QString::fromUtf8(include.mid(1, include.size() - 2)));
    }
};

TARN_TEST_CORE_MAIN(TestFloors)

#include "test_floors.moc"
