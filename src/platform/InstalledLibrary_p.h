#ifndef GUI_TARN_INSTALLEDLIBRARY_P_H
#define GUI_TARN_INSTALLEDLIBRARY_P_H

#include <QtCore/QString>

namespace Gui::Tarn::Platform {

/**
 * The library's own data folder, `<prefix>/share/gui-tarn`, found from where the
 * library was loaded, so that a relocated installation (a package unpacked
 * anywhere) finds its own translations and pictures. Empty when the library does
 * not run from an installation, for example in the build tree.
 */
QString installedLibraryDataFolder();

} // namespace Gui::Tarn::Platform

#endif
