// The jobs of a main window, and the links from hits and jobs back to it.

#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifHit.h>
#include <gui/tarn/FifJob.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/MainWindow.h>

#include "TestMain.h"

#include <QtCore/QTemporaryDir>

using namespace Gui::Tarn;

class TestFifManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The test expects an index past the end to add exactly one job rather than fill the gap, a
    // negative index to give null without adding anything, and the manager to be the parent of
    // each job it makes.
    void getJobAppendsOneJobBeyondTheEnd()
    {
        FifManager manager(nullptr);
        QCOMPARE(manager.getJob(-1), nullptr);
        QCOMPARE(manager.getJobCount(), 0);
        FifJob *first = manager.getJob(0);
        QVERIFY(first);
        QCOMPARE(manager.getJob(0), first);
        // With one job present, index 5 is past the end, yet the new job lands at index 1, as the
        // next two checks confirm.
        FifJob *second = manager.getJob(5);
        QVERIFY(second && second != first);
        QCOMPARE(manager.getJobCount(), 2);
        QCOMPARE(manager.getJob(1), second);
        QCOMPARE(second->parent(), &manager);
    }

    // The test expects index 0 and negative indices to be refused with null, leaving the first job
    // and the count as they were.
    void replaceJobLeavesJobZero()
    {
        FifManager manager(nullptr);
        FifJob *first = manager.getJob(0);
        FifJob replacement;
        QCOMPARE(manager.replaceJob(0, &replacement), nullptr);
        QCOMPARE(manager.replaceJob(-3, &replacement), nullptr);
        QCOMPARE(manager.getJob(0), first);
        QCOMPARE(manager.getJobCount(), 1);

        // Index 1 does not exist yet, so the manager makes a job there, puts the replacement in
        // its slot and returns the job it made.
        FifJob *created = manager.replaceJob(1, &replacement);
        QVERIFY(created && created != &replacement);
        QCOMPARE(manager.getJobCount(), 2);
        QCOMPARE(manager.getJob(1), &replacement);
        // Swapping back returns the replacement, so the return value is whatever held the slot
        // before.
        QCOMPARE(manager.replaceJob(1, created), &replacement);
        QCOMPARE(manager.getJob(1), created);
    }

    // A job that was swapped in and then destroyed must not be handed out; the next getJob() on
    // its slot yields a live job tied to this manager.
    void destroyedJobIsReplacedOnNextGet()
    {
        FifManager manager(nullptr);
        manager.getJob(0);
        {
            // The stack job is gone at the closing brace, while the manager still has it in slot
            // 1.
            FifJob temporary;
            manager.replaceJob(1, &temporary);
        }
        FifJob *job = manager.getJob(1);
        QVERIFY(job);
        QCOMPARE(job->getManager(), &manager);
    }

    // The window is reached from the manager, from its jobs and, through the job, from a hit;
    // without a window, manager or job the lookups give null.
    void linksLeadBackToTheMainWindow()
    {
        MainWindow window(false);
        auto *manager = new FifManager(&window);
        QCOMPARE(manager->getMainWindow(), &window);
        QCOMPARE(manager->getActionMapper()->parent(), manager);
        FifJob *job = manager->getJob(0);
        QCOMPARE(job->getMainWindow(), &window);
        const FifHit hit(QStringLiteral("f"), 1, QStringLiteral("t"), 0, 0, job);
        QCOMPARE(hit.getMainWindow(), &window);
        QCOMPARE(FifHit().getMainWindow(), nullptr);

        FifManager orphan(nullptr);
        QCOMPARE(orphan.getJob(0)->getMainWindow(), nullptr);
        QCOMPARE(FifJob().getManager(), nullptr);
    }

    // A relative file name is resolved against the job's working directory; a file that does not
    // exist, or a line of -1, gives an empty path.
    void hitResolvesRelativeFileAgainstJobsWorkingDirectory()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("found.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        FifJob job;
        job.setWorkingDir(QDir(dir.path()));
        QCOMPARE(
            FifHit(QStringLiteral("found.txt"), 1, QString(), 0, 0, &job).getCanonicalFilePath(),
            QFileInfo(file).canonicalFilePath());
        QCOMPARE(
            FifHit(QStringLiteral("gone.txt"), 1, QString(), 0, 0, &job).getCanonicalFilePath(),
            QString());
        QCOMPARE(
            FifHit(QStringLiteral("found.txt"), -1, QString(), 0, 0, &job).getCanonicalFilePath(),
            QString());
    }

    void hitIsValidWhileItsJobLives()
    {
        auto *job = new FifJob;
        const FifHit hit(QStringLiteral("a/b.txt"), 3, QStringLiteral("text"), 0, 0, job);
        QVERIFY(hit.isValid());
        QCOMPARE(hit.toString(), QStringLiteral("a/b.txt (3): text"));
        QVERIFY(!FifHit(QStringLiteral("a"), -1, QString(), 0, 0, job).isValid());
        // The hit was made before the delete, so it must notice that its job has gone and turn
        // invalid, with an empty toString().
        delete job;
        QVERIFY(!hit.isValid());
        QCOMPARE(hit.toString(), QString());
    }

    // Only a manager is constructed here, and that is enough for the three names to be known.
    void metaTypesAreRegisteredUnderQualifiedNames()
    {
        FifManager manager(nullptr);
        for (const char *name :
            { "Gui::Tarn::FifHit", "Gui::Tarn::FifHitList", "Gui::Tarn::FifInput" })
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
        QCOMPARE(QMetaType::fromName("Gui::Tarn::FifHitList"), QMetaType::fromType<FifHitList>());
    }

    void hostAdjustsInputThroughGetInput()
    {
        FifManager manager(nullptr);
        // A direct connection runs the lambda inside emitGetInput(), so the change is visible on
        // the very next line.
        connect(
            &manager, &FifManager::getInput, this,
            [](FifInput &input) { input.what = QStringLiteral("word under cursor"); },
            Qt::DirectConnection);
        FifInput input;
        manager.emitGetInput(input);
        QCOMPARE(input.what, QStringLiteral("word under cursor"));
        // A filter string can hold several patterns split by ';'; the list keeps its two entries
        // as given.
        manager.setFilters({ QStringLiteral("*.h;*.cpp"), QStringLiteral("*") });
        QCOMPARE(manager.getFilters().size(), 2);
    }
};

TARN_TEST_MAIN(TestFifManager)

#include "test_fif_manager.moc"
