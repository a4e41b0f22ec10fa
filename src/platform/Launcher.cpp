#include <gui/tarn/port/Launcher.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

namespace Port {

namespace {

Launcher::Override &installedOverride()
{
    static Launcher::Override override;
    return override;
}

// A bare name is looked up on the PATH here rather than by the toolkit, which
// would also search relative PATH entries. A path is used as it stands.
QString resolvedProgram(const QString &program)
{
    if (program.isEmpty())
        return QString();
    if (program.contains(QLatin1Char('/')))
        return program;
    return Launcher::findExecutable(program);
}

} // namespace

bool Launcher::startDetached(const QString &program, const QStringList &arguments)
{
    if (const Override &override = installedOverride())
        return override(program, arguments);
    const QString resolved = resolvedProgram(program);
    return !resolved.isEmpty() && QProcess::startDetached(resolved, arguments);
}

bool Launcher::startChild(const QString &program, const QStringList &arguments, QObject *owner)
{
    if (const Override &override = installedOverride())
        return override(program, arguments);
    const QString resolved = resolvedProgram(program);
    if (resolved.isEmpty() || !owner)
        return false;
    auto *process = new QProcess(owner);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // A program that never starts never finishes either.
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                process->deleteLater();
        });
    process->start(resolved, arguments);
    // Only the fork and exec are waited for, not the program's start-up.
    return process->waitForStarted();
}

void Launcher::setOverride(Override override)
{
    installedOverride() = std::move(override);
}

QStringList Launcher::executableSearchPath()
{
    QStringList folders;
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    for (const QString &entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry))
            folders.append(QDir::cleanPath(entry));
    }
    return folders;
}

QString Launcher::findExecutable(const QString &name)
{
    if (name.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(name))
        return QStandardPaths::findExecutable(name);
    const QStringList folders = executableSearchPath();
    // With no folders the toolkit would search the PATH itself, relative entries too.
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}

} // namespace Port
