#include "SafeName.h"

namespace Gui::Tarn::Platform {

bool isSafeLibraryName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && !name.contains(QChar(u'\0'));
}

} // namespace Gui::Tarn::Platform
