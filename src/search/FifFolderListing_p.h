#ifndef GUI_TARN_FIFFOLDERLISTING_P_H
#define GUI_TARN_FIFFOLDERLISTING_P_H

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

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

    /** The patterns of a filter text: split at ";", trimmed, empty ones dropped. */
    static QStringList patternsOf(const QString &filter);

    const QStringList &patterns() const { return m_patterns; }
    /** Whether the name (its bytes) matches; it is decoded only for patterns that need it. */
    bool matches(const char *name, qsizetype size) const;
    bool matches(const QByteArray &name) const { return matches(name.constData(), name.size()); }

private:
    QStringList m_patterns;
    bool m_matchesAll = true;
    QList<QByteArray> m_suffixes;
    QList<QRegularExpression> m_expressions;
};

/**
 * How the walk names what it finds: paths relative to the walk's base folder resolve
 * against it, and an entry's path is its folder's path, "/", and its name.
 */
class FifFolderListing
{
public:
    explicit FifFolderListing(const QDir &base);

    QString absolutePath(const QString &path) const;
    /** Whether @p folderPath can be opened and is not on a kernel pseudo file system. */
    bool isListable(const QString &folderPath) const;

    /** The path of @p name in @p folder, without doubling a separator. */
    static QString joinPath(const QString &folder, const QString &name);
    static QByteArray joinPath(const QByteArray &folder, const QByteArray &name);

private:
    QDir m_base;
};

} // namespace Tarn
} // namespace Gui

#endif
