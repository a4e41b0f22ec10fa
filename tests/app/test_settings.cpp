/*
 * Qt Test cases for Settings stores. A store is identified by a name, optionally a product and
 * flags; its values go to an INI file in the generic configuration location, inside a group made
 * of a version prefix and the store name. Each test may override the version and product through
 * Port::Version, and cleanup clears these overrides and the organisation name afterwards. The
 * tests pin that the file and group are fixed when a store's identity is set, that stores with the
 * same identity share values, and that switching identity writes the old store back to its file.
 */
#include <gui/tarn/Settings.h>
#include <gui/tarn/port/Version.h>

#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

using Gui::Tarn::Settings;

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Builds the INI path the tests expect for an application name, inside the default
    // organisation folder.
    static QString configFile(const QString &application)
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Quarva/") + application + QStringLiteral(".conf");
    }

private Q_SLOTS:
    // Clearing the overrides brings back the defaults the other tests expect: version group "7.2"
    // and the test application's file.
    void cleanup()
    {
        Port::Version::setOverride("version", QString());
        Port::Version::setOverride("product", QString());
        QCoreApplication::setOrganizationName(QString());
    }

    void storesOfOneIdentityShareValues()
    {
        // Two objects with the same name see each other's values without a sync.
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
        // Keys land in the file as version, store and key joined by slashes, for example
        // "7.2/First/Key".
        QCOMPARE(file.value(QStringLiteral("7.2/First/Key")).toString(), QStringLiteral("one"));
        QCOMPARE(file.value(QStringLiteral("7.2/Second/Key")).toString(), QStringLiteral("two"));
    }

    // Without a fallback, an absent key gives an invalid QVariant.
    void absentKeyGivesFallback()
    {
        Settings settings("Fallbacks");
        QCOMPARE(settings.getValue(QStringLiteral("Missing"), 7).toInt(), 7);
        QVERIFY(!settings.getValue(QStringLiteral("Missing")).isValid());
    }

    void storeWithoutNameTakesApplicationName()
    {
        // Both no name and an empty name fall back to the application name, here the test binary's
        // name.
        QCOMPARE(Settings().getGroupPath(), QStringLiteral("7.2/test_settings"));
        QCOMPARE(Settings("").getGroupPath(), QStringLiteral("7.2/test_settings"));
        QCOMPARE(Settings("Named").getGroupPath(), QStringLiteral("7.2/Named"));
    }

    void versionGroupKeepsOneDigitAfterTheDot_data()
    {
        // The group keeps the part before the first dot and at most one character after it:
        // "12.34" and "12.3.4" both give "12.3". Without a dot only the first character stays, so
        // "12" gives "1". An empty version leaves the store name alone.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("groupPath");
        QTest::newRow("three parts") << "12.3.4"
                                     << "12.3/Store";
        QTest::newRow("two digits after the dot") << "12.34"
                                                  << "12.3/Store";
        QTest::newRow("no dot") << "7"
                                << "7/Store";
        QTest::newRow("no dot, several digits") << "12"
                                                << "1/Store";
        QTest::newRow("empty") << ""
                               << "Store";
    }

    void versionGroupKeepsOneDigitAfterTheDot()
    {
        QFETCH(QString, version);
        QFETCH(QString, groupPath);
        Port::Version::setOverride("version", version);
        QCOMPARE(Settings("Store").getGroupPath(), groupPath);
        // With the last flag false, the version is left out of the group.
        QCOMPARE(Settings("Store", true, true, false).getGroupPath(), QStringLiteral("Store"));
    }

    void productChoosesTheSettingsFile_data()
    {
        // The columns are the product, whether the store is product-specific, the product override
        // and the expected file name. An empty product name and an unknown product value both fall
        // back to the same default file. A store that is not product-specific ignores the product
        // and uses the shared file.
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("productSpecific");
        QTest::addColumn<QString>("productValue");
        QTest::addColumn<QString>("application");
        QTest::newRow("current") << int(Settings::ProductCurrent) << true << "TarnTest"
                                 << "TarnTest";
        QTest::newRow("current without a product name")
            << int(Settings::ProductCurrent) << true << ""
            << "VEL";
        QTest::newRow("VEL") << int(Settings::ProductVel) << true << "TarnTest"
                             << "VEL";
        QTest::newRow("Brio") << int(Settings::ProductBrio) << true << "TarnTest"
                              << "Brio";
        QTest::newRow("Vantor") << int(Settings::ProductVantor) << true << "TarnTest"
                                << "Vantor";
        QTest::newRow("unknown product") << 99 << true << "TarnTest"
                                         << "VEL";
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
        // The int from the row is cast back to Product, so the out-of-range value 99 reaches the
        // constructor as it is.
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
        // The new identity points to another file and group, so the old key is no longer seen
        // there.
        QVERIFY(!settings.getValue(QStringLiteral("Key")).isValid());
    }

    void organisationDefaultsToQuarva()
    {
        // An empty organisation name gives the default folder; otherwise the organisation name
        // becomes the folder.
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
        // For an empty group, only the store's own top-level keys and groups are listed.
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
        // Removing a group also removes its nested subgroups, while sibling keys stay.
        settings.remove(QStringLiteral("Group"));
        QVERIFY(settings.getChildGroups(QString()).isEmpty());
        QCOMPARE(settings.getValue(QStringLiteral("Other")).toInt(), 3);
    }

    // For an empty key, QSettings removes every key in the current group. This test pins that
    // Settings keeps the store's values instead.
    void removingTheEmptyKeyKeepsTheStore()
    {
        Settings settings("Keep");
        settings.setValue(QStringLiteral("Precious"), QStringLiteral("work"));
        settings.remove(QString());
        QCOMPARE(settings.getValue(QStringLiteral("Precious")).toString(), QStringLiteral("work"));
    }

    // After a reload from the INI file, numbers and booleans come back as text that converts back
    // with toInt and toBool. The QSize keeps its type, the bytes come back unchanged, and
    // non-numeric text fails toInt.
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
        QCOMPARE(settings.getValue(QStringLiteral("Size")).typeId(), int(QMetaType::QSize));
        QCOMPARE(
            settings.getValue(QStringLiteral("Bytes")).toByteArray(), QByteArray("\x01\x02", 2));
        bool isNumber = true;
        settings.getValue(QStringLiteral("NotANumber")).toInt(&isNumber);
        QVERIFY(!isNumber);
    }

    void statusReportsAWriteThatFailed_data()
    {
        // Each row uses its own product, so each one breaks a different file.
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
        // Breaking the file first means the store could not be read when it was opened.
        if (breakBeforeOpening)
            QVERIFY(breakTheFile());
        Settings settings("Store");
        settings.setValue(QStringLiteral("Key"), 1);
        if (!breakBeforeOpening)
            QVERIFY(breakTheFile());
        // The pending write is tried before the status is given.
        QCOMPARE(settings.getStatus(), QSettings::AccessError);

        // A store in another file reports NoError, so the failure belongs to the broken file's
        // store and does not carry over.
        Port::Version::setOverride("product", QStringLiteral("Writable"));
        Settings writable("Store");
        writable.setValue(QStringLiteral("Key"), 1);
        QCOMPARE(writable.getStatus(), QSettings::NoError);
    }
};

TARN_TEST_CORE_MAIN(TestSettings)

#include "test_settings.moc"
