/*
 * Splits a viewer's command line into words by its own quoting rules and puts a document into it.
 * split scans the line once and tracks two flags: whether the current word was quoted and whether
 * a quote is open. withDocument splits first and substitutes only afterwards, so the document
 * never changes the word boundaries. cleanDocument removes line feeds and edge blanks from a
 * document name.
 */
#include "HelpCommandLine_p.h"

namespace Gui {
namespace Tarn {

namespace {

const QLatin1String placeholder("%1");

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

std::optional<QStringList> HelpCommandLine::split(const QString &commandLine)
{
    QStringList words;
    QString word;
    bool quoted = false; // the word had quotes, so it counts even when empty
    bool inQuotes = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        // A backslash followed by a quote gives a literal quote only inside quotes. Outside quotes
        // the backslash is kept as an ordinary character and the quote toggles quoting.
        if (inQuotes && c == QLatin1Char('\\') && i + 1 < commandLine.size()
            && commandLine.at(i + 1) == QLatin1Char('"')) {
            word.append(QLatin1Char('"'));
            ++i;
        } else if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            quoted = true;
        } else if (!inQuotes && isBlank(c)) {
            // Runs of blanks make no empty words: "a  b" gives two words, while 'a "" b' gives
            // three, the middle one empty.
            if (!word.isEmpty() || quoted)
                words.append(word);
            word.clear();
            quoted = false;
        } else {
            word.append(c);
        }
    }
    // 'a "b' leaves a quote open, so the whole line is refused.
    if (inQuotes)
        return std::nullopt;
    if (!word.isEmpty() || quoted)
        words.append(word);
    return words;
}

QStringList HelpCommandLine::withDocument(const QString &commandLine, const QString &document)
{
    std::optional<QStringList> words = split(commandLine);
    if (!words || words->isEmpty() || words->first().isEmpty())
        return {};
    // "%1" as the program would run the document itself, and a help map names it.
    if (words->first().contains(placeholder))
        return {};
    // Only the first "%1" of the first argument that has one is replaced, and later ones stay
    // literal. Example: "viewer -f %1" with "x.pdf" gives viewer, -f, x.pdf; "viewer -f" gets
    // x.pdf appended.
    for (qsizetype i = 1; i < words->size(); ++i) {
        QString &word = (*words)[i];
        const qsizetype at = word.indexOf(placeholder);
        if (at >= 0) {
            word.replace(at, placeholder.size(), document);
            return *words;
        }
    }
    words->append(document);
    return *words;
}

QString HelpCommandLine::cleanDocument(const QString &document)
{
    QString cleaned = document;
    // Line feeds are removed everywhere, while CR is only trimmed at the ends.
    cleaned.remove(QLatin1Char('\n'));
    qsizetype first = 0;
    qsizetype last = cleaned.size();
    auto isTrimmed = [](QChar c) { return isBlank(c) || c == QLatin1Char('\r'); };
    while (first < last && isTrimmed(cleaned.at(first)))
        ++first;
    while (last > first && isTrimmed(cleaned.at(last - 1)))
        --last;
    return cleaned.mid(first, last - first);
}

} // namespace Tarn
} // namespace Gui
