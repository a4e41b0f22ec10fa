/*
 * Tests the Tarn application object inside one process. Every test reaches the same running
 * instance through app(), so each test puts back what it changes, such as icon size, idle step and
 * environment. RecordingApplication logs the staged start-up calls in steps and lets a test decide
 * onIdle's answer through idleStep. Thrower raises the three kinds of exception the application
 * has to contain. RecordingDockWidget and RecordingSubWindow log each updateActions call, which
 * shows which container bound its commands and which released them. Main windows are made on the
 * stack, so they are gone before the next test starts.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/WindowsXPStyle.h>

#include <gui/tarn/port/Exception.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/QuarvaPath.h>

#include "IsolatedEnvironment.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QVBoxLayout>

#include <stdexcept>

using namespace Gui::Tarn;

/** An application that records its staged steps and lets a test script its idle steps. */
class RecordingApplication : public Application
{
    Q_OBJECT

public:
    using Application::Application;
    using ApplicationBase::saveSettings;

    // Logs the step and then runs the real loading, so storedSettingsAreCheckedBeforeUse, which
    // calls it directly, still reads the values from the store.
    void loadSettings() override
    {
        steps.append(QStringLiteral("loadSettings"));
        Application::loadSettings();
    }

    // Names of the staged calls in the order they ran. After a full start-up,
    // initializeRunsTheStagesOnce expects exactly these five.
    QStringList steps;
    // Taken and cleared by initializeSettings before it is run, so it fires at most once. It is
    // used to call initialize() again while the first call is still in progress.
    std::function<void()> duringStartUp;
    // Gives onIdle its answer. The default returns false, so a pass ends after its first step.
    // Tests that replace it put this default back.
    std::function<bool(int)> idleStep = [](int) { return false; };
    // Every count that onIdle received, in order, across all passes until a test clears it.
    QList<int> idleCounts;

protected:
    // Logs the first start-up stage, then delegates to the base.
    void createFileSupervisor() override
    {
        steps.append(QStringLiteral("createFileSupervisor"));
        Application::createFileSupervisor();
    }
    // Unlike the other overrides it does not delegate. It only logs, and it may reenter
    // initialize().
    void initializeSettings() override
    {
        steps.append(QStringLiteral("initializeSettings"));
        // Stands for a main window that is polished while start-up runs events.
        if (const auto reenter = std::exchange(duringStartUp, nullptr))
            reenter();
    }
    // Logs the stage and delegates to the base.
    void createActions() override
    {
        steps.append(QStringLiteral("createActions"));
        Application::createActions();
    }
    // Logs the last start-up stage and delegates to the base.
    void connectActions() override
    {
        steps.append(QStringLiteral("connectActions"));
        Application::connectActions();
    }
    // Records each count and returns idleStep's answer. The tests expect true to lead to a call
    // with count + 1 and false to end the pass.
    bool onIdle(int count) override
    {
        idleCounts.append(count);
        return idleStep(count);
    }
};

/** Throws what it is told to from its event handler. */
class Thrower : public QObject
{
public:
    // Chooses what event() throws when it receives a User event.
    enum class Kind { Platform, Standard, Other };
    Kind kind = Kind::Standard;

    // Only QEvent::User throws. Every other event goes to QObject::event, so the object otherwise
    // behaves normally.
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        switch (kind) {
        case Kind::Platform:
            throw Port::Exception("platform trouble");
        case Kind::Standard:
            throw std::runtime_error("standard trouble");
        case Kind::Other:
            throw 42;
        }
        // Reached only when kind holds a value outside the three listed ones.
        return true;
    }

    // Sends the event synchronously, so a throw surfaces in the caller unless delivery through the
    // application catches it.
    void provoke()
    {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(this, &event);
    }
};

/** Records which of the window's containers were told to bind or release their commands. */
class RecordingDockWidget : public DockWidget
{
public:
    using DockWidget::DockWidget;
    // One entry per updateActions call: true when the container's commands were bound, false when
    // they were released.
    QList<bool> calls;
    void updateActions(bool isActive) override { calls.append(isActive); }
};

// Records each updateActions call of a document sub-window, in the same way as
// RecordingDockWidget.
class RecordingSubWindow : public MdiSubWindow
{
public:
    using MdiSubWindow::MdiSubWindow;
    QList<bool> calls;

protected:
    void updateActions(bool isActive) override { calls.append(isActive); }
};

// Test cases that share one application instance. The order and the restoring of shared state
// matter between them.
class TestApplication : public QObject
{
    Q_OBJECT

private:
    // Casts to RecordingApplication because the process's application is expected to be one. The
    // result is valid only while that instance exists.
    static RecordingApplication *app()
    {
        return static_cast<RecordingApplication *>(ApplicationBase::getInstance());
    }

private Q_SLOTS:
    // Checks what construction has already set: names, version, style, GUI thread, icon size 16x16
    // and a recent-file capacity of 4.
    void constructionSetsUpTheProcess()
    {
        QVERIFY(app());
        QCOMPARE(Application::getInstance(), app());
        QCOMPARE(app()->objectName(), QStringLiteral("Application"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quarva"));
        QCOMPARE(ApplicationBase::getApplicationName(), QStringLiteral("test_application"));
        QCOMPARE(ApplicationBase::getReleaseVersion(), QStringLiteral("7.2.1"));
        QVERIFY(qobject_cast<WindowsXPStyle *>(QApplication::style()));
        QVERIFY(ApplicationBase::isGuiThread());
        QCOMPARE(app()->getIconSize(), QSize(16, 16));
        QCOMPARE(app()->getRecentFileList()->capacity(), size_t(4));
        QVERIFY(!app()->isExiting());
    }

    // Renders the back arrow at 16 pixels under each layout direction and compares the images.
    void keptStandardPicturesFollowTheLayoutDirection()
    {
        QStyle *style = QApplication::style();
        const auto arrowBack = [style](const QStyleOption *option = nullptr) {
            return style->standardIcon(QStyle::SP_ArrowBack, option).pixmap(16).toImage();
        };
        const QImage leftToRight = arrowBack();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = arrowBack();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!leftToRight.isNull());
        // The two directions must give different pictures.
        QVERIFY(leftToRight != rightToLeft);
        // Switching back to left-to-right must give the first picture again. An option that names
        // right-to-left must override the application's direction.
        QCOMPARE(arrowBack(), leftToRight);
        QStyleOption option;
        option.direction = Qt::RightToLeft;
        QCOMPARE(arrowBack(&option), rightToLeft);
    }

    // The store's group is the major and minor part of release 7.2.1, that is "7.2", with no
    // application name before it.
    void applicationStoreHasNoNameGroup()
    {
        QCOMPARE(app()->getSettings()->getGroupPath(), QStringLiteral("7.2"));
    }

    // The installation's qtplugins folder, below lib and the platform folder, must be first in the
    // search order.
    void installationPluginFoldersComeBeforeTheToolkitsOwn()
    {
        const QStringList paths = QCoreApplication::libraryPaths();
        const QString ours = Tarn::Test::IsolatedEnvironment::installRoot()
            + QStringLiteral("/lib/") + Port_Env::GetPlatformPath() + QStringLiteral("/qtplugins");
        QVERIFY(!paths.isEmpty());
        QCOMPARE(paths.first(), ours);
        // The system's own plug-in folder is still searched.
        QVERIFY2(paths.size() > 1, qPrintable(paths.join(QLatin1Char(':'))));
    }

    // With the root "/", the expected first path is "/lib/<platform>/qtplugins" and not one that
    // starts with a doubled slash.
    void pluginFoldersBelowTheRootOfTheFileSystem()
    {
        // A program installed as /bin/tool has the root "/".
        Port::QuarvaPath::setOverride({ QStringLiteral("/") });
        ApplicationBase::setLibraryPathForQtPlugins();
        // Cleared at once, so the override only affects the single computation above.
        Port::QuarvaPath::setOverride({});
        const QStringList paths = QCoreApplication::libraryPaths();
        // Recomputes with the real root, so the following tests see the installation's folders
        // again.
        ApplicationBase::setLibraryPathForQtPlugins();
        QCOMPARE(paths.first(),
            QStringLiteral("/lib/") + Port_Env::GetPlatformPath() + QStringLiteral("/qtplugins"));
    }

    // Checks that the stages run once, in order, and that a nested call is ignored.
    void initializeRunsTheStagesOnce()
    {
        QVERIFY(!app()->isInitialized());
        // Starts as true, so the check below also fails if the nested call never happens.
        bool initializedWhenReentered = true;
        app()->duringStartUp = [&initializedWhenReentered] {
            app()->initialize();
            initializedWhenReentered = app()->isInitialized();
        };
        // The nested call made from initializeSettings must return without running any stage.
        // isInitialized stays false until the outer call finishes.
        app()->initialize();
        QVERIFY(!initializedWhenReentered);
        QCOMPARE(app()->steps,
            (QStringList { "createFileSupervisor", "initializeSettings", "loadSettings",
                "createActions", "connectActions" }));
        QVERIFY(app()->isInitialized());
        // A call after completion adds no steps, so the count stays at five.
        app()->initialize();
        QCOMPARE(app()->steps.size(), 5);
    }

    // Setting the current size must not emit anything. A real change emits exactly once.
    void iconSizeChangesAreAnnouncedOnce()
    {
        QSignalSpy changed(app(), &ApplicationBase::iconSizeChanged);
        app()->setIconSize(app()->getIconSize());
        QCOMPARE(changed.count(), 0);
        app()->setIconSize(QSize(24, 24));
        QCOMPARE(changed.count(), 1);
        // Puts back the default, so later tests start at 16x16.
        app()->setIconSize(QSize(16, 16));
    }

    // A capacity that is not a number, is zero or is negative falls back to 4. A capacity stored
    // as digits is converted ("8" gives 8). An icon size stored as text or as a number is
    // rejected, and 16x16 is kept.
    void storedSettingsAreCheckedBeforeUse_data()
    {
        QTest::addColumn<QVariant>("capacity");
        QTest::addColumn<QVariant>("iconSize");
        QTest::addColumn<int>("expectedCapacity");
        QTest::addColumn<QSize>("expectedIconSize");
        QTest::newRow("valid") << QVariant(6) << QVariant(QSize(24, 24)) << 6 << QSize(24, 24);
        QTest::newRow("capacity as text")
            << QVariant(QStringLiteral("8")) << QVariant() << 8 << QSize(16, 16);
        QTest::newRow("capacity not a number")
            << QVariant(QStringLiteral("abc")) << QVariant() << 4 << QSize(16, 16);
        QTest::newRow("capacity zero") << QVariant(0) << QVariant() << 4 << QSize(16, 16);
        QTest::newRow("capacity negative") << QVariant(-2) << QVariant() << 4 << QSize(16, 16);
        QTest::newRow("icon size as text")
            << QVariant() << QVariant(QStringLiteral("24x24")) << 4 << QSize(16, 16);
        QTest::newRow("icon size as number") << QVariant() << QVariant(24) << 4 << QSize(16, 16);
    }

    void storedSettingsAreCheckedBeforeUse()
    {
        QFETCH(QVariant, capacity);
        QFETCH(QVariant, iconSize);
        QFETCH(int, expectedCapacity);
        QFETCH(QSize, expectedIconSize);
        Settings *settings = app()->getSettings();
        // Both keys are removed first, so a row that leaves one of them unset sees nothing an
        // earlier row stored.
        settings->remove(QStringLiteral("Recent File List Capacity"));
        settings->remove(QStringLiteral("Icon Size"));
        if (capacity.isValid())
            settings->setValue(QStringLiteral("Recent File List Capacity"), capacity);
        if (iconSize.isValid())
            settings->setValue(QStringLiteral("Icon Size"), iconSize);
        settings->setValue(QStringLiteral("Recent File List"), QStringList { "/a", "/b" });
        // The current values are reset to the defaults before loading, so a rejected value shows
        // up as the default and not as whatever the previous row left.
        app()->getRecentFileList()->setCapacity(4);
        app()->setIconSize(QSize(16, 16));

        QSignalSpy iconSizeChanged(app(), &ApplicationBase::iconSizeChanged);
        app()->loadSettings();
        QCOMPARE(int(app()->getRecentFileList()->capacity()), expectedCapacity);
        QCOMPARE(app()->getIconSize(), expectedIconSize);
        // Loading must not emit iconSizeChanged, even when the size does change, as in the "valid"
        // row from 16x16 to 24x24.
        QCOMPARE(iconSizeChanged.count(), 0);
        // The stored list is read whatever happens to the capacity and icon size.
        QCOMPARE(app()->getRecentFileList()->getStringList(), (QStringList { "/a", "/b" }));
        app()->setIconSize(QSize(16, 16));
    }

    // Checks that finalize() writes the list, the capacity and the icon size to the application's
    // store.
    void settingsAreSavedOnQuit()
    {
        app()->getRecentFileList()->setCapacity(5);
        *app()->getRecentFileList() = QStringList { "/x/one", "/x/two" };
        app()->setIconSize(QSize(24, 24));
        app()->finalize();

        Settings settings;
        Settings *store = app()->getSettings();
        QCOMPARE(store->getValue(QStringLiteral("Recent File List")).toStringList(),
            (QStringList { "/x/one", "/x/two" }));
        QCOMPARE(store->getValue(QStringLiteral("Recent File List Capacity")).toInt(), 5);
        QCOMPARE(store->getValue(QStringLiteral("Icon Size")).toSize(), QSize(24, 24));
        // Puts back the default icon size for later tests.
        app()->setIconSize(QSize(16, 16));
    }

    // idleStep returns true for 0, 1 and 2 and false at 3. That gives four calls in one pass, and
    // so a single idleLoopStarted.
    void idlePassRunsUntilOnIdleDeclines()
    {
        QSignalSpy started(app(), &ApplicationBase::idleLoopStarted);
        app()->idleCounts.clear();
        app()->idleStep = [](int count) { return count < 3; };
        app()->requestIdleProcessing();
        QTRY_COMPARE(app()->idleCounts, (QList<int> { 0, 1, 2, 3 }));
        QCOMPARE(started.count(), 1);
    }

    // idleStep never declines. After count 2 posts an event to other, the pass must stop and must
    // not resume by itself, so after 50 ms the counts are still 0, 1, 2.
    void idlePassYieldsToOtherEvents()
    {
        QObject other;
        app()->idleCounts.clear();
        // An endless idle wish must not starve anything else.
        app()->idleStep = [&other](int count) {
            if (count == 2)
                QCoreApplication::postEvent(&other, new QEvent(QEvent::User));
            return true;
        };
        app()->requestIdleProcessing();
        QTRY_VERIFY(app()->idleCounts.size() >= 3);
        QTest::qWait(50);
        QCOMPARE(app()->idleCounts, (QList<int> { 0, 1, 2 }));
        // Puts back the declining default so no pass keeps running into the next test.
        app()->idleStep = [](int) { return false; };
    }

    // At count 1 of the first pass, the loop is restarted directly. The new pass runs 0, 1, 2, and
    // the first pass does not continue, which gives 0, 1, 0, 1, 2.
    void newIdlePassReplacesARunningOne()
    {
        app()->idleCounts.clear();
        int restarts = 0;
        app()->idleStep = [&restarts](int count) {
            // restarts limits the restart to the first pass. Without it, every pass would restart
            // itself at count 1.
            if (count == 1 && restarts++ == 0)
                QMetaObject::invokeMethod(
                    ApplicationBase::getInstance(), "onStartIdleLoop", Qt::DirectConnection);
            return count < 2;
        };
        app()->onStartIdleLoop();
        QTRY_COMPARE(app()->idleCounts, (QList<int> { 0, 1, 0, 1, 2 }));
        // Waits a little to show that no later counts arrive from the replaced pass.
        QTest::qWait(20);
        QCOMPARE(app()->idleCounts, (QList<int> { 0, 1, 0, 1, 2 }));
        app()->idleStep = [](int) { return false; };
    }

    // Of the rows, only a mouse button release and focus in are expected to schedule an idle pass.
    void inputThatSettlesSchedulesAnIdlePass_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("schedules");
        QTest::newRow("mouse button release") << int(QEvent::MouseButtonRelease) << true;
        QTest::newRow("focus in") << int(QEvent::FocusIn) << true;
        QTest::newRow("mouse button press") << int(QEvent::MouseButtonPress) << false;
        QTest::newRow("key press") << int(QEvent::KeyPress) << false;
        QTest::newRow("focus out") << int(QEvent::FocusOut) << false;
    }

    // Builds an event of the right class for the type and sends it to a fresh widget.
    void inputThatSettlesSchedulesAnIdlePass()
    {
        QFETCH(int, type);
        QFETCH(bool, schedules);
        std::unique_ptr<QEvent> event;
        switch (QEvent::Type(type)) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonPress:
            event = std::make_unique<QMouseEvent>(QEvent::Type(type), QPointF(1, 1), QPointF(1, 1),
                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            break;
        case QEvent::KeyPress:
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
            break;
        default:
            event = std::make_unique<QFocusEvent>(QEvent::Type(type));
            break;
        }
        QWidget target;
        // Handles the fresh widget's own pending events before the spy starts, so only the sent
        // event can start a pass.
        QCoreApplication::processEvents();
        QSignalSpy started(app(), &ApplicationBase::idleLoopStarted);
        QCoreApplication::sendEvent(&target, event.get());
        if (schedules) {
            QTRY_COMPARE(started.count(), 1);
        } else {
            // An idle pass is a 0 ms timer away.
            QCoreApplication::processEvents();
            // The expectation is that one round of processEvents would have run a pass if one had
            // been scheduled.
            QCOMPARE(started.count(), 0);
        }
    }

    // The pass is expected about 200 ms after the first show, not at once.
    void idleProcessingStartsSoonAfterTheFirstWindowAppears()
    {
        QCoreApplication::processEvents();
        QSignalSpy started(app(), &ApplicationBase::idleLoopStarted);
        QElapsedTimer sinceShown;
        sinceShown.start();
        app()->onMainWindowJustShownFirstTime();
        // Not at once: the window's first layout and paint come first. (The check
        // needs the pending events to be processed well within the delay of 200 ms.)
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        // The check for nothing started is only made when the three turns took under 100 ms, so a
        // slow machine cannot fail it because the delay has passed.
        if (sinceShown.elapsed() < 100)
            QCOMPARE(started.count(), 0);
        QTRY_COMPARE(started.count(), 1);
    }

    // Platform and standard exceptions have their message appended after a newline. For anything
    // else the text ends at its final full stop.
    void escapingExceptionsAreContained_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        QTest::newRow("platform exception") << int(Thrower::Kind::Platform) << "\nplatform trouble";
        QTest::newRow("standard exception") << int(Thrower::Kind::Standard) << "\nstandard trouble";
        QTest::newRow("anything else") << int(Thrower::Kind::Other) << "";
    }

    void escapingExceptionsAreContained()
    {
        QFETCH(int, kind);
        QFETCH(QString, detail);
        Tarn::Test::ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        Thrower thrower;
        thrower.kind = Thrower::Kind(kind);
        QEvent event(QEvent::User);
        // sendEvent returns true because the exception was caught during delivery and reported in
        // one critical box, which the scripted driver answers with Ok.
        QVERIFY(QCoreApplication::sendEvent(&thrower, &event));

        QCOMPARE(modal.interactions().size(), 1);
        const auto &box = modal.interactions().first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, ApplicationBase::getApplicationName());
        QVERIFY(box.text.startsWith(
            QStringLiteral("A Quarva Application has encountered an unexpected error. "
                           "It is recommended that you save any unsaved work")));
        QVERIFY2(box.text.endsWith(QLatin1Char('.') + detail), qPrintable(box.text));
    }

    // When QRV_GUI_DISABLE_CRASH_PREVENT is set, even to an empty value, the exception reaches the
    // caller and no box is shown.
    void exceptionsPropagateWhenContainmentIsSwitchedOff()
    {
        Tarn::Test::ScriptedModalDriver modal;
        qputenv("QRV_GUI_DISABLE_CRASH_PREVENT", "");
        Thrower thrower;
        bool propagated = false;
        try {
            thrower.provoke();
        } catch (const std::runtime_error &) {
            propagated = true;
        }
        // Unset before the checks, so a failing QVERIFY cannot leave containment switched off for
        // later tests.
        qunsetenv("QRV_GUI_DISABLE_CRASH_PREVENT");
        QVERIFY(propagated);
        QVERIFY(modal.interactions().isEmpty());
    }

    // An activation sent to a child widget still counts for the main window that holds it.
    void windowActivationTracksTheLastActiveMainWindow()
    {
        MainWindow first(false);
        MainWindow second(false);
        auto *child = new QWidget(&second);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(child, &activate);
        QCOMPARE(app()->getLastActiveMainWindow(), &second);
        QCoreApplication::sendEvent(&first, &activate);
        QCOMPARE(app()->getLastActiveMainWindow(), &first);
    }

    void lastActiveMainWindowForgetsAClosedWindow()
    {
        auto *window = new MainWindow(false);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        QCOMPARE(app()->getLastActiveMainWindow(), window);
        // Deleting the window must clear the record, so no stale pointer is returned.
        delete window;
        QVERIFY(!app()->getLastActiveMainWindow());
    }

    // The unfocused dock and sub-window are released and the focused sub-window is bound, in the
    // order shown by the announcements.
    void focusedContainerBindsItsCommandsLast()
    {
        MainWindow window(false);
        window.ensurePolished();
        QMdiArea *area = window.getCentralMdiArea();
        QVERIFY(area);
        auto *focusedSub = new RecordingSubWindow(area, nullptr);
        auto *otherSub = new RecordingSubWindow(area, nullptr);
        auto *dock = new RecordingDockWidget(QStringLiteral("Tool"), &window);
        // A document area inside a tool window holds no documents of the window.
        auto *toolArea = new QMdiArea;
        dock->setWidget(toolArea);
        auto *toolSub = new RecordingSubWindow(toolArea, nullptr);
        auto *nestedDock = new RecordingDockWidget(QStringLiteral("Nested"), toolSub);
        auto *editor = new QWidget;
        focusedSub->setWidget(editor);

        QList<QPair<QObject *, bool>> announced;
        auto connection =
            connect(app(), qOverload<QWidget *, bool>(&ApplicationBase::updateActions), this,
                [&announced](QWidget *widget, bool isActive) {
                    announced.append({ widget, isActive });
                });
        app()->updateActions(editor);
        disconnect(connection);
        // The window's own tool windows (find-in-files results) are announced too.
        const QList<QObject *> made { dock, otherSub, focusedSub, editor, toolSub, nestedDock };
        // Keeps only announcements about the widgets made here, dropping the window's own tool
        // windows.
        announced.removeIf(
            [&made](const QPair<QObject *, bool> &entry) { return !made.contains(entry.first); });

        QCOMPARE(dock->calls, QList<bool> { false });
        QCOMPARE(otherSub->calls, QList<bool> { false });
        QCOMPARE(focusedSub->calls, QList<bool> { true });
        QVERIFY(toolSub->calls.isEmpty());
        QVERIFY(nestedDock->calls.isEmpty());
        // Three announcements are left, and the focused editor's binding comes last.
        QCOMPARE(announced.size(), 3);
        QCOMPARE(announced.last(), (QPair<QObject *, bool>(editor, true)));
    }

    void focusBindsTheCommandsOfTheContainerThatTakesIt()
    {
        MainWindow window(false);
        window.ensurePolished();
        auto *subWindow = new RecordingSubWindow(window.getCentralMdiArea(), nullptr);
        auto *editor = new QLineEdit;
        auto *secondEditor = new QLineEdit;
        auto *editors = new QWidget;
        auto *layout = new QVBoxLayout(editors);
        layout->addWidget(editor);
        layout->addWidget(secondEditor);
        subWindow->setWidget(editors);
        auto *dock = new RecordingDockWidget(QStringLiteral("Tool"), &window);
        auto *dockEditor = new QLineEdit;
        dock->setWidget(dockEditor);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        // setFocus only moves focus inside an active window, so the test waits for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        editor->setFocus();
        QTRY_COMPARE(subWindow->calls, QList<bool> { true });
        QCOMPARE(dock->calls, QList<bool> { false });

        // Within the same container nothing is bound again.
        secondEditor->setFocus();
        QTRY_VERIFY(secondEditor->hasFocus());
        QCOMPARE(subWindow->calls, QList<bool> { true });

        // Moving focus into the dock releases the sub-window and binds the dock.
        dockEditor->setFocus();
        QTRY_COMPARE(dock->calls, (QList<bool> { false, true }));
        QCOMPARE(subWindow->calls, (QList<bool> { true, false }));

        // Moving back reverses it: the dock is released and the sub-window is bound again.
        editor->setFocus();
        QTRY_COMPARE(subWindow->calls, (QList<bool> { true, false, true }));
        QCOMPARE(dock->calls, (QList<bool> { false, true, false }));
    }

    void aContainerWhereADestroyedOneWasIsStillBound()
    {
        MainWindow window(false);
        window.ensurePolished();
        QMdiArea *area = window.getCentralMdiArea();
        // The second sub-window takes over the memory of the first, as the
        // allocator often does; a stale pointer to the first would equal it.
        alignas(RecordingSubWindow) unsigned char storage[sizeof(RecordingSubWindow)];
        // Placement new into stack storage, so the second object gets exactly the first one's
        // address.
        QPointer<RecordingSubWindow> subWindow = new (storage) RecordingSubWindow(area, nullptr);
        // Destroys the object on exit only if it is still alive. The storage is on the stack and
        // is never freed with delete.
        const auto destroySubWindow = qScopeGuard([&subWindow] {
            if (subWindow)
                subWindow->~RecordingSubWindow();
        });
        auto *editor = new QLineEdit;
        subWindow->setWidget(editor);
        app()->onFocusChanged(nullptr, editor);
        QCOMPARE(subWindow->calls, QList<bool> { true });

        // The explicit destructor clears the QPointer, as the check below shows.
        subWindow->~RecordingSubWindow();
        QVERIFY(!subWindow);
        // Same address as the destroyed one. The application must still bind it and not take it
        // for the container it already bound.
        subWindow = new (storage) RecordingSubWindow(area, nullptr);
        editor = new QLineEdit;
        subWindow->setWidget(editor);
        app()->onFocusChanged(nullptr, editor);
        QCOMPARE(subWindow->calls, QList<bool> { true });
    }

    void printerIsCreatedOnceAndKept()
    {
        // The printer is made on first request. Later calls must return the same object with the
        // user's choices kept.
        QPrinter *printer = app()->getPrinter();
        QVERIFY(printer);
        // What the user chose for the last print stays for the next one.
        printer->setDocName(QStringLiteral("chosen"));
        printer->setPageSize(QPageSize(QPageSize::A5));
        QCOMPARE(app()->getPrinter(), printer);
        QCOMPARE(printer->docName(), QStringLiteral("chosen"));
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A5);
    }

    // Each emit must reach its listeners with the objects that were passed in.
    void applicationAnnouncesWhatHappensToMainWindows()
    {
        MainWindow source(false);
        MainWindow clone(false);
        QMdiSubWindow subWindow;
        QStringList heard;
        QList<QObject *> arguments;
        const auto record = [&heard, &arguments](
                                const char *signal, QObject *first, QObject *second = nullptr) {
            heard.append(QLatin1String(signal));
            arguments << first << second;
        };
        QList<QMetaObject::Connection> connections {
            connect(app(), &Application::mainWindowCloned, this,
                [&record](MainWindowCloneParameters &parameters) {
                    record("cloned", parameters.getSource(), parameters.getClone());
                    // Listeners get the very parameters, to fill in what they need.
                    parameters = MainWindowCloneParameters(parameters.getSource(), nullptr);
                }),
            connect(app(), &Application::mainWindowInitialized, this,
                [&record](MainWindowBase *window) { record("initialized", window); }),
            connect(app(), &Application::mainWindowConfigured, this,
                [&record](MainWindowBase *window) { record("configured", window); }),
            connect(app(), &Application::mdiSubWindowDocked, this,
                [&record](QMdiSubWindow *docked, MainWindow *target) {
                    record("docked", docked, target);
                }),
        };

        MainWindowCloneParameters parameters(&source, &clone);
        app()->emitMainWindowCloned(parameters);
        app()->emitMainWindowInitialized(&clone);
        app()->emitMainWindowConfigured(&clone);
        app()->emitMdiSubWindowDocked(&subWindow, &source);
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);

        QCOMPARE(heard, (QStringList { "cloned", "initialized", "configured", "docked" }));
        // Two entries per signal: for cloned the source and the clone, for initialized and
        // configured the window and a null, for docked the sub-window and the target.
        QCOMPARE(arguments,
            (QList<QObject *> {
                &source, &clone, &clone, nullptr, &clone, nullptr, &subWindow, &source }));
        // Shows that the listener changed the caller's own parameters.
        QCOMPARE(parameters.getClone(), nullptr);
    }

    // Matching ignores case ("comm10e" gives Comm10E). Unknown, empty and null names give Custom.
    void printerPageSizeNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("pageSize");
        QTest::newRow("a4") << QByteArray("a4") << int(QPageSize::A4);
        QTest::newRow("LETTER") << QByteArray("LETTER") << int(QPageSize::Letter);
        QTest::newRow("Comm10E") << QByteArray("comm10e") << int(QPageSize::Comm10E);
        QTest::newRow("B9") << QByteArray("B9") << int(QPageSize::B9);
        // B9 is known, but B10 is not one of the accepted names, so it gives Custom.
        QTest::newRow("B10 is not a name") << QByteArray("B10") << int(QPageSize::Custom);
        QTest::newRow("Custom") << QByteArray("Custom") << int(QPageSize::Custom);
        QTest::newRow("empty") << QByteArray("") << int(QPageSize::Custom);
    }

    void printerPageSizeNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, pageSize);
        QCOMPARE(int(ApplicationBase::getPrinterPageSize(name.constData())), pageSize);
        // A null name must be accepted and give Custom.
        QCOMPARE(int(ApplicationBase::getPrinterPageSize(nullptr)), int(QPageSize::Custom));
    }
};

// Runs TestApplication with RecordingApplication as the application type, which the cast in app()
// relies on.
TARN_TEST_MAIN_WITH(TestApplication, RecordingApplication)

#include "test_application.moc"
