#ifndef GUI_TARN_DEBUG_H
#define GUI_TARN_DEBUG_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <cstdarg>
#include <type_traits>

namespace Gui {
namespace Tarn {

/**
 * Debug tracing. A trace is formatted printf-style (at most 10 000 characters)
 * and the result is written, as it stands, to the standard error stream.
 *
 * @code
 * Gui::Tarn::Debug::trace("loaded %d plug-ins from %s", count, qPrintable(root));
 * @endcode
 */
class GUI_TARN_EXPORT Debug
{
public:
    static void trace(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
    /**
     * Traces only when @p condition holds. A template, so that only a real bool
     * selects it: a format string would otherwise convert to bool.
     */
    template<typename Condition, typename = std::enable_if_t<std::is_same_v<Condition, bool>>>
    Q_ATTRIBUTE_FORMAT_PRINTF(2, 3)
    static void trace(Condition condition, const char *format, ...)
    {
        if (!condition)
            return;
        va_list arguments;
        va_start(arguments, format);
        vtrace(format, arguments);
        va_end(arguments);
    }
    static void vtrace(const char *format, va_list arguments) Q_ATTRIBUTE_FORMAT_PRINTF(1, 0);

    /** Does nothing and returns false. */
    static bool lassert(const char *expression, int line, const char *file);
};

} // namespace Tarn
} // namespace Gui

#endif
