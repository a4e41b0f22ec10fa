/*
 * Checks that FileSupervisor's Exec calls fail at once, rather than wait for an application thread
 * to carry them out, in three cases: when no QCoreApplication exists, once its event loop has
 * ended, and after it has been deleted. Each test registers a FileEditorManagerStub and makes the
 * calls from a worker thread that is joined straight away. It then checks that they return
 * OpenFailed and 0 and that the stub's opened list stays empty. The slots depend on their
 * declaration order, because the first one needs a process in which no application has been
 * created yet.
 */
#include <gui/tarn/FileSupervisor.h>

#include "FileEditorManagerStub.h"
#include "IsolatedEnvironment.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <thread>

using namespace Gui::Tarn;
using Tarn::Test::FileEditorManagerStub;

namespace {

class TestSupervisor : public FileSupervisor
{ };

const Port::XUID managerId(0x5555, 5);

/** The open and close results of an Exec call from a thread of its own, joined at once. */
std::pair<int, qint64> callFromAnotherThread(FileSupervisor &supervisor)
{
    // The close result starts at -1, so a close call that never assigned it would not match the
    // expected 0.
    std::pair<int, qint64> results { 0, -1 };
    std::thread worker([&] {
        results.first = supervisor.ExecOpenFileCall("/x.sch", true, nullptr, nullptr, 0);
        results.second = supervisor.ExecCloseFileCall("/x.sch");
    });
    // The lambda captures results by reference, so the worker must finish before they are
    // returned; an Exec call that blocked would hang the test here.
    worker.join();
    return results;
}

// Qt needs argc and argv to stay valid for as long as the QCoreApplication exists, so they live at
// namespace scope.
int applicationArgc = 1;
char applicationName[] = "test_file_supervisor_without_application";
char *applicationArgv[] = { applicationName, nullptr };

} // namespace

/** Exec calls when there is no application thread to carry them out: none may wait. */
class TestFileSupervisorWithoutApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execCallsFailWithoutAnApplication()
    {
        // QtTest runs the slots in declaration order, so this one must come before any test that
        // creates an application.
        QVERIFY(!QCoreApplication::instance());
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(managerId, &manager);

        QCOMPARE(
            callFromAnotherThread(supervisor), std::make_pair(int(GuiI::OpenFailed), qint64(0)));
        QCOMPARE(
            supervisor.ExecOpenFileCall("/x.sch", true, nullptr, nullptr, 0), GuiI::OpenFailed);
        QCOMPARE(supervisor.GetFileEditorCall("/x.sch"), nullptr);
        QVERIFY(manager.opened.empty());
        // The registry and the direct calls need no application.
        QCOMPARE(supervisor.OpenFile("/x.sch", true, nullptr), GuiI::Opened);
    }

    void execCallsFailOnceTheEventLoopHasEnded()
    {
        auto *application = new QCoreApplication(applicationArgc, applicationArgv);
        auto *supervisor = new TestSupervisor;
        FileEditorManagerStub manager;
        supervisor->RegisterFileEditorManager(managerId, &manager);
        // With a zero interval, quit runs as soon as exec starts, so the loop ends while the
        // application object still exists.
        QTimer::singleShot(0, application, &QCoreApplication::quit);
        application->exec();

        QCOMPARE(
            callFromAnotherThread(*supervisor), std::make_pair(int(GuiI::OpenFailed), qint64(0)));
        QVERIFY(manager.opened.empty());
        delete supervisor;
        delete application;
    }

    void execCallsFailAfterTheApplicationIsGone()
    {
        auto *application = new QCoreApplication(applicationArgc, applicationArgv);
        QPointer<FileSupervisor> child = new TestSupervisor;
        // A supervisor created without a parent is expected to be parented to the running
        // application.
        QCOMPARE(child->parent(), application);
        delete application;
        QVERIFY2(child.isNull(), "the supervisor goes with the application");

        FileEditorManagerStub manager;
        // This supervisor is created only after the application is gone, so it has no parent at
        // all.
        TestSupervisor orphan;
        orphan.RegisterFileEditorManager(managerId, &manager);
        QCOMPARE(callFromAnotherThread(orphan), std::make_pair(int(GuiI::OpenFailed), qint64(0)));
        QVERIFY(manager.opened.empty());
    }
};

int main(int argc, char **argv)
{
    Tarn::Test::IsolatedEnvironment isolatedEnvironment;
    TestFileSupervisorWithoutApplication testObject;
    return QTest::qExec(&testObject, argc, argv);
}

#include "test_file_supervisor_without_application.moc"
