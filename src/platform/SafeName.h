#ifndef GUI_TARN_SAFENAME_H
#define GUI_TARN_SAFENAME_H

#include <QtCore/QString>

namespace Gui::Tarn::Platform {

/**
 * True when @p name can stand as a single file name inside an installation
 * directory: not empty, only ASCII letters, digits, "_", "." and "-", and no "..".
 * Library names come from host configuration and layout files that users
 * exchange, so a name that could step out of the installation must never reach
 * the loader.
 */
bool isSafeLibraryName(const QString &name);

} // namespace Gui::Tarn::Platform

#endif
