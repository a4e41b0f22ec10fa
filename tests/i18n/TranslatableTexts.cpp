/*
 * Finds calls that show text to a user but are handed a plain string literal, by scanning C++
 * source as text instead of parsing it. skeletonOf blanks comments and the insides of literals, so
 * regular expressions and bracket counting see only code while every offset still matches the
 * source. findUntranslatedTexts matches call heads in that skeleton, and argumentsOf splits each
 * call into its top-level arguments. Each argument that begins with a literal has its text read
 * back from the original source, and it is reported only when hasWords finds a letter in it.
 */
#include "TranslatableTexts.h"

#include <QtCore/QRegularExpression>

namespace Tarn::Test {

namespace {

/*
 * The source with comments blanked and the insides of string and character
 * literals blanked, quotes kept: offsets stay those of the source, and brackets
 * and commas left in it are code.
 */
QString skeletonOf(const QString &source)
{
    // The copy starts out equal to the source, and only blank() changes it, so any character that
    // is code keeps its offset.
    QString skeleton = source;
    const int size = int(source.size());
    auto blank = [&](int from, int to) {
        for (int i = from; i < to && i < size; ++i) {
            // Newlines survive blanking, so the skeleton keeps the line structure of the source.
            if (skeleton[i] != QLatin1Char('\n'))
                skeleton[i] = QLatin1Char(' ');
        }
    };
    int i = 0;
    while (i < size) {
        const QChar c = source[i];
        const QChar next = i + 1 < size ? source[i + 1] : QChar();
        // A line comment is blanked up to its newline but not including it; the loop then stops on
        // that newline, and the final else steps past it.
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const int end = int(source.indexOf(QLatin1Char('\n'), i));
            blank(i, end < 0 ? size : end);
            i = end < 0 ? size : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // An unclosed block comment blanks everything to the end of the source.
            const int end = int(source.indexOf(QLatin1String("*/"), i + 2));
            blank(i, end < 0 ? size : end + 2);
            i = end < 0 ? size : end + 2;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"')
            && (i == 0 || !source[i - 1].isLetterOrNumber() || source[i - 1] == QLatin1Char('u')
                || source[i - 1] == QLatin1Char('8') || source[i - 1] == QLatin1Char('L'))) {
            // For R"x(a)x" the delimiter becomes )x" and the empty one is )". stop is the closing
            // quote, and blanking [i+2, stop) keeps both quotes. The raw literal therefore looks
            // like R"      " to the code below, which finds the text between those quotes.
            const int open = int(source.indexOf(QLatin1Char('('), i + 2));
            if (open < 0)
                break;
            const QString delimiter =
                QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            // Without a closing delimiter, the rest of the source counts as part of the literal.
            const int end = int(source.indexOf(delimiter, open));
            const int stop = end < 0 ? size : end + int(delimiter.size()) - 1;
            blank(i + 2, stop);
            i = stop + 1;
        } else if (c == QLatin1Char('\'') && i > 0 && source[i - 1].isDigit()
            && next.isLetterOrNumber()) {
            // A quote between a digit and a letter or digit is a separator; without this branch,
            // 1'000 would open a character literal that runs on to the next quote.
            ++i; // a digit separator: 1'000'000
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = i + 1;
            // A backslash makes the loop skip the next character as well, so \" does not end the
            // literal. A newline ends an unterminated literal so it cannot swallow later lines.
            while (j < size && source[j] != c && source[j] != QLatin1Char('\n')) {
                if (source[j] == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            // Only the inside is blanked. In char c = '(' the bracket disappears, so argumentsOf
            // never counts it, while both quotes stay for findUntranslatedTexts to find the
            // literal's bounds.
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return skeleton;
}

/* The top-level arguments of the call whose opening bracket is at @p open: [start, end). */
QList<QPair<int, int>> argumentsOf(const QString &skeleton, int open)
{
    QList<QPair<int, int>> arguments;
    int depth = 0;
    int start = open + 1;
    // The loop begins on the opening bracket itself, so depth is 1 inside the call and only commas
    // at that depth separate arguments.
    for (int i = open; i < skeleton.size(); ++i) {
        const QChar c = skeleton[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (--depth == 0) {
                // The closing bracket ends the last argument; empty brackets give a single empty
                // range.
                arguments.append({ start, i });
                return arguments;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            arguments.append({ start, i });
            start = i + 1;
        } else if (c == QLatin1Char(';') && depth <= 1) {
            break; // not a call after all
        }
    }
    return {};
}

/* Whether a literal's text says something a person reads. */
bool hasWords(const QString &literal)
{
    // Removes %1, %L2 and backslash escapes before looking for a letter: "%1 - %2 [*]" leaves " -
    // [*]", which has no letter, and the n of \n is not counted as a word.
    static const QRegularExpression placeMarkers(QStringLiteral(R"(%L?\d+|\\.)"));
    QString text = literal;
    text.remove(placeMarkers);
    for (const QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

} // namespace

QList<UntranslatedText> findUntranslatedTexts(const QString &source)
{
    // Each alternative has one capture group for the called name and ends with the opening
    // bracket.
    static const QRegularExpression callHead(QStringLiteral(
        R"(\b(setWindowTitle|setTitle|setToolTip|setStatusTip|setWhatsThis|addAction|addMenu)\s*\()"
        R"(|\bnew\s+(QAction|QMenu|QMessageBox)\s*[({])"
        R"(|\b(QAction|QMenu|QMessageBox)\s+\w+\s*[({])"
        R"(|\b((?:Q?MessageBox|ModalDriver)::\w+)\s*\()"));
    static const QRegularExpression literalStart(QStringLiteral(
        R"(^\s*(?:(?:u8|u|U|L)?R?"|(?:QStringLiteral|QLatin1String|QLatin1StringView|QStringView)\s*\(\s*(?:u8|u|U|L)?R?")"
        R"(|QString\s*\(\s*(?:u8|u|U|L)?"|QString::from(?:Latin1|Utf8|Local8Bit|Ascii)\s*\(\s*(?:u8|u|U|L)?"))"));

    const QString skeleton = skeletonOf(source);
    QList<UntranslatedText> found;
    // Heads are matched in the skeleton, so a name inside a comment or a string never matches.
    auto heads = callHead.globalMatch(skeleton);
    while (heads.hasNext()) {
        const QRegularExpressionMatch head = heads.next();
        // The "no-tr" mark is looked for in the source, because the skeleton has comments blanked;
        // only the line holding the call head is checked.
        const int lineStart = int(source.lastIndexOf(QLatin1Char('\n'), head.capturedStart())) + 1;
        const int lineEnd = int(source.indexOf(QLatin1Char('\n'), head.capturedStart()));
        if (source.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart)
                .contains(QLatin1String("no-tr")))
            continue;

        QString call;
        // Only one group of the alternation takes part in a match; for "new QAction(" that group
        // holds "QAction", for "QMessageBox::warning(" the qualified name.
        for (int group = 1; group <= head.lastCapturedIndex() && call.isEmpty(); ++group)
            call = head.captured(group);
        // Every alternative ends with the bracket, so the bracket sits at the last matched
        // character.
        const int open = int(head.capturedEnd()) - 1;
        for (const auto &[start, end] : argumentsOf(skeleton, open)) {
            const QString argument = skeleton.mid(start, end - start);
            // The anchored match sees the argument as it stands in the skeleton, so tr("..."),
            // QIcon(QStringLiteral(...)) and QString() do not start with a literal.
            if (!literalStart.match(argument).hasMatch())
                continue;
            // The skeleton keeps quotes, so the first quote after the start opens the literal and
            // the next one closes it; for a raw literal these are the quotes right after R.
            const int quote = int(skeleton.indexOf(QLatin1Char('"'), start));
            const int closing = int(skeleton.indexOf(QLatin1Char('"'), quote + 1));
            // The text comes from the source; for R"(Say "hi")" it is (Say "hi"), brackets
            // included.
            const QString literal = source.mid(quote + 1, closing - quote - 1);
            if (!hasWords(literal))
                continue;
            found.append({ int(source.left(head.capturedStart()).count(QLatin1Char('\n'))) + 1,
                call, literal });
        }
    }
    return found;
}

} // namespace Tarn::Test
