#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/QuarvaPath.h>

#include "SafeName.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QSysInfo>

namespace {

QMutex overrideLock;
QString platformOverride;

// The roots are normalised by QuarvaPath; "/" stays "/".
QString withTrailingSlash(const QString &root)
{
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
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

QString Port_Env::GetDataFileName(const QString &relativePath)
{
    if (relativePath.isEmpty())
        return QString();
    for (const QString &root : Port::QuarvaPath::GetInstance()) {
        const QString candidate = withTrailingSlash(root) + QLatin1String("data/") + relativePath;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QString Port_Env::GetLibraryFileName(const QString &name)
{
    if (!Gui::Tarn::Platform::isSafeLibraryName(name))
        return QString();
    const QString tail =
        QLatin1String("lib/") + GetPlatformPath() + QLatin1Char('/') + name + QLatin1String(".so");
    for (const QString &root : Port::QuarvaPath::GetInstance()) {
        const QString candidate = withTrailingSlash(root) + tail;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

void Port_Env::setPlatformPathOverride(const QString &name)
{
    QMutexLocker locker(&overrideLock);
    platformOverride = name;
}
