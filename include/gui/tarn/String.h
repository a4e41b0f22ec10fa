#ifndef GUI_TARN_STRING_H
#define GUI_TARN_STRING_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/StringBase.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Conversions between toolkit strings and the portability library's 8-bit
 * strings, which hold text in the local 8-bit encoding (UTF-8 on Linux), and
 * the comparison that sorts names the way the rest of the library does.
 *
 * @code
 * const Port::StringBase<char> path = Gui::Tarn::String::convert(fileName);
 * @endcode
 */
class GUI_TARN_EXPORT String
{
public:
    /** The text in the local 8-bit encoding; embedded NUL characters are kept. */
    static Port::StringBase<char> convert(const QString &text);
    static QString convert(const Port::StringBase<char> &text);

    /**
     * Negative, zero or positive as @p a sorts before, with or after @p b. Exact
     * and case-insensitive comparisons compare UTF-16 text; the natural ones
     * compare the 8-bit forms with Port::StringBase<char>::Compare().
     */
    static int compare(
        const QString &a, const QString &b, Port::StringBase<char>::CompareType type);
};

} // namespace Tarn
} // namespace Gui

#endif
