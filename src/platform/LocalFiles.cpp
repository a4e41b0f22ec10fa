/*
 * Answers the document safety nets' questions through POSIX calls: file state from stat() with an
 * optional SHA-1 of the contents, the per-user state folder, process identity from /proc, and
 * owner-only permissions. A process is identified by its pid, its start time from /proc/<pid>/stat
 * and the kernel boot id, so isRunning compares a fresh reading against all of these.
 */
#include "LocalFiles_p.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Gui::Tarn::Platform {

namespace {

QDateTime modificationTime(const struct stat &status)
{
    // Whole seconds plus nanoseconds truncated to milliseconds: 12 s and 999999999 ns give 12999
    // ms.
    return QDateTime::fromMSecsSinceEpoch(
        qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000, Qt::UTC);
}

QByteArray readSmallFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    // At most 4096 bytes are read, and an unreadable file gives an empty array.
    return file.read(4096);
}

} // namespace

FileSnapshot snapshotFile(const QString &fileName, bool withHash)
{
    FileSnapshot snapshot;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (path.isEmpty() || ::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return snapshot;
    snapshot.isRegularFile = true;
    snapshot.size = qint64(status.st_size);
    snapshot.modified = modificationTime(status);
    if (!withHash || snapshot.size > maximumHashedFileSize)
        return snapshot;

    // O_NONBLOCK: a FIFO put in the file's place after the stat() must not hang us.
    int descriptor = -1;
    do
        descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return snapshot;
    struct stat opened;
    // The open descriptor is checked again: if the path now names anything but a regular file, the
    // snapshot is reset to the not-a-file default.
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        snapshot = FileSnapshot();
        return snapshot;
    }
    // Size and time are taken again from the opened file, so they describe the file being hashed
    // rather than the earlier stat().
    snapshot.size = qint64(opened.st_size);
    snapshot.modified = modificationTime(opened);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return snapshot;
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // On a read failure the hash stays empty, and sameContents then falls back to size and time.
    if (hash.addData(&file))
        snapshot.hash = hash.result();
    return snapshot;
}

QString userStateDirectory()
{
    const QString configured = qEnvironmentVariable("XDG_STATE_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

ProcessIdentity runningProcess(qint64 pid)
{
    ProcessIdentity identity;
    identity.pid = pid;
    if (pid <= 0)
        return identity;
    const QByteArray stat = readSmallFile(QByteArray("/proc/" + QByteArray::number(pid) + "/stat"));
    // The command name in parentheses may hold blanks and parentheses: the fields
    // are counted from the last ")".
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return identity;
    // mid(close + 2) skips ")" and the blank, so the state field is index 0 and the start time,
    // field 22, is index 19.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Field 22 of the line is the start time; the state (field 3) comes first here.
    const int startTimeIndex = 22 - 3;
    bool isNumber = false;
    const qint64 startTime = fields.value(startTimeIndex).toLongLong(&isNumber);
    if (isNumber)
        identity.startTime = startTime;
    // The boot id is read once per process, since it cannot change while the process runs.
    static const QString bootId =
        QString::fromLatin1(readSmallFile("/proc/sys/kernel/random/boot_id").trimmed());
    identity.bootId = bootId;
    return identity;
}

ProcessIdentity currentProcess()
{
    static const ProcessIdentity self = runningProcess(qint64(::getpid()));
    return self;
}

bool isRunning(const ProcessIdentity &identity)
{
    // An identity whose start time could not be read never counts as running.
    if (identity.pid <= 0 || identity.startTime < 0)
        return false;
    const ProcessIdentity now = runningProcess(identity.pid);
    return now.startTime == identity.startTime && now.bootId == identity.bootId;
}

bool makePrivateDirectory(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // lstat rejects a symbolic link at the path instead of following it.
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    // All permission bits, set-id and sticky included, must be exactly 0700, and otherwise chmod
    // sets them.
    if ((status.st_mode & 07777) == 0700)
        return true;
    return ::chmod(name.constData(), 0700) == 0;
}

bool makePrivateFile(const QString &path)
{
    return ::chmod(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace Gui::Tarn::Platform
