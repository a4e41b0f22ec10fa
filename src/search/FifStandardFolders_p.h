#ifndef GUI_TARN_FIFSTANDARDFOLDERS_P_H
#define GUI_TARN_FIFSTANDARDFOLDERS_P_H

#include <QtCore/QDir>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * The names by which a folder list refers to the standard places ("Current Directory",
 * "Home Directory", "Root Directory"), for the walk and for whoever checks a list before
 * a search.
 */
namespace FifStandardFolders {

/**
 * The folder that @p part of a folder list stands for: a standard place's path (the
 * current directory being @p currentPath), else @p part itself as it is.
 */
inline QString resolve(const QString &part, const QString &currentPath)
{
    if (part == QLatin1String("Current Directory"))
        return currentPath;
    if (part == QLatin1String("Home Directory"))
        return QDir::homePath();
    if (part == QLatin1String("Root Directory"))
        return QDir::rootPath();
    return part;
}

} // namespace FifStandardFolders
} // namespace Tarn
} // namespace Gui

#endif
