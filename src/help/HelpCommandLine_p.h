#ifndef GUI_TARN_HELPCOMMANDLINE_P_H
#define GUI_TARN_HELPCOMMANDLINE_P_H

#include <QtCore/QStringList>

#include <optional>

namespace Gui {
namespace Tarn {

/**
 * A viewer's command line, as users store it in the "Browser" and "PDFViewer"
 * settings: a program and its arguments, where "%1" marks the document's place.
 *
 * Words are separated by blanks; a double-quoted part belongs to one word and
 * loses its quotes; inside quotes a backslash before a double quote gives a
 * literal quote; "" is an empty word of its own. A backslash anywhere else is an
 * ordinary character, so Windows-style paths survive.
 *
 * The document never changes how the command line splits: the line is split
 * first and the document then becomes exactly one argument, or part of the one
 * word that holds "%1". A command line whose program is the document is refused.
 */
class HelpCommandLine
{
public:
    /** The words of @p commandLine; none when a quote is left open. */
    static std::optional<QStringList> split(const QString &commandLine);

    /**
     * The program (first) and arguments that show @p document with
     * @p commandLine: the first "%1" is replaced by the document, or the document
     * is appended. Empty when the command line is empty, cannot be split or has
     * "%1" in its program.
     */
    static QStringList withDocument(const QString &commandLine, const QString &document);

    /** @p document without line feeds and without blanks, CR and LF at its ends. */
    static QString cleanDocument(const QString &document);
};

} // namespace Tarn
} // namespace Gui

#endif
