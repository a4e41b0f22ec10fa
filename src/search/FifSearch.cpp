/*
 * Holds one search's input, base folder and the matcher compiled from that input behind a private
 * object, and turns the input into scan options and start points. run() scans nothing when the
 * matcher is not valid; otherwise it builds a FifScanPool from the matcher, options, receiver and
 * stop check, which walks the roots against the base folder. The static texts put an entry's error
 * code or a count of undecided lines into translated words.
 */
#include "FifSearch_p.h"

#include "FifFolderListing_p.h"
#include "FifMatcher_p.h"

#include <gui/tarn/FifWorker.h>

#include <QtCore/QFileInfo>
#include <QtCore/QThread>

namespace Gui {
namespace Tarn {

class FifSearchImp
{
public:
    FifSearchImp(const FifInput &input, const QDir &base)
        : input(input)
        , base(base)
        , matcher(input)
    {
    }

    const FifInput input;
    const QDir base;
    const FifMatcher matcher;
};

FifSearch::FifSearch(const FifInput &input, const QDir &base)
    : d(std::make_unique<FifSearchImp>(input, base))
{
}

FifSearch::~FifSearch() = default;

bool FifSearch::isValid() const
{
    return d->matcher.isValid();
}

const FifMatcher &FifSearch::matcher() const
{
    return d->matcher;
}

const FifInput &FifSearch::input() const
{
    return d->input;
}

const QDir &FifSearch::base() const
{
    return d->base;
}

FifScanOptions FifSearch::defaultOptions() const
{
    FifScanOptions options;
    // A positive scanThreads is used as it is; otherwise one thread per processor, and qMax keeps
    // the count at least 1.
    options.threads =
        d->input.scanThreads > 0 ? d->input.scanThreads : qMax(1, QThread::idealThreadCount());
    options.includeSubFolders = d->input.includeSubFolders;
    options.namePatterns = FifNameFilter::patternsOf(d->input.filter);
    return options;
}

QList<FifScanRoot> FifSearch::rootsOfPaths(const QStringList &paths) const
{
    const FifFolderListing listing(d->base);
    QList<FifScanRoot> roots;
    for (const QString &path : paths) {
        // Only the folder check resolves the path against base; the root keeps the path as given,
        // so a relative path stays relative, and anything that is not an existing folder becomes a
        // file root.
        if (QFileInfo(listing.absolutePath(path)).isDir())
            roots.append({ QDir(path).path(), true });
        else
            roots.append({ path, false });
    }
    return roots;
}

void FifSearch::run(const QList<FifScanRoot> &roots, const FifScanOptions &options,
    FifScanReceiver *receiver, const std::function<bool()> &shouldStop) const
{
    // An empty or broken expression finds nothing; an empty one must not match every line.
    if (!isValid())
        return;
    FifScanPool pool(d->matcher, options, receiver, shouldStop);
    pool.run(roots, d->base);
}

QString FifSearch::failureText(int error)
{
    // notRegularFile gets its own text; any other value is read as a system error number.
    return error == FifScanReceiver::notRegularFile
        ? FifWorker::tr("not a regular file or a folder, not searched")
        : qt_error_string(error);
}

QString FifSearch::undecidedText(int lines)
{
    return FifWorker::tr(
        "the expression needs too many steps on %n line(s), which count as not matching", nullptr,
        lines);
}

} // namespace Tarn
} // namespace Gui
