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
    static const QRegularExpression wildcardCharacters(QStringLiteral("[*?\\[\\]\\\\]"));
    m_matchesAll = patterns.isEmpty();
    for (const QString &pattern : patterns) {
        const QString suffix = pattern.mid(1);
        if (pattern == QLatin1String("*")) {
            m_matchesAll = true;
        } else if (pattern.startsWith(QLatin1Char('*')) && !suffix.isEmpty()
            && !suffix.contains(wildcardCharacters) && isCaseFoldSafeAscii(suffix)) {
            m_suffixes.append(suffix.toLower().toLatin1());
        } else {
            m_expressions.append(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
        }
    }
}

bool FifNameFilter::matches(const QByteArray &name, const QString &decodedName) const
{
    if (m_matchesAll)
        return true;
    for (const QByteArray &suffix : m_suffixes) {
        if (name.size() >= suffix.size()
            && qstrnicmp(name.constData() + name.size() - suffix.size(), suffix.constData(),
                   suffix.size())
                == 0)
            return true;
    }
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
    return QDir::cleanPath(QDir::isRelativePath(path) ? m_base.absoluteFilePath(path) : path);
}

bool FifFolderListing::isListable(const QString &folderPath) const
{
    const QByteArray absolute = QFile::encodeName(absolutePath(folderPath));
    const FifFileSystem::Directory directory(absolute, true);
    return directory.isOpen() && !directory.isPseudoFileSystem(absolute);
}

QString FifFolderListing::joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void FifFolderListing::list(const QString &folderPath, const QStringList &nameFilters,
    bool subFolders, const StopCheck &shouldStop, const FileVisitor &onFile,
    const FolderVisitor &onFolder)
{
    if (shouldStop())
        return;
    const QByteArray absolute = QFile::encodeName(absolutePath(folderPath));
    // The folder itself may be a link (the user named it); the walk never lists links.
    const FifFileSystem::Directory directory(absolute, true);
    if (!directory.isOpen() || directory.isPseudoFileSystem(absolute))
        return;
    if (m_nameFilter.patterns() != nameFilters)
        m_nameFilter = FifNameFilter(nameFilters);
    for (const FifFileSystem::Entry &entry : directory.entries()) {
        if (shouldStop())
            return;
        if (entry.type == FifFileSystem::Entry::RegularFile) {
            const QString name = QFile::decodeName(entry.name);
            if (m_nameFilter.matches(entry.name, name))
                onFile(directory.fd(), entry.name, joinPath(folderPath, name));
        } else if (entry.type == FifFileSystem::Entry::Directory && subFolders) {
            onFolder(joinPath(folderPath, QFile::decodeName(entry.name)));
        }
    }
}

} // namespace Tarn
} // namespace Gui
