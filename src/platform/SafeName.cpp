/*
 * Accepts a library name only when it is non-empty, contains no "..", and uses nothing but ASCII
 * letters, digits, "_", "." and "-".
 */
#include "SafeName.h"

namespace Gui::Tarn::Platform {

bool isSafeLibraryName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
            || (u >= '0' && u <= '9') || u == '_' || u == '.' || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace Gui::Tarn::Platform
