#ifndef GUI_TARN_FIFSCANPOOL_P_H
#define GUI_TARN_FIFSCANPOOL_P_H

#include "FifFileScanner_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace Gui {
namespace Tarn {

class FifMatcher;

/** A file as the walk names it: its path, and its bytes when the path is not valid UTF-8. */
struct FifScanFile
{
    QString path;
    /** Empty when QFile::encodeName(path) gives the bytes back. */
    QByteArray encodedPath;
};

/** What the pool hands back, in walk order, on the thread that submits the files. */
class FifScanReceiver
{
public:
    virtual ~FifScanReceiver() = default;
    /** A file's scan has begun; its hits follow. */
    virtual void fileBegins(const FifScanFile &file) = 0;
    virtual void hitFound(FifScanHit &&hit) = 0;
    /**
     * The file's scan is over; @p error is why it could not be read to its end, or 0;
     * @p undecidedLines, lines the matcher could not decide.
     */
    virtual void fileEnds(const FifScanFile &file, bool hadHit, int error, int undecidedLines) = 0;
    /** A file or folder that could not be opened or listed (@p error is its errno). */
    virtual void entryFailed(const FifScanFile &entry, int error) = 0;
};

/**
 * Scans files on threads of its own while the walk goes on, and hands everything back
 * in the order the walk submitted it, as if the files had been scanned one after the
 * other on the walking thread.
 *
 * The walking thread takes a scanner, begins a file with it (opening and sniffing it)
 * and submits it with a sequence number of its own. Scanning threads take the files in
 * that order. The hits of each file wait in a reorder window until every earlier file
 * has been handed back; the walking thread hands them back whenever it calls into the
 * pool, and waits for them at the end. The window is bounded by the number of scanners
 * (files in flight) and, for each file, by the bytes of hits that may wait: a scanning
 * thread whose file has that much waiting pauses until its file is the oldest.
 *
 * After a stop the scanning threads leave their files and skip the rest. The files
 * handed back are then still a prefix of the walk: every file in order up to the first
 * one that was cut short, whose hits so far come last.
 *
 * With no scanning threads, submit() scans the file at once on the walking thread.
 */
class FifScanPool
{
public:
    using StopCheck = std::function<bool()>;

    FifScanPool(
        const FifMatcher &matcher, int threads, FifScanReceiver *receiver, StopCheck shouldStop);
    /** Ends the threads; files not handed back are dropped. */
    ~FifScanPool();

    FifScanPool(const FifScanPool &) = delete;
    FifScanPool &operator=(const FifScanPool &) = delete;

    /** A scanner to begin a file with; may wait for one to come free, handing back meanwhile. */
    std::unique_ptr<FifFileScanner> takeScanner();
    /**
     * The bytes a file should be begun with on the walking thread: with scanning threads
     * only what the sniff needs, so that they read the rest; -1 for a whole first block.
     */
    qint64 firstReadBytes() const;
    /** Gives back a scanner that will not be submitted (its file is closed). */
    void giveBack(std::unique_ptr<FifFileScanner> scanner);
    /** Submits a begun file; its results come back in the order of submission. */
    void submit(const FifScanFile &file, std::unique_ptr<FifFileScanner> scanner);
    /** Submits a failure, handed back in order with the files. */
    void submitFailure(const FifScanFile &entry, int error);
    /** Hands back what is ready, without waiting. */
    void handBackReady();
    /** Waits until everything submitted has been handed back (or dropped after a stop). */
    void finish();

private:
    std::unique_ptr<class FifScanPoolImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
