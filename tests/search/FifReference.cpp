/*
 * Implements the reference find-in-files search, which the engine's results are compared against.
 * search() resolves the folder list and name filters, then Walk recurses through the folders with
 * QDir and reads each file whole. scanContent splits each file into lines and asks
 * Matcher::firstIn for the first match on each one. Decoding uses UTF-16 when a byte-order mark
 * says so; otherwise each line is decoded as UTF-8, or as Latin-1 when it is not valid UTF-8.
 * Content that fails the sniff, or a NUL byte, turns the next matching line into a single binary
 * hit that ends the file.
 */
#include "FifReference.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

// PCRE2 needs the code unit width defined before its header; 16 matches QString's UTF-16, so
// patterns and lines are passed in without conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <optional>
#include <vector>

namespace FifReference {

namespace {

// Only regular expressions pass through unchanged; in the other modes every character except a
// letter, digit, underscore or surrogate is escaped, so wildcard "*.h?" becomes ".*\.h.".
// Surrogates are never escaped, so a backslash never lands between the two halves of a pair.
QString referenceExpression(const Gui::Tarn::FifInput &input)
{
    if (input.matchType == Gui::Tarn::FifInput::RegularExpression)
        return input.what;
    QString pattern;
    for (const QChar c : input.what) {
        if (input.matchType == Gui::Tarn::FifInput::Wildcard && c == QLatin1Char('*'))
            pattern += QLatin1String(".*");
        else if (input.matchType == Gui::Tarn::FifInput::Wildcard && c == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else if (c.unicode() == 0)
            pattern += QLatin1String("\\x{0}");
        else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c.isSurrogate())
            pattern += c;
        else
            pattern += QLatin1Char('\\') + QString(c);
    }
    return pattern;
}

// Out-of-range indices count as non-word, so both ends of a line act as word boundaries. A
// surrogate half is combined with its partner, so a supplementary letter counts as a word
// character at either of its two indices.
bool isWordCharacterAt(const QString &text, qsizetype at)
{
    if (at < 0 || at >= text.size())
        return false;
    char32_t c = text.at(at).unicode();
    if (text.at(at).isHighSurrogate() && at + 1 < text.size())
        c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
    else if (text.at(at).isLowSurrogate() && at > 0 && text.at(at - 1).isHighSurrogate())
        c = QChar::surrogateToUcs4(text.at(at - 1), text.at(at));
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// A CR before the LF stays in bytes; hasLineFeed is false only for a final line that has no
// terminator.
struct Line
{
    QByteArray bytes; // without the terminator
    bool hasLineFeed = false;
};

// ConvertInitialBom keeps a leading mark as a character instead of dropping it, so re-encoding in
// isValidUtf8 can give back the same bytes.
QString decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The Latin-1 fallback maps every byte to one character, so decoding an invalid line never fails.
QString decodeLine(const QByteArray &bytes)
{
    return isValidUtf8(bytes) ? decodeUtf8(bytes) : QString::fromLatin1(bytes);
}

// Splits on LF only. Empty input gives no lines, "a\n" gives one line with hasLineFeed and no
// empty trailing line, and "a\nb" gives two lines, the second without a line feed.
QList<Line> splitLines(const QByteArray &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf('\n', start);
        if (newline < 0) {
            lines.append({ text.mid(start), false });
            break;
        }
        lines.append({ text.mid(start, newline - start), true });
        start = newline + 1;
    }
    return lines;
}

// Returns the length of the mark to skip and sets the encoding; content without a recognised mark
// is UTF-8 with nothing skipped.
int bomSize(const QByteArray &content, QStringConverter::Encoding *encoding)
{
    *encoding = QStringConverter::Utf8;
    if (content.startsWith("\xEF\xBB\xBF"))
        return 3;
    if (content.startsWith("\xFF\xFE")) {
        *encoding = QStringConverter::Utf16LE;
        return 2;
    }
    if (content.startsWith("\xFE\xFF")) {
        *encoding = QStringConverter::Utf16BE;
        return 2;
    }
    return 0;
}

// Lines longer than 4096 units are cut to a 4096-unit window that starts a quarter-window before
// the match and is clamped into the line. For a 10000-unit line with a match at 5000, the window
// starts at 3976; with a match at 9900 it starts at 5904. The surrogate checks drop a half-pair at
// either edge, so the window can be one or two units shorter.
QString hitText(const QString &line, qsizetype index)
{
    const qsizetype limit = 4096;
    if (line.size() <= limit)
        return line;
    qsizetype start = qBound<qsizetype>(0, index - limit / 4, line.size() - limit);
    qsizetype length = limit;
    if (start > 0 && line.at(start).isLowSurrogate()) {
        ++start;
        --length;
    }
    if (line.at(start + length - 1).isHighSurrogate())
        --length;
    return line.mid(start, length);
}

// Matches the root itself or paths below it, so "/process" is not excluded but "/proc/1" is.
bool isPseudoFileSystemPath(const QString &absolutePath)
{
    for (const char *root : { "/proc", "/sys", "/dev" }) {
        const QString prefix = QLatin1String(root);
        if (absolutePath == prefix || absolutePath.startsWith(prefix + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Holds the state of one search: a single matcher shared by every file, plus counters and hits
// that accumulate across recursive searchFolder calls.
struct Walk
{
    explicit Walk(const Gui::Tarn::FifInput &input)
        : matcher(input)
    {
    }

    const Matcher matcher;
    QStringList nameFilters;
    bool includeSubFolders = true;
    QDir workingDir;
    Result result;

    // Relative folders are resolved against workingDir, not the process's current directory.
    QString absolute(const QString &path) const
    {
        return QDir::cleanPath(
            QDir::isRelativePath(path) ? workingDir.absoluteFilePath(path) : path);
    }

    // Hidden entries are listed and symbolic links are not, so linked files and folders are
    // neither read nor followed. AllDirs lists folders whatever the name filters, which apply only
    // to files. Unsorted means hits follow the listing order.
    void searchFolder(const QString &folder)
    {
        const QString absolutePath = absolute(folder);
        if (isPseudoFileSystemPath(absolutePath))
            return;
        QDir dir(absolutePath);
        dir.setNameFilters(nameFilters);
        dir.setFilter(
            QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        dir.setSorting(QDir::Unsorted);
        for (const QFileInfo &entry : dir.entryInfoList()) {
            // The reported path is built from the folder as given, so relative folders yield
            // relative hit paths; the check avoids a doubled slash.
            const QString path = folder.endsWith(QLatin1Char('/'))
                ? folder + entry.fileName()
                : folder + QLatin1Char('/') + entry.fileName();
            if (entry.isFile()) {
                QFile file(entry.absoluteFilePath());
                // Files that cannot be opened are skipped without being counted.
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray content = file.readAll();
                // Only files that pass the sniff count as read; an empty file never does, because
                // its sniffed text is empty.
                if (!looksLikeText(content))
                    continue;
                ++result.readFileCount;
                const QList<Hit> hits = scanContent(content, matcher, path);
                if (!hits.isEmpty())
                    ++result.fileHitCount;
                result.hits += hits;
            } else if (entry.isDir() && includeSubFolders) {
                searchFolder(path);
            }
        }
    }
};

} // namespace

// Both compiled forms share one match-data block of 4096 pairs. For DFA matching, each pair holds
// one match length found at the start.
struct Matcher::Private
{
    pcre2_code *code = nullptr;
    pcre2_code *dfaCode = nullptr;
    QString error;
    bool matchWord = false;
    pcre2_match_data *matchData = nullptr;
};

Matcher::Matcher(const Gui::Tarn::FifInput &input)
    : d(new Private)
{
    d->matchWord = input.matchWord;
    const QString pattern = referenceExpression(input);
    uint32_t options = PCRE2_UTF | PCRE2_UCP;
    // Any caseSensitivity value other than 1 compiles the pattern caseless. UTF and UCP make
    // classes such as \w follow Unicode properties, and the LF newline makes only LF a line end
    // for . and $.
    if (input.caseSensitivity != 1)
        options |= PCRE2_CASELESS;
    pcre2_compile_context *context = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
    int error = 0;
    PCRE2_SIZE offset = 0;
    d->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()),
        PCRE2_SIZE(pattern.size()), options, &error, &offset, context);
    // On a compile failure the PCRE2 message is kept for errorString, and the DFA form is never
    // compiled.
    if (!d->code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, 256);
        d->error = QString::fromUtf16(reinterpret_cast<const char16_t *>(message));
    }
    if (d->code)
        d->dfaCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()),
            PCRE2_SIZE(pattern.size()), options | PCRE2_NO_AUTO_POSSESS | PCRE2_NO_DOTSTAR_ANCHOR,
            &error, &offset, context);
    pcre2_compile_context_free(context);
    d->matchData = pcre2_match_data_create(4096, nullptr);
}

Matcher::~Matcher()
{
    pcre2_code_free(d->code);
    pcre2_code_free(d->dfaCode);
    pcre2_match_data_free(d->matchData);
    delete d;
}

bool Matcher::isValid() const
{
    return d->code;
}

QString Matcher::errorString() const
{
    return d->error;
}

// Returns a UTF-16 index into line. Outside whole-word mode, one unanchored backtracking match
// decides the result, and any negative result, limits included, gives -1.
qsizetype Matcher::firstIn(const QString &line) const
{
    const auto *subject = reinterpret_cast<PCRE2_SPTR>(line.utf16());
    const auto size = PCRE2_SIZE(line.size());
    std::vector<int> workspace(100000);
    if (!d->matchWord) {
        // Where backtracking reaches its limits the engine reports the line as undecided;
        // here it is no match.
        const int result = pcre2_match(d->code, subject, size, 0, 0, d->matchData, nullptr);
        return result >= 0 ? qsizetype(pcre2_get_ovector_pointer(d->matchData)[0]) : -1;
    }
    // Every start, every length at it.
    for (qsizetype start = 0; start <= line.size(); ++start) {
        if (start > 0 && start < line.size() && line.at(start).isLowSurrogate())
            continue;
        if (isWordCharacterAt(line, start - 1))
            continue;
        int count = pcre2_dfa_match(d->dfaCode, subject, size, PCRE2_SIZE(start), PCRE2_ANCHORED,
            d->matchData, nullptr, workspace.data(), workspace.size());
        if (count == 0) // more lengths than the match data holds: the longest are there
            count = int(pcre2_get_ovector_count(d->matchData));
        const PCRE2_SIZE *vector = pcre2_get_ovector_pointer(d->matchData);
        for (int i = 0; i < count; ++i) {
            // Each pair's end offset is checked; an end at the line's size counts as non-word.
            if (!isWordCharacterAt(line, qsizetype(vector[2 * i + 1])))
                return start;
        }
        // The lengths the DFA matcher lists differ from backtracking's around atomic groups
        // and possessive quantifiers, and it runs no back references: the backtracking
        // match at this start counts too.
        if (pcre2_match(
                d->code, subject, size, PCRE2_SIZE(start), PCRE2_ANCHORED, d->matchData, nullptr)
                > 0
            && !isWordCharacterAt(line, qsizetype(vector[1])))
            return start;
    }
    return -1;
}

// Renders a hit as file:line @position/rawPosition followed by the first 60 characters of its
// text, with " binary" marking binary hits; the fuzz uses it to describe differences.
QString Hit::toString() const
{
    return QStringLiteral("%1:%2 @%3/%4 [%5]%6")
        .arg(file)
        .arg(line)
        .arg(position)
        .arg(rawPosition)
        .arg(text.left(60), binary ? QStringLiteral(" binary") : QString());
}

// Invalid sequences decode to replacement characters that re-encode to different bytes, so they
// fail the comparison; empty input is valid.
bool isValidUtf8(const QByteArray &bytes)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return QByteArray(encoder.encode(decodeUtf8(bytes))) == bytes;
}

// Sniffs at most 4096 bytes after any mark and judges the first 400 decoded characters. UTF-16
// decoding drops a final odd byte. The UTF-8 path decodes line by line, like scanContent, and when
// the window is shorter than the content it chops up to 3 bytes from the cut last piece, never the
// whole piece.
bool looksLikeText(const QByteArray &content)
{
    QStringConverter::Encoding encoding;
    const int bom = bomSize(content, &encoding);
    const QByteArray window = content.mid(bom, 4096);
    QString text;
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        text = decoder.decode(window.left(window.size() & ~qsizetype(1)));
    } else {
        const bool cut = content.size() > bom + 4096;
        for (const Line &line : splitLines(window)) {
            QByteArray bytes = line.bytes;
            if (!line.hasLineFeed && cut) {
                // A character cut by the window: the shortest chop that makes the piece valid.
                for (int chop = 1; chop <= 3 && chop < bytes.size(); ++chop) {
                    if (!isValidUtf8(bytes) && isValidUtf8(bytes.chopped(chop))) {
                        bytes.chop(chop);
                        break;
                    }
                }
            }
            text += decodeLine(line.hasLineFeed ? bytes + '\n' : bytes);
        }
    }
    text = text.left(400);
    if (text.isEmpty())
        return false;
    int controls = 0;
    for (const QChar c : text)
        controls += c.category() == QChar::Other_Control && !c.isSpace();
    // The share must be strictly below half, so 200 controls in 400 characters makes the content
    // binary.
    return float(controls) / float(text.size()) < 0.5f;
}

// Compiles a new matcher on each call; Walk instead reuses one matcher across all its files.
QList<Hit> scanContent(
    const QByteArray &content, const Gui::Tarn::FifInput &input, const QString &file)
{
    const Matcher matcher(input);
    return scanContent(content, matcher, file);
}

QList<Hit> scanContent(const QByteArray &content, const Matcher &matcher, const QString &file)
{
    QStringConverter::Encoding encoding;
    const int bom = bomSize(content, &encoding);
    // Every line as decoded text, with whether a LF ended it.
    QList<QPair<QString, bool>> lines;
    // UTF-16 content is decoded whole and then split on LF, while UTF-8 content is decoded one
    // line at a time, so an invalid line falls back to Latin-1 on its own.
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
        const QString text = decoder.decode(content.mid(bom));
        qsizetype start = 0;
        while (start < text.size()) {
            const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
            if (newline < 0) {
                lines.append({ text.mid(start), false });
                break;
            }
            lines.append({ text.mid(start, newline - start), true });
            start = newline + 1;
        }
    } else {
        for (const Line &line : splitLines(content.mid(bom)))
            lines.append({ decodeLine(line.bytes), line.hasLineFeed });
    }
    QList<Hit> hits;
    // Both offsets count decoded UTF-16 units plus one per LF, but position leaves out the CR of a
    // CRLF while rawPosition keeps it. For "ab\r\ncd x\r\n", the x is at position 6 and
    // rawPosition 7.
    qint64 position = 0;
    qint64 rawPosition = 0;
    qint64 number = 1;
    std::optional<Hit> binary;
    if (!looksLikeText(content))
        binary = Hit { file, number, position, rawPosition, QString(), true };
    for (const auto &[raw, hasLineFeed] : lines) {
        // A CR is stripped only before an LF, so a final "\r" without an LF, or a CR inside a
        // line, stays part of the text that is matched.
        const bool crLf = hasLineFeed && raw.endsWith(QLatin1Char('\r'));
        const QString text = crLf ? raw.chopped(1) : raw;
        if (!binary && raw.contains(QChar(0)))
            binary = Hit { file, number, position, rawPosition, QString(), true };
        const qsizetype index = matcher.firstIn(text);
        if (index >= 0 && binary) {
            hits.append(*binary);
            break;
        }
        if (index >= 0)
            hits.append(
                { file, number, position + index, rawPosition + index, hitText(text, index) });
        rawPosition += raw.size() + (hasLineFeed ? 1 : 0);
        position += text.size() + (hasLineFeed ? 1 : 0);
        ++number;
    }
    return hits;
}

// An empty search text or an invalid expression gives an empty result with zero counters. The
// where parts named for the working, home and root folders are mapped to those paths. Parts that
// are not existing folders are dropped, and repeated folders are walked again.
Result search(const Gui::Tarn::FifInput &input, const QDir &workingDir)
{
    Walk walk(input);
    if (input.what.isEmpty() || !walk.matcher.isValid())
        return {};
    for (const QString &pattern : input.filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!pattern.trimmed().isEmpty())
            walk.nameFilters.append(pattern.trimmed());
    }
    walk.includeSubFolders = input.includeSubFolders;
    walk.workingDir = workingDir;
    QStringList folders;
    for (const QString &part : input.where.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString folder = part;
        if (part == QLatin1String("Current Directory"))
            folder = workingDir.path();
        else if (part == QLatin1String("Home Directory"))
            folder = QDir::homePath();
        else if (part == QLatin1String("Root Directory"))
            folder = QDir::rootPath();
        if (QFileInfo(walk.absolute(folder)).isDir())
            folders.append(folder);
    }
    for (const QString &folder : folders)
        walk.searchFolder(folder);
    return walk.result;
}

} // namespace FifReference
