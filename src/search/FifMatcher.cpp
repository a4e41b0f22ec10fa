#include "FifMatcher_p.h"

namespace Gui {
namespace Tarn {

namespace {

bool isAsciiWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/*
 * Whether an ASCII character can stand in the needle. Without case, "k" and "s" also
 * match the Kelvin sign and the long s, which a byte comparison would miss.
 */
bool isNeedleCharacter(QChar c, bool caseInsensitive)
{
    if (c.unicode() >= 0x80 || c == QLatin1Char('\n'))
        return false;
    if (caseInsensitive) {
        const char ascii = char(c.toLower().unicode());
        return ascii != 'k' && ascii != 's';
    }
    return true;
}

/**
 * Reads a PCRE2 pattern far enough to collect literal runs that every match must
 * contain. Anything it does not fully understand ends the run it is in (when local)
 * or gives up on the whole pattern (when it could change the meaning of the rest).
 */
class RequiredLiteralParser
{
public:
    explicit RequiredLiteralParser(const QString &pattern)
        : m_pattern(pattern)
    {
    }

    QStringList parse()
    {
        QStringList runs = parseAlternation();
        if (m_failed || m_at != m_pattern.size())
            return {};
        runs.removeAll(QString());
        return runs;
    }

private:
    QChar peek(qsizetype ahead = 0) const
    {
        return m_at + ahead < m_pattern.size() ? m_pattern.at(m_at + ahead) : QChar();
    }
    bool atEnd() const { return m_at >= m_pattern.size(); }

    // Runs required by a sequence, or nothing when it has alternatives at this level.
    QStringList parseAlternation()
    {
        QStringList runs = parseSequence();
        bool alternatives = false;
        while (!m_failed && peek() == QLatin1Char('|')) {
            ++m_at;
            alternatives = true;
            parseSequence();
        }
        return alternatives ? QStringList() : runs;
    }

    QStringList parseSequence()
    {
        QStringList runs;
        QString run;
        auto endRun = [&]() {
            if (!run.isEmpty())
                runs.append(run);
            run.clear();
        };
        while (!m_failed && !atEnd()) {
            const QChar c = peek();
            if (c == QLatin1Char('|') || c == QLatin1Char(')'))
                break;
            if (c == QLatin1Char('\\')) {
                ++m_at;
                std::optional<QChar> literal = parseEscape();
                if (literal && !isQuantifierNext()) {
                    run += *literal;
                } else {
                    endRun();
                    applyQuantifierTo(literal, run, runs);
                }
                continue;
            }
            if (c == QLatin1Char('[')) {
                skipClass();
                endRun();
                skipQuantifier();
                continue;
            }
            if (c == QLatin1Char('(')) {
                endRun();
                QStringList inner = parseGroup();
                const int minimum = skipQuantifier();
                if (minimum > 0)
                    runs += inner;
                continue;
            }
            if (c == QLatin1Char('.') || c == QLatin1Char('^') || c == QLatin1Char('$')) {
                ++m_at;
                endRun();
                skipQuantifier();
                continue;
            }
            if (isQuantifierAt(m_at)) {
                // A quantifier with nothing to repeat makes the pattern invalid anyway.
                m_failed = true;
                break;
            }
            ++m_at;
            if (!isQuantifierNext()) {
                run += c;
            } else {
                endRun();
                applyQuantifierTo(c, run, runs);
            }
        }
        endRun();
        return runs;
    }

    // After a literal that carries a quantifier: it is required on its own when the
    // quantifier demands at least one repetition.
    void applyQuantifierTo(std::optional<QChar> literal, QString &run, QStringList &runs)
    {
        const int minimum = skipQuantifier();
        if (literal && minimum > 0)
            runs.append(QString(*literal));
        run.clear();
    }

    // The character an escape stands for when it is a plain literal.
    std::optional<QChar> parseEscape()
    {
        if (atEnd()) {
            m_failed = true;
            return std::nullopt;
        }
        const QChar c = peek();
        ++m_at;
        if (c.unicode() >= 0x80 || !c.isLetterOrNumber())
            return c; // a backslash before a non-alphanumeric character quotes it
        switch (c.unicode()) {
        case 'Q':
        case 'E':
        case 'x':
        case 'o':
        case 'c':
        case 'N':
        case 'p':
        case 'P':
        case 'g':
        case 'k':
            // Escapes with arguments: their extent is not worth modelling here.
            m_failed = true;
            return std::nullopt;
        default:
            if (c.isDigit()) {
                m_failed = true; // back references and octal codes
                return std::nullopt;
            }
            return std::nullopt; // a class or an assertion: not a literal
        }
    }

    void skipClass()
    {
        ++m_at; // '['
        if (peek() == QLatin1Char('^'))
            ++m_at;
        if (peek() == QLatin1Char(']'))
            ++m_at; // a leading ']' is literal
        while (!atEnd()) {
            const QChar c = peek();
            if (c == QLatin1Char('\\')) {
                if (peek(1) == QLatin1Char('Q') || peek(1) == QLatin1Char('E')) {
                    m_failed = true;
                    return;
                }
                m_at += 2;
                continue;
            }
            if (c == QLatin1Char('[') && peek(1) == QLatin1Char(':')) {
                const qsizetype close = m_pattern.indexOf(QStringLiteral(":]"), m_at + 2);
                if (close < 0) {
                    m_failed = true;
                    return;
                }
                m_at = close + 2;
                continue;
            }
            ++m_at;
            if (c == QLatin1Char(']'))
                return;
        }
        m_failed = true;
    }

    QStringList parseGroup()
    {
        ++m_at; // '('
        bool keep = true;
        if (peek() == QLatin1Char('*')) {
            m_failed = true; // verbs such as (*UTF) or (*CR) change how everything matches
            return {};
        }
        if (peek() == QLatin1Char('?')) {
            const QChar kind = peek(1);
            if (kind == QLatin1Char(':') || kind == QLatin1Char('>') || kind == QLatin1Char('|')) {
                m_at += 2;
            } else if (kind == QLatin1Char('=') || kind == QLatin1Char('!')) {
                m_at += 2;
                keep = false; // look-ahead: no text of its own
            } else if (kind == QLatin1Char('<')
                && (peek(2) == QLatin1Char('=') || peek(2) == QLatin1Char('!'))) {
                m_at += 3;
                keep = false; // look-behind
            } else if (kind == QLatin1Char('<') || kind == QLatin1Char('\'')
                || (kind == QLatin1Char('P') && peek(2) == QLatin1Char('<'))) {
                const QChar close =
                    kind == QLatin1Char('\'') ? QLatin1Char('\'') : QLatin1Char('>');
                const qsizetype end = m_pattern.indexOf(close, m_at + 2);
                if (end < 0) {
                    m_failed = true;
                    return {};
                }
                m_at = end + 1;
            } else {
                // Option settings, conditions, recursion, comments, callouts.
                m_failed = true;
                return {};
            }
        }
        QStringList inner = parseAlternation();
        if (peek() != QLatin1Char(')')) {
            m_failed = true;
            return {};
        }
        ++m_at;
        return keep ? inner : QStringList();
    }

    bool isQuantifierNext() const { return isQuantifierAt(m_at); }

    bool isQuantifierAt(qsizetype at) const
    {
        if (at >= m_pattern.size())
            return false;
        const QChar c = m_pattern.at(at);
        if (c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('?'))
            return true;
        return c == QLatin1Char('{') && braceQuantifierLength(at) > 0;
    }

    /*
     * {n}, {n,}, {n,m}, and the forms newer PCRE2 releases also accept ({,m}, spaces
     * inside). Reading a literal brace as a quantifier only weakens the prefilter, the
     * other way round would make it drop matches; so every form counts, with minimum 0
     * when the lower bound is missing.
     */
    qsizetype braceQuantifierLength(qsizetype at, int *minimum = nullptr) const
    {
        auto isAsciiDigit = [this](qsizetype i) {
            return i < m_pattern.size() && m_pattern.at(i).unicode() >= '0'
                && m_pattern.at(i).unicode() <= '9';
        };
        auto skipSpaces = [this](qsizetype i) {
            while (i < m_pattern.size() && m_pattern.at(i) == QLatin1Char(' '))
                ++i;
            return i;
        };
        qsizetype i = skipSpaces(at + 1);
        const qsizetype lowStart = i;
        while (isAsciiDigit(i))
            ++i;
        const qsizetype lowEnd = i;
        bool anyDigit = lowEnd > lowStart;
        i = skipSpaces(i);
        if (i < m_pattern.size() && m_pattern.at(i) == QLatin1Char(',')) {
            i = skipSpaces(i + 1);
            while (isAsciiDigit(i)) {
                ++i;
                anyDigit = true;
            }
            i = skipSpaces(i);
        }
        if (!anyDigit || i >= m_pattern.size() || m_pattern.at(i) != QLatin1Char('}'))
            return 0;
        if (minimum)
            *minimum = lowEnd > lowStart ? m_pattern.mid(lowStart, lowEnd - lowStart).toInt() : 0;
        return i - at + 1;
    }

    // Skips a quantifier and its lazy or possessive mark; returns its minimum count
    // (1 when there is no quantifier).
    int skipQuantifier()
    {
        if (atEnd())
            return 1;
        int minimum = 1;
        const QChar c = peek();
        if (c == QLatin1Char('*') || c == QLatin1Char('?')) {
            minimum = 0;
            ++m_at;
        } else if (c == QLatin1Char('+')) {
            ++m_at;
        } else if (c == QLatin1Char('{')) {
            const qsizetype length = braceQuantifierLength(m_at, &minimum);
            if (length == 0)
                return 1;
            m_at += length;
        } else {
            return 1;
        }
        if (peek() == QLatin1Char('?') || peek() == QLatin1Char('+'))
            ++m_at;
        return minimum;
    }

    const QString m_pattern;
    qsizetype m_at = 0;
    bool m_failed = false;
};

int commonnessOfCharacter(QChar c)
{
    static const QString common = QStringLiteral(" etaoinsrhldcumfpg_();,.*/=-");
    return common.contains(c, Qt::CaseInsensitive) ? 2 : 1;
}

} // namespace

FifMatcher::FifMatcher(const FifInput &input)
    : m_regex(input.getRegExp())
    , m_emptyExpression(input.what.isEmpty())
{
    if (!isValid())
        return;
    const bool caseInsensitive = input.caseSensitivity != 1;
    const bool literal =
        input.matchType != FifInput::Wildcard && input.matchType != FifInput::RegularExpression;
    bool exact = literal;
    for (const QChar c : input.what)
        exact = exact && isNeedleCharacter(c, caseInsensitive);
    if (exact) {
        m_needle = FifNeedle(input.what.toLatin1(), caseInsensitive);
        m_needleExact = true;
        m_wordBounded = input.matchWord;
        return;
    }
    m_needle = FifNeedle(chooseNeedle(m_regex.pattern(), caseInsensitive), caseInsensitive);
}

qsizetype FifMatcher::indexIn(const QString &line) const
{
    return m_regex.match(line).capturedStart();
}

std::optional<qsizetype> FifMatcher::exactMatchIn(const char *line, qsizetype size) const
{
    const char *end = line + size;
    for (const char *at = m_needle.find(line, end); at; at = m_needle.find(at + 1, end)) {
        if (!m_wordBounded)
            return at - line;
        // "\b(" + text + ")\b": each edge needs a word character on exactly one side.
        const auto first = static_cast<unsigned char>(at[0]);
        const auto last = static_cast<unsigned char>(at[m_needle.size() - 1]);
        const int before = at > line ? static_cast<unsigned char>(at[-1]) : -1;
        const int after =
            at + m_needle.size() < end ? static_cast<unsigned char>(at[m_needle.size()]) : -1;
        if (before >= 0x80 || after >= 0x80)
            return std::nullopt;
        const bool beforeIsWord =
            before >= 0 && isAsciiWordByte(static_cast<unsigned char>(before));
        const bool afterIsWord = after >= 0 && isAsciiWordByte(static_cast<unsigned char>(after));
        if (beforeIsWord != isAsciiWordByte(first) && afterIsWord != isAsciiWordByte(last))
            return at - line;
    }
    return -1;
}

QStringList FifMatcher::requiredLiterals(const QString &pattern)
{
    return RequiredLiteralParser(pattern).parse();
}

QByteArray FifMatcher::chooseNeedle(const QString &pattern, bool caseInsensitive)
{
    QString best;
    int bestScore = 0;
    for (const QString &run : requiredLiterals(pattern)) {
        // Split each run at characters that a byte comparison cannot stand for.
        QString piece;
        auto consider = [&]() {
            int score = 0;
            for (const QChar c : piece)
                score += 3 - commonnessOfCharacter(c);
            if (score > bestScore) {
                bestScore = score;
                best = piece;
            }
            piece.clear();
        };
        for (const QChar c : run) {
            if (isNeedleCharacter(c, caseInsensitive))
                piece += c;
            else
                consider();
        }
        consider();
    }
    return best.toLatin1();
}

} // namespace Tarn
} // namespace Gui
