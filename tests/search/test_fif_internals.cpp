// The engine's building blocks, compiled into this test from the library's sources:
// byte primitives, UTF-8 validation, the prefilter's needle and its extraction from a
// pattern, the delivery rules, and the scanner with block and line limits small enough
// to put every boundary case into a few KiB.

#include "FifBytes_p.h"
#include "FifFileScanner_p.h"
#include "FifFuzz.h"
#include "FifHitDelivery_p.h"
#include "FifMatcher_p.h"
#include "FifReference.h"
#include "FifScanPool_p.h"
#include "FifTestTree.h"
#include "FifText_p.h"
#include "FifWordCases.h"

#include "TestMain.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>
#include <QtCore/QTemporaryFile>

#include <atomic>
#include <chrono>
#include <future>

#include <fcntl.h>

using namespace Gui::Tarn;

namespace {

// Draws size bytes uniformly from alphabet. The small alphabets make the bytes that the primitives
// treat specially recur often, and a fixed seed repeats the same data on each run.
QByteArray randomBytes(QRandomGenerator &random, int size, const QByteArray &alphabet)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = alphabet.at(random.bounded(int(alphabet.size())));
    return bytes;
}

// Hears nothing: the pool below is never given a file.
class SilentReceiver : public FifScanReceiver
{
public:
    // Every callback ignores its arguments; the pool here only hands out and takes back scanners.
    void fileBegins(int, const FifScanEntry &) override { }
    void hitFound(int, const FifScanEntry &, const FifScanHit &) override { }
    void fileEnds(int, const FifScanEntry &, const FifScanOutcome &) override { }
    void entryFailed(int, const FifScanEntry &, int) override { }
};

} // namespace

class TestFifInternals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each of 300 rounds checks count, countCrLf, hasNonAscii and census against plain
    // QByteArrayView counts on random data starting at a random offset, so the start pointer and
    // the tail length vary.
    void byteCountsEqualNaiveCounts()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            const QByteArray bytes =
                randomBytes(random, random.bounded(20000), QByteArray("ab\r\n\x80\xff", 6));
            // qMax keeps the bound at 1 for an empty array, where the offset is then 0 and the
            // size 0.
            const int offset = random.bounded(qMax(1, int(bytes.size())));
            const char *data = bytes.constData() + offset;
            const qint64 size = bytes.size() - offset;
            QCOMPARE(
                FifBytes::count(data, size, '\n'), qint64(QByteArrayView(data, size).count('\n')));
            QCOMPARE(
                FifBytes::countCrLf(data, size), qint64(QByteArrayView(data, size).count("\r\n")));
            bool nonAscii = false;
            for (qint64 i = 0; i < size; ++i)
                nonAscii = nonAscii || static_cast<unsigned char>(data[i]) >= 0x80;
            QCOMPARE(FifBytes::hasNonAscii(data, size), nonAscii);
            const FifBytes::Census census = FifBytes::census(data, size);
            QCOMPARE(census.lineFeeds, qint64(QByteArrayView(data, size).count('\n')));
            QCOMPARE(census.hasCarriageReturn, QByteArrayView(data, size).contains('\r'));
            QCOMPARE(census.hasNonAscii, nonAscii);
        }
        // Control characters, with and without a byte outside ASCII among them.
        for (int round = 0; round < 300; ++round) {
            // Odd rounds draw only ASCII white space and control bytes; even rounds mix in 0x80 so
            // that the non-ASCII flag is set.
            const QByteArray bytes = randomBytes(random, random.bounded(5000),
                round % 2 ? QByteArray("a \t\n\r\x01\x1f\x7f\x0b", 9)
                          : QByteArray("a\x08\x0e\x7f\x80", 5));
            qint64 controls = 0;
            bool nonAscii = false;
            for (const char c : bytes) {
                const auto u = static_cast<unsigned char>(c);
                // A control is a byte below 0x20 outside 0x09..0x0D, or 0x7F: 0x01, 0x08, 0x0E,
                // 0x1F and 0x7F count, while tab, line feed, carriage return and 0x0B do not.
                controls += (u < 0x20 && (u < 0x09 || u > 0x0D)) || u == 0x7F;
                nonAscii = nonAscii || u >= 0x80;
            }
            const FifBytes::ControlCensus census =
                FifBytes::controlCensus(bytes.constData(), bytes.size());
            QCOMPARE(census.hasNonAscii, nonAscii);
            // The count is compared only when every byte is ASCII; with a byte of 0x80 or above
            // only the flag is checked.
            if (!nonAscii)
                QCOMPARE(census.controls, controls);
        }
    }

    // 3000 rounds compare FifNeedle::find from a random start with indexOf, lowering both texts
    // when case is ignored; a null result stands for -1.
    void needleFindsFirstOccurrenceAsNaiveSearchDoes()
    {
        QRandomGenerator random(11);
        for (int round = 0; round < 3000; ++round) {
            const bool caseInsensitive = random.bounded(2);
            const QByteArray haystack = randomBytes(random, random.bounded(300), "abAB_ \n");
            const QByteArray needleText = randomBytes(random, 1 + random.bounded(6), "abAB_");
            const FifNeedle needle(needleText, caseInsensitive);
            // from may equal the haystack size, so an empty range is searched too.
            const int from = random.bounded(int(haystack.size()) + 1);
            const char *found =
                needle.find(haystack.constData() + from, haystack.constData() + haystack.size());
            const qsizetype expected = caseInsensitive
                ? haystack.toLower().indexOf(needleText.toLower(), from)
                : haystack.indexOf(needleText, from);
            QCOMPARE(found ? found - haystack.constData() : qsizetype(-1), expected);
        }
    }

    void utf8ValidationAgreesWithRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QByteArray("plain text");
        QTest::newRow("two-byte") << QByteArray("caf\xC3\xA9");
        QTest::newRow("four-byte") << QByteArray("\xF0\x9F\x98\x80");
        QTest::newRow("highest code point") << QByteArray("\xF4\x8F\xBF\xBF");
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("overlong NUL") << QByteArray("\xC0\x80");
        QTest::newRow("overlong three-byte") << QByteArray("\xE0\x80\xAF");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
        QTest::newRow("truncated") << QByteArray("abc\xE2\x82");
        QTest::newRow("lone continuation") << QByteArray("\x80");
        QTest::newRow("Latin-1") << QByteArray("caf\xE9");
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
        QTest::newRow("byte-order mark inside") << QByteArray("\xEF\xBB\xBFx");
        QTest::newRow("noncharacter") << QByteArray("\xEF\xBF\xBF");
    }

    void utf8ValidationAgreesWithRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        // For every row the fast scan's verdict must equal the reference check, valid and invalid
        // alike.
        QCOMPARE(FifText::scanUtf8(bytes.constData(), bytes.size()).valid,
            FifReference::isValidUtf8(bytes));
    }

    void utf8ValidationAgreesWithRoundTripOnRandomBytes()
    {
        QRandomGenerator random(3);
        // One ASCII letter and fourteen high bytes, in sequences of 1 to 8 bytes, so short runs of
        // lead and continuation bytes in every order recur thousands of times.
        const QByteArray alphabet("a\x80\xBF\xC2\xDF\xE0\xED\xEF\xF0\xF4\xF5\xA0\x90\x8F\xC0", 15);
        for (int round = 0; round < 20000; ++round) {
            const QByteArray bytes = randomBytes(random, random.bounded(1, 9), alphabet);
            const FifText::Utf8Scan scan = FifText::scanUtf8(bytes.constData(), bytes.size());
            QCOMPARE(scan.valid, FifReference::isValidUtf8(bytes));
            // For valid input the scan also counts UTF-16 units as QString does: a four-byte
            // sequence counts 2, a two-byte one 1.
            if (scan.valid)
                QCOMPARE(scan.utf16Units, qint64(QString::fromUtf8(bytes).size()));
        }
    }

    void decodedLineKeepsLeadingByteOrderMark()
    {
        const QByteArray line("\xEF\xBB\xBFx");
        // Passing true keeps a leading byte-order mark as U+FEFF at the start of the line instead
        // of dropping it.
        QCOMPARE(FifText::decodeLine(line.constData(), line.size(), true),
            QString(QChar(0xFEFF)) + u'x');
    }

    void sniffJudgesControlCharacters_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("text");
        // An empty file and a file holding only a byte-order mark are both judged not to be text.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << false;
        // 200 pairs are 400 bytes with 200 controls, exactly half, and are binary; 199 pairs plus
        // "aa" are also 400 bytes but with 199 controls, and are text.
        QTest::newRow("half controls") << QByteArray("a\x01", 2).repeated(200) << false;
        QTest::newRow("just under half") << QByteArray("a\x01", 2).repeated(199) + "aa" << true;
        QTest::newRow("white space is not control")
            << QByteArray("\t\n\r\x0b\x0c").repeated(80) << true;
        // 400 'a' bytes followed by 400 NULs are text, because only the first 400 bytes are
        // judged.
        QTest::newRow("only first 400 count")
            << QByteArray("a").repeated(400) + QByteArray(400, '\0') << true;
        QTest::newRow("NUL-rich") << QByteArray("ab\0\0\0", 5).repeated(100) << false;
        // With the FF FE mark the bytes are read as UTF-16 and are text; the same kind of bytes
        // without a mark are NUL-rich and binary.
        QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFEh\0i\0\n\0", 8) << true;
        QTest::newRow("UTF-16 without mark") << QByteArray("h\0i\0\n\0", 6).repeated(50) << false;
        // These bytes are not valid UTF-8, so they are read as Latin-1, where each is a C1
        // control.
        QTest::newRow("C1 controls as Latin-1")
            << QByteArray("\x85\x81\x82", 3).repeated(100) << false;
        // 400 is not a multiple of 3, so the window ends one byte into a three-byte character;
        // that cut must not make the text look invalid.
        QTest::newRow("UTF-8 cut at the window")
            << QByteArray("\xE2\x82\xAC").repeated(2000) << true;
    }

    void sniffJudgesControlCharacters()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, text);
        const FifText::Bom bom = FifText::detectBom(content.constData(), content.size());
        // Three routes must agree on each row: sniffText followed by looksLikeText,
        // startLooksLikeText in one call, and the reference.
        QCOMPARE(FifText::looksLikeText(
                     FifText::sniffText(content.constData(), content.size(), true, bom)),
            text);
        QCOMPARE(FifText::startLooksLikeText(content.constData(), content.size(), true, bom), text);
        QCOMPARE(FifReference::looksLikeText(content), text);
    }

    void controlCharactersAreUnicodesCcWithoutWhiteSpace()
    {
        // Each code unit of the Basic Multilingual Plane is judged as a one-character string: it
        // is text unless it is in category Cc and not white space. Tab, for example, is Cc but
        // space, and so is text.
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            const QChar character { char16_t(c) };
            const bool control =
                character.category() == QChar::Other_Control && !character.isSpace();
            QCOMPARE(FifText::looksLikeText(QString(character)), !control);
        }
    }

    void requiredLiteralsFollowPatternStructure_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("literals");
        QTest::newRow("plain") << "struct" << QStringList { "struct" };
        QTest::newRow("class and quantifier")
            << "Q[A-Z][a-z]+Model" << QStringList { "Q", "Model" };
        QTest::newRow("word wrapper") << "\\b(int)\\b" << QStringList { "int" };
        QTest::newRow("alternation") << "alpha|beta" << QStringList {};
        QTest::newRow("alternation in group") << "x(alpha|beta)y" << QStringList { "x", "y" };
        // The "u" is optional, so the literal splits into "colo" and "r", each required on its
        // own.
        QTest::newRow("optional character") << "colou?r" << QStringList { "colo", "r" };
        // "b+" requires at least one b but not a fixed run, so "a", "b" and "c" are separate
        // literals.
        QTest::newRow("repeated character") << "ab+c" << QStringList { "a", "b", "c" };
        // An optional group contributes nothing, leaving only "d".
        QTest::newRow("optional group") << "(abc)?d" << QStringList { "d" };
        QTest::newRow("counted") << "x{2,}y" << QStringList { "x", "y" };
        // A count of zero removes "x" from what a match must contain.
        QTest::newRow("zero count") << "x{0}y" << QStringList { "y" };
        // "{,2}" is a count starting at zero, so "b" may be absent and only "a" and "c" are
        // required.
        QTest::newRow("newer lower-less count") << "ab{,2}c" << QStringList { "a", "c" };
        // "{b" is not a count, so the brace stays part of one literal.
        QTest::newRow("literal brace") << "a{b" << QStringList { "a{b" };
        QTest::newRow("escaped dot") << "a\\.b" << QStringList { "a.b" };
        QTest::newRow("class escape") << "a\\db" << QStringList { "a", "b" };
        QTest::newRow("wildcard conversion") << "foo.*bar." << QStringList { "foo", "bar" };
        QTest::newRow("anchors") << "^#include$" << QStringList { "#include" };
        // The look-ahead's text is not consumed where the match continues, so it adds no literal;
        // only "a" and "d" remain.
        QTest::newRow("look-ahead") << "a(?=bc)d" << QStringList { "a", "d" };
        QTest::newRow("named group") << "(?<name>abc)" << QStringList { "abc" };
        // Option settings, verbs, back references and hex escapes all give an empty list instead
        // of a partial one.
        QTest::newRow("option setting") << "(?i)abc" << QStringList {};
        QTest::newRow("verb") << "(*UTF)abc" << QStringList {};
        QTest::newRow("back reference") << "(a)\\1" << QStringList {};
        QTest::newRow("hex escape") << "\\x{41}bc" << QStringList {};
        // A "]" right after "[" belongs to the class, so the class ends at the second "]" and only
        // "x" is required.
        QTest::newRow("class with bracket") << "[]a]x" << QStringList { "x" };
        QTest::newRow("only optional") << "x*" << QStringList {};
    }

    void requiredLiteralsFollowPatternStructure()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, literals);
        QCOMPARE(FifMatcher::requiredLiterals(pattern), literals);
    }

    void everyMatchContainsTheRequiredLiterals()
    {
        // Random patterns from pieces of PCRE2 syntax against random texts: whenever the
        // expression matches, the text holds every literal the prefilter would require.
        static const QStringList atoms = { "a", "b", "k", "s", ".", "\\w", "\\b", "[ab]", "(a|b)",
            "(ab)", "x", "\\.", "^", "$", "(?:ba)", "\\s" };
        static const QStringList quantifiers = { "", "", "", "?", "*", "+", "{2}", "{0,1}",
            "{1,}" };
        QRandomGenerator random(5);
        for (int round = 0; round < 4000; ++round) {
            QString pattern;
            for (int i = 0, n = random.bounded(1, 6); i < n; ++i) {
                pattern += atoms.at(random.bounded(int(atoms.size())));
                pattern += quantifiers.at(random.bounded(int(quantifiers.size())));
            }
            const bool caseInsensitive = random.bounded(2);
            const QRegularExpression expression(pattern,
                caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                : QRegularExpression::NoPatternOption);
            // Combinations PCRE2 rejects, such as a quantifier after "^", are skipped.
            if (!expression.isValid())
                continue;
            const QByteArray needle = FifMatcher::chooseNeedle(pattern, caseInsensitive);
            for (int t = 0; t < 20; ++t) {
                // Each "K" becomes U+212A, the Kelvin sign, which case-insensitive matching treats
                // as "k"; the needle must not require a plain "k" that such a text lacks.
                const QString text =
                    QString::fromLatin1(randomBytes(random, random.bounded(12), "abkxsKS. ba"))
                        .replace(QLatin1Char('K'), QChar(0x212A));
                if (!expression.match(text).hasMatch())
                    continue;
                const Qt::CaseSensitivity cs =
                    caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                // The needle must occur in every matching text under the same case rule the
                // expression used.
                QVERIFY2(text.contains(QString::fromLatin1(needle), cs),
                    qPrintable(QStringLiteral("/%1/ matched \"%2\" without \"%3\"")
                                   .arg(pattern, text, QString::fromLatin1(needle))));
            }
        }
    }

    void needleAvoidsLettersThatFoldFromOtherScripts()
    {
        // Without case, k also matches the Kelvin sign and s the long s.
        QCOMPARE(FifMatcher::chooseNeedle(QStringLiteral("kilos"), true), QByteArray("ilo"));
        // With case on there is no folding, so the whole literal is kept.
        QCOMPARE(FifMatcher::chooseNeedle(QStringLiteral("kilos"), false), QByteArray("kilos"));
    }

    void deliverySendsInFoundOrder_data()
    {
        QTest::addColumn<QList<int>>("rowCounts");
        QTest::addColumn<QStringList>("sends");
        // A row count of 0, 1 or 2 sends each hit on its own, as does -1 for no list.
        QTest::newRow("short list: alone")
            << QList<int> { 0, 1, 2 } << QStringList { "1", "1", "1" };
        QTest::newRow("no list: alone") << QList<int> { -1, -1 } << QStringList { "1", "1" };
        // With 10 rows the threshold is 20: a batch leaves once 21 are pending.
        QTest::newRow("batches above threshold")
            << QList<int>(23, 10) << QStringList { "21", "flush:2" };
        // Three hits wait below the threshold of 20; the fourth comes with 0 rows, so the three
        // pending go out as one batch before it is sent alone.
        QTest::newRow("pending goes first when the list shrinks")
            << QList<int> { 10, 10, 10, 0 } << QStringList { "3", "1" };
        // 500 rows would allow a larger threshold, but it stops at 100, so a batch leaves at 101
        // pending and the last 2 wait for flush.
        QTest::newRow("threshold at most 100")
            << QList<int>(103, 500) << QStringList { "101", "flush:2" };
    }

    void deliverySendsInFoundOrder()
    {
        QFETCH(QList<int>, rowCounts);
        QFETCH(QStringList, sends);
        QStringList sent;
        QList<qint64> order;
        bool flushing = false;
        // The first callback gets single hits, the second batches; the flushing flag marks batches
        // that come from flush.
        FifHitDelivery delivery(
            [&](const FifHit &hit) {
                sent.append(QStringLiteral("1"));
                order.append(hit.line);
            },
            [&](const FifHitList &hits) {
                sent.append(flushing ? QStringLiteral("flush:%1").arg(hits.size())
                                     : QString::number(hits.size()));
                for (const FifHit &hit : hits)
                    order.append(hit.line);
            });
        for (int i = 0; i < rowCounts.size(); ++i) {
            FifHit hit;
            // Hits are numbered by line from 1 in found order, so the later loop checks that no
            // send reorders them.
            hit.line = i + 1;
            delivery.deliver(std::move(hit), rowCounts.at(i));
        }
        flushing = true;
        delivery.flush();
        QCOMPARE(sent, sends);
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(order.at(i), qint64(i + 1));
        // The count check also catches hits that were never sent.
        QCOMPARE(order.size(), rowCounts.size());
    }

    void scannerEqualsReferenceAcrossBlockBoundaries_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("word");
        QTest::newRow("literal") << int(FifInput::Literal) << "alpha" << false << false;
        QTest::newRow("literal, case") << int(FifInput::Literal) << "Beta" << true << false;
        QTest::newRow("literal, word") << int(FifInput::Literal) << "kilo" << false << true;
        QTest::newRow("literal with k and s")
            << int(FifInput::Literal) << "kelvin" << false << false;
        QTest::newRow("literal, non-ASCII")
            << int(FifInput::Literal) << QString::fromUtf8("café") << false << false;
        QTest::newRow("regex") << int(FifInput::RegularExpression) << "Q[A-Z][a-z]+Model" << true
                               << false;
        QTest::newRow("regex, empty match")
            << int(FifInput::RegularExpression) << "x*" << false << false;
        QTest::newRow("regex, end of line")
            << int(FifInput::RegularExpression) << "\\s$" << false << false;
        QTest::newRow("wildcard") << int(FifInput::Wildcard) << "foo*bar" << false << false;
        QTest::newRow("wildcard, any character")
            << int(FifInput::Wildcard) << "a?b" << false << true;
    }

    void scannerEqualsReferenceAcrossBlockBoundaries()
    {
        QFETCH(int, matchType);
        QFETCH(QString, what);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, word);
        FifInput input;
        input.what = what;
        input.matchType = matchType;
        input.caseSensitivity = caseSensitive ? 1 : 0;
        input.matchWord = word;
        const FifReference::Matcher matcher(input);
        // The seed comes from the pattern's hash, so each row repeats the same texts on every run.
        QRandomGenerator random(quint32(qHash(what)));
        for (int round = 0; round < 25; ++round) {
            QByteArray content = FifFuzz::randomText(random, random.bounded(50, 4000));
            // Every fifth file begins with a UTF-8 byte-order mark.
            if (round % 5 == 0)
                content.prepend("\xEF\xBB\xBF");
            const QList<FifReference::Hit> expected =
                FifReference::scanContent(content, matcher, QStringLiteral("f"));
            // Without positions the lines are counted another way: the same lines must hit.
            QList<FifReference::Hit> withoutPositions = expected;
            for (FifReference::Hit &hit : withoutPositions)
                hit.position = hit.rawPosition = -1;
            // A small block puts lines across block ends; a large one keeps the file whole.
            for (qint64 block : { qint64(4100), qint64(1 << 20) }) {
                for (const bool positions : { true, false }) {
                    const QList<FifReference::Hit> &wanted =
                        positions ? expected : withoutPositions;
                    const QList<FifReference::Hit> hits =
                        FifFuzz::scanWithEngine(content, input, block, positions);
                    QVERIFY2(hits == wanted,
                        qPrintable(
                            QStringLiteral("engine:\n%1\nreference:\n%2")
                                .arg(FifTestTree::describe(hits), FifTestTree::describe(wanted))));
                }
            }
        }
    }

    void utf16ScanEqualsReference()
    {
        FifInput input;
        input.what = QStringLiteral("gamma");
        for (auto encoding : { QStringConverter::Utf16LE, QStringConverter::Utf16BE }) {
            // Each encoding writes its mark, so the scanner must tell the byte order from the
            // mark.
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            const QString text =
                QStringLiteral("alpha\r\nbeta gamma\n\xD83D\xDE00 GAMMA\r\nno\ngamma");
            const QByteArray content = encoder.encode(text.repeated(300));
            const QList<FifReference::Hit> expected =
                FifReference::scanContent(content, input, QStringLiteral("f"));
            // Case is off by default, so three lines per copy match ("beta gamma", the GAMMA line,
            // and the last "gamma" joined to the next "alpha"): 3 × 300 = 900.
            QCOMPARE(expected.size(), 900);
            QCOMPARE(FifFuzz::scanWithEngine(content, input, 4100), expected);
        }
    }

    void longLinesAreMatchedWhole_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Block ends fall every 4 100 bytes: these lines span many blocks.
        QTest::newRow("match far into a long line")
            << QByteArray(20000, 'y') + " needle\n" + "needle\n";
        QTest::newRow("match at the very end of a long last line")
            << "before\n" + QByteArray(30000, 'z') + "needle";
        QTest::newRow("several long lines with CR LF")
            << ("needle " + QByteArray(20000, 'x') + " needle\r\n").repeated(3);
        QTest::newRow("long line of multi-byte characters")
            << QByteArray("\xF0\x9F\x98\x80").repeated(6000) + " needle \xF0\x9F\x98\x80\n";
        QTest::newRow("long line that is not UTF-8")
            << QByteArray("caf\xE9 ").repeated(5000) + "needle\n";
        // Buffers that stop growing at 16 MiB (as they once did) miss the first and last hits.
        const qint64 pastSixteenMiB = 17 * 1024 * 1024;
        QTest::newRow("lines past 16 MiB") << QByteArray(pastSixteenMiB, 'y') + " needle\n"
                + "needle\n" + QByteArray(pastSixteenMiB, 'z') + " needle \xC3\xA9\r\n";
    }

    void longLinesAreMatchedWhole()
    {
        // A line is always matched whole, however many blocks it spans; only the text a hit
        // keeps is a window of it.
        QFETCH(QByteArray, content);
        for (const bool regex : { false, true }) {
            FifInput input;
            input.what = regex ? QStringLiteral("ne+dle") : QStringLiteral("needle");
            input.matchType = regex ? FifInput::RegularExpression : FifInput::Literal;
            const QList<FifReference::Hit> expected =
                FifReference::scanContent(content, input, QStringLiteral("f"));
            // Every row must have a hit, so agreement with the engine is never between two empty
            // lists.
            QVERIFY(!expected.isEmpty());
            const QList<FifReference::Hit> hits = FifFuzz::scanWithEngine(content, input, 4100);
            QVERIFY2(hits == expected,
                qPrintable(QStringLiteral("engine:\n%1\nreference:\n%2")
                               .arg(FifTestTree::describe(hits), FifTestTree::describe(expected))));
            // Hit text is capped at 4096 units, however long the line.
            for (const FifReference::Hit &hit : hits)
                QVERIFY(hit.text.size() <= 4096);
        }
    }

    void binaryDataIsOneHitWhereItBegins_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("textHits");
        QTest::addColumn<bool>("binaryHit");
        // Blocks of 4 100 bytes make a window of 65 600 bytes for binary data: these lines
        // are cut into many pieces.
        const QByteArray zeros(300000, '\0');
        const QByteArray nul(1, '\0');
        QTest::newRow("match at the start of a long line of NULs")
            << "needle" + zeros << "needle" << 0 << true;
        QTest::newRow("match in the middle") << zeros + "needle" + zeros << "needle" << 0 << true;
        // The needle starts 3 bytes before the first cut at 65 600, so it lies across it.
        QTest::newRow("match across the first cut")
            << QByteArray(65600 - 3, '\0') + "needle" + zeros << "needle" << 0 << true;
        QTest::newRow("match at the end, no line feed") << zeros + "needle"
                                                        << "needle" << 0 << true;
        // The expression needs "neeedle" whole, which starts 2 bytes before the cut.
        QTest::newRow("expression across a cut")
            << QByteArray(65600 - 2, '\0') + "neeedle" + zeros << "ne+dle" << 0 << true;
        // Without a match the binary data gives no hit at all.
        QTest::newRow("no match") << zeros + "needl"
                                  << "needle" << 0 << false;
        QTest::newRow("long text line after a NUL") << nul + QByteArray(300000, 'x') + " needle"
                                                    << "needle" << 0 << true;
        // Both text lines before the NULs keep their hits; the needles after them are part of the
        // binary data and give the one binary hit.
        QTest::newRow("text before binary data keeps its hits") << "needle one\r\n"
                + QByteArray("no\n").repeated(200) + "needle two\n" + zeros + "needle\nneedle\n"
                                                                << "needle" << 2 << true;
        // The NUL line starts binary data that goes on through "needle two", so only the first
        // line gives a text hit.
        QTest::newRow("binary data goes on past lines without a NUL")
            << QByteArray("needle one\n\0\nneedle two\n", 24) << "needle" << 1 << true;
        // 5000 NULs at the start make the whole file binary, so the later needle line gives no
        // text hit.
        QTest::newRow("a file that does not look like text is binary throughout")
            << zeros.left(5000) + "\nneedle\n"
            << "needle" << 0 << true;
        // The first UTF-16 line is a text hit; the line holding the U+0000 character starts binary
        // data containing the second needle.
        QTest::newRow("UTF-16 with a NUL character")
            << QByteArray("\xFF\xFEn\0e\0e\0d\0l\0e\0\n\0\0\0n\0e\0e\0d\0l\0e\0", 30) << "needle"
            << 1 << true;
        // The window cuts through two-byte characters, and the match itself holds one.
        QTest::newRow("characters cut by the window")
            << nul + QByteArray("\xC3\xA9").repeated(100000) + "n\xC3\xA9" + "edle"
            << "n\u00E9edle" << 0 << true;
    }

    void binaryDataIsOneHitWhereItBegins()
    {
        // Binary data is searched in a bounded window, but finds what matching its lines
        // whole finds; its first match is one hit without text, where the data begins, and
        // the file's last.
        QFETCH(QByteArray, content);
        QFETCH(QString, what);
        QFETCH(int, textHits);
        QFETCH(bool, binaryHit);
        FifInput input;
        input.what = what;
        input.matchType = FifInput::RegularExpression;
        input.caseSensitivity = 1;
        const QList<FifReference::Hit> expected =
            FifReference::scanContent(content, input, QStringLiteral("f"));
        // Hits come as the text hits, then the binary hit last if there is one.
        QCOMPARE(expected.size(), textHits + (binaryHit ? 1 : 0));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(expected.at(i).binary, i >= textHits);
            // No hit's text may hold a NUL, binary or not.
            QVERIFY(!expected.at(i).text.contains(QChar(0)));
        }
        for (const qint64 block : { qint64(4100), qint64(1 << 20) }) {
            const QList<FifReference::Hit> hits = FifFuzz::scanWithEngine(content, input, block);
            QVERIFY2(hits == expected,
                qPrintable(QStringLiteral("block %1\nengine:\n%2\nreference:\n%3")
                               .arg(block)
                               .arg(FifTestTree::describe(hits), FifTestTree::describe(expected))));
        }
    }

    void hitTextWindowDecodesOnlyAroundTheMatch_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("validUtf8");
        QTest::addColumn<qint64>("matchIndex");
        const QByteArray emoji("\xF0\x9F\x98\x80");
        QTest::newRow("short line") << QByteArray("short") << true << qint64(1);
        QTest::newRow("ASCII, match in the middle")
            << QByteArray(10000, 'a') << true << qint64(5000);
        QTest::newRow("ASCII, match at the start") << QByteArray(10000, 'a') << true << qint64(0);
        QTest::newRow("ASCII, match at the end") << QByteArray(10000, 'a') << true << qint64(9999);
        // 5000 emoji are 10 000 units; match 5001 gives start 3977, a low surrogate, so start
        // becomes 3978 with length 4095; unit 8072 is then a high surrogate, leaving 4094.
        QTest::newRow("pairs cut at both edges") << emoji.repeated(5000) << true << qint64(5001);
        QTest::newRow("pairs, other parity") << "x" + emoji.repeated(5000) << true << qint64(5000);
        QTest::newRow("mixed widths")
            << QByteArray("\xC3\xA9\xE2\x82\xAC").repeated(3000) + emoji.repeated(2000) << true
            << qint64(5500);
        QTest::newRow("Latin-1") << QByteArray("caf\xE9").repeated(3000) << false << qint64(7000);
        QTest::newRow("leading byte-order mark kept")
            << "\xEF\xBB\xBF" + QByteArray(5000, 'b') << true << qint64(0);
    }

    void hitTextWindowDecodesOnlyAroundTheMatch()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, validUtf8);
        QFETCH(qint64, matchIndex);
        // What a hit keeps, computed on the decoded line as the reference does.
        QString decoded = validUtf8
            ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
                  .decode(line)
            : QString::fromLatin1(line);
        qsizetype start = 0;
        qsizetype length = decoded.size();
        if (decoded.size() > 4096) {
            // The window starts 1024 units before the match, clamped to fit: length 10 000 with
            // match 9999 gives 8975, clamped to 5904.
            start = qBound<qsizetype>(0, matchIndex - 1024, decoded.size() - 4096);
            length = 4096;
            // A window must not start on the second half of a surrogate pair or end on the first
            // half.
            if (start > 0 && decoded.at(start).isLowSurrogate()) {
                ++start;
                --length;
            }
            if (decoded.at(start + length - 1).isHighSurrogate())
                --length;
        }
        // matchIndex counts units of the decoded text, while hitText is given the raw bytes and
        // must decode only the window.
        QCOMPARE(FifText::hitText(line.constData(), line.size(), validUtf8, matchIndex),
            decoded.mid(start, length));
    }

    void wholeWordsFollowTheEdgeRule_data()
    {
        QTest::addColumn<int>("matchType");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("word");
        QTest::addColumn<int>("expected");
        for (const FifWordCases::Case &c : FifWordCases::cases()) {
            // Each shared case becomes two rows, with and without match word, each expecting its
            // own index.
            QTest::addRow("%s, word", c.name)
                << c.matchType << QString::fromUtf8(c.what) << c.line << true << c.withWord;
            QTest::addRow("%s, no word", c.name)
                << c.matchType << QString::fromUtf8(c.what) << c.line << false << c.withoutWord;
        }
    }

    void wholeWordsFollowTheEdgeRule()
    {
        QFETCH(int, matchType);
        QFETCH(QString, what);
        QFETCH(QByteArray, line);
        QFETCH(bool, word);
        QFETCH(int, expected);
        FifInput input;
        input.what = what;
        input.matchType = matchType;
        input.matchWord = word;
        input.caseSensitivity = 1;
        const FifInput alone = [&] {
            FifInput copy = input;
            copy.matchWord = false;
            return copy;
        }();
        // The expression is judged alone: match word neither breaks nor mends it.
        QCOMPARE(input.isValid(), expected != FifWordCases::refused);
        // Error strings must be equal, so a refused expression is refused for itself and not
        // because of word mode.
        QCOMPARE(input.getErrorString(), alone.getErrorString());
        if (expected == FifWordCases::refused) {
            QVERIFY(!input.getErrorString().isEmpty());
            return;
        }
        // The engine, the reference and the expected index agree, on a line alone and
        // between other lines.
        // (An empty file has no line at all, so an empty line is only tried between others.)
        for (const QByteArray &content : { line, "x\n" + line + "\r\nfoo_\n" }) {
            if (content.isEmpty())
                continue;
            const qint64 lineNumber = content == line ? 1 : 2;
            const QList<FifReference::Hit> hits = FifFuzz::scanWithEngine(content, input, 1 << 16);
            const QList<FifReference::Hit> reference =
                FifReference::scanContent(content, input, QStringLiteral("f"));
            QCOMPARE(hits, reference);
            QList<qint64> atLine;
            for (const FifReference::Hit &hit : hits) {
                if (hit.line == lineNumber)
                    atLine.append(hit.position - (lineNumber == 1 ? 0 : 2));
            }
            // A negative expected value means the line must give no hit.
            QCOMPARE(atLine, expected < 0 ? QList<qint64>() : QList<qint64> { expected });
        }
    }

    void atomicGroupsFindWhatTheInterpreterFinds_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qint64>("index");
        // PCRE2 10.42's JIT code finds none of these.
        QTest::newRow("lazy quantifier in an atomic group")
            << "(?>a+?)b" << QByteArray("aab") << qint64(1);
        QTest::newRow("quantified atomic group")
            << "(?>a+?){,2}" << QByteArray("xaa{,2}f") << qint64(2);
        QTest::newRow("possessive repeated group") << "(B)*+A" << QByteArray("xA") << qint64(1);
    }

    void atomicGroupsFindWhatTheInterpreterFinds()
    {
        QFETCH(QString, expression);
        QFETCH(QByteArray, line);
        QFETCH(qint64, index);
        FifInput input;
        input.what = expression;
        input.matchType = FifInput::RegularExpression;
        // Each line must give exactly one hit, at the index the interpreter finds.
        const QList<FifReference::Hit> hits = FifFuzz::scanWithEngine(line, input, 1 << 16);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().position, index);
    }

    void aWalkWaitingForAScannerGoesOnAfterAStop()
    {
        // After a stop the scanning threads drop what was submitted, with its scanners,
        // and end; a walk made elsewhere that then asks for a scanner must not wait for
        // one to come back.
        FifInput input;
        input.what = QStringLiteral("needle");
        const FifMatcher matcher(input);
        FifScanOptions options;
        // Two threads; the test then takes scanners until none is left.
        options.threads = 2;
        SilentReceiver receiver;
        std::atomic<bool> stop { false };
        FifScanPool pool(matcher, options, &receiver, [&stop] { return stop.load(); });
        std::vector<std::unique_ptr<FifFileScanner>> taken;
        // All the spare scanners are out, as when every one is in a file submitted.
        for (int i = 0; i < 64; ++i) {
            // takeScanner runs on its own thread; if it has not returned after 200 ms, the pool is
            // taken to be out of scanners.
            auto next = std::async(std::launch::async, [&pool] { return pool.takeScanner(); });
            if (next.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
                // After the stop a new request must return within 10 seconds, even though no
                // scanner came back.
                stop = true;
                auto after = std::async(std::launch::async, [&pool] { return pool.takeScanner(); });
                const bool wentOn =
                    after.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
                // Unblock whatever still waits, so that a failure does not hang the test.
                pool.giveBack(std::make_unique<FifFileScanner>(matcher));
                pool.giveBack(std::make_unique<FifFileScanner>(matcher));
                pool.finish();
                next.wait();
                after.wait();
                QVERIFY2(wentOn, "the walk still waits for a scanner after the stop");
                return;
            }
            // Taken scanners are kept, so none goes back to the pool before it runs out.
            taken.push_back(next.get());
        }
        // 64 requests all returned, so the pool never had to wait.
        QFAIL("the pool never ran out of scanners");
    }

    void matchingAgreesWithPcre2OnGeneratedExpressions()
    {
        // A deterministic slice of the differential fuzzing that bench/fif/fuzz.sh runs at length.
        int compared = 0;
        // A fixed seed repeats the same slice; a non-empty result describes the first
        // disagreement.
        const QString failure = FifFuzz::run(2026, 150, 4, &compared);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // More than 500 comparisons must have run, so a pass means more than a few generated cases
        // agreed.
        QVERIFY(compared > 500);
    }
};

TARN_TEST_CORE_MAIN(TestFifInternals)

#include "test_fif_internals.moc"
