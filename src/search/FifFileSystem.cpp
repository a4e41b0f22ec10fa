#include "FifFileSystem_p.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

int checkedRegular(int fd, qint64 *size)
{
    struct stat status;
    if (fd < 0)
        return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size)
        *size = status.st_size;
    return fd;
}

} // namespace

FifFileSystem::Directory::Directory(const QByteArray &path, bool followLink)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    do {
        m_fd = ::open(path.constData(), flags);
    } while (m_fd < 0 && errno == EINTR);
}

FifFileSystem::Directory::~Directory()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QList<FifFileSystem::Entry> FifFileSystem::Directory::entries() const
{
    QList<Entry> result;
    if (m_fd < 0)
        return result;
    // The stream takes its own descriptor, so that files can still be opened relative to ours.
    const int streamFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (streamFd < 0)
        return result;
    DIR *stream = ::fdopendir(streamFd);
    if (!stream) {
        ::close(streamFd);
        return result;
    }
    while (const dirent *entry = ::readdir(stream)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat status;
            if (::fstatat(m_fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_LNK;
        }
        Entry item;
        item.name = QByteArray(name);
        item.type = type == DT_REG ? Entry::RegularFile
            : type == DT_DIR       ? Entry::Directory
                                   : Entry::Other;
        result.append(std::move(item));
    }
    ::closedir(stream);
    return result;
}

bool FifFileSystem::Directory::isPseudoFileSystem(const QByteArray &absolutePath) const
{
    // devtmpfs reports the magic number of tmpfs, which real folders use too: /dev goes by name.
    if (absolutePath == "/dev")
        return true;
    struct statfs status;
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

int FifFileSystem::openRegularFileAt(int directoryFd, const QByteArray &name, qint64 *size)
{
    int fd;
    do {
        fd = ::openat(directoryFd, name.constData(), readFlags | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    return checkedRegular(fd, size);
}

int FifFileSystem::openRegularFile(const QByteArray &path, qint64 *size)
{
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    int fd;
    do {
        fd = ::open(path.constData(), readFlags);
    } while (fd < 0 && errno == EINTR);
    // O_NONBLOCK and this check cover a file swapped for a FIFO since the stat().
    return checkedRegular(fd, size);
}

} // namespace Tarn
} // namespace Gui
