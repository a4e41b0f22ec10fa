/*
 * Decides which file names a search takes and how the walk builds paths. FifNameFilter sorts its
 * patterns once into a match-all flag, lowercase byte suffixes for plain "*.ext" patterns and
 * case-insensitive wildcard expressions; matches() tries them in that order, so a name is decoded
 * only when an expression has to run. FifFolderListing resolves paths against its base folder and
 * joins folder and name.
 */
#include "FifFolderListing_p.h"

#include "FifFileSystem_p.h"

#include <QtCore/QFile>

namespace Gui {
namespace Tarn {

namespace {

// Whether the bytes of a name can stand for it without regard to case: "k" and "s"
// also match the Kelvin sign and the long s.
bool isCaseFoldSafeAscii(const QString &text)
{
    // For example ".txt" qualifies, but ".ts" (an "s") and any non-ASCII suffix do not, since
    // qstrnicmp() folds ASCII only; those go to a wildcard expression.
    for (const QChar c : text) {
        const char16_t lower = c.toLower().unicode();
        if (c.unicode() >= 0x80 || lower == 'k' || lower == 's')
            return false;
    }
    return true;
}

} // namespace

FifNameFilter::FifNameFilter(const QStringList &patterns)
    : m_patterns(patterns)
{
    // Built once: any of *, ?, [, ] or backslash means the suffix needs the expression.
    static const QRegularExpression wildcardCharacters(QStringLiteral("[*?\\[\\]\\\\]"));
    // No patterns matches every name, and so does a "*" anywhere in the list.
    m_matchesAll = patterns.isEmpty();
    for (const QString &pattern : patterns) {
        const QString suffix = pattern.mid(1);
        if (pattern == QLatin1String("*")) {
            m_matchesAll = true;
        } else if (pattern.startsWith(QLatin1Char('*')) && !suffix.isEmpty()
            && !suffix.contains(wildcardCharacters) && isCaseFoldSafeAscii(suffix)) {
            // Kept lowercase; matches() compares it case-insensitively against the end of the
            // name.
            m_suffixes.append(suffix.toLower().toLatin1());
        } else {
            // Everything else, such as "Makefile" or "*.c?", becomes a full case-insensitive
            // wildcard expression.
            m_expressions.append(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
        }
    }
}

QStringList FifNameFilter::patternsOf(const QString &filter)
{
    QStringList patterns;
    // SkipEmptyParts drops parts such as the one in ";;", and the trim below drops parts of spaces
    // only.
    for (const QString &pattern : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // As QDir::nameFiltersFromString() does: "*.h; *.cpp" means *.cpp, not " *.cpp".
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            patterns.append(trimmed);
    }
    return patterns;
}

bool FifNameFilter::matches(const char *name, qsizetype size) const
{
    if (m_matchesAll)
        return true;
    for (const QByteArray &suffix : m_suffixes) {
        // The length check keeps the comparison inside the name: "a.txt" (5 bytes) against ".txt"
        // (4) compares from its second byte.
        if (size >= suffix.size()
            && qstrnicmp(name + size - suffix.size(), suffix.constData(), suffix.size()) == 0)
            return true;
    }
    if (m_expressions.isEmpty())
        return false;
    // fromRawData() wraps the bytes without copying; decodeName() decodes with the local file-name
    // encoding.
    const QString decodedName = QFile::decodeName(QByteArray::fromRawData(name, size));
    for (const QRegularExpression &expression : m_expressions) {
        if (expression.match(decodedName).hasMatch())
            return true;
    }
    return false;
}

FifFolderListing::FifFolderListing(const QDir &base)
    : m_base(base)
{
}

QString FifFolderListing::absolutePath(const QString &path) const
{
    // cleanPath() removes "." and ".." parts and doubled separators.
    return QDir::cleanPath(QDir::isRelativePath(path) ? m_base.absoluteFilePath(path) : path);
}

bool FifFolderListing::isListable(const QString &folderPath) const
{
    const QByteArray absolute = QFile::encodeName(absolutePath(folderPath));
    // Follows a link, since a folder the caller names may be one; the descriptor is closed when
    // this returns.
    const FifFileSystem::Directory directory(absolute, true);
    return directory.isOpen() && !directory.isPseudoFileSystem(absolute);
}

QString FifFolderListing::joinPath(const QString &folder, const QString &name)
{
    // For example "/" and "a" give "/a", and "src" and "a" give "src/a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QByteArray FifFolderListing::joinPath(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace Tarn
} // namespace Gui
