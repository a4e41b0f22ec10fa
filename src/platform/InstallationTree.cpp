/*
 * Checks names and relative paths before they are joined with installation roots, and finds the
 * first root that holds a file. isSafeFileName rejects separators, backslash, NUL and any "..",
 * and isBareLibraryName narrows that to an ASCII set. isSafeRelativePath allows slashes but no
 * ".." segment, and firstInstalledFile walks the roots of Port::QuarvaPath in order.
 */
#include <gui/tarn/port/QuarvaPath.h>

#include "InstallationTree_p.h"

#include <QtCore/QFileInfo>

namespace Gui::Tarn::Platform {

namespace {

// The file system stops reading a name at NUL: a name holding one means another file.
bool hasForbiddenCharacter(const QString &text)
{
    return text.contains(QLatin1Char('\\')) || text.contains(QChar(u'\0'));
}

} // namespace

bool isSafeFileName(const QString &name)
{
    // Any ".." substring is refused, so "a..b" fails too.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !hasForbiddenCharacter(name)
        && !name.contains(QLatin1String(".."));
}

bool isBareLibraryName(const QString &name)
{
    if (!isSafeFileName(name))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
            || (u >= '0' && u <= '9') || u == '_' || u == '.' || u == '-';
        if (!allowed)
            return false;
    }
    return true;
}

bool isSafeRelativePath(const QString &relativePath)
{
    if (relativePath.isEmpty() || relativePath.startsWith(QLatin1Char('/'))
        || hasForbiddenCharacter(relativePath))
        return false;
    const QStringList segments = relativePath.split(QLatin1Char('/'));
    // Splitting on "/" means "a/../b" has a ".." segment and fails, while "a..b/c" passes because
    // no segment equals "..". Empty segments, as in "a//b", are allowed.
    return !segments.contains(QLatin1String(".."));
}

QString installedPath(const QString &root, const QString &relativePath)
{
    // Roots come without a trailing slash, except the root of the file system.
    if (root.endsWith(QLatin1Char('/')))
        return root + relativePath;
    return root + QLatin1Char('/') + relativePath;
}

QString firstInstalledFile(const QString &relativePath)
{
    for (const QString &root : Port::QuarvaPath::GetInstance()) {
        const QString candidate = installedPath(root, relativePath);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

} // namespace Gui::Tarn::Platform
