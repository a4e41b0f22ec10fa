#include "ProbeProcess.h"
#include "TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

/*
 * The inputs that crashed the layout reader, froze it for minutes or took
 * gigabytes, each judged in a process of its own whose address space is limited
 * to 1.5 GB: refused, and without a crash. The child is killed after a minute
 * (ProbeProcess); how long each took is printed, not asserted.
 */
class TestLayoutHostileInputs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    QString write(const QString &name, const QByteArray &contents)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return QString();
        return file.fileName();
    }

    static QString refusedInput(const char *name)
    {
        return QStringLiteral(TARN_REFUSED_LAYOUTS "/") + QLatin1String(name);
    }

private Q_SLOTS:
    void hostileInputsAreRefusedInBoundedMemory_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("the crash") << refusedInput("crash-dock-area-place.wsl");
        QTest::newRow("the freeze")
            << refusedInput("timeout-311fec7475007024fb8312a6549f17b3d20252c3");
        QByteArray entities = "<!DOCTYPE layout [<!ENTITY e \"" + QByteArray(4000, 'x')
            + "\">]><layout><CentralMdiArea><MdiSubWindow name=\"";
        entities += QByteArray("&e;").repeated(150000);
        entities += "\"/></CentralMdiArea></layout>";
        QTest::newRow("an entity used 150,000 times")
            << write(QStringLiteral("entities.wsl"), entities);
        const QByteArray nested = "<layout>" + QByteArray("<a>").repeated(100000)
            + QByteArray("</a>").repeated(100000) + "</layout>";
        QTest::newRow("100,000 nested elements") << write(QStringLiteral("nested.wsl"), nested);
    }

    void hostileInputsAreRefusedInBoundedMemory()
    {
        QFETCH(QString, input);
        QVERIFY(!input.isEmpty());
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer reserves terabytes of address space for its shadow.
        const QString addressSpace = QStringLiteral("0");
#else
        const QString addressSpace = QStringLiteral("1536");
#endif
        const Tarn::Test::ProbeRun judged = Tarn::Test::runProbe(
            QStringLiteral(TARN_REPLAY_PROGRAM), QByteArray(),
            { QStringLiteral("--one"), input, QStringLiteral("--address-space"), addressSpace });
        QVERIFY2(judged.exitCode == 0,
            qPrintable(QStringLiteral("status %1\n%2").arg(judged.exitCode).arg(judged.errors)));
        QCOMPARE(judged.value(QStringLiteral("verdict")), QStringLiteral("refused"));
        qInfo("%s: %s ms", QTest::currentDataTag(),
            qPrintable(judged.value(QStringLiteral("milliseconds"))));
    }
};

TARN_TEST_CORE_MAIN(TestLayoutHostileInputs)
#include "test_layout_hostile_inputs.moc"
