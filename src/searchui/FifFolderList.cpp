/*
 * Splits a semicolon-separated folder list and keeps, in order, the absolute paths of the parts
 * that exist as directories.
 */
#include "FifFolderList_p.h"

#include "search/FifStandardFolders_p.h"

#include <QtCore/QFileInfo>

namespace Gui {
namespace Tarn {
namespace FifFolderList {

QStringList existingFolders(const QString &where)
{
    QStringList folders;
    // Read once, so every part is resolved against the same directory.
    const QString current = QDir::currentPath();
    for (const QString &part : where.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // QFileInfo ignores the directory for an absolute path and joins a relative one to it.
        const QFileInfo folder(QDir(current), FifStandardFolders::resolve(part, current));
        if (folder.isDir())
            folders.append(folder.absoluteFilePath());
    }
    return folders;
}

} // namespace FifFolderList
} // namespace Tarn
} // namespace Gui
