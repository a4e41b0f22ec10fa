// A job's run on its thread: stopping, restarting, destroying, and how hits arrive.

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifWorker.h>

#include "FifTestTree.h"
#include "TestMain.h"

#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <atomic>
#include <numeric>
#include <thread>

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

/**
 * A job that runs the standard worker and asks itself to stop, from the search's own
 * thread, when a number of files have begun.
 */
class SelfStoppingJob : public FifJob
{
public:
    explicit SelfStoppingJob(int filesBeforeStop)
        : m_filesBeforeStop(filesBeforeStop)
    {
    }

    std::atomic<int> begun { 0 };

protected:
    void run() override
    {
        FifWorker worker(this);
        connect(
            &worker, &FifWorker::searching, &worker,
            [this] {
                if (++begun == m_filesBeforeStop)
                    stop();
            },
            Qt::DirectConnection);
        worker.search();
    }

private:
    const int m_filesBeforeStop;
};

/** A job whose run waits, before anything is searched, until the test lets it begin. */
class StartGatedJob : public FifJob
{
public:
    QSemaphore running;
    QSemaphore begin;

protected:
    void run() override
    {
        running.release();
        begin.acquire();
        FifJob::run();
    }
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

    void stopLeavesDeliveredHitsAsPrefix_data()
    {
        QTest::addColumn<int>("scanThreads");
        QTest::newRow("scanning on the walking thread") << 1;
        QTest::newRow("two scanning threads") << 2;
        QTest::newRow("four scanning threads") << 4;
    }

    void stopLeavesDeliveredHitsAsPrefix()
    {
        QFETCH(int, scanThreads);
        const QList<FifReference::Hit> full = fullResult();
        QCOMPARE(full.size(), 200 * 300);

        // The walk pauses in its fifth file, so the stop certainly lands in the middle of
        // the run.
        GatedJob job(5);
        FifTestTree::FinishedCounter finished(job);
        FifInput input = hitInput();
        input.scanThreads = scanThreads;
        job.start(input);
        job.reachedGate.acquire();
        job.stop();
        job.gate.release();
        QCOMPARE(finished.waitToEnd(), 1);

        // The stop is noticed before the next folder entry: at most the five files handed
        // to searchFile() are searched, and what arrived is a prefix of the whole result.
        const QList<FifReference::Hit> delivered = FifTestTree::hitsOf(job);
        QVERIFY(job.getReadFileCount() <= 5);
        QVERIFY(delivered.size() <= 5 * 300);
        QCOMPARE(delivered, full.mid(0, delivered.size()));
        if (scanThreads == 1) {
            // Scanned on the walking thread, each file is done before the walk goes on.
            QCOMPARE(job.getReadFileCount(), 5);
            QCOMPARE(delivered.size(), 5 * 300);
        }
        QVERIFY2(!job.shouldStop(), "the stop flag must be clear once the run has ended");
    }

    void stopWhileScanningInParallelLeavesDeliveredHitsAsPrefix()
    {
        // The stop lands wherever the scanning threads have got to; files finished after an
        // unfinished one must not follow it.
        const QList<FifReference::Hit> full = fullResult();
        GatedJob job(150);
        FifTestTree::FinishedCounter finished(job);
        QMetaObject::Connection stopper;
        stopper = connect(job.getHitsModel(), &QAbstractItemModel::rowsInserted, &job, [&] {
            if (job.getLineHitCount() >= 100) {
                job.stop();
                disconnect(stopper);
            }
        });
        FifInput input = hitInput();
        input.scanThreads = 2;
        job.start(input);
        // Before the gate at file 150 nothing has been waited for; after it the stop has
        // certainly been requested, so the run cannot reach the end.
        job.reachedGate.acquire();
        QTRY_VERIFY(job.shouldStop());
        job.gate.release();
        QCOMPARE(finished.waitToEnd(), 1);
        const QList<FifReference::Hit> delivered = FifTestTree::hitsOf(job);
        QVERIFY(delivered.size() >= 100);
        QVERIFY(delivered.size() < full.size());
        QVERIFY(job.getReadFileCount() <= 150);
        QCOMPARE(delivered, full.mid(0, delivered.size()));
    }

    void stopDuringTheWalkLeavesDeliveredHitsAsPrefix_data()
    {
        QTest::addColumn<int>("scanThreads");
        QTest::newRow("one thread") << 1;
        QTest::newRow("two threads") << 2;
        QTest::newRow("four threads") << 4;
    }

    void stopDuringTheWalkLeavesDeliveredHitsAsPrefix()
    {
        // The standard worker walks with every thread, which may have scanned far ahead
        // of what has been handed back when the stop comes: what arrived must be the
        // start of the whole result, and no file may begin after the stop.
        QFETCH(int, scanThreads);
        const QList<FifReference::Hit> full = fullResult();
        SelfStoppingJob job(20);
        FifTestTree::FinishedCounter finished(job);
        FifInput input = hitInput();
        input.scanThreads = scanThreads;
        job.start(input);
        QCOMPARE(finished.waitToEnd(), 1);
        const QList<FifReference::Hit> delivered = FifTestTree::hitsOf(job);
        QCOMPARE(job.begun.load(), 20);
        QCOMPARE(job.getReadFileCount(), 20);
        QVERIFY(delivered.size() <= 20 * 300);
        QCOMPARE(delivered, full.mid(0, delivered.size()));
        QVERIFY2(!job.shouldStop(), "the stop flag must be clear once the run has ended");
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

    void destroyingRunningJobStopsItAndWaitsForItsThread()
    {
        auto *job = new GatedJob(5);
        std::atomic<int> searched { 0 };
        std::atomic<bool> finished { false };
        connect(
            job, &FifJob::searching, job, [&searched] { ++searched; }, Qt::DirectConnection);
        connect(
            job, &QThread::finished, job, [&finished] { finished = true; }, Qt::DirectConnection);
        QObject receiver;
        int arrivedAfterDelete = 0;
        job->start(hitInput());
        job->reachedGate.acquire();
        QVERIFY(job->isRunning());
        // The walk may go on only once the destructor has asked it to stop.
        std::thread opener([job] {
            while (!job->shouldStop())
                std::this_thread::yield();
            job->gate.release();
        });
        connect(job->getHitsModel(), &QAbstractItemModel::rowsInserted, &receiver,
            [&arrivedAfterDelete] { ++arrivedAfterDelete; });
        delete job; // Qt 6 would abort if the thread outlived its object
        opener.join();
        QVERIFY2(finished, "the run must have ended before the job is gone");
        QVERIFY2(searched <= 5, "the run must stop at the next entry, not search to the end");
        // Hits still queued for the job died with it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(arrivedAfterDelete, 0);
    }

    void stopRequestedBeforeTheRunBeginsEndsItAtOnce()
    {
        StartGatedJob job;
        FifTestTree::FinishedCounter finished(job);
        QSignalSpy aboutToStart(&job, &FifJob::aboutToStart);
        job.start(hitInput());
        job.running.acquire();
        job.stop();
        job.begin.release();
        QCOMPARE(finished.waitToEnd(), 1);
        QCOMPARE(aboutToStart.count(), 1);
        QCOMPARE(job.getReadFileCount(), 0);
        QCOMPARE(job.getLineHitCount(), 0);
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
