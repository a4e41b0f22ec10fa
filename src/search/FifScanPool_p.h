#ifndef GUI_TARN_FIFSCANPOOL_P_H
#define GUI_TARN_FIFSCANPOOL_P_H

#include "FifFileScanner_p.h"

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QDir>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace Gui {
namespace Tarn {

class FifMatcher;

/** A file that a walk made elsewhere found: its path, and its bytes when the path cannot give them
 * back. */
struct FifScanFile
{
    QString path;
    /** Empty when QFile::encodeName(path) gives the bytes back. */
    QByteArray encodedPath;
};

/** Where a search begins: a folder to walk, or a file named to the search (not sniffed). */
struct FifScanRoot
{
    QString path;
    bool isFolder = true;
};

/**
 * A file or folder of a search, as a FifScanReceiver hears of it. The walk keeps only each
 * entry's name and its folder; the path is put together when someone asks for it.
 */
class GUI_TARN_EXPORT FifScanEntry
{
public:
    /** The path as the walk names it: the folder as given, "/", and the names below it. */
    QString path() const;
    /** The path's bytes, as the file system knows them. */
    QByteArray pathBytes() const;
    /** pathBytes() when path() cannot give them back (a name that is not UTF-8), else empty. */
    QByteArray encodedPath() const;

protected:
    FifScanEntry() = default;
    ~FifScanEntry() = default;
    FifScanEntry(const FifScanEntry &) = delete;
    FifScanEntry &operator=(const FifScanEntry &) = delete;

    /** The entry named whole (a root, or a file found elsewhere) that this one lies below. */
    const FifScanEntry *namedAncestor(QByteArray *relative) const;

    const FifScanEntry *m_parent = nullptr;
    // A name in its folder's listing (not NUL-terminated here; the listing has one after it).
    const char *m_name = nullptr;
    quint32 m_nameSize = 0;
    // An entry named whole: its path, and its bytes.
    bool m_named = false;
    bool m_bytesNeeded = false;
    QString m_path;
    QByteArray m_bytes;
};

/** How a file's scan ended. */
struct FifScanOutcome
{
    bool hadHit = false;
    /** Why the file could not be read to its end (an errno), or 0. */
    int error = 0;
    /** Lines the matcher could not decide (see FifMatcher::Session). */
    int undecidedLines = 0;
};

/**
 * What a search reports. In walk order, all on the thread that runs the search (thread 0),
 * unless the pool was asked for no order: then each thread reports the files it scans as it
 * scans them, with its own index, and the receiver keeps what it needs per thread.
 */
class FifScanReceiver
{
public:
    /** What entryFailed() hears for a file named to the search that is neither a regular
     * file nor a folder. */
    static constexpr int notRegularFile = -1;

    virtual ~FifScanReceiver() = default;
    /** A file's scan has begun; its hits follow. */
    virtual void fileBegins(int thread, const FifScanEntry &file) = 0;
    /** A hit; its text is valid only during the call. */
    virtual void hitFound(int thread, const FifScanEntry &file, const FifScanHit &hit) = 0;
    virtual void fileEnds(int thread, const FifScanEntry &file, const FifScanOutcome &outcome) = 0;
    /** A file or folder that could not be opened, listed or read (@p error is its errno). */
    virtual void entryFailed(int thread, const FifScanEntry &entry, int error) = 0;
    /**
     * Called now and then on a thread that reports (after each block of a file it scans
     * and between files), for work that must not wait for the next report, such as
     * writing out what was found a while ago.
     */
    virtual void tick(int thread) { Q_UNUSED(thread) }
};

/** How a pool searches. */
struct FifScanOptions
{
    /** Threads that walk and scan, the calling thread included. */
    int threads = 1;
    /** Whether everything is reported in walk order (see FifScanReceiver). */
    bool ordered = true;
    /** Whether hits carry their positions (see FifFileScanner::setCountsPositions()). */
    bool positions = true;
    /** The hits each file reports at most; -1 for all. */
    int hitsPerFile = -1;
    bool includeSubFolders = true;
    /** File-name patterns for the files below folders (see FifNameFilter); empty for all. */
    QStringList namePatterns;
};

/**
 * Walks folders and scans their files on several threads at once. Every thread, the
 * calling one included, takes its next piece of work from one shared stack of folders to
 * list and files to scan: listing a folder puts its entries on top, in listing order, so
 * that the work is always taken in walk order (depth first, in file-system order) and the
 * threads stay close together in it. Without order the entries go on top the other way
 * round, the last listed first, as ripgrep walks. Each thread opens, sniffs and scans a
 * file whole, with no hand-over between threads for it.
 *
 * In walk order (the default) the thread that called run() hands everything back: each
 * file's hits as soon as every earlier file has been handed back, the hits of the file at
 * the front while it is being scanned. It scans too, and when it takes the file at the
 * front, its hits go straight to the receiver. A file scanned ahead keeps its hits (their
 * bytes) until its turn; when 32 MiB wait, the other threads take no new work until the
 * front moves (a file already begun is scanned to its end). Without order every thread
 * reports its own files at once, and nothing waits.
 *
 * After a stop the threads leave their files and drop the rest. In walk order what was
 * handed back is then a prefix of a whole run's report: every file up to the first one
 * that was cut short, whose hits so far come last.
 *
 * A walk made elsewhere (the steps of a FifWorker subclass) submits files one by one
 * instead: the calling thread walks and hands back, the other threads scan what was
 * submitted, in order.
 */
class FifScanPool
{
public:
    using StopCheck = std::function<bool()>;

    FifScanPool(const FifMatcher &matcher, const FifScanOptions &options, FifScanReceiver *receiver,
        StopCheck shouldStop);
    /** Ends the threads; what was not handed back is dropped. */
    ~FifScanPool();

    FifScanPool(const FifScanPool &) = delete;
    FifScanPool &operator=(const FifScanPool &) = delete;

    /**
     * Walks and scans below @p roots (relative ones resolve against @p base) with every
     * thread, and returns once everything has been reported.
     */
    void run(const QList<FifScanRoot> &roots, const QDir &base);

    // For a walk made elsewhere, on the calling thread:

    /** A scanner to begin a file with; may wait for one to come free, handing back meanwhile. */
    std::unique_ptr<FifFileScanner> takeScanner();
    /**
     * The bytes a file should be begun with: with other threads only what the sniff
     * needs, so that they read the rest; -1 for a whole first block.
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
