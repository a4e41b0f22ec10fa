#ifndef GUI_TARN_FIFJOB_H
#define GUI_TARN_FIFJOB_H

#include <gui/tarn/FifHitList.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QDir>
#include <QtCore/QThread>

#include <memory>

namespace Gui {
namespace Tarn {

class FifHitsModel;
class FifManager;
class MainWindow;

/**
 * One find-in-files search that runs on a thread of its own. The job keeps the input,
 * the counters and the hits (its FifHitsModel) of its last run until the next start().
 * Hits arrive in the model in the order the folder walk found them.
 *
 * @code
 * FifJob *job = mainWindow->getFifManager()->getJob(0);
 * connect(job, &QThread::finished, this, &MyPanel::showSummary);
 * job->start(input);           // returns at once
 * view->setModel(job->getHitsModel());
 * @endcode
 *
 * Everything but the counters and the stop flag belongs to the GUI thread. start()
 * on a running job stops that run first, and destroying a running job waits until its
 * thread has ended; a stop is noticed within a folder entry or about a MiB of text.
 */
class GUI_TARN_EXPORT FifJob : public QThread
{
    Q_OBJECT

public:
    explicit FifJob(FifManager *manager = nullptr);
    ~FifJob() override;

    /**
     * Starts a run for @p input: clears the hits, the counters and a stale stop
     * request, takes the current directory as the working directory, emits
     * aboutToStart() and starts the thread. A run still in progress is stopped and
     * waited for first, and none of its hits reach the model afterwards.
     */
    void start(const FifInput &input);

    void setShouldStop(bool shouldStop);
    bool shouldStop() const;

    /** The input of the last start(). */
    FifInput getInput() const;
    /** The current directory when the job was last started; relative hit paths resolve against it.
     */
    QDir getWorkingDir() const;
    void setWorkingDir(const QDir &dir);

    /** The rows of the hits model; 0 when there is none. */
    int getLineHitCount() const;
    /** Files opened for searching in the current run. */
    int getReadFileCount() const;
    /** Files with at least one hit in the current run. */
    int getFileHitCount() const;
    void incrementReadFileCount();
    void incrementFileHitCount();

    /** The list of hits, created on the first call. Only for the GUI thread. */
    FifHitsModel *getHitsModel();
    FifManager *getManager() const;
    MainWindow *getMainWindow() const;

public Q_SLOTS:
    /** Asks the run to end; it ends normally, with finished(), soon after. */
    void stop();
    /** Appends a valid hit to the model. */
    void appendHit(const Gui::Tarn::FifHit &hit);
    /** Appends the valid hits of @p hits to the model, in order, in one insertion. */
    void appendHits(const Gui::Tarn::FifHitList &hits);

Q_SIGNALS:
    /** Emitted by start() before the thread starts. */
    void aboutToStart();
    /** A file is about to be searched. */
    void searching(const QString &file);
    /** A file or folder could not be read and was skipped (see FifWorker::unreadable()). */
    void unreadable(const QString &path, const QString &reason);
    /**
     * Kept for receivers written for toolkits whose threads announced termination.
     * Runs always end through finished(), also when stopped, so it is never emitted.
     */
    void terminated();

protected:
    /** The thread body: one FifWorker searches the whole input. */
    void run() override;
    /** Receives the hits and file names that the search thread sends as queued calls. */
    bool event(QEvent *event) override;

private:
    friend class FifWorker;
    std::unique_ptr<class FifJobImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
