// tarn-fif: searches files, and the text files below folders, for lines that match an
// expression, with the FifJob and FifWorker that the find-in-files panel uses, and
// prints each hit as the panel shows it, as soon as it is found. Binary data that
// matches is named, never printed: "file: binary file matches", as grep and ripgrep say.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifWorker.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

/** What the command line asked for, and what it has seen so far. */
struct Printer
{
    FifInput input;
    Colours colours;
    bool filesOnly = false;
    bool countOnly = false;
    bool quietAboutFiles = false;
    bool stripDotSlash = false;
    QRegularExpression highlight;
    qint64 lineHits = 0;
    QString lastFile;
    QByteArray lastFileBytes;
    QByteArray line;
    bool troubled = false;
    /** Stopped when the output cannot be written: nobody would see the rest. */
    FifJob *job = nullptr;
    /** The errno of the first write to standard output that failed, or 0. */
    int outputError = 0;

    void output(const QByteArray &bytes)
    {
        if (!outputError && !writeBytes(stdout, bytes))
            outputFailed(errno);
    }

    void outputFailed(int error)
    {
        if (outputError)
            return;
        outputError = error ? error : EIO;
        if (job)
            job->stop();
    }

    QByteArray fileBytes(const FifHit &hit) const
    {
        QByteArray bytes = hit.encodedFile.isEmpty() ? hit.file.toUtf8() : hit.encodedFile;
        if (stripDotSlash && bytes.startsWith("./"))
            bytes.remove(0, 2);
        return bytes;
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

    void print(const FifHit &hit)
    {
        ++lineHits;
        if (countOnly)
            return;
        // Consecutive hits share their file: encode its name once.
        const bool newFile = hit.file != lastFile || lastFile.isNull();
        if (newFile) {
            lastFile = hit.file;
            lastFileBytes = colours.fileName + fileBytes(hit) + colours.end;
        } else if (filesOnly) {
            return;
        }
        line.truncate(0); // keeps the capacity: no allocation per hit
        line += lastFileBytes;
        if (filesOnly) {
            line += '\n';
            output(line);
            return;
        }
        if (hit.binary) {
            line += ": binary file matches\n";
            output(line);
            return;
        }
        line += colours.separator;
        line += " (";
        line += colours.end;
        line += colours.lineNumber;
        line += QByteArray::number(hit.line);
        line += colours.end;
        line += colours.separator;
        line += "): ";
        line += colours.end;
        const auto [start, length] =
            colours.match.isEmpty() ? std::pair<qsizetype, qsizetype>(-1, 0) : matchIn(hit.text);
        if (start < 0 || length == 0) {
            appendUtf8(hit.text);
        } else {
            appendUtf8(QStringView(hit.text).left(start));
            line += colours.match;
            appendUtf8(QStringView(hit.text).mid(start, length));
            line += colours.end;
            appendUtf8(QStringView(hit.text).mid(start + length));
        }
        line += '\n';
        output(line);
    }

    void appendUtf8(QStringView text)
    {
        // ASCII, the usual case, needs no encoder.
        const qsizetype at = line.size();
        line.resize(at + text.size());
        char *to = line.data() + at;
        for (const QChar c : text) {
            if (c.unicode() >= 0x80) {
                line.truncate(at);
                line += text.toUtf8();
                return;
            }
            *to++ = char(c.unicode());
        }
    }

    void reportUnreadable(const QString &path, const QString &reason)
    {
        troubled = true;
        if (!quietAboutFiles)
            fail(path + QLatin1String(": ") + reason);
    }
};

/**
 * The worker of the command line: it prints each hit on the search thread as soon as it
 * is handed back, in walk order, instead of keeping it in the job's list, so that memory
 * stays flat however many lines match.
 */
class PrintingWorker : public FifWorker
{
public:
    PrintingWorker(FifJob *job, Printer *printer)
        : FifWorker(job)
    {
        disconnect(this, qOverload<const FifHit &>(&FifWorker::found), job, nullptr);
        disconnect(this, qOverload<const FifHitList &>(&FifWorker::found), job, nullptr);
        connect(
            this, qOverload<const FifHit &>(&FifWorker::found), this,
            [printer](const FifHit &hit) { printer->print(hit); }, Qt::DirectConnection);
        connect(
            this, qOverload<const FifHitList &>(&FifWorker::found), this,
            [printer](const FifHitList &hits) {
                for (const FifHit &hit : hits)
                    printer->print(hit);
            },
            Qt::DirectConnection);
        disconnect(this, &FifWorker::unreadable, job, nullptr);
        connect(
            this, &FifWorker::unreadable, this,
            [printer](const QString &path, const QString &reason) {
                printer->reportUnreadable(path, reason);
            },
            Qt::DirectConnection);
    }
};

/** A job that searches the operands of the command line in order. */
class OperandsJob : public FifJob
{
public:
    OperandsJob(FifManager *manager, Printer *printer, const QStringList &operands)
        : FifJob(manager)
        , m_printer(printer)
        , m_operands(operands)
    {
    }

protected:
    void run() override
    {
        PrintingWorker worker(this, m_printer);
        worker.searchPaths(m_operands);
    }

private:
    Printer *const m_printer;
    const QStringList m_operands;
};

/**
 * Flushes and closes standard output, as the last thing the program does: output that
 * could not be written is an error, as in grep, whatever was found.
 */
int finishOutput(Printer &printer, int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        printer.outputFailed(errno);
    if (std::fclose(stdout) != 0)
        printer.outputFailed(errno);
    if (!printer.outputError)
        return status;
    return fail(QStringLiteral("write error: ") + qt_error_string(printer.outputError));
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
        QStringLiteral("Scan files on N threads (default: one fewer than the processors; "
                       "with 1 the walk scans each file as it goes)."),
        QStringLiteral("N"));
    parser.addOptions({ help, literal, wildcard, regex, word, caseSensitive, filter, noSubFolders,
        filesWithMatches, count, noMessages, colour, threads });
    parser.addPositionalArgument(QStringLiteral("EXPRESSION"), QStringLiteral("What to look for."));
    parser.addPositionalArgument(QStringLiteral("PATH"),
        QStringLiteral("Files and folders to search."), QStringLiteral("[PATH...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    Printer printer;
    if (parser.isSet(help)) {
        printer.output(helpText(parser).toUtf8());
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

    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);

    FifManager manager(nullptr);
    auto *job = new OperandsJob(&manager, &printer, operands);
    printer.job = job;
    QObject::connect(job, &QThread::finished, &app, &QCoreApplication::quit);
    job->start(input);
    QCoreApplication::exec();
    job->wait();

    if (printer.countOnly) {
        printer.output(QStringLiteral("files read: %1\nfiles with hits: %2\nline hits: %3\n")
                           .arg(job->getReadFileCount())
                           .arg(job->getFileHitCount())
                           .arg(printer.lineHits)
                           .toUtf8());
    }
    return finishOutput(printer,
        printer.troubled           ? Trouble
            : printer.lineHits > 0 ? Found
                                   : NotFound);
}
