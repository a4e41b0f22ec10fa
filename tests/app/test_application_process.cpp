/*
 * Runs the probe program as a child process for each case and checks the exit code, output,
 * standard error and key values of the ProbeRun that runProbe returns. A case picks a probe mode
 * and may also start the probe under another name through a link in a temporary folder, pass
 * arguments or set environment variables. The cases cover help-option parsing, splash-screen
 * switches, how the application name is derived, exception and fatal-message handling, font and
 * printer settings taken from the environment, and when the splash and first window appear.
 */
#include "IsolatedEnvironment.h"
#include "ProbeProcess.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

/*
 * What only a whole process shows: exit statuses, stderr, and the scan of the real
 * command line. Each case starts the probe program (AppProbe.cpp) in a mode.
 */
class TestApplicationProcess : public QObject
{
    Q_OBJECT

private:
    using Run = Tarn::Test::ProbeRun;

    // An empty program falls back to the built probe path in TARN_APP_PROBE. Callers pass a link
    // from probeNamed to make the probe start under a different name.
    static Run runProbe(const QByteArray &mode, const QStringList &arguments = {},
        const QMap<QString, QString> &environment = {}, const QString &program = QString())
    {
        return Tarn::Test::runProbe(program.isEmpty() ? QStringLiteral(TARN_APP_PROBE) : program,
            mode, arguments, environment);
    }

    /** A link to the probe under another program name. */
    static QString probeNamed(const QTemporaryDir &folder, const QString &name)
    {
        const QString link = folder.path() + QLatin1Char('/') + name;
        // The QTemporaryDir removes the link when it is destroyed, so the caller must keep the
        // folder alive until the run is over.
        QFile::link(QStringLiteral(TARN_APP_PROBE), link);
        return link;
    }

private Q_SLOTS:
    // The rows show that help counts only for single-dash prefixes of -help, from -h upward, in
    // any letter case and anywhere among the arguments. A double dash, extra letters after help,
    // no arguments, or empty arguments do not count.
    void helpOptionPrintsUsageAndExitsWithZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::newRow("-h") << QStringList { "-h" } << true;
        QTest::newRow("-HELP") << QStringList { "-HELP" } << true;
        QTest::newRow("-He after another argument") << QStringList { "file.txt", "-He" } << true;
        QTest::newRow("-hel") << QStringList { "-hel" } << true;
        QTest::newRow("--help") << QStringList { "--help" } << false;
        QTest::newRow("-helpme") << QStringList { "-helpme" } << false;
        QTest::newRow("no arguments") << QStringList() << false;
        QTest::newRow("empty arguments") << QStringList { "", "" } << false;
    }

    void helpOptionPrintsUsageAndExitsWithZero()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        const Run run = runProbe("help", arguments);
        if (help) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.output.contains(QStringLiteral("USAGE:")), qPrintable(run.output));
        } else {
            // In help mode, 3 is the exit code when no help was found, which keeps it distinct
            // from the 0 that a help request produces.
            QCOMPARE(run.exitCode, 3);
            QVERIFY(!run.output.contains(QStringLiteral("USAGE:")));
        }
    }

    void helpOptionInPlaceOfTheProgramNameDoesNotCount()
    {
        QTemporaryDir folder;
        // The link itself is named -help, so the program name alone would match the option. The
        // scan must still report no request, which shows the scan skips the program name.
        const Run run = runProbe("scan", {}, {}, probeNamed(folder, QStringLiteral("-help")));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.value(QStringLiteral("help")), QStringLiteral("not requested"));
    }

    // The rows show that -nosplash turns the splash off when it is an argument, part of the
    // program name, or even the value after -fn. An --intstyle argument also turns it off, but an
    // upper-case -NOSPLASH does not.
    void commandLineSwitchesOffTheSplashScreen_data()
    {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("splash");
        QTest::newRow("plain") << "tool" << QStringList() << "on";
        QTest::newRow("-nosplash") << "tool" << QStringList { "-nosplash" } << "off";
        QTest::newRow("intstyle anywhere") << "tool" << QStringList { "--intstyle=batch" } << "off";
        QTest::newRow("in the program name") << "tool-nosplash" << QStringList() << "off";
        QTest::newRow("as the font value") << "tool" << QStringList { "-fn", "nosplash" } << "off";
        QTest::newRow("case matters") << "tool" << QStringList { "-NOSPLASH" } << "on";
    }

    void commandLineSwitchesOffTheSplashScreen()
    {
        QFETCH(QString, programName);
        QFETCH(QStringList, arguments);
        QFETCH(QString, splash);
        QTemporaryDir folder;
        const Run run = runProbe("scan", arguments, {}, probeNamed(folder, programName));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.value(QStringLiteral("splash")), splash);
        // The reported name is the link's name, so the probe takes its name from how it was
        // started, not from its built file.
        QCOMPARE(run.value(QStringLiteral("name")), programName);
    }

    void applicationNameDropsOnlyTheLastExtension()
    {
        QTemporaryDir folder;
        // For my.tool.bin only the .bin suffix is dropped, which leaves my.tool.
        const Run run = runProbe("scan", {}, {}, probeNamed(folder, QStringLiteral("my.tool.bin")));
        QCOMPARE(run.value(QStringLiteral("name")), QStringLiteral("my.tool"));
    }

    void anEmptyCommandLineWorks()
    {
        const Run run = runProbe("no-arguments");
        QCOMPARE(run.exitCode, 0);
        // An argc of 1 means only the program name was passed. The name then comes from the
        // probe's own file.
        QCOMPARE(run.value(QStringLiteral("argc")), QStringLiteral("1"));
        QCOMPARE(run.value(QStringLiteral("name")), QStringLiteral("tarn-app-probe"));
    }

    void sixthContainedExceptionEndsTheProgramWithOne()
    {
        // In this mode the first five contained exceptions each show the first message, and the
        // sixth shows the terminating message and ends the program with code 1.
        const Run run = runProbe("exceptions");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.boxes(QStringLiteral(
                     "A Quarva Application has encountered an unexpected error. It is")),
            5);
        QCOMPARE(run.boxes(QStringLiteral(
                     "A Quarva Application has encountered an unexpected error and will now "
                     "terminate.")),
            1);
    }

    void terminationAskedForBeforeTheLoopRanEndsTheProgram()
    {
        const Run run = runProbe("terminate-before-exec");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.boxes(QStringLiteral("A Quarva Application has encountered an unexpected "
                                          "error and will now terminate.")),
            1);
    }

    void anExceptionThatLeavesTheEventLoopIsReportedAsFatal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("inBox");
        QTest::addColumn<QString>("onStandardError");
        QTest::newRow("platform exception") << "platform" << QString() << "platform trouble";
        QTest::newRow("standard exception") << "standard"
                                            << "probe failure" << QString();
        QTest::newRow("anything else") << "other" << QString() << QString();
    }

    void anExceptionThatLeavesTheEventLoopIsReportedAsFatal()
    {
        QFETCH(QString, kind);
        QFETCH(QString, inBox);
        QFETCH(QString, onStandardError);
        // The probe is told which kind of exception to throw, and the crash-prevention variable is
        // set so that the exception escapes the event loop instead of being contained.
        const Run run = runProbe("escape", {},
            { { QStringLiteral("TARN_PROBE_THROW"), kind },
                { QStringLiteral("QRV_GUI_DISABLE_CRASH_PREVENT"), QStringLiteral("1") } });
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.boxes(QString()), 1);
        // Only the text after the first BOX: marker is searched, so the checks below look at what
        // the box showed and not at earlier output.
        const QString box = run.output.section(QStringLiteral("BOX: "), 1);
        QVERIFY2(box.contains(QStringLiteral("This application has performed an illegal operation "
                                             "| and must be shut down.")),
            qPrintable(box));
        // Only a standard exception carries a message that must appear in the box; the other kinds
        // leave nothing to check there.
        if (!inBox.isEmpty())
            QVERIFY2(box.contains(inBox), qPrintable(box));
        // A platform exception reports itself first.
        if (!onStandardError.isEmpty())
            QVERIFY2(run.errors.contains(onStandardError), qPrintable(run.errors));
    }

    void anExceptionRepeatingWhileItsBoxIsOpenOpensNoSecondBox()
    {
        // The same failure repeats while its box is open. Each time it reaches standard error,
        // three times in all, but only one box opens and the program still exits with 0.
        const Run run = runProbe("reentrant");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxes(QStringLiteral("A Quarva Application")), 1);
        QCOMPARE(run.errors.count(QStringLiteral("probe failure")), 3);
    }

    void fatalMessagesOfWorkerThreadsReachStandardError()
    {
        // A fatal message from a worker thread must reach standard error and open no box, and the
        // process still exits with 0.
        const Run run = runProbe("thread-fatal");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(
            run.errors.contains(QStringLiteral("fatal from a worker")), qPrintable(run.errors));
        QCOMPARE(run.boxes(QString()), 0);
    }

    void fatalMessagesOfTheGuiThreadAreShown()
    {
        // A fatal message on the GUI thread opens exactly one box instead.
        const Run run = runProbe("gui-fatal");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.boxes(QString()), 1);
        QVERIFY(run.output.contains(QStringLiteral("fatal on the GUI thread")));
    }

    void fixedWidthFontSize_data()
    {
        // The rows show that a missing, non-numeric, zero or negative size falls back to 10, and
        // that 5000 is reduced to 200.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("size");
        QTest::newRow("unset") << QString() << "10";
        QTest::newRow("12") << "12"
                            << "12";
        QTest::newRow("not a number") << "abc"
                                      << "10";
        QTest::newRow("zero") << "0"
                              << "10";
        QTest::newRow("negative") << "-3"
                                  << "10";
        QTest::newRow("absurd") << "5000"
                                << "200";
    }

    void fixedWidthFontSize()
    {
        QFETCH(QString, value);
        QFETCH(QString, size);
        // The family is always set, so each row checks the size alongside a known family name.
        QMap<QString, QString> environment { { QStringLiteral("QRV_GUI_FIXEDWIDTHFONTFAMILYNAME"),
            QStringLiteral("Mono Test") } };
        // A null value leaves the variable out of the environment altogether, which is different
        // from setting it empty.
        if (!value.isNull())
            environment.insert(QStringLiteral("QRV_GUI_FIXEDWIDTHFONTSIZE"), value);
        const Run run = runProbe("font", {}, environment);
        QCOMPARE(run.value(QStringLiteral("size")), size);
        QCOMPARE(run.value(QStringLiteral("family")), QStringLiteral("Mono Test"));
    }

    void printerPaperFromTheEnvironment_data()
    {
        // The rows show that a4 is accepted regardless of letter case and reported as A4. The
        // unset case, B10 and Custom all leave the Letter default.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("page");
        QTest::newRow("unset") << QString() << "Letter";
        QTest::newRow("a4") << "a4"
                            << "A4";
        QTest::newRow("B10") << "B10"
                             << "Letter";
        QTest::newRow("Custom") << "Custom"
                                << "Letter";
    }

    void printerPaperFromTheEnvironment()
    {
        QFETCH(QString, value);
        QFETCH(QString, page);
        QMap<QString, QString> environment;
        if (!value.isNull())
            environment.insert(QStringLiteral("QRV_GUI_PRINTERPAGESIZE"), value);
        const Run run = runProbe("printer", {}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.value(QStringLiteral("page")), page);
        // Without a system printer the output goes to a PDF file.
        if (run.value(QStringLiteral("printers")) == QLatin1String("0"))
            QCOMPARE(run.value(QStringLiteral("format")), QStringLiteral("pdf"));
    }

    void splashScreenFollowsTheCommandLine_data()
    {
        // windowShown holds the reported value, and <missing> means the probe never reported one.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("windowShown");
        QTest::newRow("plain") << QStringList() << "shown"
                               << "yes";
        QTest::newRow("nosplash") << QStringList { "-nosplash" } << "not shown"
                                  << "yes";
        // Asked for help, the program ends just before its first window shows.
        QTest::newRow("help") << QStringList { "-help" } << "not shown"
                              << "<missing>";
    }

    void splashScreenFollowsTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, splash);
        QFETCH(QString, windowShown);
        const Run run = runProbe("splash", arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.value(QStringLiteral("splash")), splash);
        QCOMPARE(run.value(QStringLiteral("shown")), windowShown);
    }
};

TARN_TEST_CORE_MAIN(TestApplicationProcess)

#include "test_application_process.moc"
