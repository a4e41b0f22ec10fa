#ifndef GUI_TARN_FIFFILESYSTEM_P_H
#define GUI_TARN_FIFFILESYSTEM_P_H

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <string>
#include <vector>

namespace Gui {
namespace Tarn {

/**
 * The few file-system calls of the folder walk, made so that nothing but a regular file
 * is ever opened for reading (FIFOs, sockets and devices could block the search or have
 * side effects), and so that a folder is always opened relative to its parent: paths
 * longer than PATH_MAX and names that are not valid UTF-8 are walked like any other.
 */
namespace FifFileSystem {

struct Entry
{
    enum Type { RegularFile, Directory, Other };
    QByteArray name;
    Type type = Other;
};

/** An entry whose name lies in a buffer of names: at @p nameOffset, NUL-terminated. */
struct NamedEntry
{
    quint32 nameOffset = 0;
    quint32 nameSize = 0;
    Entry::Type type = Entry::Other;
};

/** An open directory, closed with the object. */
class Directory
{
public:
    /** Opens @p path (following a symbolic link only when @p followLink). */
    Directory(const QByteArray &path, bool followLink);
    /** Opens the sub-folder @p name of the open directory @p parentFd, never through a link. */
    Directory(int parentFd, const QByteArray &name);
    ~Directory();
    Directory(const Directory &) = delete;
    Directory &operator=(const Directory &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    /** The errno of a failed open, or of a listing that failed part way. */
    int error() const { return m_error; }
    /** The entries in file-system order, without "." and "..", symbolic links typed Other. */
    QList<Entry> entries();
    /**
     * The same entries, their names appended to @p names, each followed by a NUL: one
     * buffer for a whole folder instead of one allocation per name.
     */
    void appendEntries(std::string &names, std::vector<NamedEntry> &entries);
    /** Hands over the open descriptor; the object then owns none. */
    int takeFd();
    /** Whether the directory belongs to a kernel pseudo file system (/proc, /sys, /dev, ...). */
    bool isPseudoFileSystem(const QByteArray &absolutePath) const;

private:
    int m_fd = -1;
    int m_error = 0;
};

/**
 * Opens the regular file @p name of a directory without following a link; -1 otherwise,
 * with the reason in @p error (0 when the entry is simply not a regular file).
 */
int openRegularFileAt(int directoryFd, const QByteArray &name, qint64 *size, int *error);
int openRegularFileAt(int directoryFd, const char *name, qint64 *size, int *error);
/** Opens @p path when it is a regular file (after links); -1 otherwise, and nothing else is opened.
 */
int openRegularFile(const QByteArray &path, qint64 *size, int *error);

} // namespace FifFileSystem
} // namespace Tarn
} // namespace Gui

#endif
