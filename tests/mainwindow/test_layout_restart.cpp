/*
 * Runs a separate probe program several times against one settings folder, to check what the start
 * after a start that dies while restoring the stored window layout does. initTestCase has the
 * probe write its layout files once into a shared temporary folder. init gives each case a fresh
 * settings folder, which run hands to every probe through XDG_CONFIG_HOME. Within a case the runs
 * share that folder, so a later run sees what an earlier one left behind. Each case first stores a
 * layout with the "store" mode, then starts the probe and checks the values, message boxes and
 * output it reports.
 */
#include "ProbeProcess.h"
#include "TestMain.h"

#include <QtCore/QTemporaryDir>

#include <memory>

/*
 * A start that dies while it restores the stored layout must not die again at the
 * next start. Each case starts the probe (LayoutStartProbe.cpp) several times with
 * one settings folder, as a person starts the program again after a crash.
 */
class TestLayoutRestart : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can replace it; the old folder's destructor removes it, along
    // with whatever settings the previous case wrote.
    std::unique_ptr<QTemporaryDir> configHome;
    // Filled once in initTestCase by the "layouts" mode and read by every case, unlike configHome.
    QTemporaryDir layouts;

    // The environment is taken by value, so the insert below changes only this copy and never the
    // caller's map.
    Tarn::Test::ProbeRun run(const QByteArray &mode, const QStringList &arguments = {},
        QMap<QString, QString> environment = {})
    {
        // This points each probe at the current case's settings folder, so all runs in one case
        // share their stored layout, marks and set-aside copies.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome->path());
        return Tarn::Test::runProbe(
            QStringLiteral(TARN_LAYOUT_PROBE), mode, arguments, environment);
    }

    QString layoutFile(const QString &name) const { return layouts.filePath(name); }

    /** A start as a host makes it, with the default layout and the doomed document. */
    Tarn::Test::ProbeRun start()
    {
        // Unlike the bare run("start") of the crash-input cases, this start has a default layout
        // to fall back on and sets TARN_PROBE_DOOMED.
        return run("start", {},
            { { QStringLiteral("TARN_PROBE_DEFAULT"),
                  layoutFile(QStringLiteral("default.layout")) },
                { QStringLiteral("TARN_PROBE_DOOMED"), QStringLiteral("1") } });
    }

    // The message is counted by its text, so a box with any other text does not count toward
    // boxes(setAsideText()).
    static QString setAsideText()
    {
        return QStringLiteral("The window layout could not be restored the last time the program "
                              "started.");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // run dereferences configHome, so it must exist before the first probe runs, here ahead of
        // any init.
        configHome = std::make_unique<QTemporaryDir>();
        // The probe's error output becomes the failure message, so a failed write says why.
        const Tarn::Test::ProbeRun written = run("layouts", { layouts.path() });
        QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
    }

    void init()
    {
        // Each case starts from settings of its own.
        configHome = std::make_unique<QTemporaryDir>();
    }

    void aStartThatDiesRestoringIsNotRepeated()
    {
        QCOMPARE(run("store", { layoutFile(QStringLiteral("stored.layout")) }).exitCode, 0);

        const Tarn::Test::ProbeRun dying = start();
        // The test expects this start to die, which it sees as status -2 rather than 0.
        QCOMPARE(dying.exitCode, -2);

        // The next start sets the layout aside, starts with the default one and
        // says so once, after its window has appeared.
        const Tarn::Test::ProbeRun recovering = start();
        QVERIFY2(recovering.exitCode == 0, qPrintable(recovering.errors));
        // "left" is where the default layout puts the tool bar. Together with "stored" absent and
        // "broken" present, it shows the stored layout was moved aside and not applied.
        QCOMPARE(recovering.value(QStringLiteral("toolbar")), QStringLiteral("left"));
        QCOMPARE(recovering.value(QStringLiteral("stored")), QStringLiteral("absent"));
        QCOMPARE(recovering.value(QStringLiteral("broken")), QStringLiteral("present"));
        // The mark is absent again, so this start does not count as one that died while restoring.
        QCOMPARE(recovering.value(QStringLiteral("mark")), QStringLiteral("absent"));
        QCOMPARE(recovering.boxes(setAsideText()), 1);
        QVERIFY(recovering.output.contains(
            QStringLiteral("kept in the settings as 'Settings/MainWindowLayoutState.broken'")));

        // A third start must neither announce anything again nor throw away the kept broken copy.
        const Tarn::Test::ProbeRun later = start();
        QCOMPARE(later.exitCode, 0);
        QCOMPARE(later.boxes(QString()), 0);
        QCOMPARE(later.value(QStringLiteral("broken")), QStringLiteral("present"));
    }

    void aStartThatRestoresLeavesNoMark()
    {
        // Storing the default layout itself means the start applies it, so it must restore without
        // dying and keep it as the stored layout.
        QCOMPARE(run("store", { layoutFile(QStringLiteral("default.layout")) }).exitCode, 0);
        const Tarn::Test::ProbeRun first = start();
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.value(QStringLiteral("toolbar")), QStringLiteral("left"));
        QCOMPARE(first.value(QStringLiteral("stored")), QStringLiteral("present"));
        QCOMPARE(first.value(QStringLiteral("mark")), QStringLiteral("absent"));
        QCOMPARE(first.boxes(QString()), 0);
    }

    // Each row names a file in the TARN_REFUSED_LAYOUTS folder that is stored as the layout before
    // the starts.
    void aStoredCrashInputNeverStopsTheNextStart_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("crash") << QStringLiteral("crash-dock-area-place.wsl");
        QTest::newRow("freeze") << QStringLiteral(
            "timeout-311fec7475007024fb8312a6549f17b3d20252c3");
        QTest::newRow("entities") << QStringLiteral("entity-expansion.wsl");
    }

    void aStoredCrashInputNeverStopsTheNextStart()
    {
        QFETCH(QString, input);
        QCOMPARE(run("store", { QStringLiteral(TARN_REFUSED_LAYOUTS "/") + input }).exitCode, 0);
        // Two starts, so the second also proves that nothing the first left behind stops it.
        for (int startNumber = 1; startNumber <= 2; ++startNumber) {
            // Without a default layout or TARN_PROBE_DOOMED, a refused layout leaves the tool bar
            // where the window puts it.
            const Tarn::Test::ProbeRun started = run("start");
            QVERIFY2(started.exitCode == 0,
                qPrintable(QStringLiteral("start %1: status %2\n%3")
                               .arg(startNumber)
                               .arg(started.exitCode)
                               .arg(started.errors)));
            // "top" means the stored input changed nothing, and no box announced it.
            QCOMPARE(started.value(QStringLiteral("toolbar")), QStringLiteral("top"));
            QCOMPARE(started.boxes(QString()), 0);
        }
    }
};

TARN_TEST_CORE_MAIN(TestLayoutRestart)
#include "test_layout_restart.moc"
