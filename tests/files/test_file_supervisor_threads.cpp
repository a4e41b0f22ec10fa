#include <gui/tarn/FileSupervisor.h>

#include "FileEditorManagerStub.h"
#include "TestMain.h"

#include <QtCore/QDeadlineTimer>

#include <thread>

using namespace Gui::Tarn;
using Tarn::Test::FileEditorManagerStub;

namespace {

class TestSupervisor : public FileSupervisor
{ };

/** A manager that the registry owns through its references: it dies on the last release. */
FileEditorManagerStub *newCountedManager(
    const std::string &description, const std::string &extension)
{
    auto *manager = new FileEditorManagerStub(description, extension);
    manager->setSelfDeleting(true);
    return manager;
}

const Port::StringBase<char> fileNames[] = { "/stress/a.sch", "/stress/b.sym", "/stress/c.txt",
    "/stress/d.sch" };

bool isOpenResult(int result)
{
    return result == GuiI::Opened || result == GuiI::OpenFailed || result == GuiI::NoManagerFound;
}

} // namespace

/**
 * The file supervisor under load from several threads: no deadlock, no data race
 * (run under ThreadSanitizer), no leaked manager.
 */
class TestFileSupervisorThreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execCallsWhileManagersComeAndGo()
    {
        const int callers = 4;
        const int callsPerCaller = 400;
        const int liveBefore = FileEditorManagerStub::liveCount();
        auto *supervisor = new TestSupervisor;
        std::atomic<int> finished { 0 };
        std::atomic<int> unexpectedResults { 0 };
        std::vector<std::thread> threads;

        for (int caller = 0; caller < callers; ++caller) {
            threads.emplace_back([&, caller] {
                for (int call = 0; call < callsPerCaller; ++call) {
                    const Port::StringBase<char> &name = fileNames[(caller + call) % 4];
                    switch (call % 4) {
                    case 0:
                        if (!isOpenResult(
                                supervisor->ExecOpenFileCall(name, true, nullptr, nullptr, 0)))
                            ++unexpectedResults;
                        break;
                    case 1:
                        if (supervisor->ExecActivateFileEditorWindowCall(name) == 0)
                            ++unexpectedResults;
                        break;
                    case 2:
                        supervisor->GetFileEditorCall(name);
                        break;
                    default:
                        if (supervisor->ExecCloseFileCall(name) != 1)
                            ++unexpectedResults;
                        break;
                    }
                }
                ++finished;
            });
        }
        // One more thread registers a manager of its own and asks the registry directly.
        threads.emplace_back([&] {
            const Port::XUID ownId(0xC0DE, 99);
            for (int round = 0; round < callsPerCaller; ++round) {
                supervisor->RegisterFileEditorManager(ownId, newCountedManager("text", ".txt"));
                supervisor->IsCandidateForOpening(fileNames[round % 4]);
                supervisor->FindFileEditorManager(ownId);
                supervisor->GetFileEditorManager(round % 3);
                if (round % 2)
                    supervisor->UnregisterFileEditorManager(
                        supervisor->FindFileEditorManager(ownId));
            }
            ++finished;
        });

        // The application thread carries out the calls and changes the registry between them.
        const int threadCount = int(threads.size());
        const QDeadlineTimer deadline(60000);
        for (int round = 0; finished < threadCount && !deadline.hasExpired(); ++round) {
            const Port::XUID id(0xA11, quint64(round % 2));
            if (round % 3 == 2)
                supervisor->UnregisterFileEditorManager(supervisor->FindFileEditorManager(id));
            else
                supervisor->RegisterFileEditorManager(
                    id, newCountedManager("schematic", round % 2 ? ".sch" : ".sym"));
            QCoreApplication::processEvents();
        }
        if (finished < threadCount) {
            for (std::thread &thread : threads)
                thread.detach();
            QFAIL("the threads did not finish: a deadlock");
        }
        for (std::thread &thread : threads)
            thread.join();

        QCOMPARE(unexpectedResults.load(), 0);
        delete supervisor;
        QCOMPARE(FileEditorManagerStub::liveCount().load(), liveBefore);
    }
};

// A plain QApplication: ApplicationBase::notify() reads every event, and events that
// cross threads are handed over inside the uninstrumented toolkit, where
// ThreadSanitizer cannot see the hand-over. The calls that ApplicationBase's exiting
// flag refuses are tested in test_file_supervisor.
TARN_TEST_MAIN(TestFileSupervisorThreads)

#include "test_file_supervisor_threads.moc"
