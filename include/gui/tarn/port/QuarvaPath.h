#ifndef GUI_TARN_PORT_QUARVAPATH_H
#define GUI_TARN_PORT_QUARVAPATH_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QStringList>

namespace Port {

/** Installation root directories, first root first. */
using PathList = QStringList;

/**
 * The installation roots of the running program.
 *
 * They come from the environment variable QRV_GUI_INSTALL_ROOTS, a ':'-separated
 * list (empty entries are ignored); when it is unset or empty, the one root is the
 * directory above the running program's directory (so a program in `<root>/bin`
 * finds `<root>/data` and `<root>/lib`).
 *
 * Roots come back normalised: without surrounding blanks or a trailing slash, and
 * with "/" as the only separator.
 */
class GUI_TARN_EXPORT QuarvaPath
{
public:
    static PathList GetInstance();

    /** Replaces the roots for this process (tests); an empty list restores the default. */
    static void setOverride(const PathList &roots);
};

} // namespace Port

#endif
