/*
 * Checks the include lines of src and the public gui/tarn headers against a floor map. The map
 * text declares folders with a floor number and their allowed siblings, and public headers with a
 * home folder. refusedIncludes walks every source file and works out the folder of the including
 * file and of each include. refusal then decides whether that step is allowed: includes that reach
 * a higher floor, an unlisted sibling on the same floor, or a public header with no home are
 * refused.
 */
#include "FloorCheck.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace Tarn {
namespace Test {

namespace {

const QString publicPrefix = QStringLiteral("include/");

// Lists the .cpp, .h and .inc files under src and include/gui/tarn relative to root, sorted so the
// results come in a stable order.
QStringList sourceFiles(const QString &root)
{
    QStringList files;
    for (const QString &top : {QStringLiteral("src"), QStringLiteral("include/gui/tarn")}) {
        QDirIterator it(root + QLatin1Char('/') + top,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

} // namespace

QString FloorCheck::Include::toString() const
{
    return QStringLiteral("%1 includes %2: %3").arg(file, include, reason);
}

// Each line is either "folder NAME FLOOR SIBLINGS..." or "header PATH FOLDER", and all other lines
// are ignored. For example, "folder net 2 io" puts net on floor 2 with io as an allowed sibling. A
// floor word that is not a number gives floor 0.
FloorCheck::FloorCheck(const QString &mapText)
{
    const QStringList lines = mapText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 3 && words.at(0) == QLatin1String("folder")) {
            m_folders << words.at(1);
            m_floorOf.insert(words.at(1), words.at(2).toInt());
            m_siblingsOf.insert(words.at(1), words.mid(3));
        } else if (words.size() == 3 && words.at(0) == QLatin1String("header")) {
            m_homeOfHeader.insert(words.at(1), words.at(2));
        }
    }
}

QStringList FloorCheck::folders() const
{
    return m_folders;
}

// Lists the headers whose home folder has no folder line, sorted.
QStringList FloorCheck::headersWithoutHome() const
{
    QStringList headers;
    for (auto it = m_homeOfHeader.cbegin(); it != m_homeOfHeader.cend(); ++it) {
        if (!m_floorOf.contains(it.value()))
            headers << it.key();
    }
    headers.sort();
    return headers;
}

// Public headers map through the header lines by full path. Sources map to the first folder under
// src, so src/net/x.cpp gives net, while a file sitting directly in src gives an empty folder.
QString FloorCheck::folderOfFile(const QString &relativePath) const
{
    if (relativePath.startsWith(publicPrefix))
        return m_homeOfHeader.value(relativePath);
    const QStringList parts = relativePath.split(QLatin1Char('/'));
    if (parts.size() >= 3 && parts.at(0) == QLatin1String("src"))
        return parts.at(1);
    return {};
}

QString FloorCheck::folderOfInclude(const QString &root, const QString &includer,
                                    const QString &include) const
{
    // Public includes are looked up by full header path; an unlisted header gives "-", which
    // refusal reports.
    if (include.startsWith(QLatin1String("gui/tarn/")))
        return m_homeOfHeader.value(publicPrefix + include, QStringLiteral("-"));
    // A quoted include is looked up next to the includer first, then below src/.
    const QString besideIncluder =
        QDir::cleanPath(QFileInfo(includer).path() + QLatin1Char('/') + include);
    if (QFileInfo::exists(root + QLatin1Char('/') + besideIncluder))
        return folderOfFile(besideIncluder);
    const QString belowSrc = QStringLiteral("src/") + include;
    if (QFileInfo::exists(root + QLatin1Char('/') + belowSrc))
        return folderOfFile(belowSrc);
    // Includes that resolve nowhere, such as system headers, give an empty folder, which refusal
    // never reports.
    return {};
}

QString FloorCheck::refusal(const QString &from, const QString &to) const
{
    if (to == QLatin1String("-"))
        return QStringLiteral("a public header with no home floor");
    // Same folder, an unresolved target, or an including file outside every listed folder: nothing
    // to check.
    if (from.isEmpty() || to.isEmpty() || from == to || !m_floorOf.contains(from))
        return {};
    if (!m_floorOf.contains(to))
        return QStringLiteral("folder %1 is on no floor").arg(to);
    const int fromFloor = m_floorOf.value(from);
    const int toFloor = m_floorOf.value(to);
    // A folder on floor 1 may include any lower floor and the floor 1 siblings it lists, but
    // nothing on floor 2.
    if (toFloor > fromFloor) {
        return QStringLiteral("%1 (floor %2) reaches up to %3 (floor %4)")
            .arg(from)
            .arg(fromFloor)
            .arg(to)
            .arg(toFloor);
    }
    if (toFloor == fromFloor && !m_siblingsOf.value(from).contains(to)) {
        return QStringLiteral("%1 may not use its sibling %2 on floor %3")
            .arg(from, to)
            .arg(fromFloor);
    }
    return {};
}

QList<FloorCheck::Include> FloorCheck::refusedIncludes(const QString &root) const
{
    static const QRegularExpression includeLine(
        QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
    QList<Include> refused;
    for (const QString &file : sourceFiles(root)) {
        const QString from = folderOfFile(file);
        QFile source(root + QLatin1Char('/') + file);
        // A file that cannot be opened is reported once, with an empty include.
        if (!source.open(QIODevice::ReadOnly)) {
            refused << Include{file, QString(), QStringLiteral("unreadable")};
            continue;
        }
        while (!source.atEnd()) {
            // readLine keeps the newline, but the pattern is anchored only at the start, so it
            // still matches.
            const QString line = QString::fromUtf8(source.readLine());
            const QRegularExpressionMatch match = includeLine.match(line);
            if (!match.hasMatch())
                continue;
            const QString include = match.captured(1);
            const QString reason = refusal(from, folderOfInclude(root, file, include));
            if (!reason.isEmpty())
                refused << Include{file, include, reason};
        }
    }
    return refused;
}

} // namespace Test
} // namespace Tarn
