#include "SettingsFileGuard_p.h"

#include <gui/tarn/Debug.h>
#include <gui/tarn/SafeFileWriter.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

const char unreadableSuffix[] = ".unreadable";
// Earlier copies of other bytes are kept too, up to this many.
const int maximumCopies = 100;

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || isLineBreak(c);
}

bool isForeignControlCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && !isLineBreak(c)) || byte == 0x7F;
}

} // namespace

bool SettingsFileGuard::isReadableIniText(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // The toolkit writes every control character as an escape: raw ones are not its text.
    if (!text.isValidUtf8() || std::any_of(text.begin(), text.end(), isForeignControlCharacter))
        return false;

    const qsizetype size = text.size();
    qsizetype position = 0;
    for (;;) {
        while (position < size && isBlank(text.at(position)))
            ++position;
        if (position == size)
            return true;
        if (text.at(position) == ';') {
            while (position < size && !isLineBreak(text.at(position)))
                ++position;
            continue;
        }

        const qsizetype lineStart = position;
        bool quoted = false;
        bool hasEquals = false;
        while (position < size) {
            const char c = text.at(position);
            if (c == '\\') {
                // An escaped line break continues the line, a CR LF or LF CR pair as one.
                position += 2;
                if (position < size && isLineBreak(text.at(position - 1))
                    && isLineBreak(text.at(position)) && text.at(position) != text.at(position - 1))
                    ++position;
                continue;
            }
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (isLineBreak(c) || c == ';'))
                break;
            else if (!quoted && c == '=')
                hasEquals = true;
            ++position;
        }
        position = qMin(position, size);
        const QByteArrayView line = text.sliced(lineStart, position - lineStart);
        if (line.startsWith('[') ? !line.contains(']') : !hasEquals)
            return false;
    }
}

bool SettingsFileGuard::mayWrite(const QString &fileName)
{
    const auto known = m_mayWrite.constFind(fileName);
    if (known != m_mayWrite.cend())
        return known.value();

    bool allowed = true;
    // Only a regular file is read here: the toolkit does not write over what it cannot open.
    QFile file(fileName);
    if (QFileInfo(fileName).isFile() && file.open(QIODevice::ReadOnly)) {
        const QByteArray contents = file.readAll();
        if (file.error() == QFileDevice::NoError && !isReadableIniText(contents))
            allowed = keepUnreadableFile(fileName, contents);
    }
    m_mayWrite.insert(fileName, allowed);
    return allowed;
}

bool SettingsFileGuard::isRefused(const QString &fileName) const
{
    return !m_mayWrite.value(fileName, true);
}

bool SettingsFileGuard::keepUnreadableFile(const QString &fileName, const QByteArray &contents)
{
    QString copyName;
    QString error = QStringLiteral("too many earlier copies");
    bool kept = false;
    for (int number = 1; number <= maximumCopies && copyName.isEmpty(); ++number) {
        QString candidate = fileName + QLatin1String(unreadableSuffix);
        if (number > 1)
            candidate += QLatin1Char('.') + QString::number(number);
        QFile earlier(candidate);
        if (earlier.exists()) {
            // A copy of the same bytes from an earlier start is kept already.
            if (earlier.open(QIODevice::ReadOnly) && earlier.size() == contents.size()
                && earlier.readAll() == contents) {
                copyName = candidate;
                kept = true;
            }
            continue;
        }
        copyName = candidate;
        kept = SafeFileWriter::write(candidate, contents, &error);
        // The copy may hold what the settings file kept private.
        if (kept)
            QFile::setPermissions(candidate, QFile::permissions(fileName));
    }
    if (kept) {
        Debug::trace("Gui::Tarn::Settings: %s could not be read completely; its former content "
                     "is kept in %s",
            qPrintable(fileName), qPrintable(copyName));
    } else {
        Debug::trace("Gui::Tarn::Settings: %s could not be read completely and no copy of it "
                     "could be kept (%s); settings are not written to it",
            qPrintable(fileName), qPrintable(error));
    }
    return kept;
}

} // namespace Tarn
} // namespace Gui
