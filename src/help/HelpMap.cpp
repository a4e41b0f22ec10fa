/*
 * Reads a help map file and the files it includes into a table of entries keyed by header words.
 * load() and loadContents() reset the shared state and start reading. readFile() checks a file's
 * existence, kind, earlier reading and size before passing its bytes to parse(). parse() builds
 * one Entry per header and hands it to store(), which merges entries of the same key, and it
 * passes lines starting with "#" to include(), which checks the name and calls readFile() one
 * level deeper. m_readFiles and m_bytesRead are shared by the whole recursion, so all files
 * together count against the map-wide limit.
 */
#include "HelpMap_p.h"

#include <gui/tarn/port/Port_MsgManData.h>

#include <QtCore/QByteArrayView>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Gui {
namespace Tarn {

namespace {

// The module name under which every problem of this file is issued.
const QString moduleName = QStringLiteral("GuiUtilities");

// Only space and tab are blanks; parse() turns carriage returns into spaces before it trims.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Unlike QString::trimmed() this strips only spaces and tabs, so "\t a b \t" gives "a b" and any
// other whitespace is kept.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

/** The words of @p text, split at blanks and at each character of @p separators. */
QStringList words(const QString &text, QLatin1String separators)
{
    // Runs of separators give no empty words: "[ topic  a ]" with separators "[]" gives "topic"
    // and "a".
    QStringList result;
    QString word;
    for (const QChar c : text) {
        if (isBlank(c) || separators.contains(c)) {
            if (!word.isEmpty())
                result.append(word);
            word.clear();
        } else {
            word.append(c);
        }
    }
    if (!word.isEmpty())
        result.append(word);
    return result;
}

/** A file name that cannot step out of the folder it is looked up in. */
bool isBareName(const QString &name)
{
    // Rejects empty names, "." and "..", any slash or backslash and NUL, so the name joined to
    // m_directory stays directly in the map's folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

void reportInclude(const QString &statement, const char *problem)
{
    // Quotes the whole include line, followed by the problem text, as an internal message.
    Port_MsgManData::issueInternal(moduleName, 0,
        QStringLiteral("include statement %1 %2\n").arg(statement, QLatin1String(problem)));
}

void reportUnreadable(const QString &path)
{
    // Used only for the map's own file, which is reported as an error rather than an internal
    // message.
    Port_MsgManData::issueError(moduleName, 0,
        QStringLiteral("Cannot read file %1 . Please check the installation\n").arg(path));
}

} // namespace

// m_directory is absolute and ends in "/", so include() can append a file name to it directly.
HelpMap::HelpMap(const QString &path)
    : m_path(path)
    , m_directory(QFileInfo(path).absolutePath() + QLatin1Char('/'))
{
}

// Clearing the list of read files and the byte count lets a second load() read every file again
// instead of skipping them all as already read.
bool HelpMap::load()
{
    m_entries.clear();
    m_readFiles.clear();
    m_bytesRead = 0;
    // m_loaded reflects only the map's own file; an include that fails leaves it true.
    m_loaded = readFile(m_path, 0, QString());
    return m_loaded;
}

void HelpMap::loadContents(const QByteArray &contents)
{
    m_entries.clear();
    m_readFiles.clear();
    m_bytesRead = contents.size();
    // canonicalFilePath() is empty for a file that does not exist, and then the absolute path is
    // recorded; either way, an include that resolves to the recorded path is skipped as already
    // read.
    const QString canonical = QFileInfo(m_path).canonicalFilePath();
    m_readFiles.append(canonical.isEmpty() ? QFileInfo(m_path).absoluteFilePath() : canonical);
    // The given bytes count toward maximumMapSize for the includes read after them, but are not
    // checked against the limits themselves.
    parse(contents, m_path, 0);
    m_loaded = true;
}

const HelpMap::Entry *HelpMap::findEntry(const QString &key) const
{
    // The look-up is exact and case-sensitive, so keys must be built as headers are, through
    // makeKey().
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() ? nullptr : &found.value();
}

QString HelpMap::makeKey(const QString &prefix, const QString &name)
{
    // makeKey("topic", "[file-open]") gives "topic file-open", which is the key of the header
    // "[topic file-open]".
    const QLatin1String brackets("[]");
    return (words(prefix, brackets) + words(name, brackets)).join(QLatin1Char(' '));
}

// An include that cannot be found is skipped quietly, as the map format has always
// allowed; anything refused is reported.
bool HelpMap::readFile(const QString &path, int depth, const QString &includeStatement)
{
    // A null statement marks the map's own file; include() always passes its line, which is never
    // null.
    const bool isInclude = !includeStatement.isNull();
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!isInclude)
            reportUnreadable(path);
        return false;
    }
    // Devices and pipes never end: /dev/zero would keep the reader busy for good.
    if (!info.isFile()) {
        if (isInclude)
            reportInclude(includeStatement, "does not name a regular file");
        else
            reportUnreadable(path);
        return false;
    }
    // Returning true for a file already read ends include cycles and repeated includes without a
    // report.
    const QString normalised = info.canonicalFilePath();
    if (m_readFiles.contains(normalised))
        return true;
    // With 30 MiB already read, a 3 MiB include is refused by the 32 MiB map limit even though it
    // is under the 8 MiB file limit.
    if (info.size() > maximumFileSize || m_bytesRead + info.size() > maximumMapSize) {
        if (isInclude)
            reportInclude(includeStatement, "names a file too large for a help map");
        else
            reportUnreadable(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (isInclude)
            reportInclude(includeStatement, "names a file that cannot be read");
        else
            reportUnreadable(path);
        return false;
    }
    // The size is checked again on what was read: the file may grow meanwhile.
    const QByteArray contents = file.read(maximumFileSize + 1);
    if (contents.size() > maximumFileSize || m_bytesRead + contents.size() > maximumMapSize) {
        if (isInclude)
            reportInclude(includeStatement, "names a file too large for a help map");
        else
            reportUnreadable(path);
        return false;
    }
    // The path is recorded only after the checks pass, so a refused file is tried again by a later
    // include; it is recorded before parsing, so an include leading back to this file stops.
    m_readFiles.append(normalised);
    m_bytesRead += contents.size();
    parse(contents, path, depth);
    return true;
}

void HelpMap::parse(const QByteArray &contents, const QString &sourceName, int depth)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    // A byte-order mark is dropped only at the start of each file's bytes.
    qsizetype start = contents.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    QString key;
    bool inEntry = false;
    Entry data;
    bool reportedLongLine = false;
    while (start < contents.size()) {
        qsizetype end = contents.indexOf('\n', start);
        if (end < 0)
            end = contents.size();
        // The last line may have no newline; it then ends at the end of the contents.
        const QByteArrayView raw(contents.constData() + start, end - start);
        start = end + 1;
        // A line is skipped whole: its tail must never be read as a line of its own.
        // Four bytes at most make one character.
        QString line = raw.size() <= 4 * maximumLineLength ? QString::fromUtf8(raw) : QString();
        if (line.size() > maximumLineLength || (line.isEmpty() && !raw.isEmpty())) {
            // reportedLongLine is local to this call, so each file reports long lines once.
            if (!reportedLongLine) {
                Port_MsgManData::issueInternal(moduleName, 0,
                    QStringLiteral(
                        "help map %1 has lines longer than %2 characters; they are skipped\n")
                        .arg(sourceName)
                        .arg(maximumLineLength));
                reportedLongLine = true;
            }
            continue;
        }
        // Without this a map written on Windows would match nothing.
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line = trimBlanks(line);
        if (line.isEmpty())
            continue;
        const QChar first = line.at(0);
        // The entry being built is stored before a new header starts; its key keeps the words
        // only, so "[ topic   a ]" gives "topic a".
        if (first == QLatin1Char('[')) {
            if (inEntry)
                store(key, data);
            data = Entry();
            key = words(line, QLatin1String("[]")).join(QLatin1Char(' '));
            inEntry = true;
        } else if (first == QLatin1Char('#')) {
            include(line, depth);
        } else if (inEntry) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // equals <= 0 covers a line with no "=" and one whose "=" is first; the other test
            // drops a line whose value would be empty.
            if (equals <= 0 || equals == line.size() - 1)
                continue;
            const QString name = trimBlanks(line.left(equals));
            const QString value = trimBlanks(line.mid(equals + 1));
            if (name == QLatin1String("type"))
                data.type = words(value, QLatin1String("=")).value(0);
            else if (name == QLatin1String("file"))
                data.files.append(value);
            else if (name == QLatin1String("title"))
                data.titles.append(value);
        }
    }
    // Each file stores its own last entry, so an entry never carries over into or out of an
    // included file.
    if (inEntry)
        store(key, data);
}

void HelpMap::include(const QString &statement, int depth)
{
    qsizetype blank = 0;
    while (blank < statement.size() && !isBlank(statement.at(blank)))
        ++blank;
    // "#include" with nothing after it has no blank and lands here.
    if (blank == statement.size()) {
        reportInclude(statement, "does not have space");
        return;
    }
    const QString name = trimBlanks(statement.mid(blank));
    if (name.isEmpty()) {
        reportInclude(statement, "does not have filename");
        return;
    }
    if (!isBareName(name)) {
        reportInclude(statement, "does not name a file of the help map's folder");
        return;
    }
    // The map's own file is read at depth 0, so at most maximumIncludeDepth levels of includes are
    // read.
    if (depth >= maximumIncludeDepth) {
        reportInclude(statement, "is nested too deeply");
        return;
    }
    // A name with any dot is used as it is: "common" becomes "common.map", but "common.txt" and
    // "v1.2" are unchanged.
    const QString fileName = name.contains(QLatin1Char('.')) ? name : name + QLatin1String(".map");
    // The result is not used: readFile() reports its own refusals, and a missing include is
    // skipped quietly.
    readFile(m_directory + fileName, depth + 1, statement);
}

void HelpMap::store(const QString &key, const Entry &data)
{
    // A header with no words, such as "[]" or "[ ]", drops its whole entry.
    if (key.isEmpty())
        return;
    // Files and titles of headers with the same key append in reading order; the latest non-empty
    // type replaces earlier ones.
    Entry &entry = m_entries[key];
    entry.files += data.files;
    entry.titles += data.titles;
    if (!data.type.isEmpty())
        entry.type = data.type;
}

} // namespace Tarn
} // namespace Gui
