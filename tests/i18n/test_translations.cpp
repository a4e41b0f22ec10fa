/*
 * Lays out installation roots of catalogues in a temporary folder and runs the translation probe
 * as a child process for each case. The probe gets LANG, an optional LANGUAGE and
 * QRV_GUI_INSTALL_ROOTS naming those roots in order, and the test compares the library, program
 * and Qt texts the probe prints. makeRoot builds each root under m_folder, and runProbe strips the
 * locale variables inherited from the test run, so only the case decides the language.
 * initTestCase checks the folder and the built German library catalogue before any case runs.
 */
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLibraryInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

/*
 * The application object installs the catalogues of the user's language while it
 * is constructed. Each case starts the probe (TranslationProbe.cpp) with a locale
 * and installation roots of its own, and reads the texts it prints.
 */
class TestTranslations : public QObject
{
    Q_OBJECT

private:
    // The three lines the probe prints; when the probe fails, library holds the failure and its
    // error output, and the others stay empty.
    struct Texts
    {
        QString library;
        QString program;
        QString qt;
    };

    // Shared by every case for the test object's lifetime: rows naming the same root reuse its
    // folder. QFile::copy does not overwrite an existing file, so a name must stand for the same
    // catalogues in every row.
    QTemporaryDir m_folder;

    /**
     * An installation root holding @p catalogues in data/translations: the built
     * catalogues by file name, "moin/<file>" for the probe's other German
     * catalogue, "!<file>" for a damaged file of that name.
     */
    QString makeRoot(const QString &name, const QStringList &catalogues)
    {
        const QString root = m_folder.path() + QLatin1Char('/') + name;
        const QString translations = root + QStringLiteral("/data/translations/");
        QDir().mkpath(translations);
        for (const QString &catalogue : catalogues) {
            // "!gui-tarn_de.qm" writes text that is no catalogue under that name; "moin/x.qm"
            // copies x.qm from the probe's moin folder (mid(5) drops "moin/"); names starting
            // gui-tarn come from the library's build, and all others from the probe's.
            if (catalogue.startsWith(QLatin1Char('!'))) {
                QFile damaged(translations + catalogue.mid(1));
                damaged.open(QIODevice::WriteOnly);
                damaged.write("not a catalogue");
            } else if (catalogue.startsWith(QLatin1String("moin/"))) {
                QFile::copy(QStringLiteral(TARN_PROBE_QM_DIR "/moin/") + catalogue.mid(5),
                    translations + catalogue.mid(5));
            } else if (catalogue.startsWith(QLatin1String("gui-tarn"))) {
                QFile::copy(
                    QStringLiteral(TARN_LIBRARY_QM_DIR "/") + catalogue, translations + catalogue);
            } else {
                QFile::copy(
                    QStringLiteral(TARN_PROBE_QM_DIR "/") + catalogue, translations + catalogue);
            }
        }
        return root;
    }

    static Texts runProbe(const QMap<QString, QString> &environment)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Inherited language settings are removed, so the result does not depend on the machine
        // running the test.
        for (const char *variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
            env.remove(QLatin1String(variable));
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TARN_TRANSLATION_PROBE), { QStringLiteral("-nosplash") });
        Texts texts;
        // A timeout, a crash or a nonzero exit all count as failure; the child is killed and
        // reaped, and its error output lands in library, where the first QCOMPARE shows it.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            process.kill();
            process.waitForFinished();
            texts.library = QStringLiteral("<probe failed: %1>")
                                .arg(QString::fromUtf8(process.readAllStandardError()));
            return texts;
        }
        // Each "key=value" line; section(…, 1) keeps everything after the first '=', so a text
        // holding '=' stays whole, and lines with other prefixes are ignored.
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
        for (const QString &line : lines) {
            const QString value = line.section(QLatin1Char('='), 1);
            if (line.startsWith(QLatin1String("library=")))
                texts.library = value;
            else if (line.startsWith(QLatin1String("program=")))
                texts.program = value;
            else if (line.startsWith(QLatin1String("qt=")))
                texts.qt = value;
        }
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY2(QFile::exists(QStringLiteral(TARN_LIBRARY_QM_DIR "/gui-tarn_de.qm")),
            "the library's German catalogue is built");
    }

    void cataloguesFollowTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("roots"); // "name:catalogue,catalogue"
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("program");

        const QString german = QStringLiteral("Keine Suchergebnisse");
        const QString english = QStringLiteral("No Search Results");
        const QString morning = QStringLiteral("Guten Morgen");
        // Root strings read "name:catalogue,catalogue"; this one installs the library's and the
        // probe's German catalogues in a root called both.
        const QString both = QStringLiteral("both:gui-tarn_de.qm,tarn-translation-probe_de.qm");

        QTest::newRow("German") << "de_DE.UTF-8"
                                << "" << QStringList { both } << german << morning;
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "" << QStringList { both } << english << "Good morning";
        QTest::newRow("C locale") << "C"
                                  << "" << QStringList { both } << english << "Good morning";
        // The root holds only _de catalogues, so German here means de_AT finds them.
        QTest::newRow("Austrian German falls back to German")
            << "de_AT.UTF-8"
            << "" << QStringList { both } << german << morning;
        // LANGUAGE lists English first, and with no English catalogue the source English is
        // expected rather than the German listed second.
        QTest::newRow("English preferred before German keeps English")
            << "de_DE.UTF-8"
            << "en_GB:de" << QStringList { both } << english << "Good morning";
        // There is no French catalogue, so the texts come from de, the second entry in LANGUAGE.
        QTest::newRow("second language when the first has no catalogue")
            << "fr_FR.UTF-8"
            << "fr:de" << QStringList { both } << german << morning;
        // "empty:" gives an empty catalogue list after SkipEmptyParts, so the root holds no files.
        QTest::newRow("no catalogues installed")
            << "de_DE.UTF-8"
            << "" << QStringList { QStringLiteral("empty:") } << english << "Good morning";
        // Both damaged files sit in the first root; German is expected, so they must be passed
        // over for the second root's.
        QTest::newRow("damaged catalogue in the first root, good one in the second")
            << "de_DE.UTF-8"
            << ""
            << QStringList { QStringLiteral(
                                 "damaged:!gui-tarn_de.qm,!tarn-translation-probe_de.qm"),
                   both }
            << german << morning;
        // The moin root lacks the library catalogue, so the library text is German from the second
        // root, while the program text comes from the first root.
        QTest::newRow("first root's catalogue wins")
            << "de_DE.UTF-8"
            << "" << QStringList { QStringLiteral("moin:moin/tarn-translation-probe_de.qm"), both }
            << german << "Moin";
        // The program's catalogue loads even though the library's is absent.
        QTest::newRow("program catalogue without the library's")
            << "de_DE.UTF-8"
            << "" << QStringList { QStringLiteral("program-only:tarn-translation-probe_de.qm") }
            << english << morning;
    }

    void cataloguesFollowTheUsersLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QStringList, roots);
        QFETCH(QString, library);
        QFETCH(QString, program);

        QStringList rootPaths;
        for (const QString &root : roots) {
            // Everything before the first ':' is the root's name, and everything after it is the
            // comma-separated catalogue list.
            const QString name = root.section(QLatin1Char(':'), 0, 0);
            const QStringList catalogues =
                root.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            rootPaths.append(makeRoot(name, catalogues));
        }
        // Roots are joined in row order, the order the "first root wins" row relies on.
        QMap<QString, QString> environment {
            { QStringLiteral("LANG"), lang },
            { QStringLiteral("QRV_GUI_INSTALL_ROOTS"), rootPaths.join(QLatin1Char(':')) },
        };
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);

        const Texts texts = runProbe(environment);
        QCOMPARE(texts.library, library);
        QCOMPARE(texts.program, program);
    }

    void qtsOwnCatalogueFollowsToo()
    {
        const QString qtCatalogue =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        // Without Qt's German catalogue there is nothing to load, so the case is skipped rather
        // than failed.
        if (!QFile::exists(qtCatalogue))
            QSKIP("Qt's German catalogue is not installed (qt6-translations-l10n)");
        // The root holds no catalogues of ours, so "Abbrechen" can only come from Qt's own
        // catalogue in its translations path.
        const QString root = makeRoot(QStringLiteral("qt"), {});
        QCOMPARE(runProbe({ { QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8") },
                              { QStringLiteral("QRV_GUI_INSTALL_ROOTS"), root } })
                     .qt,
            QStringLiteral("Abbrechen"));
        QCOMPARE(runProbe({ { QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8") },
                              { QStringLiteral("QRV_GUI_INSTALL_ROOTS"), root } })
                     .qt,
            QStringLiteral("Cancel"));
    }
};

TARN_TEST_CORE_MAIN(TestTranslations)
#include "test_translations.moc"
