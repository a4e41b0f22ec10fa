#include "FifMatcher_p.h"

#include "FifText_p.h"

#include <QtCore/QRegularExpression>

#include <atomic>
#include <utility>
#include <vector>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Gui {
namespace Tarn {

namespace {

bool isAsciiWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isWordCharacter(char32_t c)
{
    return c < 0x80 ? isAsciiWordByte(static_cast<unsigned char>(c)) : QChar::isLetterOrNumber(c);
}

// The code point of the valid UTF-8 sequence at @p at; @p length receives its bytes.
char32_t decodeUtf8At(const unsigned char *at, int *length)
{
    const unsigned char lead = at[0];
    if (lead < 0x80) {
        *length = 1;
        return lead;
    }
    if (lead < 0xE0) {
        *length = 2;
        return char32_t(lead & 0x1F) << 6 | (at[1] & 0x3F);
    }
    if (lead < 0xF0) {
        *length = 3;
        return char32_t(lead & 0x0F) << 12 | char32_t(at[1] & 0x3F) << 6 | (at[2] & 0x3F);
    }
    *length = 4;
    return char32_t(lead & 0x07) << 18 | char32_t(at[1] & 0x3F) << 12 | char32_t(at[2] & 0x3F) << 6
        | (at[3] & 0x3F);
}

int utf8Length(unsigned char lead)
{
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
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

// Only "*" and "?" are wildcards; every other character, brackets included, is itself.
QString wildcardPattern(const QString &what)
{
    const QString escaped = QRegularExpression::escape(what);
    QString pattern;
    pattern.reserve(escaped.size() + 8);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c == QLatin1Char('\\') && i + 1 < escaped.size()) {
            const QChar escapedCharacter = escaped.at(++i);
            if (escapedCharacter == QLatin1Char('?')) {
                pattern += QLatin1Char('.');
            } else if (escapedCharacter == QLatin1Char('*')) {
                pattern += QLatin1String(".*");
            } else {
                pattern += c;
                pattern += escapedCharacter;
            }
        } else {
            pattern += c;
        }
    }
    return pattern;
}

/*
 * Whether the expression's text holds anything that makes matching a run of lines at
 * once differ from matching each line alone: look-arounds, subject anchors, a reset
 * match start, verbs, conditions, and option settings that could turn off multi-line
 * mode. Read conservatively: an escaped character that only looks like one of these
 * (as in "\(?=") also counts, which costs speed, never a hit.
 */
bool needsLineByLine(const QString &pattern)
{
    static const char *const unsafe[] = { "(?<", "(?=", "(?!", "(*", "(?(", "\\A", "\\z", "\\Z",
        "\\G", "\\K" };
    for (const char *text : unsafe) {
        if (pattern.contains(QLatin1String(text)))
            return true;
    }
    for (qsizetype at = pattern.indexOf(QLatin1String("(?")); at >= 0;
         at = pattern.indexOf(QLatin1String("(?"), at + 2)) {
        for (qsizetype i = at + 2; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == QLatin1Char(':') || c == QLatin1Char(')'))
                break;
            if (c == QLatin1Char('m') || c == QLatin1Char('-') || c == QLatin1Char('^'))
                return true;
            if (!c.isLetter())
                break;
        }
    }
    return false;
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

struct CodeDeleter
{
    void operator()(pcre2_code *code) const { pcre2_code_free(code); }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;

constexpr int firstWorkspaceSize = 1000;
// Enough for any expression a person types; beyond it the states are exploding.
constexpr int largestWorkspaceSize = 64000;
constexpr int firstDfaMatches = 32;
// Steps (items tried) the DFA matcher may take at one start.
constexpr qint64 dfaStepBudget = 2 * 1000 * 1000;
constexpr int dfaGaveUp = -9999;
constexpr int mostDfaMatches = 1 << 16;

} // namespace

class FifMatcherImp
{
public:
    Code code;
    /** For whole words: the same expression for the DFA matcher, which lists every length. */
    Code dfaCode;
    QString errorString;
    qsizetype errorOffset = -1;
    bool emptyExpression = true;
    bool lineByLine = true;
    bool usesDollar = true;
    bool anchorsAtSearchStart = false;

    Code compile(const QByteArray &pattern, uint32_t options)
    {
        pcre2_compile_context *context = pcre2_compile_context_create(nullptr);
        // Newline is LF whatever PCRE2 was built with: only LF ends a line here.
        pcre2_set_newline(context, PCRE2_NEWLINE_LF);
        int error = 0;
        PCRE2_SIZE offset = 0;
        Code compiled(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()),
            PCRE2_SIZE(pattern.size()), options, &error, &offset, context));
        pcre2_compile_context_free(context);
        if (!compiled && errorString.isEmpty()) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof message);
            errorString = QString::fromUtf8(reinterpret_cast<const char *>(message));
            // The offset counts bytes of the UTF-8 pattern; tell it in characters.
            errorOffset = QString::fromUtf8(pattern.left(qsizetype(offset))).size();
        }
        return compiled;
    }
};

class FifMatcherSession
{
public:
    explicit FifMatcherSession(const FifMatcher &matcher)
        : matcher(matcher)
        , imp(*matcher.d)
    {
        matchData = pcre2_match_data_create(1, nullptr);
        context = pcre2_match_context_create(nullptr);
        // Complex expressions need more than the machine stack's 32 KiB that JIT code uses
        // by default; without it they would fail, silently, as no match.
        jitStack = pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
        if (jitStack)
            pcre2_jit_stack_assign(context, nullptr, jitStack);
        // Only the DFA code has callouts: one before each item, to bound its work.
        pcre2_set_callout(context, &FifMatcherSession::countDfaStep, this);
    }

    static int countDfaStep(pcre2_callout_block *, void *session)
    {
        auto *self = static_cast<FifMatcherSession *>(session);
        return ++self->dfaSteps > dfaStepBudget ? dfaGaveUp : 0;
    }

    ~FifMatcherSession()
    {
        pcre2_match_data_free(matchData);
        pcre2_match_data_free(dfaMatchData);
        pcre2_match_context_free(context);
        if (jitStack)
            pcre2_jit_stack_free(jitStack);
    }

    const FifMatcher &matcher;
    const FifMatcherImp &imp;
    pcre2_match_data *matchData = nullptr;
    pcre2_match_data *dfaMatchData = nullptr;
    uint32_t dfaMatches = firstDfaMatches;
    pcre2_match_context *context = nullptr;
    pcre2_jit_stack *jitStack = nullptr;
    std::vector<int> workspace;
    bool dfaUnsupported = false;
    qint64 dfaSteps = 0;
    /** Lines that neither matcher could decide since the last look. */
    int undecided = 0;

    // The first match from @p from: its start and end, or false.
    bool match(
        const char *subject, qsizetype size, qsizetype from, qsizetype *start, qsizetype *end)
    {
        const int result = pcre2_match(imp.code.get(), reinterpret_cast<PCRE2_SPTR>(subject),
            PCRE2_SIZE(size), PCRE2_SIZE(from), 0, matchData, context);
        if (result == PCRE2_ERROR_NOMATCH)
            return false;
        if (result < 0) {
            // Backtracking reached its limits (nested quantifiers): the line is not decided.
            // (The DFA matcher, which does not backtrack, would take far longer still.)
            ++undecided;
            return false;
        }
        const PCRE2_SIZE *vector = pcre2_get_ovector_pointer(matchData);
        *start = qsizetype(vector[0]);
        *end = qsizetype(vector[1]);
        // \K can put the reported start after the end; the match is then the empty one.
        if (*end < *start)
            *end = *start;
        return true;
    }

    /*
     * Every match at @p start, longest first, into the DFA match data: their count, 0
     * for none, -1 when the DFA matcher cannot run the expression (back references,
     * verbs) or gives up: nested quantifiers can make its states explode, so both its
     * workspace and its steps are bounded.
     */
    int matchesAt(const char *line, qsizetype size, qsizetype start)
    {
        const int count = dfaMatch(line, size, start, PCRE2_ANCHORED);
        if (count < 0 && !dfaUnsupported)
            ++undecided;
        return count;
    }

    // The DFA matcher from @p from with @p options; as matchesAt().
    int dfaMatch(const char *line, qsizetype size, qsizetype from, uint32_t options)
    {
        if (dfaUnsupported)
            return -1;
        dfaSteps = 0;
        if (workspace.empty())
            workspace.resize(firstWorkspaceSize);
        if (!dfaMatchData)
            dfaMatchData = pcre2_match_data_create(dfaMatches, nullptr);
        for (;;) {
            const int result =
                pcre2_dfa_match(imp.dfaCode.get(), reinterpret_cast<PCRE2_SPTR>(line),
                    PCRE2_SIZE(size), PCRE2_SIZE(from), options | PCRE2_NO_UTF_CHECK, dfaMatchData,
                    context, workspace.data(), PCRE2_SIZE(workspace.size()));
            if (result > 0)
                return result;
            if (result == 0 && dfaMatches < mostDfaMatches) {
                // More lengths than the match data holds: make room for all of them.
                dfaMatches *= 8;
                pcre2_match_data_free(dfaMatchData);
                dfaMatchData = pcre2_match_data_create(dfaMatches, nullptr);
                continue;
            }
            if (result == 0)
                return int(dfaMatches);
            if (result == PCRE2_ERROR_DFA_WSSIZE && workspace.size() < largestWorkspaceSize) {
                workspace.resize(workspace.size() * 4);
                continue;
            }
            if (result == PCRE2_ERROR_NOMATCH)
                return 0;
            if (result == PCRE2_ERROR_DFA_UITEM || result == PCRE2_ERROR_DFA_UCOND
                || result == PCRE2_ERROR_DFA_UFUNC)
                dfaUnsupported = true;
            return -1;
        }
    }

    /*
     * The backtracking matcher finds the leftmost start that has a match, quickly; only
     * where that match fails the right edge does the DFA matcher list the other lengths
     * at the same start. Then the search goes on at the next start.
     */
    qsizetype firstWholeWord(const char *line, qsizetype size)
    {
        for (qsizetype from = 0; from <= size;) {
            qsizetype start = 0;
            qsizetype end = 0;
            if (!match(line, size, from, &start, &end))
                return -1;
            if (!FifMatcher::isWordBefore(line, line + start)) {
                if (!FifMatcher::isWordAt(line + end, line + size))
                    return start;
                const int count = matchesAt(line, size, start);
                const PCRE2_SIZE *vector =
                    count > 0 ? pcre2_get_ovector_pointer(dfaMatchData) : nullptr;
                for (int i = 0; i < count; ++i) {
                    if (!FifMatcher::isWordAt(line + vector[2 * i + 1], line + size))
                        return start;
                }
            }
            // \G anchors a match where the search starts: in a line, at its start only.
            if (start >= size || imp.anchorsAtSearchStart)
                return -1;
            from = start + utf8Length(static_cast<unsigned char>(line[start]));
        }
        return -1;
    }
};

FifMatcher::FifMatcher(const FifInput &input)
    : d(std::make_unique<FifMatcherImp>())
    , m_matchWord(input.matchWord)
{
    d->emptyExpression = input.what.isEmpty();
    const QString expression = expressionOf(input);
    const bool caseInsensitive = input.caseSensitivity != 1;
    const QByteArray pattern = expression.toUtf8();
    const uint32_t common =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | (caseInsensitive ? PCRE2_CASELESS : 0);
    d->code = d->compile(pattern, common | PCRE2_MATCH_INVALID_UTF);
    if (!d->code)
        return;
    // PCRE2 10.42's JIT compiler misses matches with atomic groups and possessive
    // quantifiers ("(?>a+?)b" finds nothing in "aab"); its interpreter does not.
    static const QRegularExpression atomic(QStringLiteral("\\(\\?>|[+*?}]\\+"));
    if (!expression.contains(atomic))
        pcre2_jit_compile(d->code.get(), PCRE2_JIT_COMPLETE);
    // For the lengths of whole words. Every length at a start must stay: no quantifier may
    // be made possessive.
    d->dfaCode = d->compile(
        pattern, common | PCRE2_NO_AUTO_POSSESS | PCRE2_NO_DOTSTAR_ANCHOR | PCRE2_AUTO_CALLOUT);
    d->lineByLine = needsLineByLine(expression);
    d->usesDollar = expression.contains(QLatin1Char('$'));
    d->anchorsAtSearchStart = expression.contains(QLatin1String("\\G"));
    if (d->emptyExpression)
        return;

    const bool literal =
        input.matchType != FifInput::Wildcard && input.matchType != FifInput::RegularExpression;
    bool exact = literal;
    for (const QChar c : input.what)
        exact = exact && isNeedleCharacter(c, caseInsensitive);
    if (exact) {
        m_needle = FifNeedle(input.what.toLatin1(), caseInsensitive);
        m_needleExact = true;
        return;
    }
    m_needle = FifNeedle(chooseNeedle(expression, caseInsensitive), caseInsensitive);
}

FifMatcher::~FifMatcher() = default;

QString FifMatcher::expressionOf(const FifInput &input)
{
    if (input.matchType == FifInput::RegularExpression)
        return input.what;
    if (input.matchType == FifInput::Wildcard)
        return wildcardPattern(input.what);
    return QRegularExpression::escape(input.what);
}

bool FifMatcher::isValid() const
{
    return d->code && d->dfaCode && !d->emptyExpression;
}

QString FifMatcher::errorString() const
{
    return d->errorString;
}

qsizetype FifMatcher::errorOffset() const
{
    return d->errorOffset;
}

bool FifMatcher::canMatchRuns(bool runHasCarriageReturn) const
{
    return !m_matchWord && !d->lineByLine && !(d->usesDollar && runHasCarriageReturn);
}

bool FifMatcher::isWordBefore(const char *begin, const char *at)
{
    if (at <= begin)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    if (bytes[-1] < 0x80)
        return isAsciiWordByte(bytes[-1]);
    int back = 1;
    while (back < 4 && at - back > begin && (bytes[-back] & 0xC0) == 0x80)
        ++back;
    int length = 0;
    return isWordCharacter(decodeUtf8At(bytes - back, &length));
}

bool FifMatcher::isWordAt(const char *at, const char *end)
{
    if (at >= end)
        return false;
    int length = 0;
    return isWordCharacter(decodeUtf8At(reinterpret_cast<const unsigned char *>(at), &length));
}

qsizetype FifMatcher::exactMatchIn(const char *line, qsizetype size, bool validUtf8) const
{
    const char *end = line + size;
    for (const char *at = m_needle.find(line, end); at; at = m_needle.find(at + 1, end)) {
        if (!m_matchWord)
            return at - line;
        const char *after = at + m_needle.size();
        bool wordBefore = false;
        bool wordAfter = false;
        if (validUtf8) {
            wordBefore = isWordBefore(line, at);
            wordAfter = isWordAt(after, end);
        } else {
            // Latin-1: every byte is a character of its own.
            wordBefore = at > line && isWordCharacter(static_cast<unsigned char>(at[-1]));
            wordAfter = after < end && isWordCharacter(static_cast<unsigned char>(*after));
        }
        if (!wordBefore && !wordAfter)
            return at - line;
    }
    return -1;
}

FifMatcher::Session::Session(const FifMatcher &matcher)
    : d(std::make_unique<FifMatcherSession>(matcher))
{
}

FifMatcher::Session::~Session() = default;

qsizetype FifMatcher::Session::firstIn(const char *line, qsizetype size)
{
    if (d->matcher.m_matchWord)
        return d->firstWholeWord(line, size);
    qsizetype start = 0;
    qsizetype end = 0;
    return d->match(line, size, 0, &start, &end) ? start : -1;
}

int FifMatcher::Session::takeUndecidedLines()
{
    return std::exchange(d->undecided, 0);
}

bool FifMatcher::Session::nextInRun(
    const char *run, qsizetype size, qsizetype from, qsizetype *start, qsizetype *end)
{
    return d->match(run, size, from, start, end);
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
