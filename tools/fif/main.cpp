// tarn-fif: searches the text files below folders for lines that match an expression,
// with the FifJob, FifWorker and FifHitsModel that the find-in-files panel uses, and
// prints each hit as the panel shows it.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>

#include <cstdio>

using namespace Gui::Tarn;

namespace {

enum ExitStatus { Found = 0, NotFound = 1, Invalid = 2 };

void writeLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

int fail(const QString &message)
{
    writeLine(stderr, QStringLiteral("tarn-fif: ") + message);
    return Invalid;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarn-fif"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Searches the text files below each FOLDER (default: the current directory) for lines that match "
        "EXPRESSION and prints each as \"file (line): text\".\n"
        "Exit status: 0 when a line matched, 1 when none did, 2 for an invalid expression or usage."));
    parser.addHelpOption();
    const QCommandLineOption literal(
        QStringLiteral("literal"), QStringLiteral("EXPRESSION is literal text (the default)."));
    const QCommandLineOption wildcard(QStringLiteral("wildcard"),
        QStringLiteral("EXPRESSION is a wildcard: * and ? are special."));
    const QCommandLineOption regex(QStringLiteral("regex"),
        QStringLiteral("EXPRESSION is a Perl-compatible regular expression."));
    const QCommandLineOption word(
        { QStringLiteral("w"), QStringLiteral("word") }, QStringLiteral("Match whole words only."));
    const QCommandLineOption caseSensitive(
        { QStringLiteral("c"), QStringLiteral("case-sensitive") },
        QStringLiteral("Match case (the default ignores it)."));
    const QCommandLineOption filter(QStringLiteral("filter"),
        QStringLiteral("File-name patterns, such as \"*.h;*.cpp\"."), QStringLiteral("patterns"),
        QStringLiteral("*"));
    const QCommandLineOption noSubFolders(
        QStringLiteral("no-subfolders"), QStringLiteral("Do not search sub-folders."));
    const QCommandLineOption count(QStringLiteral("count"),
        QStringLiteral("Print only the numbers of files read, files with hits and line hits."));
    parser.addOptions(
        { literal, wildcard, regex, word, caseSensitive, filter, noSubFolders, count });
    parser.addPositionalArgument(QStringLiteral("EXPRESSION"), QStringLiteral("What to look for."));
    parser.addPositionalArgument(
        QStringLiteral("FOLDER"), QStringLiteral("Where to look."), QStringLiteral("[FOLDER...]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return fail(QStringLiteral("no expression given (see --help)"));
    if (int(parser.isSet(literal)) + int(parser.isSet(wildcard)) + int(parser.isSet(regex)) > 1)
        return fail(QStringLiteral("choose one of --literal, --wildcard and --regex"));

    FifInput input(parser.value(filter));
    input.what = arguments.first();
    if (arguments.size() > 1)
        input.where = arguments.mid(1).join(QLatin1Char(';'));
    input.matchType = parser.isSet(regex) ? FifInput::RegularExpression
        : parser.isSet(wildcard)          ? FifInput::Wildcard
                                          : FifInput::Literal;
    input.matchWord = parser.isSet(word);
    input.caseSensitivity = parser.isSet(caseSensitive) ? 1 : 0;
    input.includeSubFolders = !parser.isSet(noSubFolders);
    if (input.what.isEmpty())
        return fail(QStringLiteral("the expression is empty"));
    if (!input.isValid())
        return fail(QStringLiteral("invalid expression: ") + input.getRegExp().errorString());

    static char outputBuffer[1 << 20];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);

    FifManager manager(nullptr);
    FifJob *job = manager.getJob(0);
    FifHitsModel *model = job->getHitsModel();
    const bool countOnly = parser.isSet(count);

    // The display role is FifHit::toString(), empty for a row that does not hold a hit yet.
    int printed = 0;
    auto printReadyRows = [&] {
        QString lines;
        for (const int rows = model->rowCount(); printed < rows; ++printed) {
            const QString line = model->data(model->index(printed), Qt::DisplayRole).toString();
            if (line.isEmpty())
                break;
            lines += line;
            lines += QLatin1Char('\n');
        }
        const QByteArray bytes = lines.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    };
    if (!countOnly) {
        QObject::connect(model, &FifHitsModel::rowsInserted, &app, printReadyRows);
        QObject::connect(model, &FifHitsModel::dataChanged, &app, printReadyRows);
    }
    QObject::connect(job, &QThread::finished, &app, [&] {
        if (!countOnly)
            printReadyRows();
        QCoreApplication::quit();
    });

    job->start(input);
    QCoreApplication::exec();

    if (countOnly) {
        writeLine(stdout, QStringLiteral("files read: %1").arg(job->getReadFileCount()));
        writeLine(stdout, QStringLiteral("files with hits: %1").arg(job->getFileHitCount()));
        writeLine(stdout, QStringLiteral("line hits: %1").arg(job->getLineHitCount()));
    }
    std::fflush(stdout);
    return job->getLineHitCount() > 0 ? Found : NotFound;
}
