#include "FifJob_p.h"

#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifWorker.h>

#include <QtCore/QCoreApplication>

namespace Gui {
namespace Tarn {

FifJob::FifJob(FifManager *manager)
    : QThread(manager)
    , d(std::make_unique<FifJobImp>(this))
{
    registerFifMetaTypes();
    d->workingDir = QDir(QDir::currentPath());
}

FifJob::~FifJob()
{
    // Qt 6 aborts when a running thread's object is destroyed: wait however long it takes.
    setShouldStop(true);
    wait();
    // Pass both locks once, after the thread, so that everything it did happens before
    // the destruction of the calls still queued for this job.
    d->handOff.receive();
    std::unique_lock<std::shared_mutex> state(d->stateLock);
}

void FifJob::start(const FifInput &input)
{
    if (isRunning())
        setShouldStop(true);
    wait();
    // Hits and file names of the previous run may still be queued: none of them may
    // reach the list of this run.
    d->handOff.receive();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);

    FifHitsModel *model = getHitsModel();
    {
        std::unique_lock<std::shared_mutex> state(d->stateLock);
        d->input = input;
        d->readFileCount = 0;
        d->fileHitCount = 0;
        d->shouldStop = false; // a stop requested while idle must not end this run at once
        d->workingDir = QDir(QDir::currentPath());
    }
    if (const int rows = model->rowCount())
        model->removeRows(0, rows);
    Q_EMIT aboutToStart();
    QThread::start();
}

void FifJob::setShouldStop(bool shouldStop)
{
    std::unique_lock<std::shared_mutex> state(d->stateLock);
    d->shouldStop = shouldStop;
}

bool FifJob::shouldStop() const
{
    std::shared_lock<std::shared_mutex> state(d->stateLock);
    return d->shouldStop;
}

void FifJob::stop()
{
    setShouldStop(true);
}

FifInput FifJob::getInput() const
{
    std::shared_lock<std::shared_mutex> state(d->stateLock);
    return d->input;
}

QDir FifJob::getWorkingDir() const
{
    std::shared_lock<std::shared_mutex> state(d->stateLock);
    return d->workingDir;
}

void FifJob::setWorkingDir(const QDir &dir)
{
    std::unique_lock<std::shared_mutex> state(d->stateLock);
    d->workingDir = dir;
}

int FifJob::getLineHitCount() const
{
    return d->hitsModel ? d->hitsModel->rowCount() : 0;
}

int FifJob::getReadFileCount() const
{
    std::shared_lock<std::shared_mutex> state(d->stateLock);
    return d->readFileCount;
}

int FifJob::getFileHitCount() const
{
    std::shared_lock<std::shared_mutex> state(d->stateLock);
    return d->fileHitCount;
}

void FifJob::incrementReadFileCount()
{
    std::unique_lock<std::shared_mutex> state(d->stateLock);
    ++d->readFileCount;
}

void FifJob::incrementFileHitCount()
{
    std::unique_lock<std::shared_mutex> state(d->stateLock);
    ++d->fileHitCount;
}

FifHitsModel *FifJob::getHitsModel()
{
    if (!d->hitsModel)
        d->hitsModel = new FifHitsModel(this);
    return d->hitsModel;
}

FifManager *FifJob::getManager() const
{
    return qobject_cast<FifManager *>(parent());
}

MainWindow *FifJob::getMainWindow() const
{
    FifManager *manager = getManager();
    return manager ? manager->getMainWindow() : nullptr;
}

void FifJob::appendHit(const FifHit &hit)
{
    if (hit.isValid())
        getHitsModel()->appendHits({ hit });
}

void FifJob::appendHits(const FifHitList &hits)
{
    // One insertion under one lock, with the rows filled in at once: inserting empty rows
    // and setting each hit would lock the list once per hit, against the search thread.
    // Only valid hits get a row.
    getHitsModel()->appendHits(hits);
}

void FifJob::run()
{
    FifWorker worker(this);
    worker.search();
}

bool FifJob::event(QEvent *event)
{
    // A queued call from the search thread is read from here on, even its type: receive
    // the hand-over first (see FifJobImp::HandOff).
    d->handOff.receive();
    return QThread::event(event);
}

} // namespace Tarn
} // namespace Gui
