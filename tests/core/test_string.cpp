/*
 * Checks String::convert in both directions and String::compare under each comparison type of
 * Port::StringBase<char>. Each compare row is run with its arguments both ways round, and sign()
 * reduces the result, so a row also requires that swapping the arguments flips the sign.
 */
#include <gui/tarn/String.h>

#include "TestMain.h"

using Gui::Tarn::String;
using Compare = Port::StringBase<char>;

namespace {

int sign(int value)
{
    // Only the sign is checked, so compare may return any magnitude.
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

class TestString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertGivesUtf8BytesAndBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << QStringLiteral("plain") << QByteArray("plain");
        QTest::newRow("latin-1") << QStringLiteral("Gr\u00fc\u00dfe")
                                 << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                               "e");
        QTest::newRow("cjk") << QStringLiteral("\u4e2d\u6587")
                             << QByteArray("\xe4\xb8\xad\xe6\x96\x87");
        // An embedded NUL must survive the round trip, giving three bytes.
        QTest::newRow("embedded nul")
            << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
            << QByteArray("a\0b", 3);
    }

    void convertGivesUtf8BytesAndBack()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const Port::StringBase<char> converted = String::convert(text);
        // The length is passed explicitly so the NUL does not end the byte array early.
        QCOMPARE(QByteArray(converted.data(), qsizetype(converted.length())), bytes);
        QCOMPARE(String::convert(converted), text);
    }

    void compareFollowsTheComparisonType_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expectedSign");
        QTest::newRow("exact, equal") << "abc"
                                      << "abc" << int(Compare::CompareExact) << 0;
        QTest::newRow("exact, case differs") << "abc"
                                             << "ABC" << int(Compare::CompareExact) << 1;
        // An exact comparison compares digits as characters: '2' after '1' puts "file2" after
        // "file10".
        QTest::newRow("exact, digits as text") << "file2"
                                               << "file10" << int(Compare::CompareExact) << 1;
        QTest::newRow("ignore case, equal") << "abc"
                                            << "ABC" << int(Compare::CompareIgnoreCase) << 0;
        // Ignoring case also covers non-ASCII letters.
        QTest::newRow("ignore case, non-ascii") << "\u00e4"
                                                << "\u00c4" << int(Compare::CompareIgnoreCase) << 0;
        QTest::newRow("ignore case, before") << "abc"
                                             << "ABD" << int(Compare::CompareIgnoreCase) << -1;
        QTest::newRow("natural, numbers by value")
            << "file2"
            << "file10" << int(Compare::CompareNatural) << -1;
        // Natural order compares numbers by value but still counts case: "File2" comes before
        // "file10".
        QTest::newRow("natural, case counts") << "File2"
                                              << "file10" << int(Compare::CompareNatural) << -1;
        QTest::newRow("natural, lower after upper")
            << "file2"
            << "File10" << int(Compare::CompareNatural) << 1;
        QTest::newRow("natural ignore case")
            << "file2"
            << "File10" << int(Compare::CompareNaturalIgnoreCase) << -1;
        // Leading zeros do not count: 7 and 007 are equal.
        QTest::newRow("natural ignore case, equal")
            << "Doc 7"
            << "doc 007" << int(Compare::CompareNaturalIgnoreCase) << 0;
    }

    void compareFollowsTheComparisonType()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, type);
        QFETCH(int, expectedSign);
        QCOMPARE(sign(String::compare(a, b, Compare::CompareType(type))), expectedSign);
        // Swapping the arguments must give the opposite sign.
        QCOMPARE(sign(String::compare(b, a, Compare::CompareType(type))), -expectedSign);
    }
};

TARN_TEST_CORE_MAIN(TestString)

#include "test_string.moc"
