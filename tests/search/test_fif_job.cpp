// A job's run on its thread: stopping, restarting, destroying, and how hits arrive.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifWorker.h>

#include "FifTestTree.h"
#include "TestMain.h"

#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <numeric>

using namespace Gui::Tarn;

namespace {

/**
 * A job whose worker pauses after a number of files until the test lets it go on, so
 * that a test can act while a run is certainly in progress.
 */
class GatedJob : public FifJob
{
public:
    explicit GatedJob(int filesBeforeGate)
        : m_filesBeforeGate(filesBeforeGate)
    {
    }

    QSemaphore reachedGate;
    QSemaphore gate;

protected:
    void run() override
    {
        Worker worker(this);
        worker.search();
    }

private:
    class Worker : public FifWorker
    {
    public:
        explicit Worker(GatedJob *job)
            : FifWorker(job)
            , m_job(job)
        {
        }

        void searchFile(const QString &path) override
        {
            FifWorker::searchFile(path);
            if (++m_files == m_job->m_filesBeforeGate) {
                m_job->reachedGate.release();
                m_job->gate.acquire();
            }
        }

    private:
        GatedJob *const m_job;
        int m_files = 0;
    };

    const int m_filesBeforeGate;
};

} // namespace

class TestFifJob : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString many() const { return m_dir.path() + QStringLiteral("/many"); }

    FifInput hitInput() const
    {
        FifInput input;
        input.what = QStringLiteral("hit");
        input.where = many();
        return input;
    }

    QList<FifReference::Hit> fullResult()
    {
        FifJob job;
        FifTestTree::runToEnd(job, hitInput());
        return FifTestTree::hitsOf(job);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        FifTestTree::writeManyHits(many(), 200, 300);
        FifTestTree::writeFile(m_dir.path() + QStringLiteral("/other/one.txt"), "other\nother\n");
    }

    void stopLeavesDeliveredHitsAsPrefix()
    {
        const QList<FifReference::Hit> full = fullResult();
        QCOMPARE(full.size(), 200 * 300);

        GatedJob job(5);
        FifTestTree::FinishedCounter finished(job);
        job.start(hitInput());
        job.reachedGate.acquire();
        job.stop();
        job.gate.release();
        QCOMPARE(finished.waitToEnd(), 1);

        // The stop is noticed before the next folder entry: the five files read are all there is.
        const QList<FifReference::Hit> delivered = FifTestTree::hitsOf(job);
        QCOMPARE(delivered.size(), 5 * 300);
        QCOMPARE(delivered, full.mid(0, delivered.size()));
        QCOMPARE(job.getReadFileCount(), 5);
        QVERIFY2(!job.shouldStop(), "the stop flag must be clear once the run has ended");
    }

    void stopWhileWalkingAheadLeavesDeliveredHitsAsPrefix()
    {
        // A plain job walks ahead of its scan; the stop lands wherever the run has got to.
        const QList<FifReference::Hit> full = fullResult();
        FifJob job;
        FifTestTree::FinishedCounter finished(job);
        QMetaObject::Connection stopper;
        stopper = connect(job.getHitsModel(), &QAbstractItemModel::rowsInserted, &job, [&] {
            if (job.getLineHitCount() >= 100) {
                job.stop();
                disconnect(stopper);
            }
        });
        job.start(hitInput());
        while (job.isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCOMPARE(finished.waitToEnd(), 1);
        const QList<FifReference::Hit> delivered = FifTestTree::hitsOf(job);
        QVERIFY(delivered.size() >= 100);
        QCOMPARE(delivered, full.mid(0, delivered.size()));
        QVERIFY(job.getReadFileCount() <= 200);
    }

    void startClearsStaleStopFlag()
    {
        FifJob job;
        job.stop();
        QVERIFY(job.shouldStop());
        FifTestTree::runToEnd(job, hitInput());
        QCOMPARE(job.getLineHitCount(), 200 * 300);
        QCOMPARE(job.getReadFileCount(), 200);
        QCOMPARE(job.getFileHitCount(), 200);
    }

    void startOnRunningJobKeepsNoStaleHits()
    {
        GatedJob job(5);
        QSignalSpy aboutToStart(&job, &FifJob::aboutToStart);
        job.start(hitInput());
        // Five files of hits are now queued for the GUI thread, which has not run since.
        job.reachedGate.acquire();
        job.gate.release();
        FifInput other;
        other.what = QStringLiteral("other");
        other.where = m_dir.path() + QStringLiteral("/other");
        FifTestTree::runToEnd(job, other);
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        QCOMPARE(hits.size(), 2);
        for (const FifReference::Hit &hit : hits)
            QCOMPARE(hit.text, QStringLiteral("other"));
        QCOMPARE(job.getReadFileCount(), 1);
        QCOMPARE(aboutToStart.count(), 2);
    }

    void destroyingRunningJobWaitsForItsThread()
    {
        auto *job = new FifJob;
        job->start(hitInput());
        QVERIFY(job->isRunning());
        delete job; // Qt 6 would abort if the thread outlived its object
    }

    void stopEndsRunNormallyWithFinished()
    {
        FifJob job;
        FifTestTree::FinishedCounter finished(job);
        job.start(hitInput());
        job.stop();
        QCOMPARE(finished.waitToEnd(), 1);
        QVERIFY(!job.shouldStop());
    }

    void hitsLeaveAloneWhileListIsShortThenInBatches()
    {
        // A worker made in this thread delivers directly, so the list grows as hits are found.
        FifJob job;
        FifTestTree::writeFile(
            m_dir.path() + QStringLiteral("/batches/f.txt"), QByteArray("hit\n").repeated(150));
        FifInput input;
        input.what = QStringLiteral("hit");
        input.where = m_dir.path() + QStringLiteral("/batches");
        // The job's input is read when the worker is made: give it through a finished run.
        FifTestTree::runToEnd(job, input);
        job.getHitsModel()->removeRows(0, job.getLineHitCount());

        FifWorker worker(&job);
        QList<int> sizes;
        connect(&worker, qOverload<const FifHit &>(&FifWorker::found), this,
            [&sizes] { sizes.append(1); });
        connect(&worker, qOverload<const FifHitList &>(&FifWorker::found), this,
            [&sizes](const FifHitList &hits) { sizes.append(int(hits.size())); });
        worker.search();
        // Ten alone; then the threshold is twice the rows (20 at 10 rows), so a batch
        // leaves at 21 pending; at 31 rows the threshold is 62, and so on; the rest at the file's
        // end.
        QCOMPARE(sizes.mid(0, 11), (QList<int> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 21 }));
        QCOMPARE(sizes.at(11), 63);
        QCOMPARE(std::accumulate(sizes.cbegin(), sizes.cend(), 0), 150);
        QCOMPARE(job.getLineHitCount(), 150);
        const QList<FifReference::Hit> hits = FifTestTree::hitsOf(job);
        for (int i = 0; i < hits.size(); ++i)
            QCOMPARE(hits.at(i).line, qint64(i + 1));
    }
};

TARN_TEST_CORE_MAIN(TestFifJob)

#include "test_fif_job.moc"
