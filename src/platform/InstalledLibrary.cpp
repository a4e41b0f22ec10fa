#include "InstalledLibrary_p.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <dlfcn.h>

namespace Gui::Tarn::Platform {

QString installedLibraryDataFolder()
{
    Dl_info info;
    if (::dladdr(reinterpret_cast<const void *>(&installedLibraryDataFolder), &info) == 0
        || !info.dli_fname)
        return QString();
    const QString libraryDirectory = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    if (!libraryDirectory.endsWith(QLatin1Char('/') + QLatin1String(TARN_INSTALL_LIBDIR)))
        return QString();
    return QDir::cleanPath(
        libraryDirectory + QLatin1Char('/') + QLatin1String(TARN_DATA_FROM_LIBDIR));
}

} // namespace Gui::Tarn::Platform
