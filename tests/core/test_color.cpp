/*
 * Tests Color against QColor in three ways: building a colour from its name, the list of highlight
 * colours, and the English name given back for a colour. Names go in as bytes through
 * Port::StringBase<char>. English names are read through both the static getEnglishName and the
 * member one. The last test runs every colour name that Qt knows through the naming round trip.
 */
#include <gui/tarn/Color.h>

#include "TestMain.h"

using Gui::Tarn::Color;

class TestColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourIsBuiltFromItsName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("name") << QByteArray("red") << QColor(255, 0, 0);
        // Mixed case is accepted: "DarkOrange" gives (255, 140, 0).
        QTest::newRow("name in any case") << QByteArray("DarkOrange") << QColor(255, 140, 0);
        QTest::newRow("hexadecimal") << QByteArray("#ff0000") << QColor(255, 0, 0);
        // Unknown and empty names give an invalid colour; for those only validity is compared, and
        // rgba is compared only for valid colours.
        QTest::newRow("unknown name") << QByteArray("no-such-colour") << QColor();
        QTest::newRow("empty") << QByteArray() << QColor();
    }

    void colourIsBuiltFromItsName()
    {
        QFETCH(QByteArray, name);
        QFETCH(QColor, color);
        const Color built { Port::StringBase<char>(name.constData()) };
        QCOMPARE(built.isValid(), color.isValid());
        if (color.isValid())
            QCOMPARE(built.rgba(), color.rgba());
    }

    void highlightColoursComeInMenuOrder()
    {
        // The menu order pairs each colour with its dark variant.
        const QList<QColor> expected { Qt::red, Qt::darkRed, Qt::green, Qt::darkGreen, Qt::blue,
            Qt::darkBlue, Qt::cyan, Qt::darkCyan, Qt::magenta, Qt::darkMagenta, Qt::yellow,
            Qt::darkYellow };
        QCOMPARE(Color::getHighlightColors(), expected);
    }

    void englishNameIsTheNameOfTheColour_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("name");
        // The highlight colours are exactly the classic web colours.
        const QStringList highlightNames { "red", "maroon", "lime", "green", "blue", "navy", "aqua",
            "teal", "fuchsia", "purple", "yellow", "olive" };
        // Row i pairs highlight colour i with name i, so both lists must keep the same length and
        // order; Qt::darkRed (128, 0, 0) is "maroon" and Qt::green (0, 255, 0) is "lime".
        const QList<QColor> highlights = Color::getHighlightColors();
        for (int i = 0; i < highlights.size(); ++i)
            QTest::addRow("highlight %d", i) << highlights.at(i) << highlightNames.at(i);
        // (128, 128, 128) is named both gray and grey; "gray" sorts first, so it is expected.
        QTest::newRow("shared by gray and grey") << QColor(128, 128, 128) << "gray";
        QTest::newRow("transparent") << QColor(Qt::transparent) << "transparent";
        QTest::newRow("given as hsv") << QColor::fromHsv(0, 255, 255) << "red";
        // A colour with no name comes back as #rrggbb; alpha is left out, so translucent red reads
        // #ff0000 rather than "red", and an invalid colour reads #000000.
        QTest::newRow("unnamed") << QColor(1, 2, 3) << "#010203";
        QTest::newRow("translucent") << QColor(255, 0, 0, 128) << "#ff0000";
        QTest::newRow("invalid") << QColor() << "#000000";
    }

    void englishNameIsTheNameOfTheColour()
    {
        QFETCH(QColor, color);
        QFETCH(QString, name);
        QCOMPARE(Color::getEnglishName(color), name);
        QCOMPARE(Color(color).getEnglishName(), name);
    }

    void everyToolkitColourNameNamesItsColour()
    {
        const QStringList names = QColor::colorNames();
        for (const QString &name : names) {
            const QColor color = QColor::fromString(name);
            const QString englishName = Color::getEnglishName(color);
            QVERIFY2(names.contains(englishName), qPrintable(name + " got " + englishName));
            // The round trip must give the same rgba, because a colour with several names may come
            // back under another of them.
            QCOMPARE(QColor::fromString(englishName).rgba(), color.rgba());
            // Among names for the same colour, the one that sorts first is given, so "grey" gets
            // "gray".
            QVERIFY2(englishName <= name, "the name that sorts first wins");
        }
    }
};

TARN_TEST_CORE_MAIN(TestColor)

#include "test_color.moc"
