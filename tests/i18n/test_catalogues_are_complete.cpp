/*
 * Runs lupdate over the library's or the demo's folders into a scratch catalogue and reads that
 * catalogue and the German one into hashes keyed by "context|source". The test fails with a sorted
 * list of every extracted text that the German catalogue lacks or has not finished. readCatalogue
 * is the only parser, and it is used for both files.
 */
#include "TestMain.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

/*
 * Every text that the library and the demo hand to tr() reaches a German reader:
 * the sources are extracted afresh with lupdate, as the catalogue update does,
 * and each text must stand in the German catalogue with a finished translation.
 */
namespace {

// A message counts as finished only when its translation carries no type attribute and its text is
// not blank.
struct Message
{
    bool finished = false;
};

/** The messages of a .ts file by "context|source"; empty when it cannot be read. */
QHash<QString, Message> readCatalogue(const QString &fileName, QString *error)
{
    QHash<QString, Message> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        // The error goes back through the pointer with an empty hash, and the caller checks the
        // error rather than the size.
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The context is the latest <name> seen and the source the latest <source>; a
        // <translation> follows its <source> inside a message, which pairs them.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            Message message;
            // Any type attribute, such as the "unfinished" that lupdate writes, marks the message
            // as not finished.
            message.finished = type.isEmpty();
            // With child elements included, the text of plural forms in <numerusform> children
            // counts as translation text.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            message.finished = message.finished && !text.trimmed().isEmpty();
            // A second message with the same context and source replaces the first.
            messages.insert(context + QLatin1Char('|') + source, message);
        }
    }
    // A parse error is reported even though the messages read so far are returned.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace

class TestCataloguesAreComplete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per catalogue: the library's folders against gui-tarn_de.ts, and the demo's folder
    // against its own file.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("library") << QStringList { "src", "include/gui/tarn" }
                                 << "translations/gui-tarn_de.ts";
        QTest::newRow("demo") << QStringList { "demo" } << "demo/translations/tarn-demo_de.ts";
    }

    void everyTextIsTranslated()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, catalogue);
        const QString sourceDir = QStringLiteral(TARN_SOURCE_DIR);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString extracted = scratch.filePath(QStringLiteral("extracted.ts"));

        // The -I folders let lupdate resolve includes from all three trees while it works out each
        // text's context.
        QStringList arguments { QStringLiteral("-silent"), QStringLiteral("-I"),
            sourceDir + QStringLiteral("/include"), QStringLiteral("-I"),
            sourceDir + QStringLiteral("/src"), QStringLiteral("-I"),
            sourceDir + QStringLiteral("/demo") };
        for (const QString &folder : folders)
            arguments.append(sourceDir + QLatin1Char('/') + folder);
        arguments << QStringLiteral("-ts") << extracted;
        QProcess lupdate;
        lupdate.start(QStringLiteral(TARN_LUPDATE), arguments);
        // Two minutes for extraction; a timeout fails with the process's error text.
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QCOMPARE(lupdate.exitCode(), 0);

        QString error;
        const QHash<QString, Message> wanted = readCatalogue(extracted, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Fewer than 21 texts means extraction found nothing useful, and an empty list would
        // otherwise pass the test.
        QVERIFY2(wanted.size() > 20, "lupdate found the texts");
        const QHash<QString, Message> german =
            readCatalogue(sourceDir + QLatin1Char('/') + catalogue, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QStringList missing;
        QStringList unfinished;
        // Only extracted texts are checked; entries found only in the German catalogue are
        // ignored.
        for (auto text = wanted.cbegin(); text != wanted.cend(); ++text) {
            const auto found = german.constFind(text.key());
            if (found == german.cend())
                missing.append(text.key());
            else if (!found->finished)
                unfinished.append(text.key());
        }
        // QHash order is arbitrary, so sorting keeps the failure message the same from run to run.
        missing.sort();
        unfinished.sort();
        QVERIFY2(missing.isEmpty() && unfinished.isEmpty(),
            qPrintable(QStringLiteral("%1 (context|text):\nnot in the catalogue:\n  %2\n"
                                      "not translated:\n  %3\nRun the update_translations "
                                      "target and translate them.")
                           .arg(catalogue, missing.join(QStringLiteral("\n  ")),
                               unfinished.join(QStringLiteral("\n  ")))));
    }
};

TARN_TEST_CORE_MAIN(TestCataloguesAreComplete)

#include "test_catalogues_are_complete.moc"
