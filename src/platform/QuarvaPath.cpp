#include <gui/tarn/port/QuarvaPath.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>

namespace Port {

namespace {

QMutex overrideLock;
PathList rootsOverride;

QString programDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists: the kernel knows the executable.
    return QFileInfo(QStringLiteral("/proc/self/exe"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

} // namespace

PathList QuarvaPath::GetInstance()
{
    {
        QMutexLocker locker(&overrideLock);
        if (!rootsOverride.isEmpty())
            return rootsOverride;
    }

    const QString fromEnvironment = qEnvironmentVariable("QRV_GUI_INSTALL_ROOTS");
    PathList roots = fromEnvironment.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!roots.isEmpty())
        return roots;

    const QString directory = programDirectory();
    if (directory.isEmpty())
        return {};
    return { QDir::cleanPath(directory + QLatin1String("/..")) };
}

void QuarvaPath::setOverride(const PathList &roots)
{
    QMutexLocker locker(&overrideLock);
    rootsOverride = roots;
}

} // namespace Port
