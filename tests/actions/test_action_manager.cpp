/*
 * Checks ActionManager, ActionMediator and ActionHandler against each other, using only their
 * public calls. Managers register actions, mediators and handlers under each object's name and
 * fall through a next-manager chain on lookup. They place commands into menus and tool bars and
 * refresh the placed mediators when a menu is about to show, on idle passes, or on request. A
 * mediator enables and runs its action through its handler, or through a target object's slot or
 * function, which is called queued after the trigger. CountingHandler's onUpdate hook lets tests
 * change the registry in the middle of a refresh.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>

#include "TestMain.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

using namespace Gui::Tarn;

namespace {

// Managers and handlers look commands up by object name, so each test action gets its text as its
// name too; an unnamed action is not registered (see unnamedObjectsAreNotRegistered).
QAction *namedAction(const QString &name, QObject *parent = nullptr)
{
    auto *action = new QAction(name, parent);
    action->setObjectName(name);
    return action;
}

/** A handler that counts its runs and enables its actions as told. */
class CountingHandler : public ActionHandler
{
public:
    CountingHandler(const QString &name, QObject *parent = nullptr)
        : ActionHandler(parent)
    {
        setObjectName(name);
    }
    bool doAction() override
    {
        ++runs;
        // Reports the command as done; no test reads this result.
        return true;
    }
    // The enabled state comes from the enable field, so a test can make a refresh disable the
    // command. onUpdate runs after that, from inside the manager's refresh loop.
    void updateAction(QAction *action) override
    {
        ++updates;
        action->setEnabled(enable);
        if (onUpdate)
            onUpdate();
    }
    int runs = 0;
    int updates = 0;
    bool enable = true;
    // Empty by default. Tests set it to delete mediators or place new ones while a refresh is
    // walking its set.
    std::function<void()> onUpdate;
};

/** A row of getActionFindsTheCommandWhateverHoldsIt: the entries of each manager. */
void lookUpRow(
    const char *name, const char *windowEntries, const char *applicationEntries, const char *found)
{
    QTest::newRow(name) << QString::fromLatin1(windowEntries)
                        << QString::fromLatin1(applicationEntries) << QString::fromLatin1(found);
}

/** A host view with a slot that a command can follow. */
class TargetView : public QObject
{
    Q_OBJECT
public:
    int selectAllCalls = 0;
    int pasteCalls = 0;
    /** Pastes on every view: counted outside the views, so that a dead one's count is seen. */
    static inline int pastesOnAnyView = 0;
public Q_SLOTS:
    void selectAll() { ++selectAllCalls; }
    void paste()
    {
        ++pasteCalls;
        ++pastesOnAnyView;
    }
};

/** Lets every call queued so far run. */
void runQueuedCalls()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    QTRY_VERIFY(reached);
}

} // namespace

// Each private slot is one QtTest case. Slots with a _data companion run once per row that the
// companion adds.
class TestActionManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The second action registered under a name replaces the first. Deleting the replaced one must
    // not remove the newer entry, and deleting the current one must clear it.
    void laterRegistrationReplacesEarlier()
    {
        ActionManager manager;
        QAction *first = namedAction(QStringLiteral("edit-copy"));
        QAction *second = namedAction(QStringLiteral("edit-copy"));
        manager.addAction(first);
        manager.addAction(second);
        QCOMPARE(manager.getAction(QStringLiteral("edit-copy")), second);
        delete first;
        QCOMPARE(manager.getAction(QStringLiteral("edit-copy")), second);
        delete second;
        QCOMPARE(manager.getAction(QStringLiteral("edit-copy")), nullptr);
    }

    // Adding the same object again under its new name moves its entry: the old name finds nothing,
    // and destruction clears the new one.
    void renamedObjectLeavesNoOldEntry()
    {
        ActionManager manager;
        QAction *action = namedAction(QStringLiteral("old-name"));
        manager.addAction(action);
        action->setObjectName(QStringLiteral("new-name"));
        manager.addAction(action);
        QCOMPARE(manager.getAction(QStringLiteral("new-name")), action);
        QCOMPARE(manager.getAction(QStringLiteral("old-name")), nullptr);
        delete action;
        QCOMPARE(manager.getAction(QStringLiteral("new-name")), nullptr);
    }

    // Both a nameless action and a null pointer are ignored, so an empty-name lookup still returns
    // nullptr.
    void unnamedObjectsAreNotRegistered()
    {
        ActionManager manager;
        QAction action;
        manager.addAction(&action);
        manager.addAction(nullptr);
        QCOMPARE(manager.getAction(QString()), nullptr);
    }

    // What the shell's shortcut scheme follows: every command's action, as it registers.
    void registeredCommandsAreAnnouncedAndListed()
    {
        ActionManager manager;
        QObject owner;
        QList<QAction *> announced;
        connect(&manager, &ActionManager::actionRegistered, &manager,
            [&announced](QAction *action) { announced.append(action); });
        QAction *plain = namedAction(QStringLiteral("b-plain"));
        plain->setParent(&owner);
        auto *mediated = new ActionMediator(&owner, namedAction(QStringLiteral("a-mediated")));
        auto *shadowed = new ActionMediator(&owner, namedAction(QStringLiteral("b-plain")));
        QAction unnamed;

        manager.addAction(plain);
        manager.addMediator(mediated);
        manager.addMediator(shadowed);
        manager.addAction(&unnamed);
        manager.addAction(plain);

        // Once per registration: neither the unnamed action nor the repeated one.
        QCOMPARE(
            announced, (QList<QAction *> { plain, mediated->getAction(), shadowed->getAction() }));
        // A plain action wins over a mediator of the same name, as placement finds them.
        QCOMPARE(
            manager.getRegisteredActions(), (QList<QAction *> { mediated->getAction(), plain }));
    }

    // The window manager has no entries of its own, so each lookup here succeeds only by walking
    // on to the application manager.
    void lookUpFallsThroughTheChain()
    {
        ActionManager application;
        ActionManager window;
        window.setNextActionManager(&application);
        auto *mediator = new ActionMediator(&application, namedAction(QStringLiteral("file-new")));
        application.addMediator(mediator);
        CountingHandler handler(QStringLiteral("file-new"));
        application.addHandler(&handler);

        QCOMPARE(window.getMediator(QStringLiteral("file-new")), mediator);
        QCOMPARE(window.getHandler(QStringLiteral("file-new")), &handler);
        QCOMPARE(window.getAction(QStringLiteral("file-new")), mediator->getAction());
        QCOMPARE(window.getMediator(QStringLiteral("nothing")), nullptr);

        // Both names resolve through the chain, so a call made on the window binds the
        // application's mediator to the application's handler.
        window.setMediatorHandler(QStringLiteral("file-new"), QStringLiteral("file-new"));
        QCOMPARE(mediator->getHandler(), &handler);
        // The mediator's parent is the application manager, a stack object, so it is deleted by
        // hand before both managers go out of scope.
        delete mediator;
    }

    void getActionFindsTheCommandWhateverHoldsIt_data()
    {
        QTest::addColumn<QString>("windowEntries");
        QTest::addColumn<QString>("applicationEntries");
        // An empty found string yields nullptr from actionOf.value in the test, because QHash
        // returns a default value for a missing key.
        QTest::addColumn<QString>("found"); // "<manager> <kind>", or empty for none
        lookUpRow("plain action", "action", "", "window action");
        lookUpRow("mediator", "mediator", "", "window mediator");
        lookUpRow("handler-bound action", "handler", "", "window handler");
        lookUpRow(
            "application's mediator, asked of the window", "", "mediator", "application mediator");
        lookUpRow("application's handler-bound action, asked of the window", "", "handler",
            "application handler");
        lookUpRow(
            "action wins over a mediator of its manager", "action mediator", "", "window action");
        lookUpRow("mediator wins over a handler of its manager", "mediator handler", "",
            "window mediator");
        lookUpRow("window's mediator wins over the application's action", "mediator", "action",
            "window mediator");
        lookUpRow("handler serving another name", "handler-of-other", "", "");
        lookUpRow("nobody", "", "", "");
    }

    // Every entry uses the same command name, so the row alone decides which holder the window
    // lookup must reach.
    void getActionFindsTheCommandWhateverHoldsIt()
    {
        QFETCH(QString, windowEntries);
        QFETCH(QString, applicationEntries);
        QFETCH(QString, found);
        const QString name = QStringLiteral("window-close-all");
        ActionManager application;
        ActionManager window;
        window.setNextActionManager(&application);
        QObject owner;
        QHash<QString, QAction *> actionOf;
        const auto fill = [&](ActionManager &manager, const QString &managerName,
                              const QString &entries) {
            // Each kind listed in a row adds one entry, so "action mediator" gives the window both
            // an action and a mediator of the same name.
            for (const QString &kind : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // For "handler-of-other" the handler keeps the command name but its action is
                // named "other". The row expects no action for the command name.
                QAction *action = namedAction(
                    kind == QLatin1String("handler-of-other") ? QStringLiteral("other") : name,
                    &owner);
                // Each action is recorded under "<manager> <kind>", the same form the found column
                // uses.
                actionOf.insert(managerName + QLatin1Char(' ') + kind, action);
                if (kind == QLatin1String("action")) {
                    manager.addAction(action);
                } else if (kind == QLatin1String("mediator")) {
                    manager.addMediator(new ActionMediator(&owner, action));
                } else {
                    // Bound to its handler only, as a host may do without a mediator.
                    auto *handler = new CountingHandler(name, &owner);
                    handler->addAction(action);
                    manager.addHandler(handler);
                }
            }
        };
        fill(window, QStringLiteral("window"), windowEntries);
        fill(application, QStringLiteral("application"), applicationEntries);
        QCOMPARE(window.getAction(name), actionOf.value(found));
    }

    // a→b and b→c are accepted. c→a would close a loop, so c stays without a next manager.
    void chainThatWouldLoopIsRefused()
    {
        ActionManager a, b, c;
        a.setNextActionManager(&b);
        b.setNextActionManager(&c);
        c.setNextActionManager(&a);
        QCOMPARE(c.getNextActionManager(), nullptr);
        // A self-link is also refused and leaves the earlier link to b in place.
        a.setNextActionManager(&a);
        QCOMPARE(a.getNextActionManager(), &b);
        // A miss must walk a→b→c and stop, which is only possible because the loop was never
        // formed.
        QCOMPARE(a.getAction(QStringLiteral("absent")), nullptr); // returns, no endless walk
    }

    void separatorsAndUnknownNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("separator");
        QTest::newRow("hyphen") << QStringLiteral("-") << true << true;
        QTest::newRow("longer hyphen name") << QStringLiteral("-group") << true << true;
        QTest::newRow("unknown") << QStringLiteral("no-such-command") << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    // A name starting with "-" places a separator. An unknown name or an empty name places nothing
    // and returns false.
    void separatorsAndUnknownNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, placed);
        QFETCH(bool, separator);
        ActionManager manager;
        QMenu menu;
        QCOMPARE(manager.addToMenu(&menu, name), placed);
        QCOMPARE(menu.actions().size(), placed ? 1 : 0);
        if (separator)
            QVERIFY(menu.actions().first()->isSeparator());
        // A null menu is refused even for a separator.
        QVERIFY(!manager.addToMenu(nullptr, QStringLiteral("-")));
    }

    void insertsBeforeTheGivenAction()
    {
        ActionManager manager;
        QAction *first = namedAction(QStringLiteral("first"));
        QAction *second = namedAction(QStringLiteral("second"));
        manager.addAction(first);
        manager.addAction(second);
        QToolBar toolBar;
        // The first call appends "second". The next two insert before it, so the final order is
        // first, separator, second.
        QVERIFY(manager.addToToolBar(&toolBar, QStringLiteral("second")));
        QVERIFY(manager.addToToolBar(&toolBar, QStringLiteral("first"), second));
        QVERIFY(manager.addToToolBar(&toolBar, QStringLiteral("-"), second));
        QCOMPARE(toolBar.actions().size(), 3);
        QCOMPARE(toolBar.actions().at(0), first);
        QVERIFY(toolBar.actions().at(1)->isSeparator());
        QCOMPARE(toolBar.actions().at(2), second);
        delete first;
        delete second;
    }

    // The command lives in the application manager but is placed through the window, so its menu
    // refresh has to reach the application's mediator.
    void menuOfApplicationCommandRefreshesInApplicationManager()
    {
        ActionManager application;
        ActionManager window;
        window.setNextActionManager(&application);
        QAction *action = namedAction(QStringLiteral("file-open"));
        auto *mediator = new ActionMediator(&application, action);
        application.addMediator(mediator);
        QVERIFY(action->isEnabled());

        QMenu menu;
        QVERIFY(window.addToMenu(&menu, QStringLiteral("file-open")));
        QCOMPARE(menu.actions(), QList<QAction *>({ action }));

        // No handler and no target: the first refresh disables it.
        Q_EMIT menu.aboutToShow();
        QVERIFY(!action->isEnabled());

        CountingHandler handler(QStringLiteral("file-open"));
        mediator->setHandler(&handler);
        // According to the test comment, with false the window does not treat this menu entry as
        // its own, and the handler is not asked (0 updates). Passing true makes it refresh (1
        // update), and the next aboutToShow adds the second.
        window.updateMenuActionMediators(&menu, false); // not placed by the window's manager
        QCOMPARE(handler.updates, 0);
        window.updateMenuActionMediators(&menu, true);
        QCOMPARE(handler.updates, 1);
        Q_EMIT menu.aboutToShow();
        QCOMPARE(handler.updates, 2);
        QVERIFY(action->isEnabled());
        delete mediator;
        // After deletion the menu still holds nothing pointing to a live mediator, so this emit
        // must neither crash nor update.
        Q_EMIT menu.aboutToShow(); // a destroyed mediator is dropped, not touched
    }

    void toolBarsRefreshAtEveryIdlePass()
    {
        ActionManager manager;
        auto *mediator = new ActionMediator(&manager, namedAction(QStringLiteral("edit-cut")));
        manager.addMediator(mediator);
        CountingHandler handler(QStringLiteral("edit-cut"));
        handler.enable = false;
        mediator->setHandler(&handler);
        QToolBar toolBar;
        QMenuBar menuBar;
        manager.addToToolBar(&toolBar, QStringLiteral("edit-cut"));
        manager.addToMenuBar(&menuBar, QStringLiteral("edit-cut"));

        // The spy waits for the first idle pass that requestIdleProcessing starts. QTRY_COMPARE
        // spins the event loop until exactly one has been seen.
        QSignalSpy idle(ApplicationBase::getInstance(), &ApplicationBase::idleLoopStarted);
        ApplicationBase::getInstance()->requestIdleProcessing();
        QTRY_COMPARE(idle.count(), 1);
        QCOMPARE(handler.updates, 2); // once for the tool bar, once for the menu bar
        // The handler's enable is false, so both refreshes leave the action disabled.
        QVERIFY(!mediator->getAction()->isEnabled());
        delete mediator;
    }

    // Five mediators share one handler and one tool bar. During the first update the handler
    // deletes all five, and the refresh must skip the now-dead ones.
    void refreshSurvivesHandlerThatDestroysMediators()
    {
        ActionManager manager;
        QToolBar toolBar;
        QList<QPointer<ActionMediator>> mediators;
        CountingHandler handler(QStringLiteral("shared"));
        for (int i = 0; i < 5; ++i) {
            auto *mediator =
                new ActionMediator(&manager, namedAction(QStringLiteral("command-%1").arg(i)));
            manager.addMediator(mediator);
            mediator->setHandler(&handler);
            manager.addToToolBar(&toolBar, mediator->objectName());
            mediators.append(mediator);
        }
        handler.onUpdate = [&] {
            for (const QPointer<ActionMediator> &mediator : mediators)
                delete mediator.data();
        };
        manager.updateToolBarActionMediators();
        // Only the first mediator got as far as updateAction before the rest were deleted.
        QCOMPARE(handler.updates, 1);
        handler.onUpdate = nullptr;
        manager.updateToolBarActionMediators();
        // The second pass finds no mediators left, so the count does not move.
        QCOMPARE(handler.updates, 1);
    }

    // During the first update the handler places 200 more commands, numbered 2 to 201, while the
    // pass still has command-1 to visit.
    void refreshSurvivesHandlerThatPlacesMoreCommands()
    {
        ActionManager manager;
        QToolBar toolBar;
        CountingHandler handler(QStringLiteral("shared"));
        auto place = [&](int i) {
            auto *mediator =
                new ActionMediator(&manager, namedAction(QStringLiteral("command-%1").arg(i)));
            manager.addMediator(mediator);
            mediator->setHandler(&handler);
            manager.addToToolBar(&toolBar, mediator->objectName());
        };
        // Two placed: the refresh still has the second to visit when the first one's
        // handler grows the set.
        place(0);
        place(1);
        handler.onUpdate = [&] {
            handler.onUpdate = nullptr;
            for (int i = 2; i <= 201; ++i)
                place(i);
        };
        manager.updateToolBarActionMediators();
        // The first pass visits only the two mediators present when it began.
        QCOMPARE(handler.updates, 2); // the new placements wait for the next pass
        manager.updateToolBarActionMediators();
        // 2 from the first pass plus 202 from the second gives 204, and the tool bar holds all 202
        // placed actions.
        QCOMPARE(handler.updates, 204);
        QCOMPARE(toolBar.actions().size(), 202);
    }

    // A second mediator registered under "edit-paste" replaces the placed one, so the menu refresh
    // no longer updates the old mediator's handler, even through the manager that placed it.
    void replacedMediatorIsDroppedFromContainers()
    {
        ActionManager manager;
        QMenu menu;
        auto *old = new ActionMediator(&manager, namedAction(QStringLiteral("edit-paste")));
        manager.addMediator(old);
        manager.addToMenu(&menu, QStringLiteral("edit-paste"));
        CountingHandler handler(QStringLiteral("edit-paste"));
        old->setHandler(&handler);
        auto *newer = new ActionMediator(&manager, namedAction(QStringLiteral("edit-paste")));
        manager.addMediator(newer);
        manager.updateMenuActionMediators(&menu, false);
        QCOMPARE(handler.updates, 0);
        delete old;
        delete newer;
    }

    // updateMediatorTarget with true enables the command and makes the view its active target.
    // With false it releases the view and disables the command again.
    void targetClaimsAndReleasesCommand()
    {
        ActionManager manager;
        QAction *action = namedAction(QStringLiteral("edit-select-all"));
        auto *mediator = new ActionMediator(&manager, action);
        manager.addMediator(mediator);
        auto *view = new TargetView;

        manager.updateMediatorTarget(
            QStringLiteral("edit-select-all"), view, true, true, SLOT(selectAll()));
        QVERIFY(action->isEnabled());
        QVERIFY(mediator->isActiveTarget(view));

        // The slot is invoked queued, so the count is still 0 right after trigger and reaches 1
        // only once events are processed.
        action->trigger();
        QCOMPARE(view->selectAllCalls, 0); // after the current event, not inside the trigger
        QTRY_COMPARE(view->selectAllCalls, 1);

        manager.updateMediatorTarget(
            QStringLiteral("edit-select-all"), view, false, true, SLOT(selectAll()));
        QVERIFY(!action->isEnabled());
        QVERIFY(!mediator->isActiveTarget(view));
        // A released target does not run, even after the queue is drained.
        action->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(view->selectAllCalls, 1);

        // Activated again with the remembered slot, then destroyed.
        mediator->updateTarget(view, true, true, SLOT(selectAll()));
        QVERIFY(action->isEnabled());
        // Destroying the target disables the action at once, and a later updateAction must not
        // re-enable it.
        delete view;
        QVERIFY(!action->isEnabled());
        mediator->updateAction();
        QVERIFY(!action->isEnabled());
        // Triggering with a dead target must queue nothing that runs; the test only requires no
        // crash.
        action->trigger();
        QCoreApplication::processEvents();
        delete mediator;
    }

    void targetDestroyedBeforeTheQueuedSlotRuns_data()
    {
        QTest::addColumn<bool>("byMemberFunction");
        QTest::newRow("slot text") << false;
        QTest::newRow("member function") << true;
    }

    // The same check runs twice: once with slot text set directly on the mediator, and once with a
    // member-function pointer set through the manager.
    void targetDestroyedBeforeTheQueuedSlotRuns()
    {
        QFETCH(bool, byMemberFunction);
        ActionManager manager;
        QAction *action = namedAction(QStringLiteral("edit-paste"));
        auto *mediator = new ActionMediator(&manager, action);
        manager.addMediator(mediator);
        auto *view = new TargetView;
        if (byMemberFunction)
            manager.updateMediatorTarget(
                QStringLiteral("edit-paste"), view, true, true, &TargetView::paste);
        else
            mediator->updateTarget(view, true, true, SLOT(paste()));
        QVERIFY(action->isEnabled());
        QVERIFY(mediator->isActiveTarget(view));
        action->trigger();
        QCOMPARE(view->pasteCalls, 0); // queued, never inside the trigger
        runQueuedCalls();
        QCOMPARE(view->pasteCalls, 1);

        // The view is deleted between the trigger and the queued call. The static counter still
        // shows whether that call reached the deleted object.
        const int pastesBefore = TargetView::pastesOnAnyView;
        action->trigger();
        delete view;
        runQueuedCalls();
        QVERIFY2(TargetView::pastesOnAnyView == pastesBefore, "nothing runs on the dead view");
        QVERIFY(!action->isEnabled());
        delete mediator;
    }

    // A function target works like a slot target: active runs it queued, released disables the
    // command. Passing an empty function with true makes the mediator forget the target entirely.
    void aFunctionTargetIsReleasedAndForgotten()
    {
        ActionManager manager;
        QAction *action = namedAction(QStringLiteral("edit-paste"));
        auto *mediator = new ActionMediator(&manager, action);
        manager.addMediator(mediator);
        TargetView other;
        manager.updateMediatorTargetCall(
            QStringLiteral("edit-paste"), &other, true, true, [&other] { other.selectAll(); });
        QVERIFY(action->isEnabled());
        action->trigger();
        runQueuedCalls();
        QCOMPARE(other.selectAllCalls, 1);
        // A released target leaves the command disabled; an empty call forgets it.
        manager.updateMediatorTargetCall(
            QStringLiteral("edit-paste"), &other, false, true, [&other] { other.selectAll(); });
        QVERIFY(!action->isEnabled());
        // The empty call clears the target even though true is passed, so isActiveTarget is false.
        manager.updateMediatorTargetCall(QStringLiteral("edit-paste"), &other, true, true, {});
        QVERIFY(!mediator->isActiveTarget(&other));
        action->trigger();
        runQueuedCalls();
        // After the target is forgotten, the earlier lambda is not called again; the count stays
        // at 1.
        QCOMPARE(other.selectAllCalls, 1);
        delete mediator;
    }

    void forgettingTargetWithoutSlot()
    {
        QAction *action = namedAction(QStringLiteral("edit-paste"));
        ActionMediator mediator(nullptr, action);
        TargetView view;
        mediator.updateTarget(&view, true, true, SLOT(paste()));
        // A null slot forgets the target, leaving the action disabled and the view inactive.
        mediator.updateTarget(&view, true, true, nullptr);
        QVERIFY(!action->isEnabled());
        QVERIFY(!mediator.isActiveTarget(&view));
        action->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(view.pasteCalls, 0);
    }

    // Both a target and a handler are set. The handler takes the trigger (runs 1) and the target's
    // slot is never called.
    void handlerWinsOverTarget()
    {
        QAction *action = namedAction(QStringLiteral("edit-select-all"));
        ActionMediator mediator(nullptr, action);
        TargetView view;
        mediator.updateTarget(&view, true, true, SLOT(selectAll()));
        CountingHandler handler(QStringLiteral("edit-select-all"));
        mediator.setHandler(&handler);
        action->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(handler.runs, 1);
        QCOMPARE(view.selectAllCalls, 0);

        // Clearing the handler also removes the action from the handler's list, so a later trigger
        // no longer reaches doAction.
        mediator.setHandler(nullptr);
        QVERIFY(!handler.hasAction(action));
        action->trigger();
        QCOMPARE(handler.runs, 1);
    }

    void slotTextIsCopied()
    {
        QAction *action = namedAction(QStringLiteral("edit-paste"));
        ActionMediator mediator(nullptr, action);
        TargetView view;
        // The leading 1 is the marker Qt's SLOT macro puts before a slot signature. The buffer is
        // overwritten and cleared before the trigger, so the mediator must have kept its own copy
        // of the text.
        QByteArray slot("1paste()");
        mediator.updateTarget(&view, true, true, slot.constData());
        slot.fill('x');
        slot.clear();
        action->trigger();
        QTRY_COMPARE(view.pasteCalls, 1);
    }

    // The mediator takes its name from the action and becomes the action's parent, so deleting the
    // mediator also destroys the action.
    void mediatorAdoptsItsAction()
    {
        QAction *action = namedAction(QStringLiteral("file-close"));
        QPointer<QAction> guard(action);
        auto *mediator = new ActionMediator(nullptr, action);
        QCOMPARE(mediator->objectName(), QStringLiteral("file-close"));
        QCOMPARE(action->parent(), mediator);
        delete mediator;
        QVERIFY(guard.isNull());
    }

    void mediatorCanBeDeletedLater()
    {
        QPointer<ActionMediator> mediator =
            new ActionMediator(nullptr, namedAction(QStringLiteral("file-close")));
        mediator->deleteLater();
        QTRY_VERIFY(mediator.isNull());
    }

    // Adding a twice and adding nullptr still gives a count of 2. A deleted action drops out of
    // the list.
    void handlerForgetsDestroyedActions()
    {
        CountingHandler handler(QStringLiteral("h"));
        QAction *a = namedAction(QStringLiteral("a"));
        QAction *b = namedAction(QStringLiteral("b"));
        handler.addAction(a);
        handler.addAction(a);
        handler.addAction(b);
        handler.addAction(nullptr);
        QCOMPARE(handler.getActionCount(), 2);
        delete a;
        QCOMPARE(handler.getActions(), QList<QAction *>({ b }));
        // Triggering runs the handler at once, with no event processing, and removeAction stops
        // that.
        b->trigger();
        QCOMPARE(handler.runs, 1);
        handler.removeAction(b);
        b->trigger();
        QCOMPARE(handler.runs, 1);
        delete b;
    }

    // Each row shows a leading code digit, the parentheses and any argument list being stripped. A
    // string without a digit or without parentheses is kept as written, and an empty string gives
    // an empty name.
    void normalizeSlotName_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("slot") << QStringLiteral("1showAboutDialog()")
                              << QByteArray("showAboutDialog");
        QTest::newRow("signal") << QStringLiteral("2triggered()") << QByteArray("triggered");
        QTest::newRow("arguments")
            << QStringLiteral("1saveFile(const QString&)") << QByteArray("saveFile");
        QTest::newRow("no parentheses") << QStringLiteral("1close") << QByteArray("close");
        QTest::newRow("no digit") << QStringLiteral("close()") << QByteArray("close");
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void normalizeSlotName()
    {
        QFETCH(QString, slot);
        QFETCH(QByteArray, name);
        QCOMPARE(ActionHandler::normalizeSlotName(slot), name);
    }
};

TARN_TEST_MAIN_WITH(TestActionManager, Application)

#include "test_action_manager.moc"
