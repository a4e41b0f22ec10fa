#include <gui/tarn/Debug.h>

#include <cstdio>

namespace Gui {
namespace Tarn {

namespace {

const int maximumTraceLength = 10000;

} // namespace

void Debug::vtrace(const char *format, va_list arguments)
{
    if (!format)
        return;
    char text[maximumTraceLength + 1];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    if (length < 0)
        return;
    // The formatted text is data now: write its bytes, never format it again.
    std::fwrite(text, 1, size_t(qMin(length, maximumTraceLength)), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void Debug::trace(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vtrace(format, arguments);
    va_end(arguments);
}

bool Debug::lassert(const char *, int, const char *)
{
    return false;
}

} // namespace Tarn
} // namespace Gui
