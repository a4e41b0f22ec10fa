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

/**
 * Roots come from people's environments: surrounding blanks and tabs go, backslashes
 * become slashes and a trailing slash is dropped, so callers can append "/lib/..."
 * as they are.
 */
PathList normalized(const PathList &roots)
{
    PathList result;
    for (QString root : roots) {
        qsizetype first = 0;
        qsizetype last = root.size();
        while (first < last
            && (root.at(first) == QLatin1Char(' ') || root.at(first) == QLatin1Char('\t')))
            ++first;
        while (last > first
            && (root.at(last - 1) == QLatin1Char(' ') || root.at(last - 1) == QLatin1Char('\t')))
            --last;
        root = root.mid(first, last - first);
        root.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
            root.chop(1);
        if (!root.isEmpty())
            result.append(root);
    }
    return result;
}

} // namespace

PathList QuarvaPath::GetInstance()
{
    {
        QMutexLocker locker(&overrideLock);
        if (!rootsOverride.isEmpty())
            return normalized(rootsOverride);
    }

    const QString fromEnvironment = qEnvironmentVariable("QRV_GUI_INSTALL_ROOTS");
    PathList roots = normalized(fromEnvironment.split(QLatin1Char(':'), Qt::SkipEmptyParts));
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
