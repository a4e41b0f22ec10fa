/*
 * Checks Settings, a named store whose group path is the version cut to one digit after the dot
 * plus the store name, and whose file is picked from the organisation and product under the
 * generic config location. Tests set version and product through Port::Version::setOverride, and
 * cleanup() clears these and the organisation after every test so no value leaks into the next.
 * Stores of one identity share values, and switching identity writes the old store back; several
 * tests prove this by reading the file directly with QSettings. The guard tests seed a config
 * file, write through Settings, and expect an unreadable file to be copied to a ".unreadable" name
 * first, or left untouched when no copy fits, with a notice on standard error.
 */
#include <gui/tarn/Settings.h>
#include <gui/tarn/port/Version.h>

#include "FileSizeLimit.h"
#include "StandardErrorCapture.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>

using Gui::Tarn::Settings;
using Tarn::Test::StandardErrorCapture;

namespace {

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    // A fixed seed always gives the same bytes, so a failing row can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // Fills size / 4 random 32-bit words; every size passed here is a multiple of 4, e.g. 4096
    // bytes take 1024 words, so no byte stays unset.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    // Empty bytes when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &contents)
{
    // Creates the parent folders first, so a config file can be seeded before Settings has ever
    // made its folder.
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    // True only when every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Text that must appear on standard error once for each file kept aside; tests count its
// occurrences.
const char keptNotice[] = "could not be read completely; its former content is kept in ";

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    static QString configFile(const QString &application)
    {
        // E.g. "TarnTest" gives the generic config folder plus "/Quarva/TarnTest.conf".
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Quarva/") + application + QStringLiteral(".conf");
    }

    /** A product of its own for the current data row: each settings file is looked at once. */
    static QString productOfThisRow(const char *prefix)
    {
        // E.g. prefix "Guarded-" and row tag "NUL byte" give "Guarded-NUL-byte", a name that is
        // also usable in a file path.
        return QLatin1String(prefix)
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-');
    }

private Q_SLOTS:
    void cleanup()
    {
        // Empty overrides undo the values a test set.
        Port::Version::setOverride("version", QString());
        Port::Version::setOverride("product", QString());
        QCoreApplication::setOrganizationName(QString());
    }

    void storesOfOneIdentityShareValues()
    {
        // Two stores with the same name see one another's writes without a sync.
        Settings writer("Shared");
        Settings reader("Shared");
        writer.setValue(QStringLiteral("Answer"), 42);
        QCOMPARE(reader.getValue(QStringLiteral("Answer")).toInt(), 42);
    }

    void valuesSurviveSwitchingBetweenIdentities()
    {
        Settings first("First");
        Settings second("Second");
        first.setValue(QStringLiteral("Key"), QStringLiteral("one"));
        second.setValue(QStringLiteral("Key"), QStringLiteral("two"));
        QCOMPARE(first.getValue(QStringLiteral("Key")).toString(), QStringLiteral("one"));
        QCOMPARE(second.getValue(QStringLiteral("Key")).toString(), QStringLiteral("two"));

        // Every switch of identity writes the old store back.
        QSettings file(configFile(QStringLiteral("TarnTest")), QSettings::IniFormat);
        // Keys sit below the version group and the store name, e.g. "7.2/First/Key".
        QCOMPARE(file.value(QStringLiteral("7.2/First/Key")).toString(), QStringLiteral("one"));
        QCOMPARE(file.value(QStringLiteral("7.2/Second/Key")).toString(), QStringLiteral("two"));
    }

    void absentKeyGivesFallback()
    {
        Settings settings("Fallbacks");
        // A given fallback is returned for a missing key; without one the result is an invalid
        // QVariant.
        QCOMPARE(settings.getValue(QStringLiteral("Missing"), 7).toInt(), 7);
        QVERIFY(!settings.getValue(QStringLiteral("Missing")).isValid());
    }

    void storeWithoutNameTakesApplicationName()
    {
        // No name and an empty name both take the application's name, test_settings.
        QCOMPARE(Settings().getGroupPath(), QStringLiteral("7.2/test_settings"));
        QCOMPARE(Settings("").getGroupPath(), QStringLiteral("7.2/test_settings"));
        QCOMPARE(Settings("Named").getGroupPath(), QStringLiteral("7.2/Named"));
    }

    void versionGroupKeepsOneDigitAfterTheDot_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("groupPath");
        // "12.3.4" and "12.34" both become "12.3": one digit is kept after the dot.
        QTest::newRow("three parts") << "12.3.4"
                                     << "12.3/Store";
        QTest::newRow("two digits after the dot") << "12.34"
                                                  << "12.3/Store";
        QTest::newRow("no dot") << "7"
                                << "7/Store";
        // Without a dot only the first character is kept, so "12" gives "1".
        QTest::newRow("no dot, several digits") << "12"
                                                << "1/Store";
        // An empty version leaves no version group, just the store name.
        QTest::newRow("empty") << ""
                               << "Store";
    }

    void versionGroupKeepsOneDigitAfterTheDot()
    {
        QFETCH(QString, version);
        QFETCH(QString, groupPath);
        Port::Version::setOverride("version", version);
        QCOMPARE(Settings("Store").getGroupPath(), groupPath);
        // With the fourth argument false the group path has no version part, whatever the version.
        QCOMPARE(Settings("Store", true, true, false).getGroupPath(), QStringLiteral("Store"));
    }

    void productChoosesTheSettingsFile_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("productSpecific");
        QTest::addColumn<QString>("productValue");
        QTest::addColumn<QString>("application");
        QTest::newRow("current") << int(Settings::ProductCurrent) << true << "TarnTest"
                                 << "TarnTest";
        // An empty product name falls back to the VEL file.
        QTest::newRow("current without a product name")
            << int(Settings::ProductCurrent) << true << ""
            << "VEL";
        QTest::newRow("VEL") << int(Settings::ProductVel) << true << "TarnTest"
                             << "VEL";
        QTest::newRow("Brio") << int(Settings::ProductBrio) << true << "TarnTest"
                              << "Brio";
        QTest::newRow("Vantor") << int(Settings::ProductVantor) << true << "TarnTest"
                                << "Vantor";
        // 99 is no known product and also falls back to VEL.
        QTest::newRow("unknown product") << 99 << true << "TarnTest"
                                         << "VEL";
        // Not product-specific means the Common file, whatever product is asked for.
        QTest::newRow("not product-specific") << int(Settings::ProductBrio) << false << "TarnTest"
                                              << "Common";
    }

    void productChoosesTheSettingsFile()
    {
        QFETCH(int, product);
        QFETCH(bool, productSpecific);
        QFETCH(QString, productValue);
        QFETCH(QString, application);
        Port::Version::setOverride("product", productValue);
        Settings settings(Settings::Product(product), "Store", productSpecific, true, true);
        QCOMPARE(settings.getFileName(), configFile(application));
    }

    void aStoreKeepsItsPlaceUntilItsIdentityChanges()
    {
        Settings settings("Pinned");
        settings.setValue(QStringLiteral("Key"), 1);
        // The place is resolved once per identity, not at every access.
        Port::Version::setOverride("version", QStringLiteral("9.9"));
        Port::Version::setOverride("product", QStringLiteral("Elsewhere"));
        QCOMPARE(settings.getValue(QStringLiteral("Key")).toInt(), 1);
        QCOMPARE(settings.getGroupPath(), QStringLiteral("7.2/Pinned"));
        QCOMPARE(settings.getFileName(), configFile(QStringLiteral("TarnTest")));

        // A new identity is placed by the values of the moment.
        settings.initialize("Pinned", true, true, true);
        QCOMPARE(settings.getGroupPath(), QStringLiteral("9.9/Pinned"));
        QCOMPARE(settings.getFileName(), configFile(QStringLiteral("Elsewhere")));
        QVERIFY(!settings.getValue(QStringLiteral("Key")).isValid());
    }

    void organisationDefaultsToQuarva()
    {
        // An empty organisation name gives the "Quarva" folder.
        QCoreApplication::setOrganizationName(QString());
        QVERIFY(Settings("Org").getFileName().contains(QStringLiteral("/Quarva/")));
        QCoreApplication::setOrganizationName(QStringLiteral("Elsewhere"));
        QVERIFY(Settings("Org").getFileName().contains(QStringLiteral("/Elsewhere/")));
    }

    void childKeysOfEmptyGroupAreTheStoresOwn()
    {
        Settings settings("Children");
        settings.setValue(QStringLiteral("a"), 1);
        settings.setValue(QStringLiteral("b"), 2);
        settings.setValue(QStringLiteral("Group/c"), 3);
        // The empty group lists the store's own keys and groups, not those of the whole file.
        QCOMPARE(settings.getChildKeys(QString()),
            (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
        QCOMPARE(settings.getChildGroups(QString()), QStringList { QStringLiteral("Group") });
        QCOMPARE(
            settings.getChildKeys(QStringLiteral("Group")), QStringList { QStringLiteral("c") });
        // The store's own group is unchanged by the look-ups.
        QCOMPARE(settings.getValue(QStringLiteral("a")).toInt(), 1);
    }

    void removingAGroupRemovesEverythingBelowIt()
    {
        Settings settings("Removal");
        settings.setValue(QStringLiteral("Group/a"), 1);
        settings.setValue(QStringLiteral("Group/Sub/b"), 2);
        settings.setValue(QStringLiteral("Other"), 3);
        // Removing a group also removes nested groups such as Group/Sub.
        settings.remove(QStringLiteral("Group"));
        QVERIFY(settings.getChildGroups(QString()).isEmpty());
        QCOMPARE(settings.getValue(QStringLiteral("Other")).toInt(), 3);
    }

    void removingTheEmptyKeyKeepsTheStore()
    {
        Settings settings("Keep");
        settings.setValue(QStringLiteral("Precious"), QStringLiteral("work"));
        // An empty key must not clear the store.
        settings.remove(QString());
        QCOMPARE(settings.getValue(QStringLiteral("Precious")).toString(), QStringLiteral("work"));
    }

    void valuesComeBackAsTextAfterAReload()
    {
        {
            Settings settings("Types");
            settings.setValue(QStringLiteral("Number"), 12);
            settings.setValue(QStringLiteral("Flag"), false);
            settings.setValue(QStringLiteral("Size"), QSize(24, 24));
            settings.setValue(QStringLiteral("Bytes"), QByteArray("\x01\x02", 2));
            settings.setValue(QStringLiteral("NotANumber"), QStringLiteral("abc"));
            settings.sync();
        }
        // A store of another identity forces the shared object to be re-created from the file.
        Settings("Elsewhere").getValue(QStringLiteral("x"));
        Settings settings("Types");
        QCOMPARE(settings.getValue(QStringLiteral("Number")).toInt(), 12);
        QCOMPARE(settings.getValue(QStringLiteral("Flag")).toBool(), false);
        // A QSize comes back as a QSize; numbers and flags are only checked through conversions.
        QCOMPARE(settings.getValue(QStringLiteral("Size")).typeId(), int(QMetaType::QSize));
        QCOMPARE(
            settings.getValue(QStringLiteral("Bytes")).toByteArray(), QByteArray("\x01\x02", 2));
        bool isNumber = true;
        settings.getValue(QStringLiteral("NotANumber")).toInt(&isNumber);
        // "abc" must not convert to a number.
        QVERIFY(!isNumber);
    }

    void statusReportsAWriteThatFailed_data()
    {
        QTest::addColumn<bool>("breakBeforeOpening");
        QTest::addColumn<QString>("product");
        QTest::newRow("the write fails after the store was opened") << false << "UnwritableLater";
        QTest::newRow("the file could not be read when the store was opened")
            << true << "UnwritableAtOpening";
    }

    void statusReportsAWriteThatFailed()
    {
        QFETCH(bool, breakBeforeOpening);
        QFETCH(QString, product);
        Port::Version::setOverride("product", product);
        // A folder where the file must be: no write can succeed, not even as root.
        const auto breakTheFile = [&product] { return QDir().mkpath(configFile(product)); };
        // Breaks the file before the store is opened in one row and after the first write in the
        // other.
        if (breakBeforeOpening)
            QVERIFY(breakTheFile());
        Settings settings("Store");
        settings.setValue(QStringLiteral("Key"), 1);
        if (!breakBeforeOpening)
            QVERIFY(breakTheFile());
        // The pending write is tried before the status is given.
        QCOMPARE(settings.getStatus(), QSettings::AccessError);

        // A store in another, writable file reports NoError: the status belongs to each store's
        // file.
        Port::Version::setOverride("product", QStringLiteral("Writable"));
        Settings writable("Store");
        writable.setValue(QStringLiteral("Key"), 1);
        QCOMPARE(writable.getStatus(), QSettings::NoError);
    }

    void aFileTheReaderCannotReadIsKeptBeforeTheFirstWrite_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("readable");
        QTest::newRow("as the toolkit writes it") << QByteArray("[7.2]\nStore\\Kept=1\n") << true;
        // Comments, blank lines, CR LF, quoted line breaks and escaped line breaks all count as
        // readable.
        QTest::newRow("comments, blanks and CR LF")
            << QByteArray("; a note\r\n\r\n[General]\r\nKey = 1 ; why\r\n") << true;
        QTest::newRow("line break and ; in quotes")
            << QByteArray("[7.2]\nKey=\"a\nb; c\"\n") << true;
        QTest::newRow("byte-order mark and UTF-8") << QByteArray(
            "\xEF\xBB\xBF[7.2]\nName=Gr\xC3\xBC\xC3\x9F"
            "e\n") << true;
        QTest::newRow("escaped line break") << QByteArray("[7.2]\nKey=a\\\nb\n") << true;
        // A line without any '=' makes the file unreadable.
        QTest::newRow("a line without =")
            << QByteArray("[7.2]\nKey=1\nremember to call Anna\n") << false;
        // An '=' that appears only inside quotes does not make a key.
        QTest::newRow("= only inside quotes") << QByteArray("[7.2]\n\"a=b\"\n") << false;
        QTest::newRow("section without ]") << QByteArray("[7.2\nKey=1\n") << false;
        // Bytes that are not valid UTF-8 make the file unreadable.
        QTest::newRow("not UTF-8") << QByteArray("[7.2]\nKey=Gr\xFC\xDF"
                                                 "e\n")
                                   << false;
        QTest::newRow("NUL byte") << QByteArray("[7.2]\nKey=a\0b\n", 14) << false;
        QTest::newRow("binary garbage") << randomBytes(4096, 20) << false;
        QByteArray junk;
        // Lines holding both ';' and '=', each followed by 64 random bytes seeded by the current
        // size so no two chunks match, until at least ten MiB.
        while (junk.size() < 10 * 1024 * 1024)
            junk += "all work and no play; makes = a dull file\n"
                + randomBytes(64, quint32(junk.size()));
        QTest::newRow("ten megabytes of junk") << junk << false;
    }

    void aFileTheReaderCannotReadIsKeptBeforeTheFirstWrite()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, readable);
        // Each row has its own product, and so its own file, so copies left by earlier rows cannot
        // be mistaken for this row's.
        const QString product = productOfThisRow("Guarded-");
        Port::Version::setOverride("product", product);
        const QString file = configFile(product);
        QVERIFY(writeFile(file, contents));

        StandardErrorCapture standardError;
        {
            Settings settings("Store");
            settings.setValue(QStringLiteral("Written"), 1);
            // A second write, through a store of another identity in the same file.
            Settings("Other").setValue(QStringLiteral("Written"), 2);
            QCOMPARE(settings.getStatus(), QSettings::NoError);
        }
        const QByteArray trace = standardError.text();

        const QString copy = file + QStringLiteral(".unreadable");
        // A copy exists exactly when the seeded content was unreadable.
        QCOMPARE(QFile::exists(copy), !readable);
        QCOMPARE(trace.count(keptNotice), readable ? 0 : 1);
        if (!readable) {
            QVERIFY2(contentsOf(copy) == contents, "the copy holds the file's bytes as they were");
            // The notice must name the copy's path.
            QVERIFY2(trace.contains(QFile::encodeName(copy)), trace.constData());
        }
        // Both writes land in the file in every case.
        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("7.2/Store/Written")).toInt(), 1);
        QCOMPARE(written.value(QStringLiteral("7.2/Other/Written")).toInt(), 2);
    }

    void anEarlierCopyOfOtherBytesIsKeptToo()
    {
        Port::Version::setOverride("product", QStringLiteral("KeptTwice"));
        const QString file = configFile(QStringLiteral("KeptTwice"));
        const QString earlier = file + QStringLiteral(".unreadable");
        // The earlier copy must survive; the new copy goes to ".unreadable.2".
        QVERIFY(writeFile(earlier, "what was unreadable last week"));
        const QByteArray garbage = randomBytes(1024, 7);
        QVERIFY(writeFile(file, garbage));

        StandardErrorCapture standardError;
        Settings("Store").setValue(QStringLiteral("Key"), 1);
        QVERIFY(standardError.text().contains(keptNotice));
        QCOMPARE(contentsOf(earlier), QByteArray("what was unreadable last week"));
        QCOMPARE(contentsOf(file + QStringLiteral(".unreadable.2")), garbage);
    }

    void aFileThatCannotBeKeptIsNotWrittenOver()
    {
        Port::Version::setOverride("product", QStringLiteral("NoRoomForACopy"));
        const QString file = configFile(QStringLiteral("NoRoomForACopy"));
        // Garbage in which the reader finds no key: without the guard, the rewrite
        // would be small enough to succeed.
        QByteArray garbage = randomBytes(64 * 1024, 3);
        garbage.replace('=', 'x').replace('[', 'y');
        QVERIFY(writeFile(file, garbage));

        StandardErrorCapture standardError;
        Settings settings("Store");
        {
            // Room for the new settings, not for a copy of the old file.
            const Tarn::Test::FileSizeLimit limit(4096);
            settings.setValue(QStringLiteral("Key"), 1);
            settings.sync();
            // The write is refused, so the status reports an access error.
            QCOMPARE(settings.getStatus(), QSettings::AccessError);
        }
        QVERIFY(standardError.text().contains("no copy of it could be kept"));
        QVERIFY2(contentsOf(file) == garbage, "the unreadable file stays as it was");
        // A failed copy must not leave a partial ".unreadable" file behind.
        QVERIFY(!QFile::exists(file + QStringLiteral(".unreadable")));
    }
};

TARN_TEST_CORE_MAIN(TestSettings)

#include "test_settings.moc"
