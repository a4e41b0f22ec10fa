#ifndef GUI_TARN_INSTALLEDIMAGES_P_H
#define GUI_TARN_INSTALLEDIMAGES_P_H

#include <gui/tarn/port/Port_Env.h>

#include "platform/InstallationTree_p.h"
#include "platform/InstalledLibrary_p.h"

#include <QtCore/QFileInfo>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

// The picture formats of the installation's images folder, in the order they
// are tried; the list ends with a null entry.
inline constexpr const char *installedImageExtensions[] = { "png", "xpm", "bmp", nullptr };

/*
 * The file of @p relativePath ("images/gui-tarn-file-new.png") below the
 * installation roots, else in the library's own installed data, where the
 * pictures of the standard commands come with the library; null when neither has it.
 */
inline QString installedDataFile(const QString &relativePath)
{
    const QString installed = Port_Env::GetDataFileName(relativePath);
    if (!installed.isEmpty())
        return installed;
    const QString own = Platform::installedLibraryDataFolder();
    if (own.isEmpty() || !Platform::isSafeRelativePath(relativePath))
        return QString();
    const QString path = Platform::installedPath(own, relativePath);
    return QFileInfo(path).isFile() ? path : QString();
}

// Whether the installation holds a file for the image, without reading it.
inline bool hasInstalledImageFile(const QString &name)
{
    for (const char *const *extension = installedImageExtensions; *extension; ++extension) {
        const QString relativePath = QStringLiteral("images/") + name + QLatin1Char('.')
            + QString::fromLatin1(*extension);
        if (!installedDataFile(relativePath).isEmpty())
            return true;
    }
    return false;
}

} // namespace Tarn
} // namespace Gui

#endif
