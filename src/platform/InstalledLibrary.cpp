#include "InstalledLibrary_p.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <dlfcn.h>

namespace Gui::Tarn::Platform {

namespace {

QString findInstalledLibraryDataFolder()
{
    Dl_info info;
    if (::dladdr(reinterpret_cast<const void *>(&findInstalledLibraryDataFolder), &info) == 0
        || !info.dli_fname)
        return QString();
    const QString libraryDirectory = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    if (!libraryDirectory.endsWith(QLatin1Char('/') + QLatin1String(TARN_INSTALL_LIBDIR)))
        return QString();
    return QDir::cleanPath(
        libraryDirectory + QLatin1Char('/') + QLatin1String(TARN_DATA_FROM_LIBDIR));
}

} // namespace

QString installedLibraryDataFolder()
{
    // The library does not move while it is loaded, and dladdr() walks the loaded
    // objects: every image and catalogue look-up asks this.
    static const QString folder = findInstalledLibraryDataFolder();
    return folder;
}

} // namespace Gui::Tarn::Platform
