#ifndef GUI_TARN_INSTALLEDIMAGES_P_H
#define GUI_TARN_INSTALLEDIMAGES_P_H

#include <gui/tarn/port/Port_Env.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

// The picture formats of the installation's images folder, in the order they
// are tried; the list ends with a null entry.
inline constexpr const char *installedImageExtensions[] = { "png", "xpm", "bmp", nullptr };

// Whether the installation holds a file for the image, without reading it.
inline bool hasInstalledImageFile(const QString &name)
{
    for (const char *const *extension = installedImageExtensions; *extension; ++extension) {
        const QString relativePath = QStringLiteral("images/") + name + QLatin1Char('.')
            + QString::fromLatin1(*extension);
        if (!Port_Env::GetDataFileName(relativePath).isEmpty())
            return true;
    }
    return false;
}

} // namespace Tarn
} // namespace Gui

#endif
