#ifndef GUI_TARN_LAYOUTDOCUMENTGUARD_P_H
#define GUI_TARN_LAYOUTDOCUMENTGUARD_P_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Decides whether the text of a layout document may be given to the DOM parser.
 *
 * QDomDocument::setContent() expands entities and nests elements without limit,
 * so a small hostile document can freeze the program for minutes or take
 * gigabytes. Layout documents need neither: one pass of a stream reader refuses a
 * document type declaration (and with it every entity declaration), any entity
 * reference other than the five predefined ones, nesting deeper than the format
 * can have, and text that is not well-formed, before any tree is built. The pass
 * takes time in proportion to the text and keeps nothing of it.
 */
class LayoutDocumentGuard
{
public:
    /** True when @p text may be parsed; otherwise @p reason says why not. */
    static bool isAcceptable(const QByteArray &text, QString *reason = nullptr);

    /**
     * The deepest element nesting accepted. The format itself goes four levels
     * deep; documents and tool windows add what they keep about themselves.
     */
    static constexpr int maximumDepth = 32;
    /** The largest text accepted: a few megabytes hold thousands of documents. */
    static constexpr int maximumBytes = 4 * 1024 * 1024;
};

} // namespace Tarn
} // namespace Gui

#endif
