#ifndef GUI_TARN_FIFFOLDERLISTING_P_H
#define GUI_TARN_FIFFOLDERLISTING_P_H

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <functional>

namespace Gui {
namespace Tarn {

/**
 * File-name patterns as QDir applies them: wildcards, without regard to case. The
 * common "*.ext" is compared on the raw bytes of the name.
 */
class FifNameFilter
{
public:
    FifNameFilter() = default;
    explicit FifNameFilter(const QStringList &patterns);

    const QStringList &patterns() const { return m_patterns; }
    bool matches(const QByteArray &name, const QString &decodedName) const;

private:
    QStringList m_patterns;
    bool m_matchesAll = true;
    QList<QByteArray> m_suffixes;
    QList<QRegularExpression> m_expressions;
};

/**
 * One folder's entries as the walk takes them: in file-system order, "." and ".." and
 * symbolic links left out, hidden entries in, special files (FIFOs, sockets, devices)
 * left out, the name filters applied to files only. A folder on a kernel pseudo file
 * system is not listed at all. Relative paths resolve against the walk's base folder.
 */
class FifFolderListing
{
public:
    using StopCheck = std::function<bool()>;
    /** A regular file: the open folder, the file's name in it, and its path as the walk builds it.
     */
    using FileVisitor =
        std::function<void(int folderFd, const QByteArray &name, const QString &path)>;
    using FolderVisitor = std::function<void(const QString &path)>;

    explicit FifFolderListing(const QDir &base);

    QString absolutePath(const QString &path) const;
    /** Whether @p folderPath can be opened and is not on a kernel pseudo file system. */
    bool isListable(const QString &folderPath) const;

    /**
     * Hands each entry of @p folderPath to @p onFile or (with @p subFolders) to
     * @p onFolder, in order, and returns at once when @p shouldStop answers true before
     * an entry.
     */
    void list(const QString &folderPath, const QStringList &nameFilters, bool subFolders,
        const StopCheck &shouldStop, const FileVisitor &onFile, const FolderVisitor &onFolder);

    /** The path of @p name in @p folder, without doubling a separator. */
    static QString joinPath(const QString &folder, const QString &name);

private:
    QDir m_base;
    FifNameFilter m_nameFilter;
};

} // namespace Tarn
} // namespace Gui

#endif
