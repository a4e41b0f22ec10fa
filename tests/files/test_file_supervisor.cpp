/*
 * Tests FileSupervisor, a registry of file editor managers keyed by Port::XUID, and how it hands
 * file queries, opens and closes to those managers in registration order. Opening asks the
 * managers whether they are candidates; when several are, a QueryListDialog lets the person
 * choose. The open-file dialog, its combined filters and the recent list are also covered.
 * Exec*Call methods called from other threads must run on the application thread, wait for it, and
 * fail at once while the application exits. Each test makes its own TestSupervisor, so the
 * registry starts empty. FileEditorManagerStub records what it is asked, ScriptedModalDriver
 * scripts every modal, and finishesOnItsOwnThread and CallerThreads turn a deadlock into a failure
 * instead of a hang.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/QueryListDialog.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/port/InstanceTable.h>

#include "FileEditorManagerStub.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace Gui::Tarn;
using Tarn::Test::FileEditorManagerStub;
using Tarn::Test::ScriptedModalDriver;

namespace {

/** A supervisor of the test's own, so that each test starts with an empty registry. */
class TestSupervisor : public FileSupervisor
{
public:
    using FileSupervisor::setInstance;
};

// Three distinct identifiers shared by tests that need fixed keys.
const Port::XUID firstId(0x1111, 1);
const Port::XUID secondId(0x2222, 2);
const Port::XUID thirdId(0x3333, 3);

/**
 * Runs @p work on a thread of its own and reports whether it ended within a few
 * seconds, processing events meanwhile: a deadlock fails the test instead of
 * hanging it. A thread that does not end is left behind.
 */
bool finishesOnItsOwnThread(std::function<void()> work)
{
    // Shared ownership lets a detached thread still write the flag after this function has
    // returned.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work, done] {
        work();
        *done = true;
    });
    // qWaitFor processes events while it waits, so work that needs the application thread can
    // still make progress.
    if (!QTest::qWaitFor([&] { return done->load(); }, 10000)) {
        // Joining would block forever, and destroying a joinable std::thread ends the process, so
        // the thread is detached.
        thread.detach();
        return false;
    }
    thread.join();
    return true;
}

/**
 * Threads that call into the supervisor while the test's thread, the application
 * thread, processes no events: a call that waits for the application thread then
 * never returns. endWithoutEvents() bounds that wait, so that such a fault fails its
 * own test within seconds instead of hanging the rest of the file; callers still
 * waiting are released by processing events and joined before the test ends.
 */
class CallerThreads
{
public:
    CallerThreads() = default;
    // Not copyable: every thread captures this object.
    CallerThreads(const CallerThreads &) = delete;
    CallerThreads &operator=(const CallerThreads &) = delete;

    // Processes events for up to 30 seconds so callers still waiting for the application thread
    // can finish; if they do not, the test ends the process, because the threads cannot be joined.
    ~CallerThreads()
    {
        if (!QTest::qWaitFor([this] { return finishedCount() == m_threads.size(); }, 30000))
            qFatal("%s: threads still wait for the application thread after the test",
                QTest::currentTestFunction());
        for (std::thread &thread : m_threads)
            thread.join();
    }

    void start(std::function<void()> work)
    {
        // Each thread counts itself as finished under the mutex and wakes endWithoutEvents.
        m_threads.emplace_back([this, work] {
            work();
            std::lock_guard<std::mutex> locker(m_mutex);
            ++m_finished;
            m_threadFinished.notify_all();
        });
    }

    /** Whether every thread ended within @p bound while this thread processed no events. */
    bool endWithoutEvents(std::chrono::milliseconds bound = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        // Blocks without processing events; at the timeout, wait_for returns the predicate's
        // value, so threads still waiting make this false.
        return m_threadFinished.wait_for(
            locker, bound, [this] { return m_finished == m_threads.size(); });
    }

private:
    // Read under the mutex because the caller threads update the count.
    size_t finishedCount()
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return m_finished;
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_threadFinished;
    size_t m_finished = 0; // guarded by m_mutex
};

/** Registers @p managers in order, each under an identifier of its own. */
void registerInOrder(
    FileSupervisor &supervisor, std::initializer_list<FileEditorManagerStub *> managers)
{
    // The identifiers 0x7777/1, 0x7777/2 and so on follow argument order, so registry positions
    // match it.
    quint64 position = 0;
    for (FileEditorManagerStub *manager : managers)
        supervisor.RegisterFileEditorManager(Port::XUID(0x7777, ++position), manager);
}

QString text(const std::string &bytes)
{
    // Turns a manager's recorded byte string into a QString for comparison.
    return QString::fromStdString(bytes);
}

QStringList texts(const std::vector<std::string> &list)
{
    QStringList result;
    for (const std::string &entry : list)
        result.append(text(entry));
    return result;
}

} // namespace

class TestFileSupervisor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each successful registration returns 1 and adds one reference. Indexes follow registration
    // order, and an index outside 0..count-1 gives nullptr at both ends.
    void managersKeepTheirOrderAndIdentifiers()
    {
        FileEditorManagerStub first, second;
        TestSupervisor supervisor;
        QCOMPARE(supervisor.RegisterFileEditorManager(firstId, &first), 1);
        QCOMPARE(supervisor.RegisterFileEditorManager(secondId, &second), 1);

        QCOMPARE(supervisor.GetFileEditorManagerCount(), 2);
        QCOMPARE(supervisor.GetFileEditorManager(0), &first);
        QCOMPARE(supervisor.GetFileEditorManager(1), &second);
        QCOMPARE(supervisor.GetFileEditorManager(-1), nullptr);
        QCOMPARE(supervisor.GetFileEditorManager(2), nullptr);
        QCOMPARE(supervisor.FindFileEditorManager(secondId), &second);
        QCOMPARE(supervisor.FindFileEditorManager(thirdId), nullptr);
        QCOMPARE(first.references(), 1);
    }

    void registeringAgainUnderTheSameIdKeepsOneEntryAndOneReference()
    {
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &manager);
        // Registering the same manager again under the same identifier returns 1 but adds neither
        // an entry nor a reference.
        QCOMPARE(supervisor.RegisterFileEditorManager(firstId, &manager), 1);
        QCOMPARE(supervisor.GetFileEditorManagerCount(), 1);
        QCOMPARE(manager.references(), 1);
    }

    // Replacing the manager under secondId keeps its position and releases that registration's
    // reference to previous, which stays registered once under firstId.
    void reRegisteringAnIdReplacesExactlyThatEntry()
    {
        FileEditorManagerStub previous("previous"), next("next");
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &previous);
        supervisor.RegisterFileEditorManager(secondId, &previous);
        // Run on its own thread so that a replacement that waits for a lock it already holds fails
        // the test instead of hanging it.
        QVERIFY2(
            finishesOnItsOwnThread([&] { supervisor.RegisterFileEditorManager(secondId, &next); }),
            "replacing a registration must not wait for the registry lock it holds");

        QCOMPARE(supervisor.GetFileEditorManagerCount(), 2);
        QCOMPARE(supervisor.FindFileEditorManager(firstId), &previous);
        QCOMPARE(supervisor.FindFileEditorManager(secondId), &next);
        QCOMPARE(supervisor.GetFileEditorManager(0), &previous);
        QCOMPARE(supervisor.GetFileEditorManager(1), &next);
        QCOMPARE(previous.references(), 1);
        QCOMPARE(next.references(), 1);
    }

    // One manager registered under two identifiers holds two references, and one unregister
    // removes both entries.
    void unregisteringRemovesTheManagerUnderEveryId()
    {
        FileEditorManagerStub twice, other;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &twice);
        supervisor.RegisterFileEditorManager(secondId, &other);
        supervisor.RegisterFileEditorManager(thirdId, &twice);
        QCOMPARE(twice.references(), 2);

        QCOMPARE(supervisor.UnregisterFileEditorManager(&twice), 1);
        QCOMPARE(supervisor.GetFileEditorManagerCount(), 1);
        QCOMPARE(supervisor.FindFileEditorManager(firstId), nullptr);
        QCOMPARE(supervisor.FindFileEditorManager(thirdId), nullptr);
        QCOMPARE(supervisor.FindFileEditorManager(secondId), &other);
        QCOMPARE(twice.references(), 0);
        // Unregistering a manager that is no longer registered still returns 1.
        QCOMPARE(supervisor.UnregisterFileEditorManager(&twice), 1);
    }

    void aNullManagerIsRefused()
    {
        TestSupervisor supervisor;
        // A null manager is refused with 0 and leaves no entry.
        QCOMPARE(supervisor.RegisterFileEditorManager(firstId, nullptr), 0);
        QCOMPARE(supervisor.GetFileEditorManagerCount(), 0);
        QCOMPARE(supervisor.FindFileEditorManager(firstId), nullptr);
    }

    // setInstance installs the supervisor in the instance table; deleting it must release every
    // manager's reference and remove it from that table.
    void destructionReleasesManagersAndLeavesTheInstanceTable()
    {
        FileEditorManagerStub manager;
        auto *supervisor = new TestSupervisor;
        TestSupervisor::setInstance(supervisor);
        supervisor->RegisterFileEditorManager(firstId, &manager);
        CitI::IInterface *found =
            CitP::InstanceTable::GetInstance(GuiI::IFileSupervisor::InstanceID());
        QCOMPARE(found, static_cast<GuiI::IFileSupervisor *>(supervisor));
        QCOMPARE(FileSupervisor::getInstance(), supervisor);

        delete supervisor;
        QCOMPARE(manager.references(), 0);
        QCOMPARE(CitP::InstanceTable::GetInstance(GuiI::IFileSupervisor::InstanceID()), nullptr);
    }

    // The application's own supervisor is parented to qApp and found in the instance table;
    // lookups return the matching interface, and an unknown interface identifier gives nullptr.
    void theInstanceIsAComponentOfTheApplicationThread()
    {
        FileSupervisor *supervisor = FileSupervisor::getInstance();
        QCOMPARE(FileSupervisor::getInstance(), supervisor);
        QCOMPARE(supervisor->parent(), qApp);
        CitI::IInterface *found =
            CitP::InstanceTable::GetInstance(GuiI::IFileSupervisor::InstanceID());
        QVERIFY(found);
        QCOMPARE(found->GetInterface(GuiI::IFileSupervisor::InterfaceID()),
            static_cast<GuiI::IFileSupervisor *>(supervisor));
        QCOMPARE(supervisor->GetInterface(CitI::IInterface::InterfaceID()),
            static_cast<CitI::IInterface *>(static_cast<GuiI::IFileSupervisor *>(supervisor)));
        QCOMPARE(supervisor->GetInterface(Port::XUID(1, 2)), nullptr);
        QCOMPARE(supervisor->qt_metacast("CitI::IInterface"),
            static_cast<void *>(static_cast<CitI::IInterface *>(supervisor)));
        QCOMPARE(QString::fromLatin1(supervisor->metaObject()->className()),
            QStringLiteral("Gui::Tarn::FileSupervisor"));
        // The record pointer type must be known to the meta-type system by name, and the
        // execFunction slot that takes it must be found by its signature.
        const QMetaType recordType = QMetaType::fromName("Gui::Tarn::FileSupervisorExecData*");
        QVERIFY2(recordType.isValid(), "the record's pointer type is known by its name");
        QCOMPARE(recordType, QMetaType::fromType<FileSupervisorExecData *>());
        QVERIFY(supervisor->metaObject()->indexOfSlot(
                    "execFunction(Gui::Tarn::FileSupervisorExecData*)")
            >= 0);
    }

    // A supervisor made on a worker thread must belong to the application thread; its parent is
    // set later, which is why it is polled with QTRY_COMPARE.
    void aSupervisorMadeOnAWorkerThreadLivesOnTheApplicationThread()
    {
        TestSupervisor *made = nullptr;
        std::thread worker([&made] { made = new TestSupervisor; });
        worker.join();
        QCOMPARE(made->thread(), qApp->thread());
        QTRY_COMPARE(made->parent(), qApp);
        FileEditorManagerStub manager;
        made->RegisterFileEditorManager(firstId, &manager);
        GuiI::OpenFileResult result = GuiI::OpenFailed;
        // The call is made from another thread, but the open itself must run on the application
        // thread, as the stub's recorded thread shows.
        QVERIFY(finishesOnItsOwnThread([made, &result] {
            result = made->ExecOpenFileCall("/tmp/worker.sch", true, nullptr, nullptr, 0);
        }));
        QCOMPARE(result, GuiI::Opened);
        QCOMPARE(manager.openThread, qApp->thread());
        delete made;
    }

    // Both managers have an editor for /b.txt, and the first registered one's editor is returned.
    void queriesAskTheManagersInOrder()
    {
        FileEditorManagerStub first("first", ".sch"), second("second", ".sym", 1);
        TestSupervisor supervisor;
        registerInOrder(supervisor, { &first, &second });
        second.addEditor("/a.txt");
        Tarn::Test::EditorStub *firstEditor = first.addEditor("/b.txt");
        Tarn::Test::EditorStub *secondEditor = second.addEditor("/b.txt");

        QCOMPARE(supervisor.GetFileEditor("/b.txt"), firstEditor);
        QCOMPARE(supervisor.GetFileEditor("/a.txt") != nullptr, true);
        QCOMPARE(supervisor.GetFileEditor("/c.txt"), nullptr);
        // A .sym file is accepted because the second manager handles that extension.
        QVERIFY(supervisor.IsCandidateForOpening("/x.sym"));
        QVERIFY(!supervisor.IsCandidateForOpening("/x.txt"));

        second.activateResult = 42;
        // The result comes from the manager that shows the file; with no such manager the call
        // returns 1.
        QCOMPARE(supervisor.ActivateFileEditorWindow("/a.txt"), 42);
        QCOMPARE(supervisor.ActivateFileEditorWindow("/none.txt"), 1);
        // CloseFile returns 1 and closes the file only in the first manager with an editor for it,
        // which leaves the second manager's editor in place.
        QCOMPARE(supervisor.CloseFile("/b.txt"), 1);
        QCOMPARE(texts(first.closed), QStringList { "/b.txt" });
        QVERIFY2(second.closed.empty(), "only the first manager with an editor closes it");
        QCOMPARE(supervisor.GetFileEditor("/b.txt"), secondEditor);
        QCOMPARE(supervisor.CloseFile("/none.txt"), 1);
    }

    // A file that is already open is activated once, and no manager is asked about opening it or
    // opens it.
    void openingAFileThatIsOpenActivatesItsEditor()
    {
        FileEditorManagerStub showing, other;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &other);
        supervisor.RegisterFileEditorManager(secondId, &showing);
        Tarn::Test::EditorStub *editor = showing.addEditor("/open.sch");

        QCOMPARE(supervisor.OpenFile("/open.sch", true, nullptr), GuiI::Opened);
        QCOMPARE(editor->activations.load(), 1);
        QCOMPARE(other.candidateQuestions.load(), 0);
        QCOMPARE(showing.candidateQuestions.load(), 0);
        QVERIFY(showing.opened.empty() && other.opened.empty());
    }

    // levels gives one value per manager: in these rows 0 never opens, a single candidate at 1 or
    // 2 opens without asking, and several candidates are listed with level 2 first, then in
    // registration order.
    void openingChoosesAmongCandidates_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("offered"); // empty: nobody is asked
        QTest::addColumn<int>("answer"); // the row chosen, -1 to cancel
        QTest::addColumn<QString>("expectedOpener");
        QTest::addColumn<int>("expectedResult");

        // Only manager 1 is a candidate, so it opens the file directly.
        QTest::newRow("one preferred")
            << QList<int> { 0, 2 } << QStringList() << 0 << "manager 1" << int(GuiI::Opened);
        QTest::newRow("one possible")
            << QList<int> { 1, 0 } << QStringList() << 0 << "manager 0" << int(GuiI::Opened);
        QTest::newRow("nobody") << QList<int> { 0, 0 } << QStringList() << 0 << QString()
                                << int(GuiI::NoManagerFound);
        // Manager 1 is listed first; choosing row 1 picks manager 0.
        QTest::newRow("preferred listed first")
            << QList<int> { 1, 2 } << QStringList { "manager 1", "manager 0" } << 1 << "manager 0"
            << int(GuiI::Opened);
        QTest::newRow("two possible")
            << QList<int> { 1, 1 } << QStringList { "manager 0", "manager 1" } << 1 << "manager 1"
            << int(GuiI::Opened);
        // Two candidates at level 2 still go to the dialog, and a rejection gives OpenCancelled.
        QTest::newRow("cancelled")
            << QList<int> { 2, 2 } << QStringList { "manager 0", "manager 1" } << -1 << QString()
            << int(GuiI::OpenCancelled);
    }

    void openingChoosesAmongCandidates()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, offered);
        QFETCH(int, answer);
        QFETCH(QString, expectedOpener);
        QFETCH(int, expectedResult);

        std::vector<std::unique_ptr<FileEditorManagerStub>> managers;
        TestSupervisor supervisor;
        for (int index = 0; index < levels.size(); ++index) {
            // Managers are named "manager N" by index, all take .sch, and each has its row's
            // level.
            managers.push_back(std::make_unique<FileEditorManagerStub>(
                "manager " + std::to_string(index), ".sch", levels[index]));
            supervisor.RegisterFileEditorManager(
                Port::XUID(7, quint64(index)), managers.back().get());
        }
        ScriptedModalDriver modal;
        QStringList shown;
        // Records the offered rows, then rejects or selects the scripted row; the cast guard
        // rejects any other dialog type.
        modal.answerNextDialog([&](QDialog *dialog) {
            auto *list = qobject_cast<QueryListDialog *>(dialog);
            for (int row = 0; list && row < list->getItemCount(); ++row)
                shown.append(list->getItemText(row));
            if (!list || answer < 0)
                return int(QDialog::Rejected);
            list->setSelected(answer, true);
            return int(QDialog::Accepted);
        });

        QCOMPARE(int(supervisor.OpenFile("/board.sch", false, nullptr)), expectedResult);
        QCOMPARE(shown, offered);
        // The dialog is shown only in rows that list entries.
        QCOMPARE(modal.interactions().size(), offered.isEmpty() ? 0 : 1);
        for (const auto &manager : managers) {
            // Only the manager named in the row has opened the file; every other manager has
            // opened nothing.
            const bool opener = text(manager->GetDescription().toStdString()) == expectedOpener;
            QCOMPARE(texts(manager->opened), opener ? QStringList { "/board.sch" } : QStringList());
        }
    }

    // The dialog is titled "Choose Opener", its label shows the name with HTML special characters
    // escaped, and its help button is hidden or absent.
    void theChoiceNamesTheFileEscapedAndHidesHelp()
    {
        FileEditorManagerStub first("first"), second("second");
        TestSupervisor supervisor;
        registerInOrder(supervisor, { &first, &second });
        ScriptedModalDriver modal;
        QString label;
        bool helpHidden = false;
        modal.answerNextDialog([&](QDialog *dialog) {
            auto *list = qobject_cast<QueryListDialog *>(dialog);
            label = list->getTopLabelText();
            helpHidden = !list->getHelpButton() || list->getHelpButton()->isHidden();
            // A double click on an entry chooses it.
            QListWidget *view = list->getListWidget();
            Q_EMIT view->itemDoubleClicked(view->item(1));
            // The double click sets the dialog's result, which is returned as the dialog's answer.
            return dialog->result();
        });

        QCOMPARE(supervisor.OpenFile("/tmp/<b>R&D</b>.sch", true, nullptr), GuiI::Opened);
        QCOMPARE(modal.interactions().value(0).title, QStringLiteral("Choose Opener"));
        QCOMPARE(label,
            QStringLiteral("<qt>How do you want to open the file named \n"
                           "<nobr>/tmp/&lt;b&gt;R&amp;D&lt;/b&gt;.sch?</nobr>"));
        QVERIFY(helpHidden);
        // The unescaped name reaches the manager behind the row that was double-clicked.
        QCOMPARE(texts(second.opened), QStringList { "/tmp/<b>R&D</b>.sch" });
    }

    void theOpenerPassesFlagAndContextThrough()
    {
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &manager);
        // The supervisor itself serves as the context, so the stub's recorded pointer can be
        // compared with it.
        QCOMPARE(supervisor.OpenFile("/x.sch", false, &supervisor), GuiI::Opened);
        QCOMPARE(manager.lastFlag, false);
        QCOMPARE(manager.lastContext, static_cast<const CitI::IInterface *>(&supervisor));
        manager.openSucceeds = false;
        // When the manager reports failure, OpenFile gives OpenFailed.
        QCOMPARE(supervisor.OpenFile("/y.sch", true, nullptr), GuiI::OpenFailed);
    }

    // During an open, a manager registers another manager and unregisters itself. It runs on its
    // own thread so that a lock held across the call fails the test instead of hanging it.
    void managersMayRegisterFromInsideTheirCalls()
    {
        FileEditorManagerStub opener, late("late");
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &opener);
        opener.onOpen = [&] {
            supervisor.RegisterFileEditorManager(secondId, &late);
            supervisor.UnregisterFileEditorManager(&opener);
        };
        QVERIFY2(finishesOnItsOwnThread([&] { supervisor.OpenFile("/x.sch", true, nullptr); }),
            "no lock may be held while a manager opens a file");
        QCOMPARE(supervisor.GetFileEditorManagerCount(), 1);
        QCOMPARE(supervisor.GetFileEditorManager(0), &late);
        QCOMPARE(opener.references(), 0);
    }

    // While the choice dialog is open, a registration from another thread must finish, so the
    // registry lock is not held while the person chooses.
    void anotherThreadRegistersWhileThePersonChooses()
    {
        FileEditorManagerStub first("first"), second("second"), arriving("arriving");
        TestSupervisor supervisor;
        registerInOrder(supervisor, { &first, &second });
        ScriptedModalDriver modal;
        bool registered = false;
        modal.answerNextDialog([&](QDialog *dialog) {
            registered = finishesOnItsOwnThread(
                [&] { supervisor.RegisterFileEditorManager(thirdId, &arriving); });
            static_cast<QueryListDialog *>(dialog)->setSelected(0, true);
            return int(QDialog::Accepted);
        });
        QCOMPARE(supervisor.OpenFile("/x.sch", true, nullptr), GuiI::Opened);
        QVERIFY2(registered, "registering must not wait while the person chooses an opener");
        QCOMPARE(supervisor.GetFileEditorManagerCount(), 3);
    }

    // Each row gives the filters per manager, whether the combined and any-file entries are added,
    // and the expected string.
    void filtersComeFromEveryManager_data()
    {
        QTest::addColumn<QList<QStringList>>("managerFilters");
        QTest::addColumn<bool>("addAllFilters");
        QTest::addColumn<QString>("expected");

        // With no managers, only "All Files (*.*)" remains, or nothing when those entries are not
        // asked for.
        QTest::newRow("no managers, all filters")
            << QList<QStringList>() << true << QStringLiteral("All Files (*.*)");
        QTest::newRow("no managers, own filters only")
            << QList<QStringList>() << false << QString();
        QTest::newRow("the same filter twice")
            << QList<QStringList> { { "Schematic (*.sch)" }, { "Schematic (*.sch)" } } << true
            << QStringLiteral("All Quarva Files (*.sch );;Schematic (*.sch);;All Files (*.*)");
        // A filter whose pattern is *.* is left out.
        QTest::newRow("everything filter left out")
            << QList<QStringList> { { "Anything (*.*)", "Symbol (*.sym)" } } << false
            << QStringLiteral("Symbol (*.sym)");
        // The combined entry lists each pattern once, lower-cased and sorted, with a space before
        // the closing parenthesis. Manager filters keep their case, the empty filter is skipped,
        // and "Sch (*.sch)", which adds no pattern of its own, does not appear.
        QTest::newRow("sorted, lower-cased, each once")
            << QList<QStringList> { { "Symbol (*.SYM *.sch)", "" },
                   { "Archive (*.tar.gz)", "Sch (*.sch)" } }
            << true
            << QStringLiteral("All Quarva Files (*.sch *.sym *.tar.gz );;Symbol (*.SYM *.sch);;"
                              "Archive (*.tar.gz);;All Files (*.*)");
    }

    void filtersComeFromEveryManager()
    {
        QFETCH(QList<QStringList>, managerFilters);
        QFETCH(bool, addAllFilters);
        QFETCH(QString, expected);

        std::vector<std::unique_ptr<FileEditorManagerStub>> managers;
        TestSupervisor supervisor;
        for (const QStringList &filters : managerFilters) {
            managers.push_back(std::make_unique<FileEditorManagerStub>());
            managers.back()->filters = filters;
            supervisor.RegisterFileEditorManager(
                Port::XUID(9, quint64(managers.size())), managers.back().get());
        }
        QCOMPARE(supervisor.getOpenFileFilters(addAllFilters), expected);
    }

    // The dialog starts in the remembered folder with the combined filters; afterwards the folder
    // of the chosen file and the chosen filter are remembered, and the flag reaches the manager.
    void fileOpenRemembersTheFolderAndFilter()
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        application->getFileDialogDirectoryRef() = QStringLiteral("/start");
        application->getFileOpenDialogFilterRef() = QStringLiteral("Schematic (*.sch)");
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        manager.filters = QStringList { "Schematic (*.sch)" };
        supervisor.RegisterFileEditorManager(firstId, &manager);
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ "/work/boards/main.sch" }, "All Files (*.*)");

        QCOMPARE(supervisor.doOpenFileActions(true), GuiI::Opened);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).directory, QStringLiteral("/start"));
        QCOMPARE(modal.interactions().at(0).filter, supervisor.getOpenFileFilters(true));
        QCOMPARE(texts(manager.opened), QStringList { "/work/boards/main.sch" });
        QCOMPARE(manager.lastFlag, true);
        QCOMPARE(application->getFileDialogDirectoryRef(), QStringLiteral("/work/boards"));
        QCOMPARE(application->getFileOpenDialogFilterRef(), QStringLiteral("All Files (*.*)"));
    }

    void fileOpenCancelledChangesNothing()
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        application->getFileDialogDirectoryRef() = QStringLiteral("/kept");
        TestSupervisor supervisor;
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({});
        // A cancelled dialog leaves the remembered folder as it was.
        QCOMPARE(supervisor.doOpenFileActions(false), GuiI::OpenCancelled);
        QCOMPARE(application->getFileDialogDirectoryRef(), QStringLiteral("/kept"));
        // Zero unanswered means the scripted empty answer was actually used.
        QCOMPARE(modal.unansweredCount(), 0);
    }

    // A file no manager accepts gives NoManagerFound and a warning that shows the name with HTML
    // special characters escaped.
    void aFileNobodyOpensIsReportedWithItsNameEscaped()
    {
        TestSupervisor supervisor;
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ "/tmp/a<i>&b.xyz" });
        modal.answerNextMessageBox(QMessageBox::Ok);
        QCOMPARE(supervisor.doOpenFileActions(true), GuiI::NoManagerFound);
        QCOMPARE(modal.interactions().size(), 2);
        const auto &warning = modal.interactions().at(1);
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.text,
            QStringLiteral("<qt>This application cannot open the file named "
                           "<nobr>/tmp/a&lt;i&gt;&amp;b.xyz</nobr>"));
    }

    // With no manager the file leaves the recent list and one message is shown; when a manager
    // fails, the file stays and no message is shown; the other entry always stays.
    void recentFilesThatNobodyOpensLeaveTheList_data()
    {
        QTest::addColumn<bool>("hasManager");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<bool>("staysInList");
        QTest::addColumn<int>("messages");
        QTest::newRow("no manager") << false << int(GuiI::NoManagerFound) << false << 1;
        QTest::newRow("the manager fails") << true << int(GuiI::OpenFailed) << true << 0;
    }

    void recentFilesThatNobodyOpensLeaveTheList()
    {
        QFETCH(bool, hasManager);
        QFETCH(int, expectedResult);
        QFETCH(bool, staysInList);
        QFETCH(int, messages);

        RecentFileList *recentFiles = ApplicationBase::getInstance()->getRecentFileList();
        recentFiles->clear();
        recentFiles->push_front(QStringLiteral("/data/kept.sch"));
        recentFiles->push_front(QStringLiteral("/data/gone.sch"));
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        manager.openSucceeds = false;
        if (hasManager)
            supervisor.RegisterFileEditorManager(firstId, &manager);
        ScriptedModalDriver modal;
        modal.answerAllMessageBoxes(QMessageBox::Ok);

        QCOMPARE(
            int(supervisor.doOpenMruFileActions(QStringLiteral("/data/gone.sch"))), expectedResult);
        QCOMPARE(
            recentFiles->getStringList().contains(QStringLiteral("/data/gone.sch")), staysInList);
        QVERIFY(recentFiles->getStringList().contains(QStringLiteral("/data/kept.sch")));
        QCOMPARE(modal.interactions().size(), messages);
    }

    // A name that is not valid UTF-8 is refused before any manager is asked, by OpenFile,
    // ExecOpenFileCall and IsCandidateForOpening alike.
    void namesThatAreNotUtf8OpenNowhere()
    {
        FileEditorManagerStub manager("any", "");
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &manager);
        const Port::StringBase<char> broken("/tmp/\xff\xfe.sch");
        QCOMPARE(supervisor.OpenFile(broken, true, nullptr), GuiI::NoManagerFound);
        QCOMPARE(
            supervisor.ExecOpenFileCall(broken, true, nullptr, nullptr, 0), GuiI::NoManagerFound);
        QVERIFY(!supervisor.IsCandidateForOpening(broken));
        QCOMPARE(manager.candidateQuestions.load(), 0);
        QVERIFY(manager.opened.empty());
        // The same manager opens a name made of valid multi-byte UTF-8.
        QVERIFY(supervisor.OpenFile("/tmp/\xc3\xa9t\xc3\xa9.sch", true, nullptr) == GuiI::Opened);
    }

    // On the application thread the exec calls run directly and work on cleaned names: for
    // example, /tmp/a/../b/./c.sch is opened as /tmp/b/c.sch and found again through
    // /tmp/b//c.sch.
    void execCallsOnTheApplicationThreadRunDirectly()
    {
        FileEditorManagerStub manager, explicitOpener("explicit", ".none", 0);
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &manager);

        QCOMPARE(supervisor.ExecOpenFileCall("/tmp/a/../b/./c.sch", false, nullptr, nullptr, 0),
            GuiI::Opened);
        QCOMPARE(texts(manager.opened), QStringList { "/tmp/b/c.sch" });
        QVERIFY(supervisor.GetFileEditorCall("/tmp/b//c.sch") != nullptr);
        manager.activateResult = 5;
        QCOMPARE(supervisor.ExecActivateFileEditorWindowCall("/tmp/b/c.sch"), 5);
        QCOMPARE(supervisor.ExecCloseFileCall("/tmp/b/c.sch"), 1);
        QCOMPARE(texts(manager.closed), QStringList { "/tmp/b/c.sch" });

        // An explicit opener is used even though its level and extension would not make it a
        // candidate, and a relative name reaches it as an absolute path under the current folder.
        QCOMPARE(supervisor.ExecOpenFileCall("relative.txt", true, nullptr, &explicitOpener, 0),
            GuiI::Opened);
        QCOMPARE(texts(explicitOpener.opened),
            QStringList { QDir::current().absoluteFilePath("relative.txt") });
        explicitOpener.openSucceeds = false;
        QCOMPARE(supervisor.ExecOpenFileCall("/x.txt", true, nullptr, &explicitOpener, 0),
            GuiI::OpenFailed);

        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        // An information box shows the text unchanged, without escaping.
        supervisor.execMessageBox("Board <saved>");
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().at(0).icon, QMessageBox::Information);
        QCOMPARE(modal.interactions().at(0).text, QStringLiteral("Board <saved>"));
    }

    // A worker's exec call must wait until the open on the application thread, including the
    // person's choice, is complete.
    void aWorkerWaitsUntilTheOpenAndItsChoiceAreDone()
    {
        FileEditorManagerStub first("first"), second("second");
        TestSupervisor supervisor;
        registerInOrder(supervisor, { &first, &second });
        ScriptedModalDriver modal;
        std::atomic<bool> workerReturned { false };
        bool returnedBeforeChoice = true;
        modal.answerNextDialog([&](QDialog *dialog) {
            returnedBeforeChoice = workerReturned;
            static_cast<QueryListDialog *>(dialog)->setSelected(1, true);
            return int(QDialog::Accepted);
        });
        std::atomic<int> result { 0 };
        std::thread worker([&] {
            result = supervisor.ExecOpenFileCall("/w/board.sch", true, nullptr, nullptr, 0);
            workerReturned = true;
        });
        // Polling processes events, which lets the application thread run the call and the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(workerReturned.load(), 10000);
        worker.join();
        QVERIFY2(!returnedBeforeChoice, "the worker must wait for the person's choice");
        QCOMPARE(result.load(), int(GuiI::Opened));
        QCOMPARE(texts(second.opened), QStringList { "/w/board.sch" });
        QCOMPARE(second.openThread, qApp->thread());
    }

    // While the exiting flag is set, exec calls from any thread fail at once: open gives
    // OpenFailed and close gives 0, and nothing is opened.
    void callsFailAtOnceWhileTheApplicationExits()
    {
        auto *application = ApplicationBase::getInstance();
        // The guard clears the flag even if a check fails, so later tests start with the
        // application not exiting.
        const auto notExiting = qScopeGuard([application] { application->setExitingFlag(false); });
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &manager);
        application->setExitingFlag(true);
        std::atomic<qint64> closeResult { -1 };
        std::atomic<int> openResult { 0 };
        CallerThreads callers;
        callers.start([&] {
            openResult = supervisor.ExecOpenFileCall("/x.sch", true, nullptr, nullptr, 0);
            closeResult = supervisor.ExecCloseFileCall("/x.sch");
        });
        // This thread processes no events here, so the callers can only finish if they do not wait
        // for it.
        QVERIFY2(callers.endWithoutEvents(), "a call that waited for this thread would hang");
        const int openOnThisThread =
            supervisor.ExecOpenFileCall("/y.sch", true, nullptr, nullptr, 0);
        QCOMPARE(openResult.load(), int(GuiI::OpenFailed));
        QCOMPARE(closeResult.load(), 0);
        QCOMPARE(openOnThisThread, int(GuiI::OpenFailed));
        QVERIFY(manager.opened.empty());
    }

    // The exit starts just as the application thread is woken to run the waiting call; the call
    // must then be refused, not run afterwards.
    void aWaitingCallIsRefusedWhenTheApplicationStartsExiting()
    {
        auto *application = ApplicationBase::getInstance();
        const auto notExiting = qScopeGuard([application] { application->setExitingFlag(false); });
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(firstId, &manager);
        // The exit begins just as the application thread is woken for the call.
        ExitBeforeCalls exitFirst(application);
        application->installEventFilter(&exitFirst);
        std::atomic<int> result { 0 };
        std::atomic<bool> returned { false };
        CallerThreads callers;
        callers.start([&] {
            result = supervisor.ExecOpenFileCall("/x.sch", true, nullptr, nullptr, 0);
            returned = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(returned.load(), 10000);
        QVERIFY(exitFirst.seen);
        QCOMPARE(result.load(), int(GuiI::OpenFailed));
        QVERIFY2(manager.opened.empty(), "a refused call must not run afterwards");
    }

    // Four callers make 20 calls each, 80 in all, and every one must fail once the exit starts,
    // including calls already waiting.
    void waitingCallersReturnWhenTheApplicationStartsExiting()
    {
        auto *application = ApplicationBase::getInstance();
        const auto notExiting = qScopeGuard([application] { application->setExitingFlag(false); });
        FileEditorManagerStub manager;
        TestSupervisor supervisor;
        supervisor.RegisterFileEditorManager(Port::XUID(1, 1), &manager);
        std::atomic<int> failed { 0 };
        CallerThreads callers;
        for (int caller = 0; caller < 4; ++caller) {
            callers.start([&] {
                for (int call = 0; call < 20; ++call) {
                    if (supervisor.ExecOpenFileCall("/exit.sch", true, nullptr, nullptr, 0)
                        == GuiI::OpenFailed)
                        ++failed;
                }
            });
        }
        // This thread does not process events: only the exit can release the callers.
        application->setExitingFlag(true);
        QVERIFY2(callers.endWithoutEvents(), "the exit must release every waiting caller");
        QCOMPARE(failed.load(), 80);
        QVERIFY(manager.opened.empty());
    }

private:
    // Event filter that marks the application as exiting on the first meta-call event sent to the
    // object named ApplicationThreadCourier.
    class ExitBeforeCalls : public QObject
    {
    public:
        explicit ExitBeforeCalls(ApplicationBase *application)
            : m_application(application)
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The call that wakes the application thread for waiting calls.
            if (event->type() == QEvent::MetaCall && !seen
                && watched->objectName() == QLatin1String("ApplicationThreadCourier")) {
                seen = true;
                m_application->setExitingFlag(true);
            }
            // Returning false still delivers the event, so the woken call sees the exiting flag.
            return false;
        }
        // Set once the filter has fired, so the test can check that the exit really began while
        // the call was waiting.
        bool seen = false;

    private:
        ApplicationBase *m_application;
    };
};

TARN_TEST_MAIN_WITH(TestFileSupervisor, Application)

#include "test_file_supervisor.moc"
