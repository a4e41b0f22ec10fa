#ifndef GUI_TARN_PORT_PORT_ENV_H
#define GUI_TARN_PORT_PORT_ENV_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

/**
 * Environment and installation-tree look-ups.
 */
class GUI_TARN_EXPORT Port_Env
{
public:
    /** The variable's value decoded from UTF-8; a null string when it is unset. */
    static QString GetEnv(const char *name);

    /**
     * The name of the platform directory inside an installation's lib directory,
     * "linux-" followed by the processor architecture (for example "linux-x86_64").
     */
    static QString GetPlatformPath();

    /**
     * The full path of @p relativePath below the data directory of the first
     * installation root that has it, or a null string.
     */
    static QString GetDataFileName(const QString &relativePath);

    /**
     * The full path of the shared library @p name (`<root>/lib/<platform>/<name>.so`)
     * in the first installation root that has it, or a null string. Names that are
     * empty or contain "/", "\\" or ".." are refused.
     */
    static QString GetLibraryFileName(const QString &name);

    /** Makes GetPlatformPath() return @p name (tests); an empty name restores the default. */
    static void setPlatformPathOverride(const QString &name);
};

#endif
