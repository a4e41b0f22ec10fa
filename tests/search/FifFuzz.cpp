/*
 * Compares the engine's file scanner with a reference matcher on random patterns and random byte
 * texts. run() draws every pattern and text from a generator seeded by the caller, so a seed
 * replays the same cases. Each text goes through FifReference::scanContent and, through an
 * in-memory file, through FifMatcher and FifFileScanner with two block sizes; the hit lists must
 * be equal. run() returns a readable description of the first disagreement in validity or hits,
 * and an empty string when all rounds agree.
 */
#include "FifFuzz.h"

#include "FifFileScanner_p.h"
#include "FifMatcher_p.h"
#include "FifTestTree.h"

#include <sys/mman.h>
#include <unistd.h>

using namespace Gui::Tarn;

namespace FifFuzz {

namespace {

// Picks one entry uniformly; choices must not be empty.
QString pick(QRandomGenerator &random, const QStringList &choices)
{
    return choices.at(random.bounded(int(choices.size())));
}

QString randomAtom(QRandomGenerator &random, int depth);

// Draws 1 to 4 atoms, since bounded's upper end is exclusive, each followed by a quantifier. Four
// of the eighteen quantifier entries are empty, so no quantifier is the single likeliest pick.
QString randomSequence(QRandomGenerator &random, int depth)
{
    static const QStringList quantifiers = { "", "", "", "", "?", "*", "+", "{2}", "{0,1}", "{1,}",
        "{,2}", "{1,3}", "??", "*?", "+?", "++", "?+", "{0}" };
    QString sequence;
    for (int i = 0, n = random.bounded(1, 5); i < n; ++i) {
        sequence += randomAtom(random, depth);
        sequence += pick(random, quantifiers);
    }
    return sequence;
}

QString randomAtom(QRandomGenerator &random, int depth)
{
    static const QStringList atoms = { "a", "b", "k", "s", "x", "_", "-", " ", "e", "foo", "bar",
        "struct", "\\.", ".", "\\w", "\\W", "\\d", "\\s", "\\S", "\\b", "\\B", "[ab]", "[^a]",
        "[a-z]", "[[:alpha:]]", "[]a]", "[\\d_]", "^", "$", "\\x{41}", "\\x{212A}", "\xC3\xA9",
        "\xE2\x84\xAA", "\xC5\xBF", "\\Qa.b\\E", "\\(", "\\)", "#", "\\-", "\\$", "\\r", "\\n",
        "\\R", "\\N", "\\p{L}", "\\P{Lu}", "\\K", "\\A", "\\z", "\\Z", "a{", "{", "}", "\\1",
        "(?#note)", "\\t", "\\xe9" };
    // One time in five below depth 3 the atom becomes a group holding a sequence one level deeper,
    // so groups nest at most three deep; otherwise one plain atom is picked.
    if (depth < 3 && random.bounded(5) == 0) {
        static const QStringList openings = { "(", "(?:", "(?i:", "(?=", "(?!", "(?<=", "(?<!",
            "(?>", "(?|", "(?<n>", "(?-i:", "(?s:", "(?x:" };
        const QString opening = pick(random, openings);
        QString inner = randomSequence(random, depth + 1);
        // Look-behinds must have a bounded length: keep them to plain characters.
        if (opening.startsWith(QLatin1String("(?<")) && opening != QLatin1String("(?<n>"))
            inner = pick(random, { "a", "b|c", "x", "\\d", " ", "\\w" });
        else if (random.bounded(3) == 0)
            inner += QLatin1Char('|') + randomSequence(random, depth + 1);
        return opening + inner + QLatin1Char(')');
    }
    return pick(random, atoms);
}

} // namespace

QString randomExpression(QRandomGenerator &random)
{
    // Four of the twelve prefixes are empty. One expression in four gets a top-level alternative,
    // and one in eight gets trailing text that acts as a comment only in extended mode.
    static const QStringList prefixes = { "", "", "", "", "(?i)", "(?x)", "(?s)", "(?m)", "(?-i)",
        "(*UCP)", "^", "(?x) " };
    QString expression = pick(random, prefixes) + randomSequence(random, 0);
    if (random.bounded(4) == 0)
        expression += QLatin1Char('|') + randomSequence(random, 0);
    if (random.bounded(8) == 0)
        expression += QLatin1String(" # trailing comment");
    return expression;
}

QByteArray randomText(QRandomGenerator &random, int pieces)
{
    // Pieces are drawn uniformly, and "\n" is listed four times so line breaks come up often. Some
    // pieces are split into adjacent literals because a hex escape takes every following hex
    // digit: unsplit, the "e" after "\xAA" would join the escape.
    static const QList<QByteArray> vocabulary = {
        "alpha ",
        "Beta ",
        "foo",
        "bar",
        "foobar ",
        "foo_bar ",
        "-foo- ",
        "(foo) ",
        "struct ",
        "a.b ",
        "axb ",
        "[ab] ",
        "ab",
        "ba",
        "aaa",
        "kilo ",
        "KS ",
        "\xE2\x84\xAA"
        "elvin ",
        "\xC5\xBF"
        "tra\xC3\x9F"
        "e ",
        "caf\xC3\xA9 ",
        "caf\xE9 ",
        "\xF0\x9F\x98\x80 ",
        "\xED\xA0\x80 ",
        "\xC3",
        "\xCE\xA3\xCE\xB1 ",
        QByteArray(1, '\0'),
        "\r",
        "\n",
        "\r\n",
        "\n",
        "\n",
        "\n",
        "\t",
        "  ",
        "x",
        "_",
        "-",
        "123 ",
        "a{,2}",
        "#",
        "$",
        "e",
        "s",
        "k",
        "A",
        "E",
    };
    QByteArray text;
    for (int i = 0; i < pieces; ++i)
        text += vocabulary.at(random.bounded(int(vocabulary.size())));
    return text;
}

QList<FifReference::Hit> scanWithEngine(
    const QByteArray &content, const FifInput &input, qint64 blockBytes, bool positions)
{
    // The content goes into an anonymous in-memory file, rewound before scanning. If the file
    // cannot be made or written in full the hit list is empty, which differs from any non-empty
    // reference result.
    const int fd = ::memfd_create("fif-fuzz", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size()) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    ::lseek(fd, 0, SEEK_SET);
    const FifMatcher matcher(input);
    FifFileScanner scanner(matcher);
    scanner.setBlockBytes(blockBytes);
    scanner.setCountsPositions(positions);
    scanner.begin(fd, content.size());
    QList<FifReference::Hit> hits;
    scanner.scan(
        [&](const FifScanHit &hit) {
            // Hits are recorded under file name "f", the name passed to the reference scan, so
            // equal hits compare equal; the callback returns true for each.
            hits.append({ QStringLiteral("f"), hit.line, hit.position, hit.rawPosition,
                hit.decodedText(), hit.binary });
            return true;
        },
        {});
    return hits;
}

QString run(quint32 seed, int rounds, int textsPerExpression, int *compared)
{
    QRandomGenerator random(seed);
    int cases = 0;
    for (int round = 0; round < rounds; ++round) {
        FifInput input;
        // One pattern in six is a literal or a wildcard, half each; the rest are regular
        // expressions. Non-regex patterns are one or two text pieces with their line breaks
        // removed.
        input.matchType = random.bounded(6) == 0
            ? (random.bounded(2) ? int(FifInput::Literal) : int(FifInput::Wildcard))
            : int(FifInput::RegularExpression);
        input.what = input.matchType == FifInput::RegularExpression
            ? randomExpression(random)
            : QString::fromUtf8(randomText(random, random.bounded(1, 3))).remove(QLatin1Char('\n'));
        input.caseSensitivity = random.bounded(2);
        // Left out of whole words: \K, which moves a match's reported start, where whole
        // words check the match itself; and atomic groups and possessive quantifiers, whose
        // lengths the DFA matcher lists by other rules than backtracking finds them (the
        // engine may fall back from the one to the other when backtracking gives up).
        static const QRegularExpression notForWords(QStringLiteral("\\\\K|\\(\\?>|[+*?}]\\+"));
        input.matchWord = random.bounded(3) == 0 && !input.what.contains(notForWords);
        const FifReference::Matcher reference(input);
        const bool engineValid = FifMatcher(input).isValid();
        // The engine must refuse a pattern exactly when the reference does or when the pattern is
        // empty.
        if (engineValid != (reference.isValid() && !input.what.isEmpty()))
            return QStringLiteral("/%1/: engine %2 it valid, reference %3")
                .arg(input.what, engineValid ? "finds" : "does not find",
                    reference.isValid() ? "does" : "does not");
        if (!engineValid)
            continue;
        for (int t = 0; t < textsPerExpression; ++t) {
            QByteArray content = randomText(random, random.bounded(1, 300));
            // Texts with t = 3, 10, 17 and so on get three fixed bytes in front.
            if (t % 7 == 3)
                content.prepend("\xEF\xBB\xBF");
            const QList<FifReference::Hit> expected =
                FifReference::scanContent(content, reference, QStringLiteral("f"));
            // Each text is scanned with a block size of 4100 to 4149 bytes and again with 1 << 20
            // = 1048576 bytes. Both results must equal the same reference hits.
            for (const qint64 block : { qint64(4100 + random.bounded(50)), qint64(1) << 20 }) {
                const QList<FifReference::Hit> hits = scanWithEngine(content, input, block);
                ++cases;
                if (hits != expected) {
                    // Joined, not arg()-formatted: the texts hold "%1" and the like.
                    return QStringLiteral("/") + input.what
                        + QStringLiteral("/ (type %1, case %2, word %3, block %4) on ")
                              .arg(input.matchType)
                              .arg(input.caseSensitivity)
                              .arg(input.matchWord)
                              .arg(block)
                        + QString::fromLatin1(content.toPercentEncoding(" "))
                        + QStringLiteral("\nengine:\n") + FifTestTree::describe(hits)
                        + QStringLiteral("\nreference:\n") + FifTestTree::describe(expected);
                }
            }
        }
    }
    // The count of engine scans, two per text, is written only when every round agreed.
    if (compared)
        *compared = cases;
    return QString();
}

} // namespace FifFuzz
