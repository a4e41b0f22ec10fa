#include "FifFileScanner_p.h"
#include "FifFileSystem_p.h"
#include "FifFolderListing_p.h"
#include "FifHitDelivery_p.h"
#include "FifJob_p.h"
#include "FifMatcher_p.h"
#include "FifScanPool_p.h"
#include "FifSearch_p.h"
#include "FifStandardFolders_p.h"

#include <gui/tarn/FifWorker.h>

#include <QtCore/QFile>
#include <QtCore/QMetaMethod>
#include <QtCore/QThread>

#include <cerrno>
#include <typeinfo>

namespace Gui {
namespace Tarn {

namespace {

const QDir::Filters walkFilters =
    QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;


bool isValidUtf8(const QByteArray &name)
{
    return FifText::scanUtf8(name.constData(), name.size()).valid;
}

} // namespace

class FifWorkerImp : public FifScanReceiver
{
public:
    FifWorkerImp(FifWorker *worker, FifJob *job, FifJobImp *jobState)
        : worker(worker)
        , job(job)
        , jobState(jobState)
        , search(job ? job->getInput() : FifInput(),
              job ? job->getWorkingDir() : QDir(QDir::currentPath()))
        , input(search.input())
        , base(search.base())
        , listing(base)
        , delivery(
              [this](const FifHit &hit) { sendToJob([&] { Q_EMIT this->worker->found(hit); }); },
              [this](
                  const FifHitList &hits) { sendToJob([&] { Q_EMIT this->worker->found(hits); }); })
        , crossesThreads(job && job->thread() != QThread::currentThread())
    {
        if (job)
            prototype.job = jobState->self;
    }

    FifWorker *const worker;
    const QPointer<FifJob> job;
    /** The job's private part; it lives as long as the job. */
    FifJobImp *const jobState;
    const FifSearch search;
    const FifInput &input;
    const QDir &base;
    const FifFolderListing listing;
    std::unique_ptr<FifScanPool> pool; // the steps of a walk, for the length of search()
    FifHitDelivery delivery;
    const bool crossesThreads;
    /** Whether anyone listens to searching(); asked once per search. */
    bool searchingIsHeard = false;
    /** The job and file of the hits of the file being handed back; the file is filled in
     * when the file's first hit needs it. */
    FifHit prototype;
    bool prototypeHasFile = false;
    FifNameFilter nameFilter;

    /** The file that the folder walk has opened and sniffed, for searchFile() to take over. */
    struct PreparedFile
    {
        FifScanFile file;
        std::unique_ptr<FifFileScanner> scanner;
    } prepared;

    /** The sub-folder the walk is about to search, for searchFolder() to open relative to its
     * parent. */
    struct PendingFolder
    {
        int parentFd = -1;
        QByteArray name;
        FifScanFile folder;
    } pendingFolder;

    bool stopRequested() const { return job && job->shouldStop(); }

    int rowCount() const
    {
        FifHitsModel *model = job ? jobState->hitsModel.data() : nullptr;
        return model ? model->rowCount() : -1;
    }

    template<typename Emit>
    void sendToJob(Emit emitSignal)
    {
        if (!crossesThreads || !job) {
            emitSignal();
            return;
        }
        [[maybe_unused]] const auto sending = jobState->handOff.send();
        emitSignal();
    }

    /** Asks whether anyone listens to searching(); set by the worker, which may ask. */
    std::function<bool()> asksWhetherSearchingIsHeard;

    void hearListeners() { searchingIsHeard = asksWhetherSearchingIsHeard(); }

    /*
     * Whether the walk may run inside the scanning pool. Only the worker's own steps may
     * be left out: a subclass that replaces searchFolder() or searchFile() gets them
     * called, one by one, on its thread.
     */
    bool walksInPool() const { return typeid(*worker) == typeid(FifWorker); }

    FifScanOptions options() const
    {
        FifScanOptions options = search.defaultOptions();
        options.ordered = true;
        options.positions = true;
        return options;
    }

    void searchInPool(const QList<FifScanRoot> &roots)
    {
        hearListeners();
        search.run(roots, options(), this, [this] { return stopRequested(); });
    }

    // Runs @p walk, the steps of a walk, with the scanning threads, and waits for everything
    // to be reported.
    template<typename Walk>
    void scanWhile(Walk walk)
    {
        hearListeners();
        pool = std::make_unique<FifScanPool>(
            search.matcher(), options(), this, [this] { return stopRequested(); });
        walk();
        pool->finish();
        pool.reset();
    }

    FifScanPool &scanPool()
    {
        // Steps called outside search() (a subclass may) scan on this thread.
        if (!pool) {
            hearListeners();
            FifScanOptions alone = options();
            alone.threads = 1;
            pool = std::make_unique<FifScanPool>(
                search.matcher(), alone, this, [this] { return stopRequested(); });
        }
        return *pool;
    }

    // FifScanReceiver: everything comes back here, in walk order, on this thread.
    void fileBegins(int, const FifScanEntry &file) override
    {
        if (job)
            job->incrementReadFileCount();
        prototypeHasFile = false;
        // Without a receiver the file name need not cross to the GUI thread at all.
        if (searchingIsHeard) {
            fillPrototype(file);
            sendToJob([&] { Q_EMIT worker->searching(prototype.file); });
        }
    }

    void fillPrototype(const FifScanEntry &file)
    {
        if (prototypeHasFile)
            return;
        prototype.file = file.path();
        prototype.encodedFile = file.encodedPath();
        prototypeHasFile = true;
    }

    void hitFound(int, const FifScanEntry &file, const FifScanHit &found) override
    {
        fillPrototype(file);
        FifHit hit(prototype);
        hit.line = found.line;
        hit.position = found.position;
        hit.rawPosition = found.rawPosition;
        if (!found.binary)
            hit.text = found.decodedText();
        hit.binary = found.binary;
        delivery.deliver(std::move(hit), rowCount());
    }

    void fileEnds(int, const FifScanEntry &file, const FifScanOutcome &outcome) override
    {
        if (outcome.hadHit && job)
            job->incrementFileHitCount();
        delivery.flush();
        if (outcome.error)
            entryFailed(0, file, outcome.error);
        if (outcome.undecidedLines > 0) {
            const QString reason = FifSearch::undecidedText(outcome.undecidedLines);
            sendToJob([&] { Q_EMIT worker->unreadable(file.path(), reason); });
        }
    }

    void entryFailed(int, const FifScanEntry &entry, int error) override
    {
        const QString reason = FifSearch::failureText(error);
        sendToJob([&] { Q_EMIT worker->unreadable(entry.path(), reason); });
    }

    /*
     * Opens a regular file (relative to @p folderFd, or by its path when that is -1) and
     * reads its first block. Null when it is not a regular file or cannot be opened;
     * a failure to open is reported in walk order, and so is a file that is not regular
     * when it was @p named rather than found by the walk.
     */
    std::unique_ptr<FifFileScanner> openAndBegin(
        int folderFd, const QByteArray &nameOrPath, const FifScanFile &file, bool named = false)
    {
        qint64 size = 0;
        int error = 0;
        const int fd = folderFd >= 0
            ? FifFileSystem::openRegularFileAt(folderFd, nameOrPath, &size, &error)
            : FifFileSystem::openRegularFile(nameOrPath, &size, &error);
        if (fd < 0) {
            if (error || named)
                scanPool().submitFailure(file, error ? error : notRegularFile);
            return nullptr;
        }
        std::unique_ptr<FifFileScanner> scanner = scanPool().takeScanner();
        scanner->begin(fd, size, scanPool().firstReadBytes());
        return scanner;
    }

    QByteArray encodedAbsolutePath(const FifScanFile &entry) const
    {
        if (entry.encodedPath.isEmpty())
            return QFile::encodeName(listing.absolutePath(entry.path));
        if (entry.encodedPath.startsWith('/'))
            return entry.encodedPath;
        return FifFolderListing::joinPath(
            QFile::encodeName(base.absolutePath()), entry.encodedPath);
    }

    // The folder walk of searchFolder() for the standard listing, step by step.
    void walk(const QDir &folder)
    {
        FifScanFile folderEntry { folder.path(), {} };
        std::unique_ptr<FifFileSystem::Directory> directory;
        if (pendingFolder.parentFd >= 0 && pendingFolder.folder.path == folderEntry.path) {
            folderEntry = pendingFolder.folder;
            directory = std::make_unique<FifFileSystem::Directory>(
                pendingFolder.parentFd, pendingFolder.name);
        } else {
            // The folder itself may be a link (the user named it); the walk never follows links.
            directory = std::make_unique<FifFileSystem::Directory>(
                QFile::encodeName(listing.absolutePath(folderEntry.path)), true);
        }
        pendingFolder = {};
        if (!directory->isOpen()) {
            scanPool().submitFailure(folderEntry, directory->error());
            return;
        }
        // /dev goes by its name (see FifFileSystem): only a folder so named needs its whole path.
        if (directory->isPseudoFileSystem(folderEntry.path.endsWith(QLatin1String("dev"))
                    ? encodedAbsolutePath(folderEntry)
                    : QByteArray()))
            return;
        if (nameFilter.patterns() != folder.nameFilters())
            nameFilter = FifNameFilter(folder.nameFilters());
        const QList<FifFileSystem::Entry> entries = directory->entries();
        if (directory->error())
            scanPool().submitFailure(folderEntry, directory->error());
        for (const FifFileSystem::Entry &entry : entries) {
            if (stopRequested())
                return;
            const bool isFile = entry.type == FifFileSystem::Entry::RegularFile;
            const bool isFolder = entry.type == FifFileSystem::Entry::Directory;
            if (!isFile && !(isFolder && input.includeSubFolders))
                continue;
            if (isFile && !nameFilter.matches(entry.name))
                continue;
            FifScanFile child {
                FifFolderListing::joinPath(folderEntry.path, QFile::decodeName(entry.name)), {}
            };
            // The bytes are kept only for a path that its text cannot give back.
            if (!folderEntry.encodedPath.isEmpty() || !isValidUtf8(entry.name)) {
                const QByteArray folderBytes = folderEntry.encodedPath.isEmpty()
                    ? QFile::encodeName(folderEntry.path)
                    : folderEntry.encodedPath;
                child.encodedPath = FifFolderListing::joinPath(folderBytes, entry.name);
            }
            if (isFile) {
                std::unique_ptr<FifFileScanner> scanner =
                    openAndBegin(directory->fd(), entry.name, child);
                if (!scanner)
                    continue;
                if (!scanner->looksLikeText()) {
                    if (scanner->error())
                        scanPool().submitFailure(child, scanner->error());
                    scanPool().giveBack(std::move(scanner));
                    continue;
                }
                prepared = { child, std::move(scanner) };
                worker->searchFile(child.path);
                // A subclass's searchFile() may not have taken it.
                if (prepared.scanner)
                    scanPool().giveBack(std::move(prepared.scanner));
                prepared = {};
            } else {
                pendingFolder = { directory->fd(), entry.name, child };
                QDir subFolder(folder);
                subFolder.setPath(child.path);
                worker->searchFolder(subFolder);
                pendingFolder = {};
            }
        }
    }
};

FifWorker::FifWorker(FifJob *job)
    : d(std::make_unique<FifWorkerImp>(this, job, job ? job->d.get() : nullptr))
{
    d->asksWhetherSearchingIsHeard = [this] {
        static const QMetaMethod jobSearching = QMetaMethod::fromSignal(&FifJob::searching);
        const int relays = d->job ? 1 : 0;
        return receivers(SIGNAL(searching(QString))) > relays
            || (d->job && d->job->isSignalConnected(jobSearching));
    };
    if (!job)
        return;
    connect(this, qOverload<const FifHit &>(&FifWorker::found), job, &FifJob::appendHit);
    connect(this, qOverload<const FifHitList &>(&FifWorker::found), job, &FifJob::appendHits);
    connect(this, &FifWorker::searching, job,
        [job](const QString &file) { Q_EMIT job->searching(file); });
    connect(this, &FifWorker::unreadable, job, [job](const QString &path, const QString &reason) {
        Q_EMIT job->unreadable(path, reason);
    });
}

FifWorker::~FifWorker()
{
    d->pool.reset();
    if (d->job)
        d->job->setShouldStop(false);
}

FifJob *FifWorker::getJob() const
{
    return d->job;
}

void FifWorker::search()
{
    // An empty or broken expression finds nothing; an empty one must not match every line.
    if (!d->search.isValid())
        return;
    QList<QDir> folders;
    for (const QString &part : d->input.where.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        addFolder(FifStandardFolders::resolve(part, d->base.path()), folders);
    if (d->walksInPool()) {
        QList<FifScanRoot> roots;
        for (const QDir &folder : std::as_const(folders))
            roots.append({ folder.path(), true });
        d->searchInPool(roots);
        return;
    }
    d->scanWhile([&] {
        for (const QDir &folder : std::as_const(folders)) {
            if (d->stopRequested())
                break;
            searchFolder(folder);
        }
    });
}

void FifWorker::searchPaths(const QStringList &paths)
{
    if (!d->search.isValid())
        return;
    if (d->walksInPool()) {
        d->searchInPool(d->search.rootsOfPaths(paths));
        return;
    }
    d->scanWhile([&] {
        for (const FifScanRoot &root : d->search.rootsOfPaths(paths)) {
            if (d->stopRequested())
                break;
            if (!root.isFolder) {
                searchFile(root.path);
                continue;
            }
            QList<QDir> folder;
            addFolder(root.path, folder);
            if (!folder.isEmpty())
                searchFolder(folder.first());
        }
    });
}

void FifWorker::addFolder(const QString &folder, QList<QDir> &list) const
{
    QDir dir(folder);
    dir.setNameFilters(FifNameFilter::patternsOf(d->input.filter));
    dir.setFilter(walkFilters);
    dir.setSorting(QDir::Unsorted);
    if (QFileInfo(d->listing.absolutePath(folder)).isDir())
        list.append(dir);
}

bool FifWorker::isTextFile(const QFileInfo &entry) const
{
    qint64 size = 0;
    int error = 0;
    const int fd = FifFileSystem::openRegularFile(
        QFile::encodeName(d->listing.absolutePath(entry.filePath())), &size, &error);
    if (fd < 0)
        return false;
    FifFileScanner sniffer(d->search.matcher());
    sniffer.begin(fd, size);
    return sniffer.looksLikeText();
}

void FifWorker::searchFile(const QString &path)
{
    FifScanFile file { path, {} };
    std::unique_ptr<FifFileScanner> scanner;
    if (d->prepared.scanner && d->prepared.file.path == path) {
        file = d->prepared.file;
        scanner = std::move(d->prepared.scanner);
    } else {
        scanner = d->openAndBegin(-1, QFile::encodeName(d->listing.absolutePath(path)), file, true);
        if (!scanner)
            return;
    }
    d->scanPool().submit(file, std::move(scanner));
}

void FifWorker::searchFolder(const QDir &folder)
{
    if (d->stopRequested())
        return;
    if (folder.filter() == walkFilters
        && (folder.sorting() == QDir::Unsorted || folder.sorting() == QDir::NoSort)) {
        d->walk(folder);
        return;
    }
    // Someone asked for another listing: let QDir make it, and follow it.
    const QString folderPath = folder.path();
    if (!d->listing.isListable(folderPath))
        return;
    QDir qtListing(folder);
    qtListing.setPath(d->listing.absolutePath(folderPath));
    for (const QFileInfo &entry : qtListing.entryInfoList()) {
        if (d->stopRequested())
            return;
        const QString path = FifFolderListing::joinPath(folderPath, entry.fileName());
        if (isTextFile(entry)) {
            searchFile(path);
        } else if (d->input.includeSubFolders && entry.isDir()) {
            QDir subFolder(folder);
            subFolder.setPath(path);
            searchFolder(subFolder);
        }
    }
}

} // namespace Tarn
} // namespace Gui
