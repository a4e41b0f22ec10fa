// The results tool windows of a main window, the shared next, previous and stop
// commands routed to the visible one, and the Find in Files command.

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/FifAction.h>
#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifDialog.h>
#include <gui/tarn/FifHandler.h>
#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifHitsView.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FifResultsDockWidget.h>
#include <gui/tarn/FifSettings.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/Settings.h>

#include "HeldJob.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeView>

#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

// Checks the Find in Files results docks of a main window. Each window starts with one hidden dock
// at the bottom, on job 0 of its FifManager, and the dock is built and shown either by a restored
// layout or by a started search. Further docks take the lowest free numbered object name. The
// shared next, previous and stop actions come from the window's ActionManager, and a dock linked
// with linkSharedActions competes for them with the first dock; the routing table checks which
// visible dock drives them after a series of shows and hides. The last tests drive the Find in
// Files command through FifHandler, its dialog, and a real search over temporary files.
QAction *shared(MainWindow &window, const QString &name)
{
    // Looks the action up by name in the window's ActionManager. A missing name ends the whole run
    // through qFatal instead of failing one test, so callers can use the result without a null
    // check.
    QAction *action = window.getActionManager()->getAction(name);
    if (!action)
        qFatal("no shared action %s", qPrintable(name));
    return action;
}

// Returns the current row of the panel's tree view child named treeView. The panel must have that
// child. A result of -1 means there is no current index, and the routing test reads that as a
// panel that Next did not move.
int currentRowOf(const FifHitsView *panel)
{
    return panel->findChild<QTreeView *>(QStringLiteral("treeView"))->currentIndex().row();
}

} // namespace

// A QtTest object whose private slots run as test functions, with init before and cleanup after
// each one, so every test works on a window of its own.
class TestFifResultsDocks : public QObject
{
    Q_OBJECT

private:
    // The window under test, created in init and destroyed in cleanup. Docks that a test creates
    // with new and parents to it are destroyed with it.
    std::unique_ptr<MainWindow> window;

    // Finds the dock every main window creates, by the fixed name from Results1ObjectName. The
    // result is null once that dock is deleted, which
    // findInFilesCommandIsEnabledWithTheResultsDock relies on.
    FifResultsDockWidget *firstDock() const
    {
        return window->findChild<FifResultsDockWidget *>(
            FifResultsDockWidget::Results1ObjectName());
    }

private Q_SLOTS:
    void init()
    {
        // The window is shown and exposed before each test, because the isVisible checks on docks
        // and panels only become true inside a shown top-level window.
        window = std::make_unique<MainWindow>(false);
        window->resize(900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Resetting destroys the window and every dock parented to it before the next init, so nothing
    // one test created reaches the next.
    void cleanup() { window.reset(); }

    // A new window's first dock is hidden, in the bottom area, with this title, and its panel
    // already points at job 0. With nothing shown, all three shared actions are disabled, and each
    // is registered on the window itself.
    void everyMainWindowHasAHiddenResultsDockOnJobZero()
    {
        FifResultsDockWidget *dock = firstDock();
        QVERIFY(dock);
        QVERIFY(!dock->isVisible());
        QCOMPARE(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QCOMPARE(dock->windowTitle(), QStringLiteral("Find in Files Results"));
        QCOMPARE(dock->getFifHitsView()->getJob(), window->getFifManager()->getJob(0));
        for (const QString &name : { QStringLiteral("show-next-fifhit"),
                 QStringLiteral("show-previous-fifhit"), QStringLiteral("stop-fifjob") }) {
            QAction *action = shared(*window, name);
            QVERIFY2(!action->isEnabled(), qPrintable(name));
            QVERIFY2(window->actions().contains(action), qPrintable(name));
        }
    }

    void aLayoutThatShowsTheUnbuiltDockBuildsAndPlacesIt()
    {
        FifResultsDockWidget *dock = firstDock();
        // Before it is first shown, the dock's widget is not a FifHitsView, so its panel is built
        // later. getFifHitsView still answers in the meantime, as the previous test shows.
        QVERIFY(!qobject_cast<FifHitsView *>(dock->widget()));
        // A layout in which the results are shown, from a window of the same size.
        MainWindow other(false);
        // Same size, so the restored geometry can be compared exactly with the other dock's
        // geometry.
        other.resize(window->size());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        auto *otherDock =
            other.findChild<FifResultsDockWidget *>(FifResultsDockWidget::Results1ObjectName());
        otherDock->show();
        // The layout state is taken only once the other window's panel is visible, so the state
        // records a shown dock.
        QTRY_VERIFY(otherDock->getFifHitsView()->isVisible());
        QVERIFY(window->setCurrentLayoutState(other.getCurrentLayoutState()));

        auto *panel = qobject_cast<FifHitsView *>(dock->widget());
        QVERIFY(panel);
        QVERIFY(dock->isVisible());
        QVERIFY(dock->toggleViewAction()->isChecked());
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        // Polled, since the restored geometry may settle only after further events are processed.
        QTRY_COMPARE(dock->geometry(), otherDock->geometry());
        QCOMPARE(dock->getFifHitsView(), panel);
        QCOMPARE(panel->getJob(), window->getFifManager()->getJob(0));
    }

    // Setting a held job on the first panel and starting it shows the dock with the Searching
    // status, and enables the shared Stop while the job runs. After finish, Stop is expected to
    // turn off; that is polled because the change may come through the event loop.
    void aStartedSearchShowsTheDock()
    {
        FifResultsDockWidget *dock = firstDock();
        HeldJob held(window->getFifManager());
        dock->getFifHitsView()->setJob(&held);
        held.startHeld();
        QVERIFY(dock->isVisible());
        QCOMPARE(dock->getFifHitsView()->getStatusLabel()->text(), QStringLiteral("Searching..."));
        QVERIFY(shared(*window, QStringLiteral("stop-fifjob"))->isEnabled());
        held.finish();
        QTRY_VERIFY(!shared(*window, QStringLiteral("stop-fifjob"))->isEnabled());
    }

    // Names go to the lowest free number. The first dock holds 1, so the next two docks get 2 and
    // 3. Deleting the second frees 2, so the next new dock takes the Results2 name again instead
    // of 4.
    void furtherDocksTakeTheNextFreeName()
    {
        auto *second = new FifResultsDockWidget(window.get());
        auto *third = new FifResultsDockWidget(window.get());
        QCOMPARE(second->objectName(), FifResultsDockWidget::Results2ObjectName());
        QCOMPARE(third->objectName(), QStringLiteral("FifResults3DockWidget"));
        QCOMPARE(second->getFifHitsView()->getJob(), window->getFifManager()->getJob(0));
        delete second;
        auto *again = new FifResultsDockWidget(window.get());
        QCOMPARE(again->objectName(), FifResultsDockWidget::Results2ObjectName());
    }

    // With no main window there is no FifManager, so the dock keeps the plain object name and its
    // panel has a null job. Linking null actions is accepted without a crash.
    void withoutMainWindowTheDockHasAPanelWithoutJob()
    {
        FifResultsDockWidget dock(nullptr);
        QCOMPARE(dock.objectName(), QStringLiteral("FifResultsDockWidget"));
        QVERIFY(dock.getFifHitsView());
        QCOMPARE(dock.getFifHitsView()->getJob(), nullptr);
        dock.linkSharedActions(nullptr, nullptr, nullptr);
    }

    void theWindowsIconSizeReachesThePanel()
    {
        // The window's icon size is expected to reach the toolbar inside the first dock's panel.
        window->setIconSize(QSize(40, 40));
        QCOMPARE(firstDock()->getFifHitsView()->getToolBar()->iconSize(), QSize(40, 40));
    }

    // Each row gives space-separated steps and the outcome: which jobs Stop reached and which
    // panels Next moved, as letters in A-then-B order, plus the expected enabled states. By these
    // rows, the visible dock shown most recently holds the shared actions. Hiding the holder hands
    // them to the other visible dock, and hiding a dock that does not hold them changes nothing.
    // With no visible holder, the actions are disabled and triggering them does nothing.
    void routing_data()
    {
        QTest::addColumn<QString>("steps"); // "+A" shows dock A, "-A" hides it
        // Hits appended to job B. Zero also leaves B unstarted, so there is nothing for its Stop
        // to stop.
        QTest::addColumn<int>("hitsOfB");
        QTest::addColumn<QString>("stopped"); // the jobs the shared Stop stops
        QTest::addColumn<QString>("moved"); // the panels the shared Next moves
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<bool>("stopEnabled");

        QTest::newRow("one shown") << "+A" << 3 << "A"
                                   << "A" << true << true;
        QTest::newRow("the last shown takes them") << "+A +B" << 3 << "B"
                                                   << "B" << true << true;
        QTest::newRow("the first shown again takes them back") << "+A +B -A +A" << 3 << "A"
                                                               << "A" << true << true;
        QTest::newRow("hiding the linked one hands them to the visible one")
            << "+A +B -B" << 3 << "A"
            << "A" << true << true;
        QTest::newRow("hiding an unlinked one changes nothing") << "+A +B -A" << 3 << "B"
                                                                << "B" << true << true;
        QTest::newRow("nothing visible: disabled, and they do nothing") << "+A -A" << 3 << ""
                                                                        << "" << false << false;
        QTest::newRow("both hidden") << "+A +B -B -A" << 3 << ""
                                     << "" << false << false;
        // B is shown, then A is shown and takes the actions. Hiding A hands them to B, but B has
        // no hits and no run, so every shared action is disabled and neither job is touched.
        QTest::newRow("the visible one left has no hits and no run") << "+B +A -A" << 0 << ""
                                                                     << "" << false << false;
    }

    // Builds two docks on two held jobs and hides them. It then replays the steps, checks the
    // enabled states, triggers Next and Stop, and records by letter which panels moved and which
    // jobs were asked to stop.
    void routing()
    {
        QFETCH(QString, steps);
        QFETCH(int, hitsOfB);
        QFETCH(QString, stopped);
        QFETCH(QString, moved);
        QFETCH(bool, nextEnabled);
        QFETCH(bool, stopEnabled);

        FifManager *manager = window->getFifManager();
        HeldJob jobA(manager);
        HeldJob jobB(manager);
        FifResultsDockWidget *dockA = firstDock();
        auto *dockB = new FifResultsDockWidget(window.get());
        dockB->hide();
        QAction *next = shared(*window, QStringLiteral("show-next-fifhit"));
        QAction *previous = shared(*window, QStringLiteral("show-previous-fifhit"));
        QAction *stop = shared(*window, QStringLiteral("stop-fifjob"));
        // Only after this link does the second dock compete for the shared actions.
        dockB->linkSharedActions(next, previous, stop);
        FifHitsView *panelA = dockA->getFifHitsView();
        FifHitsView *panelB = dockB->getFifHitsView();
        panelA->setJob(&jobA);
        panelB->setJob(&jobB);
        // Running, so that their own Stop is enabled; hidden again before the steps.
        jobA.startHeld();
        // B is left unstarted when it has no hits, so the last row sees neither hits nor a run on
        // B.
        if (hitsOfB > 0)
            jobB.startHeld();
        jobA.appendTestHits(3);
        jobB.appendTestHits(hitsOfB);
        // Starting a job can show its dock, as aStartedSearchShowsTheDock expects, so both docks
        // are hidden again and the steps alone decide visibility.
        dockA->hide();
        dockB->hide();

        const QHash<QString, FifResultsDockWidget *> docks { { QStringLiteral("A"), dockA },
            { QStringLiteral("B"), dockB } };
        // Trace for "+A +B -A": A is shown and takes the actions. B is shown and takes them over.
        // A, which no longer holds them, is hidden, so B keeps them; Next moves B and Stop stops
        // B.
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            // mid(1) drops the leading sign and leaves the dock letter. The rows use only A and B.
            FifResultsDockWidget *dock = docks.value(step.mid(1));
            step.startsWith(QLatin1Char('+')) ? dock->show() : dock->hide();
        }

        QCOMPARE(next->isEnabled(), nextEnabled);
        // Previous follows the same rule as Next, so one column covers both.
        QCOMPARE(previous->isEnabled(), nextEnabled);
        QCOMPARE(stop->isEnabled(), stopEnabled);

        // The driver records any modal dialog opened while Next or Stop runs, and the test
        // requires that there are none.
        ScriptedModalDriver modal;
        QSignalSpy shownA(panelA, &FifHitsView::showHit);
        QSignalSpy shownB(panelB, &FifHitsView::showHit);
        next->trigger();
        QString movedPanels;
        // A panel counts as moved only if it emitted showHit exactly once and now has row 0, its
        // first hit, as current.
        if (shownA.count() == 1 && currentRowOf(panelA) == 0)
            movedPanels += QLatin1Char('A');
        if (shownB.count() == 1 && currentRowOf(panelB) == 0)
            movedPanels += QLatin1Char('B');
        QCOMPARE(movedPanels, moved);

        stop->trigger();
        QString stoppedJobs;
        // shouldStop on each job shows whether the shared Stop reached that job.
        if (jobA.shouldStop())
            stoppedJobs += QLatin1Char('A');
        if (jobB.shouldStop())
            stoppedJobs += QLatin1Char('B');
        QCOMPARE(stoppedJobs, stopped);
        QVERIFY(modal.interactions().isEmpty());
        // Both jobs are finished so that neither is left running when the test returns.
        jobA.finish();
        jobB.finish();
    }

    // Next follows the hit count of the panel that holds it. It is disabled with no hits, enabled
    // once one hit arrives, and disabled again after removeAllRows.
    void theSharedActionsFollowTheLinkedPanelsHits()
    {
        FifResultsDockWidget *dock = firstDock();
        HeldJob job(window->getFifManager());
        dock->getFifHitsView()->setJob(&job);
        dock->show();
        QAction *next = shared(*window, QStringLiteral("show-next-fifhit"));
        QVERIFY(!next->isEnabled());
        job.appendTestHits(1);
        QVERIFY(next->isEnabled());
        dock->getFifHitsView()->removeAllRows();
        QVERIFY(!next->isEnabled());
    }

    // B is linked and shown last, so it holds the actions while it has no hits, and Next is
    // disabled. Deleting B hands the actions back to A, which is still visible and has two hits.
    // Next then turns on, and triggering it makes A show one hit.
    void aDestroyedLinkedDockHandsTheActionsOn()
    {
        FifManager *manager = window->getFifManager();
        HeldJob jobA(manager);
        HeldJob jobB(manager);
        FifResultsDockWidget *dockA = firstDock();
        dockA->getFifHitsView()->setJob(&jobA);
        jobA.appendTestHits(2);
        dockA->show();
        auto *dockB = new FifResultsDockWidget(window.get());
        dockB->getFifHitsView()->setJob(&jobB);
        dockB->linkSharedActions(shared(*window, QStringLiteral("show-next-fifhit")),
            shared(*window, QStringLiteral("show-previous-fifhit")),
            shared(*window, QStringLiteral("stop-fifjob")));
        dockB->show();
        QAction *next = shared(*window, QStringLiteral("show-next-fifhit"));
        QVERIFY(!next->isEnabled()); // B, shown last, has no hits
        delete dockB;
        QTRY_VERIFY(next->isEnabled());
        QSignalSpy shown(dockA->getFifHitsView(), &FifHitsView::showHit);
        next->trigger();
        QCOMPARE(shown.count(), 1);
    }

    // The Find in Files command, bound to Ctrl+Shift+F, is enabled by its handler only while the
    // window's first results dock exists. After that dock is deleted, updateAction disables the
    // command.
    void findInFilesCommandIsEnabledWithTheResultsDock()
    {
        ActionManager *actions = window->getActionManager();
        auto *handler = qobject_cast<FifHandler *>(actions->getHandler(FifHandler::Name()));
        QVERIFY(handler);
        QAction *command = actions->getAction(FifAction::Name());
        QVERIFY(command);
        QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
        handler->updateAction(command);
        QVERIFY(command->isEnabled());
        delete firstDock();
        handler->updateAction(command);
        QVERIFY(!command->isEnabled());
    }

    // Opening the command asks for input twice: first through the manager's getInput, then through
    // the handler's. Direct connections make both lambdas run at once and in that order. The
    // manager's listener sees the stored history entry and rewrites the phrase, and the handler's
    // listener sees the rewrite. The dialog is bound to job 0 and shows the rewritten phrase and
    // the manager's first filter, the stored filter key having been removed.
    void findInFilesCommandOpensTheDialogOnJobZero()
    {
        Settings *settings = ApplicationBase::getInstance()->getSettings();
        settings->setValue(FifSettings().getFindWhatKeyPath(), QStringList { "stored" });
        settings->remove(FifSettings().getFilterKeyPath());
        FifManager *manager = window->getFifManager();
        manager->setFilters({ QStringLiteral("*.h;*.cpp"), QStringLiteral("*") });
        auto *handler =
            qobject_cast<FifHandler *>(window->getActionManager()->getHandler(FifHandler::Name()));
        QStringList heard;
        connect(
            manager, &FifManager::getInput, this,
            [&heard](FifInput &input) {
                heard << QStringLiteral("manager:") + input.what;
                input.what = QStringLiteral("from the host");
            },
            Qt::DirectConnection);
        connect(
            handler, &FifHandler::getInput, this,
            [&heard](FifInput &input) { heard << QStringLiteral("handler:") + input.what; },
            Qt::DirectConnection);
        ScriptedModalDriver modal;
        FifJob *dialogJob = nullptr;
        QString what;
        QString filter;
        // The driver answers the dialog in place of a user. It reads the dialog's job and both
        // combos, then rejects, so no search starts.
        modal.answerNextDialog([&](QDialog *dialog) {
            dialogJob = qobject_cast<FifDialog *>(dialog)->getJob();
            what = dialog->findChild<QComboBox *>(QStringLiteral("what"))->currentText();
            filter = dialog->findChild<QComboBox *>(QStringLiteral("filter"))->currentText();
            return int(QDialog::Rejected);
        });
        QVERIFY(handler->doAction());
        QCOMPARE(dialogJob, manager->getJob(0));
        QCOMPARE(heard, (QStringList { "manager:stored", "handler:from the host" }));
        QCOMPARE(what, QStringLiteral("from the host"));
        QCOMPARE(filter, QStringLiteral("*.h;*.cpp"));
    }

    // Each of the three files has two lines containing the phrase, giving 6 lines in 3 files.
    // Start runs a real search on job 0, which builds and shows the first dock's panel. When the
    // search is done, the hits enable Next and Stop is off again.
    void aSearchFromTheDialogFillsTheDock()
    {
        QTemporaryDir tree;
        for (int i = 0; i < 3; ++i) {
            QFile file(tree.filePath(QStringLiteral("f%1.txt").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("one needle\nnone here\nneedle again\n");
        }
        FifDialog dialog(ApplicationBase::getInstance()->getSettings(), window.get());
        FifJob *job = window->getFifManager()->getJob(0);
        dialog.setJob(job);
        dialog.findChild<QComboBox *>(QStringLiteral("what"))
            ->setEditText(QStringLiteral("needle"));
        dialog.findChild<QComboBox *>(QStringLiteral("where"))->setEditText(tree.path());
        // Its panel is not built until the search starts.
        QVERIFY(!qobject_cast<FifHitsView *>(firstDock()->widget()));
        dialog.findChild<QPushButton *>(QStringLiteral("start"))->click();
        FifResultsDockWidget *dock = firstDock();
        QVERIFY(dock->isVisible());
        // Polled, because the search finishes only after further event processing.
        QTRY_COMPARE(dock->getFifHitsView()->getStatusLabel()->text(),
            QStringLiteral("Found 6 line(s) in 3 file(s) out of 3 file(s)"));
        QVERIFY(shared(*window, QStringLiteral("show-next-fifhit"))->isEnabled());
        QVERIFY(!shared(*window, QStringLiteral("stop-fifjob"))->isEnabled());
    }
};

// Generates main() for this test class with an Application instance, whose settings the dialog
// tests reach through ApplicationBase::getInstance.
TARN_TEST_MAIN_WITH(TestFifResultsDocks, Application)

#include "test_fif_results_docks.moc"
