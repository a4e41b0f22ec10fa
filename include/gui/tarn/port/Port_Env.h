#ifndef GUI_TARN_PORT_PORT_ENV_H
#define GUI_TARN_PORT_PORT_ENV_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QStringList>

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
     * The installation language: the name of the documentation folder of the
     * person's language ("usenglish", "german", "japanese", ...). It comes from the
     * first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; a language
     * without a folder name, "C" and "POSIX" give "usenglish".
     */
    static QString GetLang();

    /*
     * Installed paths. Each kind has its own look-up, and each walks the
     * installation roots of Port::QuarvaPath in order:
     *
     *   data file           <root>/data/<relative path>
     *   documentation file  <root>/doc/<relative path>
     *   plug-in library     <root>/lib/<platform>/<name>.so
     *   host configuration  <root>/data/xml/HostConfigs/<program>.xhst
     *   toolkit plug-ins    <root>/lib/<platform>/qtplugins
     *
     * The file look-ups return the first candidate that is a file (a folder of that
     * name does not count), or a null string. They refuse names that could leave
     * the installation: relative paths that are absolute or hold a ".." segment, a
     * backslash or NUL; single names that are empty or hold "/", "\\", ".." or NUL.
     */

    /** The installed data file @p relativePath ("images/gui-tarn-file-open.png"). */
    static QString GetDataFileName(const QString &relativePath);

    /** The installed documentation file @p relativePath. */
    static QString GetDocFileName(const QString &relativePath);

    /** The shared library of the plug-in @p name ("libMyPlugin"). */
    static QString GetLibraryFileName(const QString &name);

    /** The host configuration file of the program @p programBaseName ("mytool"). */
    static QString GetHostConfigurationFileName(const QString &programBaseName);

    /**
     * The folders of the toolkit plug-ins (image formats, styles) that come with
     * each installation, first root first, whether they exist or not: the toolkit
     * skips missing ones when it searches.
     */
    static QStringList GetQtPluginFolders();

    /** Makes GetPlatformPath() return @p name (tests); an empty name restores the default. */
    static void setPlatformPathOverride(const QString &name);
};

#endif
