// tarn-fif: searches files, and the text files below folders, for lines that match an
// expression, with the engine that the find-in-files panel uses, and prints each hit as
// the panel shows it, soon after it is found. Binary data that matches is named, never
// printed: "file: binary file matches", as grep and ripgrep say.

#include "FifSearch_p.h"

#include <gui/tarn/FifInput.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Gui::Tarn;

namespace {

enum ExitStatus { Found = 0, NotFound = 1, Trouble = 2 };

const char programName[] = "tarn-fif";

// Whether all of @p bytes went into the stream; errno says why not.
bool writeBytes(FILE *stream, const QByteArray &bytes)
{
    errno = 0;
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

void writeLine(FILE *stream, const QString &text)
{
    writeBytes(stream, text.toUtf8() + '\n');
}

int fail(const QString &message)
{
    writeLine(stderr, QLatin1String(programName) + QLatin1String(": ") + message);
    return Trouble;
}

// The escape sequences of GNU grep's default colours.
struct Colours
{
    QByteArray fileName;
    QByteArray lineNumber;
    QByteArray separator;
    QByteArray match;
    QByteArray end;
};

Colours coloursFor(bool on)
{
    if (!on)
        return {};
    return { "\33[35m\33[K", "\33[32m\33[K", "\33[36m\33[K", "\33[01;31m\33[K", "\33[m\33[K" };
}

/**
 * Standard output, written with write(2) in whole lines by any thread. The first error
 * is kept; after it nothing more is written, since nobody would see it.
 */
class Output
{
public:
    void write(const char *data, size_t size)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        while (size > 0 && !failed()) {
            const ssize_t written = ::write(STDOUT_FILENO, data, size);
            if (written < 0) {
                if (errno != EINTR)
                    setError(errno);
                continue;
            }
            data += written;
            size -= size_t(written);
        }
    }
    void write(const QByteArray &bytes) { write(bytes.constData(), size_t(bytes.size())); }

    void setError(int error)
    {
        int none = 0;
        m_error.compare_exchange_strong(none, error ? error : EIO);
    }
    int error() const { return m_error.load(std::memory_order_relaxed); }
    bool failed() const { return error() != 0; }

private:
    std::mutex m_lock;
    std::atomic<int> m_error { 0 };
};

/**
 * Bytes that wait to be written out. Unlike a std::string, a line can be formatted
 * straight into the room at its end and the size set afterwards, without the bytes
 * being cleared first or a capacity check for each piece.
 */
class PendingBytes
{
public:
    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }
    const char *data() const { return m_data.get(); }
    void clear() { m_size = 0; } // keeps the room: no allocation per hit

    /** Room for @p most more bytes; end() after writing them says how many it took. */
    char *room(size_t most)
    {
        if (m_size + most > m_capacity) {
            const size_t capacity = std::max(m_size + most, 2 * m_capacity);
            // Left uninitialised: every byte is written before it is handed out.
            std::unique_ptr<char[]> data(new char[capacity]);
            if (m_size > 0)
                std::memcpy(data.get(), m_data.get(), m_size);
            m_data = std::move(data);
            m_capacity = capacity;
        }
        return m_data.get() + m_size;
    }
    void end(const char *at) { m_size = size_t(at - m_data.get()); }

    void append(const char *bytes, size_t size)
    {
        if (size == 0)
            return; // an empty piece may come without any bytes behind it
        char *to = room(size);
        std::memcpy(to, bytes, size);
        m_size += size;
    }
    PendingBytes &operator+=(char c)
    {
        *room(1) = c;
        ++m_size;
        return *this;
    }
    PendingBytes &operator+=(const char *text)
    {
        append(text, std::strlen(text));
        return *this;
    }
    PendingBytes &operator+=(const std::string &text)
    {
        append(text.data(), text.size());
        return *this;
    }

private:
    std::unique_ptr<char[]> m_data;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

/** What one thread of the search has found and not written out yet, and its counts. */
struct alignas(64) ThreadOutput
{
    PendingBytes pending;
    std::chrono::steady_clock::time_point pendingSince;
    /** The file's name as printed, made at its first hit. */
    std::string prefix;
    bool prefixMade = false;
    bool fileHadHit = false;
    qint64 filesRead = 0;
    qint64 filesWithHits = 0;
    qint64 lineHits = 0;
};

// What may wait in a thread's buffer before it is written out.
constexpr size_t mostPendingBytes = 64 * 1024;
// How long a hit may wait before it is written out, while its file is still being searched.
constexpr auto longestWait = std::chrono::milliseconds(50);

/**
 * Prints what the search reports, from its bytes: each thread formats its hits into a
 * buffer of its own, and writes it out when a file with hits ends, when it is full, or
 * when a hit has waited for 50 ms. Memory stays flat however many lines match.
 */
class Printer : public FifScanReceiver
{
public:
    FifInput input;
    Colours colours;
    bool filesOnly = false;
    bool countOnly = false;
    bool quietAboutFiles = false;
    bool stripDotSlash = false;
    QRegularExpression highlight;
    Output output;

    void setThreads(int count) { m_threads = std::vector<ThreadOutput>(size_t(qMax(1, count))); }

    qint64 total(qint64 ThreadOutput::*counter) const
    {
        qint64 sum = 0;
        for (const ThreadOutput &thread : m_threads)
            sum += thread.*counter;
        return sum;
    }

    bool troubled() const { return m_troubled.load(); }

    void reportUnreadable(const QString &path, const QString &reason)
    {
        m_troubled = true;
        if (!quietAboutFiles)
            fail(path + QLatin1String(": ") + reason);
    }

    // FifScanReceiver
    void fileBegins(int thread, const FifScanEntry &) override
    {
        ThreadOutput &out = m_threads[size_t(thread)];
        ++out.filesRead;
        out.prefixMade = false;
        out.fileHadHit = false;
    }

    void hitFound(int thread, const FifScanEntry &file, const FifScanHit &hit) override
    {
        ThreadOutput &out = m_threads[size_t(thread)];
        ++out.lineHits;
        const bool firstOfFile = !out.fileHadHit;
        out.fileHadHit = true;
        if (countOnly || (filesOnly && !firstOfFile))
            return;
        if (!out.prefixMade)
            makePrefix(out, file);
        if (out.pending.empty())
            out.pendingSince = std::chrono::steady_clock::now();
        PendingBytes &line = out.pending;
        line += out.prefix;
        if (filesOnly) {
            line += '\n';
        } else if (hit.binary) {
            line += ": binary file matches\n";
        } else if (colours.match.isEmpty() && hit.validUtf8) {
            // The usual line, in one piece of room: "file (line): text".
            char *to = line.room(size_t(hit.textSize) + 32);
            std::memcpy(to, " (", 2);
            to = std::to_chars(to + 2, to + 24, hit.line).ptr;
            std::memcpy(to, "): ", 3);
            if (hit.textSize > 0)
                std::memcpy(to + 3, hit.text, size_t(hit.textSize));
            to += 3 + hit.textSize;
            *to++ = '\n';
            line.end(to);
        } else {
            appendNumbered(line, hit);
            line += '\n';
        }
        if (line.size() >= mostPendingBytes)
            writeOut(out);
    }

    void fileEnds(int thread, const FifScanEntry &file, const FifScanOutcome &outcome) override
    {
        ThreadOutput &out = m_threads[size_t(thread)];
        if (outcome.hadHit)
            ++out.filesWithHits;
        // As soon as a file with hits is done its lines go out, so that the first ones
        // show at once.
        writeOut(out);
        if (outcome.error)
            reportUnreadable(file.path(), FifSearch::failureText(outcome.error));
        if (outcome.undecidedLines > 0)
            reportUnreadable(file.path(), FifSearch::undecidedText(outcome.undecidedLines));
    }

    void entryFailed(int, const FifScanEntry &entry, int error) override
    {
        reportUnreadable(entry.path(), FifSearch::failureText(error));
    }

    void tick(int thread) override
    {
        ThreadOutput &out = m_threads[size_t(thread)];
        if (!out.pending.empty()
            && std::chrono::steady_clock::now() - out.pendingSince >= longestWait)
            writeOut(out);
    }

private:
    std::vector<ThreadOutput> m_threads;
    std::atomic<bool> m_troubled { false };

    void writeOut(ThreadOutput &out)
    {
        if (out.pending.empty())
            return;
        output.write(out.pending.data(), out.pending.size());
        out.pending.clear();
    }

    void makePrefix(ThreadOutput &out, const FifScanEntry &file)
    {
        QByteArray bytes = file.pathBytes();
        if (stripDotSlash && bytes.startsWith("./"))
            bytes.remove(0, 2);
        out.prefix.assign(colours.fileName.constData(), size_t(colours.fileName.size()));
        out.prefix.append(bytes.constData(), size_t(bytes.size()));
        out.prefix.append(colours.end.constData(), size_t(colours.end.size()));
        out.prefixMade = true;
    }

    static void append(PendingBytes &line, const QByteArray &bytes)
    {
        line.append(bytes.constData(), size_t(bytes.size()));
    }

    // " (line): text" after the file's name.
    void appendNumbered(PendingBytes &line, const FifScanHit &hit) const
    {
        append(line, colours.separator);
        line += " (";
        append(line, colours.end);
        append(line, colours.lineNumber);
        char number[24];
        const auto converted = std::to_chars(number, number + sizeof number, hit.line);
        line.append(number, size_t(converted.ptr - number));
        append(line, colours.end);
        append(line, colours.separator);
        line += "): ";
        append(line, colours.end);
        if (colours.match.isEmpty())
            appendText(line, hit.text, hit.textSize, hit.validUtf8);
        else
            appendHighlighted(line, hit);
    }

    // The line's text as UTF-8: it is UTF-8 already, or Latin-1.
    static void appendText(PendingBytes &line, const char *text, qint64 size, bool validUtf8)
    {
        if (validUtf8) {
            line.append(text, size_t(size));
            return;
        }
        for (qint64 i = 0; i < size; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x80) {
                line += char(c);
            } else {
                line += char(0xC0 | (c >> 6));
                line += char(0x80 | (c & 0x3F));
            }
        }
    }

    static bool isWordAt(const QString &text, qsizetype at)
    {
        if (at < 0 || at >= text.size())
            return false;
        const QChar c = text.at(at);
        return c == QLatin1Char('_') || c.isLetterOrNumber() || c.isSurrogate();
    }

    // The span to colour: the first match in the text, for whole words the first one
    // with non-word neighbours.
    std::pair<qsizetype, qsizetype> matchIn(const QString &text) const
    {
        QRegularExpressionMatchIterator matches = highlight.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const qsizetype start = match.capturedStart();
            const qsizetype end = match.capturedEnd();
            if (!input.matchWord || (!isWordAt(text, start - 1) && !isWordAt(text, end)))
                return { start, end - start };
        }
        return { -1, 0 };
    }

    void appendHighlighted(PendingBytes &line, const FifScanHit &hit) const
    {
        QString text;
        if (hit.validUtf8) {
            // A byte-order mark at the start is a character of the line here.
            QStringDecoder decoder(QStringConverter::Utf8,
                QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
            text = decoder.decode(QByteArrayView(hit.text, hit.textSize));
        } else {
            text = QString::fromLatin1(hit.text, hit.textSize);
        }
        const auto [start, length] = matchIn(text);
        if (start < 0 || length == 0) {
            appendText(line, hit.text, hit.textSize, hit.validUtf8);
            return;
        }
        append(line, QStringView(text).left(start).toUtf8());
        append(line, colours.match);
        append(line, QStringView(text).mid(start, length).toUtf8());
        append(line, colours.end);
        append(line, QStringView(text).mid(start + length).toUtf8());
    }
};

/**
 * Flushes and closes standard output, as the last thing the program does: output that
 * could not be written is an error, as in grep, whatever was found.
 */
int finishOutput(Printer &printer, int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        printer.output.setError(errno);
    if (std::fclose(stdout) != 0)
        printer.output.setError(errno);
    if (!printer.output.failed())
        return status;
    return fail(QStringLiteral("write error: ") + qt_error_string(printer.output.error()));
}

QString helpText(const QCommandLineParser &parser)
{
    // Qt names the program by the path it was started from; grep and ripgrep by its name.
    QString text = parser.helpText();
    static const QRegularExpression usage(QStringLiteral("^Usage: \\S+"));
    text.replace(usage, QLatin1String("Usage: ") + QLatin1String(programName));
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(programName));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Searches each FILE, and the text files below each FOLDER (default: the current "
        "directory), for lines that match EXPRESSION and prints each as \"file (line): text\".\n"
        "A file that does not look like text, and the rest of a file from a line that holds a "
        "NUL byte on, are binary data: a match there prints \"file: binary file matches\".\n"
        "Exit status: 0 when a line matched, 1 when none did, 2 when something could not be "
        "searched (a missing or unreadable operand, file or folder, or an operand that is "
        "neither a regular file nor a folder), when the output could not be written, or for an "
        "invalid expression or usage, even when lines matched."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit."));
    const QCommandLineOption literal(
        QStringLiteral("literal"), QStringLiteral("EXPRESSION is literal text (the default)."));
    const QCommandLineOption wildcard(QStringLiteral("wildcard"),
        QStringLiteral("EXPRESSION is a wildcard: * and ? are special."));
    const QCommandLineOption regex(QStringLiteral("regex"),
        QStringLiteral("EXPRESSION is a Perl-compatible regular expression."));
    const QCommandLineOption word({ QStringLiteral("w"), QStringLiteral("word") },
        QStringLiteral("Match whole words only: no letter, digit or _ before or after the match."));
    const QCommandLineOption caseSensitive(
        { QStringLiteral("c"), QStringLiteral("case-sensitive") },
        QStringLiteral("Match case (the default ignores it)."));
    const QCommandLineOption filter(QStringLiteral("filter"),
        QStringLiteral("File-name patterns for the files below folders, such as \"*.h;*.cpp\"."),
        QStringLiteral("patterns"), QStringLiteral("*"));
    const QCommandLineOption noSubFolders(
        QStringLiteral("no-subfolders"), QStringLiteral("Do not search sub-folders."));
    const QCommandLineOption filesWithMatches(
        { QStringLiteral("l"), QStringLiteral("files-with-matches") },
        QStringLiteral("Print only the name of each file with a matching line, once."));
    const QCommandLineOption count(QStringLiteral("count"),
        QStringLiteral("Print only the numbers of files read, files with hits and line hits."));
    const QCommandLineOption noMessages({ QStringLiteral("s"), QStringLiteral("no-messages") },
        QStringLiteral("Do not report missing or unreadable files (the exit status still does)."));
    const QCommandLineOption colour(QStringLiteral("color"),
        QStringLiteral("Colour file names, line numbers and matches: never, auto (when the "
                       "output is a terminal and NO_COLOR is not set; the default) or always."),
        QStringLiteral("when"), QStringLiteral("auto"));
    const QCommandLineOption threads({ QStringLiteral("j"), QStringLiteral("threads") },
        QStringLiteral("Walk and search on N threads (default: one per processor)."),
        QStringLiteral("N"));
    const QCommandLineOption sort(QStringLiteral("sort"),
        QStringLiteral("Print the files in the order of the walk, as the find-in-files panel "
                       "lists them (by default lines are printed as soon as they are found, "
                       "the files in the order the threads search them)."));
    parser.addOptions({ help, literal, wildcard, regex, word, caseSensitive, filter, noSubFolders,
        filesWithMatches, count, noMessages, colour, threads, sort });
    parser.addPositionalArgument(QStringLiteral("EXPRESSION"), QStringLiteral("What to look for."));
    parser.addPositionalArgument(QStringLiteral("PATH"),
        QStringLiteral("Files and folders to search."), QStringLiteral("[PATH...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    Printer printer;
    if (parser.isSet(help)) {
        printer.output.write(helpText(parser).toUtf8());
        return finishOutput(printer, Found);
    }
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return fail(QStringLiteral("no expression given (see --help)"));
    if (int(parser.isSet(literal)) + int(parser.isSet(wildcard)) + int(parser.isSet(regex)) > 1)
        return fail(QStringLiteral("choose one of --literal, --wildcard and --regex"));
    const QString when = parser.value(colour);
    if (when != QLatin1String("never") && when != QLatin1String("auto")
        && when != QLatin1String("always"))
        return fail(QStringLiteral("--color takes never, auto or always, not \"%1\"").arg(when));
    int scanThreads = 0;
    if (parser.isSet(threads)) {
        bool ok = false;
        scanThreads = parser.value(threads).toInt(&ok);
        if (!ok || scanThreads < 1)
            return fail(QStringLiteral("-j takes a number of threads, 1 or more"));
    }

    FifInput &input = printer.input;
    input = FifInput(parser.value(filter));
    input.what = arguments.first();
    input.matchType = parser.isSet(regex) ? FifInput::RegularExpression
        : parser.isSet(wildcard)          ? FifInput::Wildcard
                                          : FifInput::Literal;
    input.matchWord = parser.isSet(word);
    input.caseSensitivity = parser.isSet(caseSensitive) ? 1 : 0;
    input.includeSubFolders = !parser.isSet(noSubFolders);
    input.scanThreads = scanThreads;
    if (input.what.isEmpty())
        return fail(QStringLiteral("the expression is empty"));
    if (!input.isValid())
        return fail(QStringLiteral("invalid expression: ") + input.getErrorString());

    const char *noColour = std::getenv("NO_COLOR");
    // An explicit --color=always wins over NO_COLOR, as in ripgrep.
    const bool coloured = when == QLatin1String("always")
        || (when == QLatin1String("auto") && ::isatty(STDOUT_FILENO) && !(noColour && *noColour));
    printer.colours = coloursFor(coloured);
    if (coloured) {
        FifInput alone = input;
        alone.matchWord = false;
        printer.highlight = alone.getRegExp();
    }
    printer.filesOnly = parser.isSet(filesWithMatches);
    printer.countOnly = parser.isSet(count);
    printer.quietAboutFiles = parser.isSet(noMessages);

    // Operands that are not there are reported here, as grep does, and not searched.
    QStringList operands;
    for (const QString &operand : arguments.mid(1)) {
        struct stat status;
        if (::stat(QFile::encodeName(operand).constData(), &status) != 0) {
            printer.reportUnreadable(operand, qt_error_string(errno));
            continue;
        }
        operands.append(operand);
    }
    if (arguments.size() == 1) {
        operands.append(QStringLiteral("."));
        printer.stripDotSlash = true;
    }

    FifSearch search(input, QDir::current());
    FifScanOptions options = search.defaultOptions();
    options.ordered = parser.isSet(sort);
    options.positions = false;
    // One hit says all there is to say about a file.
    if (printer.filesOnly && !printer.countOnly)
        options.hitsPerFile = 1;
    printer.setThreads(options.threads);
    search.run(search.rootsOfPaths(operands), options, &printer,
        [&printer] { return printer.output.failed(); });

    const qint64 lineHits = printer.total(&ThreadOutput::lineHits);
    if (printer.countOnly) {
        printer.output.write(QStringLiteral("files read: %1\nfiles with hits: %2\nline hits: %3\n")
                                 .arg(printer.total(&ThreadOutput::filesRead))
                                 .arg(printer.total(&ThreadOutput::filesWithHits))
                                 .arg(lineHits)
                                 .toUtf8());
    }
    return finishOutput(printer, printer.troubled() ? Trouble : lineHits > 0 ? Found : NotFound);
}
