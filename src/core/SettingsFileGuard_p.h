#ifndef GUI_TARN_SETTINGSFILEGUARD_P_H
#define GUI_TARN_SETTINGSFILEGUARD_P_H

#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * Keeps the settings that the toolkit cannot read from being lost. The toolkit's
 * INI reader skips what it does not understand (binary garbage, a hand-edited line
 * without "=") without a word, and its next write replaces the file with only what
 * it read. Before the first write to a file, the guard reads the file itself; when
 * the toolkit would drop any of it, the file's bytes are first kept beside it as
 * "<name>.unreadable" (or "<name>.unreadable.2" and so on, when an earlier copy of
 * other bytes is there), and the trace says so once.
 *
 * Each file is looked at once per process. Not thread-safe: the shared backing
 * store calls it under its lock.
 */
class SettingsFileGuard
{
public:
    /**
     * Whether the store may write to @p fileName. False only when the file holds
     * something unreadable and no copy of it could be kept: the file must then stay
     * as it is.
     */
    bool mayWrite(const QString &fileName);
    /** Whether writes to @p fileName were refused. */
    bool isRefused(const QString &fileName) const;

    /**
     * Whether the toolkit's INI reader reads all of @p text: UTF-8 without control
     * characters other than tab and line breaks, in which every line is blank, a ";"
     * comment, a "[section]" or a "key=value" line. Lines are split as the toolkit
     * splits them: a backslash takes the next character with it, a line break or ";"
     * inside double quotes belongs to the line, an unquoted ";" starts a comment.
     */
    static bool isReadableIniText(QByteArrayView text);

private:
    bool keepUnreadableFile(const QString &fileName, const QByteArray &contents);

    QHash<QString, bool> m_mayWrite;
};

} // namespace Tarn
} // namespace Gui

#endif
