#include "FifScanPool_p.h"

#include "FifFileSystem_p.h"
#include "FifFolderListing_p.h"

#include <QtCore/QFile>
#include <QtCore/QVarLengthArray>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

// Bytes of hits that may wait for their turn before the other threads take no new work.
constexpr qint64 mostWaitingBytes = 32 * 1024 * 1024;
// Hits of a file scanned ahead pass on in chunks of about this size.
constexpr qint64 chunkBytes = 64 * 1024;
// Files in flight per scanning thread when the walk is made elsewhere.
constexpr int scannersPerThread = 8;

bool isValidUtf8(const QByteArray &bytes)
{
    return FifText::scanUtf8(bytes.constData(), bytes.size()).valid;
}

QByteArray joined(const QByteArray &folder, const QByteArray &relative)
{
    if (relative.isEmpty())
        return folder;
    return folder.endsWith('/') ? folder + relative : folder + '/' + relative;
}

/** A hit kept until its turn: its text lies in the chunk's bytes. */
struct StoredHit
{
    qint64 line = 0;
    qint64 position = -1;
    qint64 rawPosition = -1;
    qint64 textOffset = 0;
    qint64 textSize = 0;
    bool validUtf8 = true;
    bool binary = false;
};

struct HitChunk
{
    std::vector<StoredHit> hits;
    std::string text;

    qint64 bytes() const { return qint64(hits.size() * sizeof(StoredHit) + text.size()); }
    void add(const FifScanHit &hit)
    {
        hits.push_back({ hit.line, hit.position, hit.rawPosition, qint64(text.size()), hit.textSize,
            hit.validUtf8, hit.binary });
        text.append(hit.text, size_t(hit.textSize));
    }
    FifScanHit at(size_t i) const
    {
        const StoredHit &stored = hits[i];
        FifScanHit hit;
        hit.line = stored.line;
        hit.position = stored.position;
        hit.rawPosition = stored.rawPosition;
        hit.text = text.data() + stored.textOffset;
        hit.textSize = stored.textSize;
        hit.validUtf8 = stored.validUtf8;
        hit.binary = stored.binary;
        return hit;
    }
};

enum class NodeKind : quint8 {
    Top, // the roots, or the files submitted by a walk made elsewhere
    Folder,
    File, // found by the walk: sniffed
    NamedFile, // named to the search: not sniffed
    Submitted, // begun by a walk made elsewhere
};

} // namespace

/**
 * One folder or file of the walk. It holds a reference on its folder, so that a path can
 * always be put together, and its work and (in walk order) its place in the order each
 * hold one on it.
 */
class FifScanNode : public FifScanEntry
{
public:
    FifScanNode(NodeKind kind, FifScanNode *folder)
        : kind(kind)
    {
        m_parent = folder;
    }
    ~FifScanNode()
    {
        if (fd >= 0)
            ::close(fd);
    }

    FifScanNode *folder() const
    {
        return static_cast<FifScanNode *>(const_cast<FifScanEntry *>(m_parent));
    }
    bool isFile() const { return kind != NodeKind::Top && kind != NodeKind::Folder; }

    void setNamed(const QString &path, const QByteArray &encodedPath, const QByteArray &absolute)
    {
        m_named = true;
        m_path = path;
        m_bytesNeeded = !encodedPath.isEmpty();
        m_bytes = m_bytesNeeded ? encodedPath : QFile::encodeName(path);
        absolutePath = absolute;
    }
    void setName(const char *name, quint32 size)
    {
        m_name = name;
        m_nameSize = size;
    }
    const char *name() const { return m_name; }
    quint32 nameSize() const { return m_nameSize; }
    bool isNamedWhole() const { return m_named; }
    const QString &namedPath() const { return m_path; }
    bool isNamed(const char *name, quint32 size) const
    {
        return m_nameSize == size && std::memcmp(m_name, name, size) == 0;
    }

    QByteArray absoluteBytes() const
    {
        QByteArray relative;
        const auto *named = static_cast<const FifScanNode *>(namedAncestor(&relative));
        return joined(named->absolutePath, relative);
    }

    // A child has opened (or failed to open) itself relative to this folder.
    void childOpened()
    {
        if (opensToCome.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            ::close(fd);
            fd = -1;
        }
    }

    const NodeKind kind;
    std::atomic<int> references { 1 };
    QByteArray absolutePath; // an entry named whole

    // A folder, once listed. The descriptor stays open until every child has opened.
    int fd = -1;
    std::atomic<int> opensToCome { 0 };
    std::string names;
    std::vector<FifScanNode *> children; // in walk order only

    // A submitted file, begun by the walk.
    std::unique_ptr<FifFileScanner> scanner;

    // What waits for its turn, in walk order only.
    std::mutex lock;
    std::vector<HitChunk> chunks; // guarded by lock
    bool ready = false; // guarded by lock: listed (folder), or scanned or skipped (file)
    bool begun = false; // guarded by lock: a file that was scanned, so it is reported
    bool cut = false; // guarded by lock: scanned only in part
    int error = 0; // guarded by lock: could not be opened, listed or read
    FifScanOutcome outcome; // guarded by lock
    bool begunHandedBack = false; // only the thread that hands back uses it
};

namespace {

void release(FifScanNode *node)
{
    while (node && node->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        FifScanNode *folder = node->folder();
        delete node;
        node = folder;
    }
}

/** The state of one thread of the pool. */
struct ScanThread
{
    int index = 0;
    std::unique_ptr<FifFileScanner> scanner;
    HitChunk chunk; // hits of the file being scanned ahead, not passed on yet
    FifScanNode *file = nullptr;
    bool direct = false; // the file's hits go straight to the receiver
    bool stopped = false;
};

} // namespace

const FifScanEntry *FifScanEntry::namedAncestor(QByteArray *relative) const
{
    QVarLengthArray<const FifScanEntry *, 16> chain;
    const FifScanEntry *entry = this;
    for (; !entry->m_named && entry->m_parent; entry = entry->m_parent)
        chain.append(entry);
    for (qsizetype i = chain.size() - 1; i >= 0; --i) {
        if (!relative->isEmpty())
            relative->append('/');
        relative->append(chain.at(i)->m_name, chain.at(i)->m_nameSize);
    }
    return entry;
}

QString FifScanEntry::path() const
{
    if (m_named)
        return m_path;
    QByteArray relative;
    const FifScanEntry *named = namedAncestor(&relative);
    QString path = named->m_path;
    if (isValidUtf8(relative)) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        return path + QFile::decodeName(relative);
    }
    // Each name decodes on its own, as the walk once joined them.
    for (const QByteArray &name : relative.split('/')) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += QFile::decodeName(name);
    }
    return path;
}

QByteArray FifScanEntry::pathBytes() const
{
    if (m_named)
        return m_bytes;
    QByteArray relative;
    const FifScanEntry *named = namedAncestor(&relative);
    return joined(named->m_bytes, relative);
}

QByteArray FifScanEntry::encodedPath() const
{
    if (m_named)
        return m_bytesNeeded ? m_bytes : QByteArray();
    QByteArray relative;
    const FifScanEntry *named = namedAncestor(&relative);
    if (!named->m_bytesNeeded && isValidUtf8(relative))
        return QByteArray();
    return joined(named->m_bytes, relative);
}

class FifScanPoolImp
{
public:
    FifScanPoolImp(const FifMatcher &matcher, const FifScanOptions &options,
        FifScanReceiver *receiver, FifScanPool::StopCheck shouldStop)
        : matcher(matcher)
        , options(options)
        , threadCount(qMax(1, options.threads))
        , ordered(options.ordered && threadCount > 1)
        , receiver(receiver)
        , shouldStop(std::move(shouldStop))
        , nameFilter(options.namePatterns)
    {
        for (int i = 0; i < threadCount; ++i) {
            auto thread = std::make_unique<ScanThread>();
            thread->index = i;
            thread->scanner = std::make_unique<FifFileScanner>(matcher);
            thread->scanner->setCountsPositions(options.positions);
            threads.push_back(std::move(thread));
        }
    }

    ~FifScanPoolImp()
    {
        abandon();
        joinHelpers();
        cleanUp();
    }

    const FifMatcher &matcher;
    const FifScanOptions options;
    const int threadCount;
    const bool ordered;
    FifScanReceiver *const receiver;
    const FifScanPool::StopCheck shouldStop;
    const FifNameFilter nameFilter;
    std::vector<std::unique_ptr<ScanThread>> threads;
    std::vector<std::thread> helpers;

    std::mutex lock;
    std::condition_variable wake; // work, an end, room, or what the front waits for
    std::deque<FifScanNode *> work; // guarded by lock
    qint64 outstanding = 0; // guarded by lock: work queued or in hand
    int sleepers = 0; // guarded by lock
    std::atomic<int> roomWaiters { 0 }; // changed under lock: threads that wait for room
    bool closed = true; // guarded by lock: no more files will be submitted
    std::vector<std::unique_ptr<FifFileScanner>> spare; // guarded by lock

    std::atomic<bool> abandoned { false };
    // The node that handing back waits for (set only while it sleeps), and the front.
    std::atomic<FifScanNode *> awaited { nullptr };
    std::atomic<FifScanNode *> front { nullptr };
    std::atomic<qint64> waitingBytes { 0 };

    FifScanNode *top = nullptr;
    bool submitting = false; // a walk made elsewhere submits files
    std::unique_ptr<FifFileScanner> inlineScanner;

    // Only the thread that hands back uses these.
    struct Frame
    {
        FifScanNode *folder = nullptr;
        size_t next = 0;
        bool opened = false;
    };
    std::vector<Frame> cursor;
    bool handingBackEnded = false;

    bool isHandingBack(const ScanThread &thread) const { return ordered && thread.index == 0; }

    FifScanNode *newNode(NodeKind kind, FifScanNode *folder)
    {
        auto *node = new FifScanNode(kind, folder);
        // The work's reference, and the order's.
        node->references.store(ordered ? 2 : 1, std::memory_order_relaxed);
        return node;
    }

    void makeTop()
    {
        top = new FifScanNode(NodeKind::Top, nullptr);
        top->ready = true;
        if (ordered)
            cursor.push_back({ top, 0, false });
    }

    void startHelpers()
    {
        for (int i = 1; i < threadCount; ++i)
            helpers.emplace_back([this, i] { runThread(*threads[size_t(i)]); });
    }

    void joinHelpers()
    {
        for (std::thread &helper : helpers)
            helper.join();
        helpers.clear();
    }

    void notifyAll()
    {
        std::lock_guard<std::mutex> locker(lock);
        wake.notify_all();
    }

    void abandon()
    {
        if (!abandoned.exchange(true))
            notifyAll();
    }

    bool stopRequested()
    {
        if (abandoned.load(std::memory_order_relaxed))
            return true;
        if (shouldStop && shouldStop()) {
            abandon();
            return true;
        }
        return false;
    }

    // The handing back waits for @p node: wake it.
    void nodeChanged(FifScanNode *node)
    {
        if (awaited.load() == node)
            notifyAll();
    }

    // Called with the lock held.
    bool mayTakeWork(const ScanThread &thread) const
    {
        if (!ordered || thread.index == 0)
            return true;
        return waitingBytes.load(std::memory_order_relaxed) <= mostWaitingBytes
            || work.front() == front.load();
    }

    /*
     * The loop of every thread: take work, and in walk order hand back what is ready,
     * until all the work is done.
     */
    void runThread(ScanThread &thread)
    {
        const bool reports = !ordered || thread.index == 0;
        bool tickedWhileIdle = false;
        std::unique_lock<std::mutex> locker(lock);
        for (;;) {
            if (!abandoned && !work.empty() && mayTakeWork(thread)) {
                FifScanNode *node = work.front();
                work.pop_front();
                locker.unlock();
                if (!stopRequested())
                    process(thread, node);
                else
                    release(node);
                tickedWhileIdle = false;
                locker.lock();
                --outstanding;
                if (outstanding == 0 && sleepers > 0)
                    wake.notify_all();
                continue;
            }
            if (abandoned) {
                for (FifScanNode *node : work)
                    release(node);
                outstanding -= qint64(work.size());
                work.clear();
            }
            if (outstanding == 0 && (closed || abandoned)) {
                if (sleepers > 0)
                    wake.notify_all();
                break;
            }
            if (isHandingBack(thread)) {
                locker.unlock();
                const bool moved = handBack();
                locker.lock();
                if (moved) {
                    if (sleepers > 0)
                        wake.notify_all(); // room, or a new front
                    continue;
                }
            }
            if (reports && !tickedWhileIdle) {
                // Nothing to do for now: what waits to be written out should not wait longer.
                tickedWhileIdle = true;
                locker.unlock();
                receiver->tick(thread.index);
                locker.lock();
                continue;
            }
            if (isHandingBack(thread)) {
                FifScanNode *waitingFor = front.load();
                awaited.store(waitingFor);
                if (waitingFor && isReady(waitingFor)) {
                    awaited.store(nullptr);
                    continue;
                }
            }
            const bool waitsForRoom = !work.empty() && !abandoned;
            ++sleepers;
            if (waitsForRoom)
                ++roomWaiters;
            wake.wait(locker);
            if (waitsForRoom)
                --roomWaiters;
            --sleepers;
            awaited.store(nullptr);
        }
        locker.unlock();
        if (isHandingBack(thread))
            handBack();
    }

    // Whether handing back could move on at @p node. Called with the pool's lock held.
    static bool isReady(FifScanNode *node)
    {
        std::lock_guard<std::mutex> locker(node->lock);
        return node->ready || !node->chunks.empty();
    }

    void pushWork(const std::vector<FifScanNode *> &nodes, bool atFront)
    {
        if (nodes.empty())
            return;
        std::lock_guard<std::mutex> locker(lock);
        if (atFront && !options.ordered) {
            // Without order the newest entries go first, as ripgrep's threads take them:
            // which file a rare hit sits in is luck either way, and this way both tools
            // reach the same files at the same time.
            work.insert(work.begin(), nodes.rbegin(), nodes.rend());
        } else if (atFront) {
            work.insert(work.begin(), nodes.begin(), nodes.end());
        } else {
            work.insert(work.end(), nodes.begin(), nodes.end());
        }
        outstanding += qint64(nodes.size());
        if (sleepers > 0)
            wake.notify_all();
    }

    void process(ScanThread &thread, FifScanNode *node)
    {
        if (node->kind == NodeKind::Folder)
            list(thread, node);
        else
            scanFile(thread, node);
        // Between files: in walk order the front may have moved on meanwhile.
        if (isHandingBack(thread))
            handBack();
        if (!ordered || thread.index == 0)
            receiver->tick(thread.index);
    }

    void list(ScanThread &thread, FifScanNode *folder)
    {
        // A folder named to the search may be a link (the user named it); the walk never
        // follows links.
        std::unique_ptr<FifFileSystem::Directory> directory;
        if (folder->isNamedWhole()) {
            directory = std::make_unique<FifFileSystem::Directory>(folder->absolutePath, true);
        } else {
            directory = std::make_unique<FifFileSystem::Directory>(
                folder->folder()->fd, QByteArray::fromRawData(folder->name(), folder->nameSize()));
            folder->folder()->childOpened();
        }
        int error = directory->error();
        std::vector<FifScanNode *> children;
        // /dev goes by its name (see FifFileSystem): only a folder so named needs its whole path.
        const bool isDev = folder->isNamedWhole()
            ? folder->namedPath().endsWith(QLatin1String("dev"))
            : folder->isNamed("dev", 3);
        if (directory->isOpen()
            && !directory->isPseudoFileSystem(isDev ? folder->absoluteBytes() : QByteArray())) {
            std::vector<FifFileSystem::NamedEntry> entries;
            directory->appendEntries(folder->names, entries);
            error = directory->error();
            children.reserve(entries.size());
            for (const FifFileSystem::NamedEntry &entry : entries) {
                const char *name = folder->names.data() + entry.nameOffset;
                NodeKind kind;
                if (entry.type == FifFileSystem::Entry::RegularFile) {
                    if (!nameFilter.matches(name, entry.nameSize))
                        continue;
                    kind = NodeKind::File;
                } else if (entry.type == FifFileSystem::Entry::Directory
                    && options.includeSubFolders) {
                    kind = NodeKind::Folder;
                } else {
                    continue;
                }
                FifScanNode *child = newNode(kind, folder);
                child->setName(name, entry.nameSize);
                children.push_back(child);
            }
            folder->references.fetch_add(int(children.size()), std::memory_order_relaxed);
            if (!children.empty()) {
                folder->opensToCome.store(int(children.size()), std::memory_order_relaxed);
                folder->fd = directory->takeFd();
            }
        }
        if (ordered) {
            {
                std::lock_guard<std::mutex> locker(folder->lock);
                folder->children = children;
                folder->error = error;
                folder->ready = true;
            }
            nodeChanged(folder);
        } else if (error) {
            receiver->entryFailed(thread.index, *folder, error);
        }
        pushWork(children, true);
        release(folder);
    }

    // A file that was not scanned: @p error says why, or 0 when it was simply skipped.
    void skipFile(ScanThread &thread, FifScanNode *node, int error)
    {
        if (ordered) {
            {
                std::lock_guard<std::mutex> locker(node->lock);
                node->error = error;
                node->ready = true;
            }
            nodeChanged(node);
        } else if (error) {
            receiver->entryFailed(thread.index, *node, error);
        }
        release(node);
    }

    void scanFile(ScanThread &thread, FifScanNode *node)
    {
        FifFileScanner *scanner = thread.scanner.get();
        if (node->kind == NodeKind::Submitted) {
            scanner = node->scanner.get();
            scanner->setCountsPositions(options.positions);
        } else {
            qint64 size = 0;
            int error = 0;
            int fd = -1;
            if (node->kind == NodeKind::File) {
                fd = FifFileSystem::openRegularFileAt(
                    node->folder()->fd, node->name(), &size, &error);
                node->folder()->childOpened();
            } else {
                fd = FifFileSystem::openRegularFile(node->absolutePath, &size, &error);
                if (fd < 0 && !error)
                    error = FifScanReceiver::notRegularFile;
            }
            if (fd < 0) {
                skipFile(thread, node, error);
                return;
            }
            scanner->begin(fd, size);
            if (node->kind == NodeKind::File && !scanner->looksLikeText()) {
                error = scanner->error();
                scanner->end();
                skipFile(thread, node, error);
                return;
            }
        }

        thread.file = node;
        thread.stopped = false;
        thread.direct = !ordered || (isHandingBack(thread) && takeFront(node));
        if (thread.direct)
            receiver->fileBegins(thread.index, *node);
        int hits = 0;
        const bool hadHit = scanner->scan(
            [&](const FifScanHit &hit) {
                if (thread.direct) {
                    receiver->hitFound(thread.index, *node, hit);
                } else {
                    thread.chunk.add(hit);
                    if (thread.chunk.bytes() >= chunkBytes)
                        passOn(thread, node, nullptr);
                }
                return options.hitsPerFile < 0 || ++hits < options.hitsPerFile;
            },
            [&] { return checkIn(thread); });
        const FifScanOutcome outcome { hadHit, scanner->error(), scanner->undecidedLines() };
        scanner->end();
        if (node->kind == NodeKind::Submitted && threadCount > 1) {
            std::lock_guard<std::mutex> locker(lock);
            spare.push_back(std::move(node->scanner));
            if (sleepers > 0)
                wake.notify_all();
        }
        if (thread.direct) {
            receiver->fileEnds(thread.index, *node, outcome);
            if (ordered)
                passFront(node, thread.stopped);
        } else {
            passOn(thread, node, &outcome);
        }
        thread.file = nullptr;
        thread.direct = false;
        release(node);
    }

    // Called every block and every 64 candidate lines of a scan.
    bool checkIn(ScanThread &thread)
    {
        if (ordered) {
            if (thread.index == 0) {
                if (!thread.direct) {
                    handBack();
                    if (!handingBackEnded && front.load() == thread.file) {
                        // Everything before this file has been handed back: the rest of
                        // its hits go straight to the receiver.
                        passOn(thread, thread.file, nullptr);
                        handBack();
                        thread.direct = true;
                    }
                }
                receiver->tick(0);
            } else if (!thread.chunk.hits.empty() && front.load() == thread.file) {
                // The front's hits go on at once, so that they show while it is scanned.
                passOn(thread, thread.file, nullptr);
            }
        } else {
            receiver->tick(thread.index);
        }
        thread.stopped = thread.stopped || stopRequested();
        return thread.stopped;
    }

    // Passes the hits found so far on to the node, and with @p outcome ends its scan.
    void passOn(ScanThread &thread, FifScanNode *node, const FifScanOutcome *outcome)
    {
        const qint64 bytes = thread.chunk.bytes();
        {
            std::lock_guard<std::mutex> locker(node->lock);
            if (!thread.chunk.hits.empty())
                node->chunks.push_back(std::move(thread.chunk));
            node->begun = true;
            if (outcome) {
                node->outcome = *outcome;
                node->cut = thread.stopped;
                node->ready = true;
            }
        }
        waitingBytes.fetch_add(bytes, std::memory_order_relaxed);
        thread.chunk = HitChunk();
        nodeChanged(node);
    }

    // Hands back what is ready, and whether @p node is then the front: its hits may go
    // straight to the receiver.
    bool takeFront(FifScanNode *node)
    {
        handBack();
        return !handingBackEnded && front.load() == node;
    }

    // The front was scanned by the thread that hands back, and reported as it went.
    void passFront(FifScanNode *node, bool cut)
    {
        Frame &frame = cursor.back();
        ++frame.next;
        release(node);
        if (cut)
            endHandingBack();
        handBack();
    }

    void endHandingBack()
    {
        // Nothing after a file cut short may follow it.
        handingBackEnded = true;
        front.store(nullptr);
        abandon();
    }

    FifScanNode *childAt(FifScanNode *folder, size_t index, bool *more)
    {
        *more = false;
        if (folder == top && submitting) {
            std::lock_guard<std::mutex> locker(lock);
            *more = !closed && !abandoned;
            return index < top->children.size() ? top->children[index] : nullptr;
        }
        return index < folder->children.size() ? folder->children[index] : nullptr;
    }

    /*
     * Hands back, in walk order, whatever is ready; returns whether anything moved. Only
     * on thread 0, and never with the pool's lock held.
     */
    bool handBack()
    {
        if (!ordered)
            return false;
        const bool moved = handBackInOrder();
        if (moved && roomWaiters.load() > 0)
            notifyAll(); // less waits, or the front moved on
        return moved;
    }

    bool handBackInOrder()
    {
        bool moved = false;
        while (!handingBackEnded && !cursor.empty()) {
            Frame &frame = cursor.back();
            FifScanNode *folder = frame.folder;
            if (!frame.opened) {
                int error = 0;
                {
                    std::lock_guard<std::mutex> locker(folder->lock);
                    if (!folder->ready) {
                        front.store(folder);
                        return moved;
                    }
                    error = folder->error;
                }
                if (error)
                    receiver->entryFailed(0, *folder, error);
                frame.opened = true;
                moved = true;
            }
            bool more = false;
            FifScanNode *child = childAt(folder, frame.next, &more);
            if (!child) {
                if (more) {
                    front.store(nullptr);
                    return moved;
                }
                cursor.pop_back();
                release(folder);
                moved = true;
                continue;
            }
            if (child->kind == NodeKind::Folder) {
                ++frame.next;
                cursor.push_back({ child, 0, false });
                continue;
            }
            // Files scanned ahead are not handed back once a stop has been asked for: the
            // run ends at the next entry, as a walk on one thread would.
            if (!child->begunHandedBack && stopRequested()) {
                endHandingBack();
                break;
            }
            std::vector<HitChunk> chunks;
            bool ready = false;
            bool begun = false;
            bool cut = false;
            int error = 0;
            FifScanOutcome outcome;
            {
                std::lock_guard<std::mutex> locker(child->lock);
                chunks.swap(child->chunks);
                ready = child->ready;
                begun = child->begun;
                cut = child->cut;
                error = child->error;
                outcome = child->outcome;
            }
            if (begun && !child->begunHandedBack) {
                child->begunHandedBack = true;
                receiver->fileBegins(0, *child);
            }
            for (const HitChunk &chunk : chunks) {
                for (size_t i = 0; i < chunk.hits.size(); ++i)
                    receiver->hitFound(0, *child, chunk.at(i));
                waitingBytes.fetch_sub(chunk.bytes(), std::memory_order_relaxed);
                moved = true;
            }
            if (!ready) {
                front.store(child);
                return moved;
            }
            if (begun)
                receiver->fileEnds(0, *child, outcome);
            else if (error)
                receiver->entryFailed(0, *child, error);
            ++frame.next;
            release(child);
            moved = true;
            if (cut)
                endHandingBack();
        }
        front.store(nullptr);
        return moved;
    }

    // Drops the order's references on everything not handed back.
    void cleanUp()
    {
        std::vector<FifScanNode *> pending;
        for (const Frame &frame : cursor) {
            for (size_t i = frame.next; i < frame.folder->children.size(); ++i)
                pending.push_back(frame.folder->children[i]);
        }
        while (!pending.empty()) {
            FifScanNode *node = pending.back();
            pending.pop_back();
            {
                std::lock_guard<std::mutex> locker(node->lock);
                pending.insert(pending.end(), node->children.begin(), node->children.end());
                node->children.clear();
            }
            release(node);
        }
        for (auto frame = cursor.rbegin(); frame != cursor.rend(); ++frame)
            release(frame->folder);
        cursor.clear();
        if (!ordered && top)
            release(top);
        top = nullptr;
        for (FifScanNode *node : work)
            release(node);
        work.clear();
    }
};

FifScanPool::FifScanPool(const FifMatcher &matcher, const FifScanOptions &options,
    FifScanReceiver *receiver, StopCheck shouldStop)
    : d(std::make_unique<FifScanPoolImp>(matcher, options, receiver, std::move(shouldStop)))
{
}

FifScanPool::~FifScanPool() = default;

void FifScanPool::run(const QList<FifScanRoot> &roots, const QDir &base)
{
    const FifFolderListing listing(base);
    d->makeTop();
    std::vector<FifScanNode *> nodes;
    for (const FifScanRoot &root : roots) {
        FifScanNode *node =
            d->newNode(root.isFolder ? NodeKind::Folder : NodeKind::NamedFile, d->top);
        node->setNamed(root.path, QByteArray(), QFile::encodeName(listing.absolutePath(root.path)));
        nodes.push_back(node);
    }
    d->top->references.fetch_add(int(nodes.size()), std::memory_order_relaxed);
    if (d->ordered)
        d->top->children = nodes;
    d->pushWork(nodes, false);
    d->startHelpers();
    d->runThread(*d->threads.front());
    d->joinHelpers();
    d->cleanUp();
}

std::unique_ptr<FifFileScanner> FifScanPool::takeScanner()
{
    if (d->threadCount == 1) {
        return d->inlineScanner ? std::move(d->inlineScanner)
                                : std::make_unique<FifFileScanner>(d->matcher);
    }
    if (!d->top) {
        // The first file of a walk made elsewhere: the scanning threads begin.
        d->submitting = true;
        d->makeTop();
        {
            std::lock_guard<std::mutex> locker(d->lock);
            d->top->ready = true;
            d->closed = false;
            for (int i = 0; i < (d->threadCount - 1) * scannersPerThread; ++i)
                d->spare.push_back(std::make_unique<FifFileScanner>(d->matcher));
        }
        d->startHelpers();
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> locker(d->lock);
            if (!d->spare.empty()) {
                std::unique_ptr<FifFileScanner> scanner = std::move(d->spare.back());
                d->spare.pop_back();
                return scanner;
            }
        }
        // After a stop the scanning threads drop what was submitted, scanners included, and
        // end: none would come back. The walk sees the stop at its next step; until then a
        // scanner of its own lets it get there, and finish() drops whatever it submits.
        if (d->stopRequested())
            return std::make_unique<FifFileScanner>(d->matcher);
        if (d->handBack())
            continue;
        std::unique_lock<std::mutex> locker(d->lock);
        FifScanNode *waitingFor = d->front.load();
        d->awaited.store(waitingFor);
        // abandon() sets the flag before it wakes the threads under the lock, so a stop
        // that comes now still wakes this wait.
        if (d->spare.empty() && !d->abandoned.load()
            && !(waitingFor && FifScanPoolImp::isReady(waitingFor))) {
            ++d->sleepers;
            d->wake.wait(locker);
            --d->sleepers;
        }
        d->awaited.store(nullptr);
    }
}

qint64 FifScanPool::firstReadBytes() const
{
    return d->threadCount == 1 ? -1 : 0;
}

void FifScanPool::giveBack(std::unique_ptr<FifFileScanner> scanner)
{
    scanner->end();
    if (d->threadCount == 1) {
        d->inlineScanner = std::move(scanner);
        return;
    }
    std::lock_guard<std::mutex> locker(d->lock);
    d->spare.push_back(std::move(scanner));
}

void FifScanPool::submit(const FifScanFile &file, std::unique_ptr<FifFileScanner> scanner)
{
    if (d->threadCount == 1) {
        FifScanNode node(NodeKind::Submitted, nullptr);
        node.setNamed(file.path, file.encodedPath, QByteArray());
        node.references.store(2); // this frame's, besides the one the scan drops
        node.scanner = std::move(scanner);
        d->scanFile(*d->threads.front(), &node);
        d->inlineScanner = std::move(node.scanner);
        return;
    }
    FifScanNode *node = d->newNode(NodeKind::Submitted, d->top);
    node->setNamed(file.path, file.encodedPath, QByteArray());
    node->scanner = std::move(scanner);
    d->top->references.fetch_add(1, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> locker(d->lock);
        d->top->children.push_back(node);
    }
    d->pushWork({ node }, false);
    d->handBack();
}

void FifScanPool::submitFailure(const FifScanFile &entry, int error)
{
    if (d->threadCount == 1 || !d->top) {
        // Nothing submitted waits: the failure is in order now.
        FifScanNode node(NodeKind::Submitted, nullptr);
        node.setNamed(entry.path, entry.encodedPath, QByteArray());
        d->receiver->entryFailed(0, node, error);
        return;
    }
    FifScanNode *node = d->newNode(NodeKind::Submitted, d->top);
    node->setNamed(entry.path, entry.encodedPath, QByteArray());
    node->error = error;
    node->ready = true;
    node->references.fetch_sub(1, std::memory_order_relaxed); // no work to do for it
    d->top->references.fetch_add(1, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> locker(d->lock);
        d->top->children.push_back(node);
    }
    d->handBack();
}

void FifScanPool::handBackReady()
{
    if (d->top)
        d->handBack();
}

void FifScanPool::finish()
{
    if (!d->top)
        return;
    {
        std::lock_guard<std::mutex> locker(d->lock);
        d->closed = true;
        d->wake.notify_all();
    }
    d->runThread(*d->threads.front());
    d->joinHelpers();
    d->cleanUp();
}

} // namespace Tarn
} // namespace Gui
