/*
 * Checks the static helpers of MetaObject against a local Receiver whose slots count calls or keep
 * what they were given. normalizedName drops one leading marker character and any parameter list,
 * call invokes a slot by signature or bare name and reports CallSucceeded or CallFailed, and
 * hasMethod matches by name only. checkSlot lets null or empty input pass. Failure paths run under
 * StandardErrorCapture, so a test can require either silence or a trace naming the slot and the
 * receiver's object name. The last pair re-runs this executable as a child probe, chosen by
 * TARN_PROBE_MODE, because a misspelled slot in an OpenFileData record is expected to end the
 * process.
 */
#include <gui/tarn/MetaObject.h>

#include <gui/tarn/OpenFileData.h>

#include "ProbeProcess.h"
#include "StandardErrorCapture.h"
#include "TestMain.h"

#include <QtCore/QRegularExpression>

using Gui::Tarn::MetaObject;
using Tarn::Test::StandardErrorCapture;

namespace {

/** A receiver whose slots record how they were called. */
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Counts calls to ping(), so a test can confirm that a void slot ran exactly once.
    int pings = 0;
    // Last text passed to remember(); it starts empty.
    QString remembered;

public Q_SLOTS:
    void ping() { ++pings; }
    void remember(const QString &text) { remembered = text; }
    int add(int a, int b) { return a + b; }
    // Returns both texts joined by a slash, e.g. "a" and "b" give "a/b".
    QString join(const QString &a, const QString &b) { return a + QLatin1Char('/') + b; }
    bool accept() { return true; }
};

} // namespace

class TestMetaObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalizedNameIsTheBareMethodName_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("slot marker")
            << "1onSubWindowStabilized()" << QByteArray("onSubWindowStabilized");
        QTest::newRow("signal marker") << "2clicked()" << QByteArray("clicked");
        QTest::newRow("plain name") << "show" << QByteArray("show");
        QTest::newRow("parameters") << "1saveFile(const QString&)" << QByteArray("saveFile");
        // Only the first character is taken as a marker: "12x()" keeps the 2 and yields "2x".
        QTest::newRow("only one digit goes") << "12x()" << QByteArray("2x");
        // The space before the parenthesis is not part of the name.
        QTest::newRow("space before parenthesis") << "1close ()" << QByteArray("close");
        QTest::newRow("empty") << "" << QByteArray();
    }

    void normalizedNameIsTheBareMethodName()
    {
        QFETCH(QString, signature);
        QFETCH(QByteArray, name);
        QCOMPARE(MetaObject::normalizedName(signature), name);
    }

    void callWithoutReceiverOrSlotFailsQuietly_data()
    {
        QTest::addColumn<bool>("withReceiver");
        QTest::addColumn<QString>("slot");
        // The receiver is null here, so the failure cannot come from the slot, which Receiver has.
        QTest::newRow("null receiver") << false << "1accept()";
        QTest::newRow("empty slot") << true << "";
    }

    void callWithoutReceiverOrSlotFailsQuietly()
    {
        QFETCH(bool, withReceiver);
        QFETCH(QString, slot);
        Receiver receiver;
        // Preset to 7 so the test can prove the return slot is never written when the call fails.
        int untouched = 7;
        // These failures must stay silent on standard error, unlike the unknown-slot case further
        // down.
        StandardErrorCapture standardError;
        const MetaObject::CallResult result = MetaObject::call(
            withReceiver ? &receiver : nullptr, slot, Q_RETURN_ARG(int, untouched), Q_ARG(int, 1));
        QCOMPARE(result, MetaObject::CallFailed);
        QCOMPARE(untouched, 7);
        QCOMPARE(standardError.text(), QByteArray());
    }

    void callRunsVoidSlotWithoutReturnArgument()
    {
        Receiver receiver;
        QCOMPARE(MetaObject::call(&receiver, QStringLiteral("1ping()")), MetaObject::CallSucceeded);
        QCOMPARE(receiver.pings, 1);
    }

    void callRunsVoidSlotWhenAskedForResult()
    {
        Receiver receiver;
        // The slot returns nothing, so the call must report success and leave this false.
        bool result = false;
        QCOMPARE(MetaObject::call(&receiver, QStringLiteral("1remember(const QString&)"),
                     Q_RETURN_ARG(bool, result), Q_ARG(QString, QStringLiteral("kept"))),
            MetaObject::CallSucceeded);
        QCOMPARE(receiver.remembered, QStringLiteral("kept"));
        QVERIFY2(!result, "the result of a slot that returns nothing stays as the caller set it");
    }

    void callPassesArgumentsAndReturnsValue()
    {
        Receiver receiver;
        int sum = 0;
        // A bare name with no marker or parameter list still reaches add, and 2 + 3 lands in sum
        // as 5.
        QCOMPARE(MetaObject::call(&receiver, QStringLiteral("add"), Q_RETURN_ARG(int, sum),
                     Q_ARG(int, 2), Q_ARG(int, 3)),
            MetaObject::CallSucceeded);
        QCOMPARE(sum, 5);

        // Argument type names are normalised the way the meta-object system does it.
        const QString left = QStringLiteral("a");
        const QString right = QStringLiteral("b");
        QString joined;
        // join is declared with const QString& parameters but is asked for as
        // join(QString,QString); both spellings must match.
        QCOMPARE(MetaObject::call(&receiver, QStringLiteral("1join(QString,QString)"),
                     Q_RETURN_ARG(QString, joined), Q_ARG(const QString &, left),
                     Q_ARG(const QString &, right)),
            MetaObject::CallSucceeded);
        QCOMPARE(joined, QStringLiteral("a/b"));
    }

    void callWithoutReturnArgumentRunsValueReturningSlot()
    {
        Receiver receiver;
        // The slot's int result has nowhere to go and is discarded; the call still counts as a
        // success.
        QCOMPARE(MetaObject::call(
                     &receiver, QStringLiteral("1add(int,int)"), Q_ARG(int, 2), Q_ARG(int, 3)),
            MetaObject::CallSucceeded);
    }

    void callToUnknownSlotFailsAndReportsIt_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("unknown name") << "1noSuchSlot()";
        // add takes two ints, so a signature with one int names no existing slot.
        QTest::newRow("wrong argument count") << "1add(int)";
    }

    void callToUnknownSlotFailsAndReportsIt()
    {
        QFETCH(QString, slot);
        Receiver receiver;
        // The trace is expected to show this name in quotes.
        receiver.setObjectName(QStringLiteral("Calculator"));
        // Declares the "No such method" warning as expected, so it does not fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
        StandardErrorCapture standardError;
        QCOMPARE(MetaObject::call(&receiver, slot, Q_ARG(int, 1)), MetaObject::CallFailed);
        const QByteArray trace = standardError.text();
        // The trace must carry the signature exactly as passed and the quoted object name.
        QVERIFY2(trace.contains(slot.toLatin1()) && trace.contains("\"Calculator\""),
            "the failure hook traces the slot and the receiver, got: " + trace);
    }

    void callWithMismatchedReturnTypeFails()
    {
        Receiver receiver;
        QString notAnInt;
        StandardErrorCapture standardError;
        // add returns int, so asking for a QString result must fail and leave notAnInt empty.
        QCOMPARE(MetaObject::call(&receiver, QStringLiteral("1add(int,int)"),
                     Q_RETURN_ARG(QString, notAnInt), Q_ARG(int, 2), Q_ARG(int, 3)),
            MetaObject::CallFailed);
        QVERIFY(notAnInt.isEmpty());
        QVERIFY2(
            standardError.text().contains("1add(int,int)"), "the failure hook traces the call");
    }

    void hasMethodLooksForTheNameOfTheSignature_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("found");
        QTest::newRow("slot with marker") << "1remember(QString)" << true;
        // Only the name counts, so a parameter spelling that differs from the declaration still
        // matches.
        QTest::newRow("other parameter spelling") << "1remember(const QString&)" << true;
        QTest::newRow("bare name") << "ping" << true;
        // deleteLater comes from QObject; methods inherited by Receiver are found too.
        QTest::newRow("inherited slot") << "1deleteLater()" << true;
        QTest::newRow("typo") << "1rememebr(QString)" << false;
        QTest::newRow("empty") << "" << false;
        // A lone marker leaves an empty name, which matches nothing.
        QTest::newRow("only a marker") << "1" << false;
    }

    void hasMethodLooksForTheNameOfTheSignature()
    {
        QFETCH(QString, slot);
        QFETCH(bool, found);
        Receiver receiver;
        QCOMPARE(MetaObject::hasMethod(&receiver, slot), found);
    }

    void checkSlotPassesWhatCanBeCalled()
    {
        Receiver receiver;
        // A null receiver and a null or empty slot also pass, as there is nothing to check.
        QVERIFY(MetaObject::checkSlot(&receiver, "1ping()"));
        QVERIFY(MetaObject::checkSlot(nullptr, "1anything()"));
        QVERIFY(MetaObject::checkSlot(&receiver, nullptr));
        QVERIFY(MetaObject::checkSlot(&receiver, ""));
    }

    /** Run by badSlotNameEndsTheTestRun() in a process of its own. */
    void registerARecordWithAMisspelledSlot()
    {
        // Outside the probe this would run as an ordinary test, so it is skipped.
        if (qEnvironmentVariable("TARN_PROBE_MODE") != QLatin1String("bad-slot"))
            QSKIP("runs only as the probe of badSlotNameEndsTheTestRun");
        Receiver receiver;
        // "rememebr" is not a slot of Receiver; building this record is where the probe process is
        // expected to end.
        Gui::Tarn::OpenFileData record(
            &receiver, "1rememebr(QString)", QStringLiteral("Text"), QStringLiteral("*.txt"));
        QVERIFY(!record.isEmpty());
    }

    void badSlotNameEndsTheTestRun()
    {
        // Starts this same executable with mode "bad-slot" and only the probe function as its
        // test.
        const Tarn::Test::ProbeRun run =
            Tarn::Test::runProbe(QCoreApplication::applicationFilePath(), "bad-slot",
                { QStringLiteral("registerARecordWithAMisspelledSlot") });
        // Exit code -2 is required; any other code, including 0, fails, and the message shows
        // everything the probe wrote.
        QVERIFY2(run.exitCode == -2,
            qPrintable(QStringLiteral("the run ended with %1 instead of "
                                      "a crash; it wrote:\n%2")
                           .arg(run.exitCode)
                           .arg(run.errors + run.output)));
        // The probe's output must name the missing slot in full.
        QVERIFY2(
            (run.errors + run.output).contains(QLatin1String("has no slot 1rememebr(QString)")),
            qPrintable(run.errors + run.output));
    }
};

TARN_TEST_CORE_MAIN(TestMetaObject)

#include "test_metaobject.moc"
