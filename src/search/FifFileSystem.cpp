/*
 * Wraps the few system calls the folder walk needs so that only regular files are opened for
 * reading and sub-folders are opened relative to their parent's descriptor. Directory owns one
 * descriptor, lists it with getdents64() into a shared name buffer and checks its file-system
 * type; files are then opened by name relative to Directory::fd(). Every open goes through
 * openRetrying(), and every file open through checkedRegular(), which closes any descriptor that
 * does not turn out to be a regular file.
 */
#include "FifFileSystem_p.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace Gui {
namespace Tarn {

namespace {

// O_NONBLOCK keeps the open itself from waiting on a FIFO, O_NOCTTY keeps a terminal from becoming
// the controlling terminal, and O_CLOEXEC keeps the descriptor out of child processes.
constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// O_DIRECTORY makes the open fail with ENOTDIR when the name is not a directory.
constexpr int directoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Takes the result of an open: returns the descriptor only when fstat() shows a regular file, and
// otherwise closes it and returns -1. @p error gets the errno of a failed open or fstat(), or 0
// for an entry of another kind; @p size may be null.
int checkedRegular(int fd, qint64 *size, int *error)
{
    // Nothing has run since the failed openat(), so errno still holds its reason.
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    struct stat status;
    const bool failed = ::fstat(fd, &status) != 0;
    // Only a failure is an error; an entry that is not a regular file is just skipped.
    *error = failed ? errno : 0;
    if (failed || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size)
        *size = status.st_size;
    return fd;
}

// Reopens while a signal interrupts the call (EINTR); any other failure is returned as -1 with
// errno set.
int openRetrying(int directoryFd, const char *name, int flags)
{
    int fd;
    do {
        fd = ::openat(directoryFd, name, flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

FifFileSystem::Directory::Directory(const QByteArray &path, bool followLink)
{
    // AT_FDCWD resolves a relative path against the working directory; with O_NOFOLLOW a final
    // symbolic link makes the open fail.
    m_fd = openRetrying(AT_FDCWD, path.constData(), directoryFlags | (followLink ? 0 : O_NOFOLLOW));
    if (m_fd < 0)
        m_error = errno;
}

FifFileSystem::Directory::Directory(int parentFd, const QByteArray &name)
{
    // Always O_NOFOLLOW, so a link inside the walked tree is never entered as a folder.
    m_fd = openRetrying(parentFd, name.constData(), directoryFlags | O_NOFOLLOW);
    if (m_fd < 0)
        m_error = errno;
}

FifFileSystem::Directory::~Directory()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QList<FifFileSystem::Entry> FifFileSystem::Directory::entries()
{
    std::string names;
    std::vector<NamedEntry> named;
    appendEntries(names, named);
    QList<Entry> result;
    result.reserve(qsizetype(named.size()));
    for (const NamedEntry &entry : named)
        result.append({ QByteArray(names.data() + entry.nameOffset, entry.nameSize), entry.type });
    return result;
}

void FifFileSystem::Directory::appendEntries(std::string &names, std::vector<NamedEntry> &entries)
{
    if (m_fd < 0)
        return;
    // getdents64() on our own descriptor: no second descriptor and no DIR stream, and
    // files can still be opened relative to it.
    alignas(8) char records[32 * 1024];
    // Reads batches until getdents64() returns 0 at the end or fails; a failure keeps the entries
    // read so far and records errno.
    for (;;) {
        const ssize_t got = ::getdents64(m_fd, records, sizeof records);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_error = errno;
        if (got <= 0)
            break;
        // Each record's d_reclen is the distance to the next one in the buffer.
        for (ssize_t at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(records + at);
            at += entry->d_reclen;
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            unsigned char type = entry->d_type;
            // Some file systems report no type; fstatat() without following links supplies it,
            // anything neither regular file nor folder becomes Other, and an entry that vanished
            // meanwhile is dropped.
            if (type == DT_UNKNOWN) {
                struct stat status;
                if (::fstatat(m_fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_LNK;
            }
            const size_t size = std::strlen(name);
            NamedEntry item;
            // The offset is taken before appending; the size + 1 bytes appended include the NUL
            // that ends the name in the buffer.
            item.nameOffset = quint32(names.size());
            item.nameSize = quint32(size);
            item.type = type == DT_REG ? Entry::RegularFile
                : type == DT_DIR       ? Entry::Directory
                                       : Entry::Other;
            names.append(name, size + 1);
            entries.push_back(item);
        }
    }
}

// After this the destructor closes nothing.
int FifFileSystem::Directory::takeFd()
{
    return std::exchange(m_fd, -1);
}

bool FifFileSystem::Directory::isPseudoFileSystem(const QByteArray &absolutePath) const
{
    // devtmpfs reports the magic number of tmpfs, which real folders use too: /dev goes by name.
    if (absolutePath == "/dev")
        return true;
    struct statfs status;
    // A folder that is not open, or whose fstatfs() fails, counts as an ordinary one.
    if (m_fd < 0 || ::fstatfs(m_fd, &status) != 0)
        return false;
    switch (static_cast<unsigned long>(status.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case SELINUX_MAGIC:
    case EFIVARFS_MAGIC:
    case BINFMTFS_MAGIC:
        return true;
    default:
        return false;
    }
}

int FifFileSystem::openRegularFileAt(
    int directoryFd, const QByteArray &name, qint64 *size, int *error)
{
    return openRegularFileAt(directoryFd, name.constData(), size, error);
}

// O_NOFOLLOW makes a symbolic link fail to open, so links inside a folder are never read as files.
int FifFileSystem::openRegularFileAt(int directoryFd, const char *name, qint64 *size, int *error)
{
    return checkedRegular(openRetrying(directoryFd, name, readFlags | O_NOFOLLOW), size, error);
}

// stat() follows links, so a link to a regular file is accepted; a target of any other kind is
// rejected before anything is opened, with error 0.
int FifFileSystem::openRegularFile(const QByteArray &path, qint64 *size, int *error)
{
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        *error = errno;
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        *error = 0;
        return -1;
    }
    // O_NONBLOCK and the check after opening cover a file swapped for a FIFO since the stat().
    return checkedRegular(openRetrying(AT_FDCWD, path.constData(), readFlags), size, error);
}

} // namespace Tarn
} // namespace Gui
