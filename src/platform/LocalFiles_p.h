#ifndef GUI_TARN_LOCALFILES_P_H
#define GUI_TARN_LOCALFILES_P_H

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>

/*
 * What the documents' safety nets need to know from the operating system: how a
 * file on disk looks now, where per-user state is kept, and whether a process
 * that wrote something is still running.
 */
namespace Gui::Tarn::Platform {

/** How a document's file looks on disk at one moment. */
struct FileSnapshot
{
    /** False when nothing readable is there: missing, a folder, a FIFO, a device, a link loop. */
    bool isRegularFile = false;
    qint64 size = -1;
    QDateTime modified;
    /** The contents' hash; empty when not asked for, unreadable or too large to hash. */
    QByteArray hash;

    /** Same size and hash; where a hash is missing, same size and time. */
    bool sameContents(const FileSnapshot &other) const
    {
        if (isRegularFile != other.isRegularFile)
            return false;
        if (!isRegularFile)
            return true;
        if (hash.isEmpty() || other.hash.isEmpty())
            return size == other.size && modified == other.modified;
        return size == other.size && hash == other.hash;
    }
};

/** Files larger than this are compared by size and time only: reading them costs too much. */
constexpr qint64 maximumHashedFileSize = qint64(64) * 1024 * 1024;

/**
 * Looks at @p fileName without ever blocking on it: only a regular file (symbolic
 * links followed) is opened, without waiting, and checked again once open, so that
 * a FIFO or device swapped in meanwhile is never read. With @p withHash the whole
 * contents are hashed, up to maximumHashedFileSize.
 */
FileSnapshot snapshotFile(const QString &fileName, bool withHash);

/** $XDG_STATE_HOME, or ~/.local/state when it is unset or not absolute. */
QString userStateDirectory();

/** Who a process is: its id, and when it started (so that a reused id does not pass for it). */
struct ProcessIdentity
{
    qint64 pid = 0;
    /** The start time in clock ticks after boot; -1 when unknown. */
    qint64 startTime = -1;
    /** The boot the start time counts from. */
    QString bootId;
};

/** This process. */
ProcessIdentity currentProcess();
/** Process @p pid as it runs now; startTime -1 when no such process runs. */
ProcessIdentity runningProcess(qint64 pid);
/** Whether the process @p identity is still running (the same one, not a reused id). */
bool isRunning(const ProcessIdentity &identity);

/**
 * Creates @p path (with its parents) and makes it private to the user (0700).
 * False when it cannot be created, is not a folder, or cannot be made private.
 */
bool makePrivateDirectory(const QString &path);
/** Makes the file @p path readable and writable by the user only (0600). */
bool makePrivateFile(const QString &path);

} // namespace Gui::Tarn::Platform

#endif
