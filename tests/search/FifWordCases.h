/*
 * Supplies a fixed table of whole-word matching cases as plain data, rebuilt on each call to
 * cases(). Each Case pairs a match type and expression with one raw line and two expected
 * first-hit starts, one with match word on and one with it off. The constants noHit and refused
 * take the place of a start, so a test compares its result with the chosen field directly.
 */
#ifndef TARN_TEST_FIFWORDCASES_H
#define TARN_TEST_FIFWORDCASES_H

#include <gui/tarn/FifInput.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>

/**
 * Whole-word matching case by case: an expression, one line (as the file's bytes), and
 * where the first hit starts (UTF-16 index) with and without match word; -1 for no hit,
 * -2 for an expression that must be refused. Case-sensitive. Shared by the engine's
 * tests and those of tarn-fif -w.
 */
namespace FifWordCases {

// Both markers are negative, so neither can be confused with a real start, which is zero or more.
constexpr int noHit = -1;
constexpr int refused = -2;

struct Case
{
    const char *name;
    int matchType;
    const char *what;
    // Kept as bytes, not text: some lines are not UTF-8, such as a lone Latin-1 byte.
    QByteArray line;
    int withWord;
    int withoutWord;
};

inline QList<Case> cases()
{
    using Gui::Tarn::FifInput;
    const int literal = FifInput::Literal;
    const int regex = FifInput::RegularExpression;
    // Starts count UTF-16 units of the decoded line. After the four-byte emoji, foo starts at 2
    // because the emoji becomes a surrogate pair. After é, whether it is two UTF-8 bytes or one
    // Latin-1 byte, foo starts at 1.
    return {
        { "a comment cannot swallow the word check", regex, "(?x)\\d+ #extract digits", "ab 123", 3,
            3 },
        { "a comment with spaces", regex, "(?x) foo # comment", "a foo b", 2, 2 },
        { "an unbalanced expression stays refused", regex, "x)|(y", "x y", refused, refused },
        { "a dot between non-word characters", regex, ".", "...", 0, 0 },
        { "a non-word edge after a word character", literal, "-x", "a-x b", noHit, 1 },
        { "a non-word edge between spaces", literal, "-x", " -x ", 1, 1 },
        { "a non-word edge that is the whole line", literal, "-x", "-x", 0, 0 },
        { "non-word edges on both sides", literal, "(foo)", "(foo)", 0, 0 },
        { "escaped non-word edges", regex, "\\(foo\\)", "x (foo) y", 2, 2 },
        { "an underscore is a word character", literal, "foo", "foo_bar", noHit, 0 },
        { "a digit is a word character", literal, "foo", "foo1", noHit, 0 },
        { "a letter outside ASCII is a word character", literal, "foo",
            "\xC3\xA9"
            "foo",
            noHit, 1 },
        { "a Greek letter before a regex", regex, "fo+",
            "\xCE\xA3"
            "foo",
            noHit, 1 },
        { "a digit outside ASCII", literal, "foo",
            "\xD9\xA3"
            "foo",
            noHit, 1 },
        { "a Latin-1 letter in a line that is not UTF-8", literal, "foo",
            "\xE9"
            "foo",
            noHit, 1 },
        { "an emoji is not a word character", literal, "foo",
            "\xF0\x9F\x98\x80"
            "foo",
            2, 2 },
        { "inside parentheses", literal, "foo", "(foo)", 1, 1 },
        { "before a hyphen", literal, "foo", "foo-bar", 0, 0 },
        { "the first match fails, a later one passes", literal, "foo", "foobar foo", 7, 0 },
        { "a regex whose first match fails", regex, "fo+", "foox foo", 5, 0 },
        { "a longer alternative at the same start", regex, "foo|foobar", "foobar", 0, 0 },
        { "a shorter length at the same start", regex, "foo(-bar)?", "foo-barx", 0, 0 },
        { "a back reference", regex, "(o)\\1", "foo oo", 4, 1 },
        { "an empty match on an empty line", regex, "x*", "", 0, 0 },
    };
}

} // namespace FifWordCases

#endif
