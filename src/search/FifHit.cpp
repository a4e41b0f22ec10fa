/*
 * Holds one search result, a file, line, positions and text, together with the job that found it;
 * display text, canonical path and encoded path are all derived from these on request. Resolving a
 * relative file goes through the job's working folder, so a hit without a job, or with a negative
 * line, is invalid and every method returns an empty value for it.
 */
#include <gui/tarn/FifHit.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <charconv>

namespace Gui {
namespace Tarn {

FifHit::FifHit() = default;

FifHit::FifHit(const QString &file, qint64 line, const QString &text, qint64 position,
    qint64 rawPosition, FifJob *job)
    : job(job)
    , file(file)
    , line(line)
    , position(position)
    , rawPosition(rawPosition)
    , text(text)
{
}

bool FifHit::isValid() const
{
    return line >= 0 && job;
}

QString FifHit::toString() const
{
    if (!isValid())
        return QString();
    if (binary)
        return QDir::toNativeSeparators(file) + QLatin1String(": ")
            + QCoreApplication::translate("Gui::Tarn::FifHit", "binary file matches");
    // Joined rather than formatted with arg(), which would read a "%1" in a file name or a line.
    char number[24];
    // to_chars() writes no terminating NUL; ptr minus the start is the digit count, and 24 bytes
    // hold any qint64.
    const auto digits = std::to_chars(number, number + sizeof number, line).ptr - number;
    QString result;
    // The 5 extra characters are " (" and "): ".
    result.reserve(file.size() + digits + text.size() + 5);
    result.append(QDir::toNativeSeparators(file)).append(QLatin1String(" ("));
    result.append(QLatin1String(number, digits)).append(QLatin1String("): ")).append(text);
    return result;
}

QString FifHit::getCanonicalFilePath() const
{
    if (!isValid())
        return QString();
    const QString path =
        QDir::isRelativePath(file) ? job->getWorkingDir().absoluteFilePath(file) : file;
    // canonicalFilePath() is empty when the file no longer exists.
    return QFileInfo(path).canonicalFilePath();
}

QByteArray FifHit::getEncodedFilePath() const
{
    if (!isValid())
        return QByteArray();
    // encodedFile, when set, gives the name's exact bytes, which may not be valid in the local
    // encoding.
    const QByteArray bytes = encodedFile.isEmpty() ? QFile::encodeName(file) : encodedFile;
    // An absolute path is returned as it stands.
    if (bytes.startsWith('/'))
        return bytes;
    const QByteArray workingDir = QFile::encodeName(job->getWorkingDir().absolutePath());
    return workingDir.endsWith('/') ? workingDir + bytes : workingDir + '/' + bytes;
}

MainWindow *FifHit::getMainWindow() const
{
    return isValid() ? job->getMainWindow() : nullptr;
}

} // namespace Tarn
} // namespace Gui
