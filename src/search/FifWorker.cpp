#include "FifFileScanner_p.h"
#include "FifFileSystem_p.h"
#include "FifFolderListing_p.h"
#include "FifHitDelivery_p.h"
#include "FifJobImp.h"
#include "FifMatcher_p.h"
#include "FifWalkAhead_p.h"

#include <gui/tarn/FifWorker.h>

#include <QtCore/QMetaMethod>
#include <QtCore/QThread>

#include <typeinfo>

namespace Gui {
namespace Tarn {

namespace {

const QDir::Filters walkFilters =
    QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;

// The names by which a folder list refers to the standard places.
const char currentDirectoryName[] = "Current Directory";
const char homeDirectoryName[] = "Home Directory";
const char rootDirectoryName[] = "Root Directory";

} // namespace

class FifWorkerImp
{
public:
    FifWorkerImp(FifWorker *worker, FifJob *job, FifJobImp *jobState)
        : worker(worker)
        , job(job)
        , jobState(jobState)
        , input(job ? job->getInput() : FifInput())
        , base(job ? job->getWorkingDir() : QDir(QDir::currentPath()))
        , listing(base)
        , matcher(input)
        , scanner(matcher)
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
    const FifInput input;
    const QDir base;
    FifFolderListing listing;
    const FifMatcher matcher;
    FifFileScanner scanner;
    FifHitDelivery delivery;
    const bool crossesThreads;
    /** Whether anyone listens to searching(); set by the worker, which may ask. */
    std::function<bool()> searchingIsHeard;
    /** The job and file of the hits of the file being scanned. */
    FifHit prototype;
    /** The file that the folder walk has opened and sniffed, for searchFile() to take over. */
    QString preparedPath;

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

    // Searches the file that the scanner has begun: the part of searchFile() after opening.
    void searchBegunFile(const QString &path)
    {
        if (job)
            job->incrementReadFileCount();
        // Without a receiver the file name need not cross to the GUI thread at all.
        if (searchingIsHeard())
            sendToJob([&] { Q_EMIT worker->searching(path); });
        prototype.file = path;
        const bool hadHit = scanner.scan(
            [this](FifScanHit &&found) {
                FifHit hit(prototype);
                hit.line = found.line;
                hit.position = found.position;
                hit.rawPosition = found.rawPosition;
                hit.text = std::move(found.text);
                delivery.deliver(std::move(hit), rowCount());
            },
            [this] { return stopRequested(); });
        scanner.end();
        if (hadHit && job)
            job->incrementFileHitCount();
        delivery.flush();
    }

    // The whole walk with the file system's work on a thread of its own (see FifWalkAhead).
    void searchAhead(const QList<QDir> &folders)
    {
        FifWalkAhead ahead(
            base, matcher, folders, input.includeSubFolders, [this] { return stopRequested(); });
        FifWalkAhead::TextFile file;
        while (!stopRequested() && ahead.next(file)) {
            scanner.takeFile(*file.begun);
            ahead.recycle(std::move(file.begun));
            searchBegunFile(file.path);
        }
    }
};

FifWorker::FifWorker(FifJob *job)
    : d(std::make_unique<FifWorkerImp>(this, job, job ? job->d.get() : nullptr))
{
    d->searchingIsHeard = [this] {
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
}

FifWorker::~FifWorker()
{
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
    if (!d->matcher.isValid())
        return;
    QList<QDir> folders;
    for (const QString &part : d->input.where.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(currentDirectoryName))
            addFolder(d->base.path(), folders);
        else if (part == QLatin1String(homeDirectoryName))
            addFolder(QDir::homePath(), folders);
        else if (part == QLatin1String(rootDirectoryName))
            addFolder(QDir::rootPath(), folders);
        else
            addFolder(part, folders);
    }
    // A subclass that replaces a step gets every step called, in order, on this thread.
    if (typeid(*this) == typeid(FifWorker)) {
        d->searchAhead(folders);
        return;
    }
    for (const QDir &folder : std::as_const(folders)) {
        if (d->stopRequested())
            return;
        searchFolder(folder);
    }
}

void FifWorker::addFolder(const QString &folder, QList<QDir> &list) const
{
    QStringList patterns;
    for (const QString &pattern : d->input.filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // As QDir::nameFiltersFromString() does: "*.h; *.cpp" means *.cpp, not " *.cpp".
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            patterns.append(trimmed);
    }
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(walkFilters);
    dir.setSorting(QDir::Unsorted);
    if (QFileInfo(d->listing.absolutePath(folder)).isDir())
        list.append(dir);
}

bool FifWorker::isTextFile(const QFileInfo &entry) const
{
    qint64 size = 0;
    const int fd = FifFileSystem::openRegularFile(
        QFile::encodeName(d->listing.absolutePath(entry.filePath())), &size);
    if (fd < 0)
        return false;
    FifFileScanner sniffer(d->matcher);
    sniffer.setLimits(FifText::sniffBytes + 4, 0);
    sniffer.begin(fd, size);
    return sniffer.looksLikeText();
}

void FifWorker::searchFile(const QString &path)
{
    if (d->preparedPath != path || !d->scanner.isBegun()) {
        qint64 size = 0;
        const int fd =
            FifFileSystem::openRegularFile(QFile::encodeName(d->listing.absolutePath(path)), &size);
        if (fd < 0)
            return;
        d->scanner.begin(fd, size);
    }
    d->preparedPath.clear();
    d->searchBegunFile(path);
}

void FifWorker::searchFolder(const QDir &folder)
{
    const QString folderPath = folder.path();
    if (folder.filter() != walkFilters
        || (folder.sorting() != QDir::Unsorted && folder.sorting() != QDir::NoSort)) {
        // Someone asked for another listing: let QDir make it, and follow it.
        if (d->stopRequested() || !d->listing.isListable(folderPath))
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
        return;
    }
    d->listing.list(
        folderPath, folder.nameFilters(), d->input.includeSubFolders,
        [this] { return d->stopRequested(); },
        [this](int folderFd, const QByteArray &name, const QString &path) {
            qint64 size = 0;
            const int fd = FifFileSystem::openRegularFileAt(folderFd, name, &size);
            if (fd < 0)
                return;
            // One open serves both the sniff and the scan: the block read for the sniff is the
            // scan's first.
            d->scanner.begin(fd, size);
            if (d->scanner.looksLikeText()) {
                d->preparedPath = path;
                searchFile(path);
            }
            d->scanner.end();
            d->preparedPath.clear();
        },
        [this, &folder](const QString &path) {
            QDir subFolder(folder);
            subFolder.setPath(path);
            searchFolder(subFolder);
        });
}

} // namespace Tarn
} // namespace Gui
