#include "FifScanPool_p.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Gui {
namespace Tarn {

namespace {

// Files in flight (begun, queued or being scanned) per scanning thread.
constexpr int scannersPerThread = 8;
// Files that may wait, done, for an earlier one, per scanning thread.
constexpr int windowFilesPerThread = 64;
// Bytes of hits that may wait behind the oldest file before later files pause.
constexpr qint64 mostWaitingBytes = 32 * 1024 * 1024;
// Hits a scanning thread collects before it passes them on under the lock.
constexpr size_t hitsPerChunk = 256;

qint64 bytesOf(const FifScanHit &hit)
{
    return qint64(sizeof(FifScanHit)) + 2 * hit.text.size() + 32;
}

struct PendingFile
{
    FifScanFile file;
    bool isFailure = false;
    int failure = 0;
    bool begunHandedBack = false; // only the walking thread uses it

    std::vector<FifScanHit> hits; // guarded by the pool's lock, like everything below
    qint64 bytes = 0;
    bool done = false;
    bool skipped = false; // never scanned: the run was stopped first
    bool cut = false; // scanned only in part, or skipped
    bool hadHit = false;
    int error = 0;
    int undecidedLines = 0;
};

struct Task
{
    PendingFile *pending = nullptr;
    std::unique_ptr<FifFileScanner> scanner;
};

} // namespace

class FifScanPoolImp
{
public:
    FifScanPoolImp(const FifMatcher &matcher, int threads, FifScanReceiver *receiver,
        FifScanPool::StopCheck shouldStop)
        : matcher(matcher)
        , threads(threads)
        , receiver(receiver)
        , shouldStop(std::move(shouldStop))
    {
        if (threads == 0)
            return;
        for (int i = 0; i < threads * scannersPerThread; ++i)
            spare.push_back(std::make_unique<FifFileScanner>(matcher));
        for (int i = 0; i < threads; ++i)
            pool.emplace_back([this] { runScanningThread(); });
    }

    ~FifScanPoolImp()
    {
        {
            std::lock_guard<std::mutex> locker(lock);
            closing = true;
            abandoned = true;
        }
        work.notify_all();
        for (std::thread &thread : pool)
            thread.join();
    }

    const FifMatcher &matcher;
    const int threads;
    FifScanReceiver *const receiver;
    const FifScanPool::StopCheck shouldStop;
    std::unique_ptr<FifFileScanner> inlineScanner;
    bool handingBackEnded = false; // only the walking thread uses it

    std::mutex lock;
    std::condition_variable changed; // for the walking thread: results, or a scanner free
    std::condition_variable work; // for scanning threads: a task, a new oldest file, an end
    std::deque<std::unique_ptr<PendingFile>> window; // guarded by lock
    std::deque<Task> tasks; // guarded by lock
    std::vector<std::unique_ptr<FifFileScanner>> spare; // guarded by lock
    qint64 waitingBytes = 0; // guarded by lock
    quint64 changes = 0; // guarded by lock
    bool closing = false; // guarded by lock
    bool abandoned = false; // guarded by lock: stop scanning, skip what is queued

    std::vector<std::thread> pool;

    bool isAbandoned()
    {
        std::lock_guard<std::mutex> locker(lock);
        return abandoned;
    }

    // Called with the lock held.
    void noteChange()
    {
        ++changes;
        changed.notify_all();
    }

    void passOn(PendingFile *pending, std::vector<FifScanHit> &chunk)
    {
        std::unique_lock<std::mutex> locker(lock);
        for (FifScanHit &hit : chunk) {
            pending->bytes += bytesOf(hit);
            waitingBytes += bytesOf(hit);
            pending->hits.push_back(std::move(hit));
        }
        chunk.clear();
        noteChange();
        // A later file that has found a lot waits until it is the oldest, so that memory
        // stays bounded behind a slow file.
        work.wait(locker, [&] {
            return abandoned || window.front().get() == pending || waitingBytes <= mostWaitingBytes;
        });
    }

    void scanTask(Task &task)
    {
        PendingFile *pending = task.pending;
        std::vector<FifScanHit> chunk;
        bool stopped = false;
        const FifFileScanner::StopCheck stop = [&] {
            stopped = stopped || isAbandoned() || shouldStop();
            return stopped;
        };
        const bool hadHit = task.scanner->scan(
            [&](FifScanHit &&hit) {
                chunk.push_back(std::move(hit));
                if (chunk.size() >= hitsPerChunk)
                    passOn(pending, chunk);
            },
            stop);
        const int error = task.scanner->error();
        const int undecidedLines = task.scanner->undecidedLines();
        task.scanner->end();
        std::lock_guard<std::mutex> locker(lock);
        for (FifScanHit &hit : chunk) {
            pending->bytes += bytesOf(hit);
            waitingBytes += bytesOf(hit);
            pending->hits.push_back(std::move(hit));
        }
        pending->hadHit = hadHit;
        pending->error = error;
        pending->undecidedLines = undecidedLines;
        pending->cut = stopped;
        pending->done = true;
        spare.push_back(std::move(task.scanner));
        noteChange();
    }

    void runScanningThread()
    {
        std::unique_lock<std::mutex> locker(lock);
        for (;;) {
            work.wait(locker, [this] { return closing || !tasks.empty(); });
            if (tasks.empty())
                return;
            Task task = std::move(tasks.front());
            tasks.pop_front();
            if (abandoned) {
                task.scanner->end();
                task.pending->skipped = true;
                task.pending->cut = true;
                task.pending->done = true;
                spare.push_back(std::move(task.scanner));
                noteChange();
                continue;
            }
            locker.unlock();
            scanTask(task);
            locker.lock();
        }
    }

    void abandon()
    {
        {
            std::lock_guard<std::mutex> locker(lock);
            abandoned = true;
        }
        work.notify_all();
    }

    /*
     * Hands back, in order, what the oldest files have; with @p wait, until everything
     * has been handed back. Never holds the lock while the receiver runs.
     */
    void handBack(bool wait)
    {
        std::unique_lock<std::mutex> locker(lock);
        while (!handingBackEnded && !window.empty()) {
            PendingFile *head = window.front().get();
            std::vector<FifScanHit> hits;
            hits.swap(head->hits);
            waitingBytes -= head->bytes;
            head->bytes = 0;
            const bool done = head->done;
            if (hits.empty() && !done) {
                if (!wait)
                    return;
                const quint64 seen = changes;
                changed.wait(locker, [&] { return changes != seen; });
                continue;
            }
            const bool skipped = head->skipped;
            const bool cut = head->cut;
            if (!hits.empty())
                work.notify_all(); // fewer bytes wait: a paused thread may go on
            locker.unlock();
            handBackFile(*head, std::move(hits), done, skipped);
            locker.lock();
            if (!done)
                continue;
            window.pop_front();
            work.notify_all(); // a new oldest file: its thread may go on
            if (cut) {
                // Nothing after a file cut short may follow it.
                handingBackEnded = true;
                abandoned = true;
                work.notify_all();
            }
        }
    }

    void handBackFile(PendingFile &pending, std::vector<FifScanHit> &&hits, bool done, bool skipped)
    {
        if (pending.isFailure) {
            receiver->entryFailed(pending.file, pending.failure);
            return;
        }
        if (skipped)
            return;
        if (!pending.begunHandedBack) {
            pending.begunHandedBack = true;
            receiver->fileBegins(pending.file);
        }
        for (FifScanHit &hit : hits)
            receiver->hitFound(std::move(hit));
        if (done)
            receiver->fileEnds(pending.file, pending.hadHit, pending.error, pending.undecidedLines);
    }

    void checkStop()
    {
        if (!handingBackEnded && shouldStop())
            abandon();
    }
};

FifScanPool::FifScanPool(
    const FifMatcher &matcher, int threads, FifScanReceiver *receiver, StopCheck shouldStop)
    : d(std::make_unique<FifScanPoolImp>(
        matcher, qMax(0, threads), receiver, std::move(shouldStop)))
{
}

FifScanPool::~FifScanPool() = default;

std::unique_ptr<FifFileScanner> FifScanPool::takeScanner()
{
    if (d->threads == 0) {
        return d->inlineScanner ? std::move(d->inlineScanner)
                                : std::make_unique<FifFileScanner>(d->matcher);
    }
    d->checkStop();
    std::unique_lock<std::mutex> locker(d->lock);
    const size_t mostWaitingFiles = size_t(d->threads) * windowFilesPerThread;
    while (d->spare.empty() || d->window.size() >= mostWaitingFiles) {
        const quint64 seen = d->changes;
        locker.unlock();
        d->handBack(false);
        locker.lock();
        if (d->spare.empty() || d->window.size() >= mostWaitingFiles)
            d->changed.wait(locker, [&] { return d->changes != seen; });
    }
    std::unique_ptr<FifFileScanner> scanner = std::move(d->spare.back());
    d->spare.pop_back();
    return scanner;
}

qint64 FifScanPool::firstReadBytes() const
{
    return d->threads == 0 ? -1 : 0;
}

void FifScanPool::giveBack(std::unique_ptr<FifFileScanner> scanner)
{
    scanner->end();
    if (d->threads == 0) {
        d->inlineScanner = std::move(scanner);
        return;
    }
    std::lock_guard<std::mutex> locker(d->lock);
    d->spare.push_back(std::move(scanner));
}

void FifScanPool::submit(const FifScanFile &file, std::unique_ptr<FifFileScanner> scanner)
{
    if (d->threads == 0) {
        d->receiver->fileBegins(file);
        const bool hadHit = scanner->scan(
            [this](FifScanHit &&hit) { d->receiver->hitFound(std::move(hit)); }, d->shouldStop);
        const int error = scanner->error();
        const int undecidedLines = scanner->undecidedLines();
        giveBack(std::move(scanner));
        d->receiver->fileEnds(file, hadHit, error, undecidedLines);
        return;
    }
    auto pending = std::make_unique<PendingFile>();
    pending->file = file;
    {
        std::lock_guard<std::mutex> locker(d->lock);
        d->tasks.push_back({ pending.get(), std::move(scanner) });
        d->window.push_back(std::move(pending));
    }
    d->work.notify_one();
    d->handBack(false);
}

void FifScanPool::submitFailure(const FifScanFile &entry, int error)
{
    if (d->threads == 0) {
        d->receiver->entryFailed(entry, error);
        return;
    }
    auto pending = std::make_unique<PendingFile>();
    pending->file = entry;
    pending->isFailure = true;
    pending->failure = error;
    pending->done = true;
    {
        std::lock_guard<std::mutex> locker(d->lock);
        d->window.push_back(std::move(pending));
    }
    d->handBack(false);
}

void FifScanPool::handBackReady()
{
    if (d->threads == 0)
        return;
    d->checkStop();
    d->handBack(false);
}

void FifScanPool::finish()
{
    if (d->threads == 0)
        return;
    d->checkStop();
    d->handBack(true);
}

} // namespace Tarn
} // namespace Gui
