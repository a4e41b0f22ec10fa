/*
 * Resolves paths inside the installation: data, documentation, libraries, host configurations and
 * Qt plug-in folders, each below its own folder of every installation root, plus the documentation
 * language folder. Names and relative paths are checked first, and a failed check gives a null
 * string. The platform folder name comes from a build-time value unless setPlatformPathOverride
 * has stored a non-empty one, which a mutex guards.
 */
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/QuarvaPath.h>

#include "InstallationTree_p.h"

#include <QtCore/QMutex>

using namespace Gui::Tarn::Platform;

namespace {

QMutex overrideLock;
QString platformOverride;

const char dataFolder[] = "data/";
const char documentationFolder[] = "doc/";
const char libraryFolder[] = "lib/";
const char hostConfigurationFolder[] = "xml/HostConfigs/";
const char hostConfigurationSuffix[] = ".xhst";
const char librarySuffix[] = ".so";
const char qtPluginFolder[] = "/qtplugins";

// Documentation folder names by language code, and by language and territory
// where the written language differs.
struct LanguageFolder
{
    const char *locale;
    const char *folder;
};
// Entries are tried in order, so the territory-specific Chinese entries must precede "zh" or
// "zh_TW" would match it by language.
const LanguageFolder languageFolders[] = {
    { "zh_TW", "tradchinese" },
    { "zh_HK", "tradchinese" },
    { "zh", "simpchinese" },
    { "de", "german" },
    { "en", "usenglish" },
    { "es", "spanish" },
    { "fr", "french" },
    { "it", "italian" },
    { "ja", "japanese" },
    { "ko", "korean" },
};
const char defaultLanguageFolder[] = "usenglish";

QString fileBelow(const char *folder, const QString &relativePath)
{
    if (!isSafeRelativePath(relativePath))
        return QString();
    return firstInstalledFile(QLatin1String(folder) + relativePath);
}

} // namespace

QString Port_Env::GetEnv(const char *name)
{
    if (!name || !qEnvironmentVariableIsSet(name))
        return QString();
    const QString value = qEnvironmentVariable(name);
    // An empty but set variable must still differ from an unset one.
    return value.isNull() ? QString(QLatin1String("")) : value;
}

QString Port_Env::GetPlatformPath()
{
    {
        QMutexLocker locker(&overrideLock);
        if (!platformOverride.isEmpty())
            return platformOverride;
    }
    return QStringLiteral(TARN_PLATFORM_DIR);
}

QString Port_Env::GetLang()
{
    QString locale;
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG wins.
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    // "de_DE.UTF-8@euro": the language and territory are what counts.
    locale = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString language = locale.section(QLatin1Char('_'), 0, 0);
    for (const LanguageFolder &entry : languageFolders) {
        const QLatin1String key(entry.locale);
        // For "zh_TW.UTF-8" the locale becomes "zh_TW" and matches its own entry. "de_AT" matches
        // no full key, but its language "de" gives "german". An unset locale falls through to the
        // default.
        if (locale.compare(key, Qt::CaseInsensitive) == 0
            || (!key.contains(QLatin1Char('_')) && language.compare(key, Qt::CaseInsensitive) == 0))
            return QLatin1String(entry.folder);
    }
    return QLatin1String(defaultLanguageFolder);
}

QString Port_Env::GetDataFileName(const QString &relativePath)
{
    return fileBelow(dataFolder, relativePath);
}

QString Port_Env::GetDocFileName(const QString &relativePath)
{
    return fileBelow(documentationFolder, relativePath);
}

QString Port_Env::GetLibraryFileName(const QString &name)
{
    if (!isSafeFileName(name))
        return QString();
    // For the name "foo" this looks for "lib/<platform>/foo.so" below each root in turn.
    return firstInstalledFile(QLatin1String(libraryFolder) + GetPlatformPath() + QLatin1Char('/')
        + name + QLatin1String(librarySuffix));
}

QString Port_Env::GetHostConfigurationFileName(const QString &programBaseName)
{
    if (!isSafeFileName(programBaseName))
        return QString();
    // The path is built under GetDataFileName, so it ends up below "data/xml/HostConfigs/".
    return GetDataFileName(QLatin1String(hostConfigurationFolder) + programBaseName
        + QLatin1String(hostConfigurationSuffix));
}

QStringList Port_Env::GetQtPluginFolders()
{
    const QString tail =
        QLatin1String(libraryFolder) + GetPlatformPath() + QLatin1String(qtPluginFolder);
    QStringList folders;
    // Unlike the file look-ups, every root's folder is listed whether or not it exists.
    for (const QString &root : Port::QuarvaPath::GetInstance())
        folders.append(installedPath(root, tail));
    return folders;
}

void Port_Env::setPlatformPathOverride(const QString &name)
{
    QMutexLocker locker(&overrideLock);
    platformOverride = name;
}
