#ifndef GUI_TARN_FIFSEARCH_P_H
#define GUI_TARN_FIFSEARCH_P_H

#include "FifScanPool_p.h"

#include <gui/tarn/FifInput.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QDir>

#include <functional>
#include <memory>

namespace Gui {
namespace Tarn {

class FifMatcher;

/**
 * One search of the engine without a job around it: the matcher of an input, the places
 * it starts from, and a FifScanPool that walks and scans them for a FifScanReceiver. The
 * job's worker runs its searches through it; so does the command line, which prints hits
 * from their bytes and never needs them as text objects.
 *
 * @code
 * FifSearch search(input, QDir::current());
 * FifScanOptions options = search.defaultOptions();
 * options.ordered = false;
 * search.run(search.rootsOfPaths(paths), options, &printer, [] { return false; });
 * @endcode
 */
class GUI_TARN_EXPORT FifSearch
{
public:
    /** Relative paths resolve against @p base. */
    FifSearch(const FifInput &input, const QDir &base);
    ~FifSearch();

    FifSearch(const FifSearch &) = delete;
    FifSearch &operator=(const FifSearch &) = delete;

    /** False for an empty expression or one that does not compile. */
    bool isValid() const;
    const FifMatcher &matcher() const;
    const FifInput &input() const;
    const QDir &base() const;

    /**
     * The input's filter and sub-folder choice, FifInput::scanThreads threads (0: one per
     * processor), everything in walk order, hits with positions.
     */
    FifScanOptions defaultOptions() const;
    /**
     * Where a search of @p paths starts: each folder is walked, anything else is a file
     * named to the search (see FifWorker::searchPaths()).
     */
    QList<FifScanRoot> rootsOfPaths(const QStringList &paths) const;
    /** Searches below @p roots and returns once everything has been reported. */
    void run(const QList<FifScanRoot> &roots, const FifScanOptions &options,
        FifScanReceiver *receiver, const std::function<bool()> &shouldStop) const;

    /** Why an entry was not searched: FifScanReceiver::entryFailed()'s @p error in words. */
    static QString failureText(int error);
    /** Why lines of a file count as not matching (FifScanOutcome::undecidedLines). */
    static QString undecidedText(int lines);

private:
    std::unique_ptr<class FifSearchImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
