#ifndef GUI_TARN_FIFMATCHER_P_H
#define GUI_TARN_FIFMATCHER_P_H

#include "FifBytes_p.h"

#include <gui/tarn/FifInput.h>

#include <QtCore/QStringList>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * The matcher of one search: the user's expression compiled on its own with PCRE2
 * (8-bit, UTF-8, Unicode properties), matched directly on the bytes of a line, and a
 * byte prefilter in front of it.
 *
 * The prefilter is a needle: an ASCII run that every match must contain, so a line
 * without it cannot match and is never looked at again. For a plain ASCII literal the
 * needle is the whole expression and an occurrence is the match itself.
 *
 * Whole-word matching never edits the expression. A match counts when the character
 * before it and the character after it are not word characters (Unicode letters and
 * digits, and "_"); the line's ends count as non-word. Every match length at a start is
 * tried, then every later start, so "foo|foobar" finds "foobar": the backtracking
 * matcher finds each start quickly, and where its match fails the check PCRE2's DFA
 * matcher lists the other lengths at that start. Where the DFA matcher cannot list them
 * (back references and verbs, which it does not run, or nested quantifiers whose states
 * outgrow a bounded workspace) only the first match at a start is checked.
 *
 * Lines are UTF-8. The caller passes only valid UTF-8: a line that is not is read as
 * Latin-1, so the caller converts it first (see FifText::latin1ToUtf8()).
 *
 * The matcher is read-only once built and is shared by every scanning thread; each
 * thread matches through a Session of its own.
 */
class FifMatcher
{
public:
    explicit FifMatcher(const FifInput &input);
    ~FifMatcher();

    FifMatcher(const FifMatcher &) = delete;
    FifMatcher &operator=(const FifMatcher &) = delete;

    /** The expression that a search runs, without any whole-word decoration. */
    static QString expressionOf(const FifInput &input);

    /** False for an empty expression or one that does not compile. */
    bool isValid() const;
    /** Why the expression does not compile, in PCRE2's words; empty when it does. */
    QString errorString() const;
    /** Where in the expression the error was found (UTF-16 index), or -1. */
    qsizetype errorOffset() const;

    /** Null when every line must be matched. */
    const FifNeedle *needle() const { return m_needle.isEmpty() ? nullptr : &m_needle; }
    /** Whether the needle alone decides a match (a plain ASCII literal). */
    bool isNeedleExact() const { return m_needleExact; }
    bool isWordMatch() const { return m_matchWord; }

    /**
     * Whether matching a run of whole lines at once finds exactly the lines that
     * matching each line alone finds, provided every match that crosses a line end is
     * checked again on its line alone. Not for expressions that look around, anchor to
     * the subject's ends or change their own options; not for "$" where a line may end
     * in CR LF (the CR is not part of the line).
     */
    bool canMatchRuns(bool runHasCarriageReturn) const;

    /**
     * For an exact needle: the byte offset of the first whole-word-checked occurrence
     * in a line's bytes, or -1. @p validUtf8 tells how to read the bytes next to an
     * occurrence: as UTF-8 or, for a line that is not valid UTF-8, as Latin-1.
     */
    qsizetype exactMatchIn(const char *line, qsizetype size, bool validUtf8) const;

    /** Whether the character that ends before @p at (UTF-8) is a word character. */
    static bool isWordBefore(const char *begin, const char *at);
    /** Whether the character that starts at @p at (UTF-8) is a word character. */
    static bool isWordAt(const char *at, const char *end);

    /** One thread's matching state: PCRE2's match data and DFA workspace. */
    class Session
    {
    public:
        explicit Session(const FifMatcher &matcher);
        ~Session();
        Session(const Session &) = delete;
        Session &operator=(const Session &) = delete;

        /** The byte offset of the first (whole-word) match in a line of valid UTF-8, or -1. */
        qsizetype firstIn(const char *line, qsizetype size);
        /**
         * The next match in a run of whole lines, searched from @p from (a line start):
         * true with its byte range. Only where canMatchRuns() allows it; never for whole
         * words.
         */
        bool nextInRun(
            const char *run, qsizetype size, qsizetype from, qsizetype *start, qsizetype *end);
        /**
         * Lines matched since the last call that could not be decided: the backtracking
         * matcher reached its limits and the DFA matcher could not take over. They count
         * as not matching.
         */
        int takeUndecidedLines();

    private:
        std::unique_ptr<class FifMatcherSession> const d;
    };

    /**
     * The literal runs that every match of @p pattern contains, in pattern order;
     * empty when the pattern's structure is not simple enough to be sure.
     */
    static QStringList requiredLiterals(const QString &pattern);
    /** The needle for @p pattern: its best required run of bytes that compare as ASCII. */
    static QByteArray chooseNeedle(const QString &pattern, bool caseInsensitive);

private:
    friend class FifMatcherSession;
    std::unique_ptr<class FifMatcherImp> const d;
    FifNeedle m_needle;
    bool m_needleExact = false;
    bool m_matchWord = false;
};

} // namespace Tarn
} // namespace Gui

#endif
