// The controller protocol: attaching, the nested showing, tracking and enhancing
// states, their policies, and auto-scrolling.

#include <gui/tarn/GraphicsController.h>
#include <gui/tarn/GraphicsView.h>

#include "GraphicsTestSupport.h"
#include "LayoutDirectionRows.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollBar>

#include <cmath>

using namespace Gui::Tarn;
using Tarn::Test::MouseDriver;
using Tarn::Test::ShownView;

namespace {

/** A controller with selectable auto-scrolling that counts its timer events. */
class TestController : public GraphicsController
{
public:
    // Both flags default to false, matching the base answers checked in defaults(). Tests pass
    // (false, true) for outer only, (true, false) for inner only and (true, true) for both.
    explicit TestController(bool inner = false, bool outer = false)
        : m_inner(inner)
        , m_outer(outer)
    {
    }

    bool supportsInnerAutoScrolling() const override { return m_inner; }
    bool supportsOuterAutoScrolling() const override { return m_outer; }

    // Counts every timer event the controller receives, whatever timer it comes from. Tests wait
    // for it to grow as proof that a timer is really ticking.
    int timerEvents = 0;
    // Incremented by the onAttachmentChange hook, on attach and on detach alike.
    int attachmentChanges = 0;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        ++timerEvents;
        // Forwarded so that counting does not swallow the base class's handling of its own timers.
        GraphicsController::timerEvent(event);
    }
    void onAttachmentChange() override { ++attachmentChanges; }

private:
    bool m_inner;
    bool m_outer;
};

/** Restores the shared auto-scroll preferences when a test ends. */
struct DefaultAutoScrollPreferences
{
    // The auto-scroll preferences are static and shared by every controller. A test that changes
    // them therefore puts back 20, 20, 20 on the way out, even when a comparison fails and returns
    // early. The hot-zone tests below rely on 20 px zones.
    ~DefaultAutoScrollPreferences() { GraphicsController::setAutoScrollPreferences(20, 20, 20); }
};

// Raw scroll-bar values, so differences come out in scroll-bar units.
QPoint scrollValues(const QGraphicsView *view)
{
    return QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
}

} // namespace

class TestGraphicsController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the defaults of a bare controller: the left button of interest, (-1, -1) as the
    // no-point marker, an arrow cursor, an interval of 100 and -1 for no enhancement timer.
    void defaults()
    {
        GraphicsController controller;
        QCOMPARE(controller.objectName(), QStringLiteral("GraphicsController"));
        QCOMPARE(GraphicsController(nullptr, "Named").objectName(), QStringLiteral("Named"));
        QVERIFY(!controller.isAttached());
        QCOMPARE(controller.getButtonOfInterest(), Qt::MouseButtons(Qt::LeftButton));
        QCOMPARE(controller.getButtonDownPoint(), QPoint(-1, -1));
        QCOMPARE(controller.getCurrentPoint(), QPoint(-1, -1));
        QCOMPARE(controller.getCursor().shape(), Qt::ArrowCursor);
        QCOMPARE(controller.getTrackingEnhancementTimerInterval(), 100);
        QCOMPARE(controller.getTrackingEnhancementTimerId(), -1);
        QVERIFY(!controller.isEnhancementVisible());
        QVERIFY(!controller.supportsInnerAutoScrolling());
        QVERIFY(!controller.supportsOuterAutoScrolling());
    }

    // Intervals below 10 are raised to 10, so 3 and -50 both read back as 10, while 250 is kept as
    // given.
    void trackingEnhancementIntervalHasAFloor()
    {
        GraphicsController controller;
        controller.setTrackingEnhancementTimerInterval(3);
        QCOMPARE(controller.getTrackingEnhancementTimerInterval(), 10);
        controller.setTrackingEnhancementTimerInterval(-50);
        QCOMPARE(controller.getTrackingEnhancementTimerInterval(), 10);
        controller.setTrackingEnhancementTimerInterval(250);
        QCOMPARE(controller.getTrackingEnhancementTimerInterval(), 250);
    }

    // All three policies are set to on activation. Attaching to an active view whose viewport
    // holds the cursor turns on showing, tracking and enhancing, mouse tracking and the
    // controller's cursor. It also starts the timer that watches the window.
    void activationPoliciesFollowTheMouse()
    {
        ShownView shown;
        TestController controller;
        controller.setShowingPolicy(GraphicsController::ShowOnActivation);
        controller.setTrackingPolicy(GraphicsController::TrackOnActivation);
        controller.setEnhancingPolicy(GraphicsController::EnhanceOnActivation);
        controller.setCursor(Qt::CrossCursor);
        // A short interval lets the watchdog notice the change of active window quickly.
        controller.setTrackingEnhancementTimerInterval(10);
        shown.moveCursorTo(shown.centre());
        // Mouse tracking is off before attaching, so its being on afterwards is the controller's
        // doing.
        QVERIFY(!shown.viewport()->hasMouseTracking());

        shown.view->setCurrentController(&controller);
        QVERIFY(controller.isGraphicsViewActive());
        QVERIFY(controller.isShowing());
        QVERIFY(controller.isTracking());
        QVERIFY(controller.isEnhancing());
        QVERIFY(shown.viewport()->hasMouseTracking());
        QCOMPARE(shown.viewport()->cursor().shape(), Qt::CrossCursor);
        const int watchdog = controller.getTrackingEnhancementTimerId();
        QVERIFY(watchdog != -1);

        // Changing the interval while enhancing leaves a timer running, whether or not under a new
        // id.
        controller.setTrackingEnhancementTimerInterval(20);
        QVERIFY(controller.getTrackingEnhancementTimerId() != -1);

        // The watchdog notices that the view's window is no longer active.
        QWidget other;
        other.setGeometry(3000, 3000, 50, 50);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Enhancing ends only when the watchdog ticks, hence QTRY. The timer id goes back to -1
        // while tracking stays on.
        QTRY_VERIFY(!controller.isEnhancing());
        QCOMPARE(controller.getTrackingEnhancementTimerId(), -1);
        QVERIFY(controller.isTracking());

        // Leaving the view stops showing, and with it tracking.
        shown.moveCursorTo(QPoint(-100, -100));
        // Leaving arrives through the event loop, hence QTRY. Mouse tracking is switched off again
        // and the viewport's own cursor is unset.
        QTRY_VERIFY(!controller.isShowing());
        QVERIFY(!controller.isTracking());
        QVERIFY(!shown.viewport()->hasMouseTracking());
        QVERIFY(!shown.viewport()->testAttribute(Qt::WA_SetCursor));

        // Reactivating the window and moving back in restores all three states.
        shown.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.view.get()));
        shown.moveCursorTo(shown.centre());
        QTRY_VERIFY(controller.isShowing());
        QVERIFY(controller.isTracking());
        QVERIFY(controller.isEnhancing());
    }

    // The states are nested. Stopping tracking also stops enhancing and hides the enhancement but
    // keeps showing, and stopping showing ends all three.
    void stoppingShowingStopsTheNestedStates()
    {
        ShownView shown;
        TestController controller;
        controller.setShowingPolicy(GraphicsController::ShowOnActivation);
        controller.setTrackingPolicy(GraphicsController::TrackOnActivation);
        controller.setEnhancingPolicy(GraphicsController::EnhanceOnActivation);
        shown.moveCursorTo(shown.centre());
        shown.view->setCurrentController(&controller);
        controller.showEnhancement(QRectF(10, 10, 50, 50));
        QVERIFY(controller.isEnhancementVisible());

        controller.stopTracking();
        QVERIFY(controller.isShowing());
        QVERIFY(!controller.isTracking());
        QVERIFY(!controller.isEnhancing());
        QVERIFY(!controller.isEnhancementVisible());

        // requestStartEnhancing turns enhancing back on while showing is still on, so the final
        // stopShowing has something to clear.
        controller.requestStartEnhancing();
        QVERIFY(controller.isEnhancing());
        controller.stopShowing();
        QVERIFY(!controller.isShowing() && !controller.isTracking() && !controller.isEnhancing());
    }

    // Only the enhancing policy is set, yet a press of the button of interest turns on all three
    // states. Its release turns them off again, while the controller stays attached.
    void buttonDownPoliciesLastAsLongAsTheButton()
    {
        ShownView shown;
        TestController controller;
        controller.setEnhancingPolicy(GraphicsController::EnhanceOnButtonDown);
        shown.view->setCurrentController(&controller);
        QVERIFY(!controller.isShowing());

        MouseDriver mouse(shown.viewport());
        // The right button lies outside the default interest, so this press and release leave the
        // controller untouched.
        mouse.press(Qt::RightButton, QPoint(30, 30));
        QVERIFY2(!controller.isButtonDown(), "the right button is not of interest");
        mouse.release(Qt::RightButton, QPoint(30, 30));

        // The press's buttons, modifiers and viewport point are all recorded.
        mouse.press(Qt::LeftButton, QPoint(30, 40), Qt::ShiftModifier);
        QVERIFY(controller.isButtonDown());
        QCOMPARE(controller.getButtonDownButtons(), Qt::MouseButtons(Qt::LeftButton));
        QCOMPARE(
            controller.getButtonDownKeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(controller.getButtonDownPoint(), QPoint(30, 40));
        QVERIFY(controller.isShowing() && controller.isTracking() && controller.isEnhancing());
        // A move updates the current point only; the button-down point keeps the press position.
        mouse.move(QPoint(60, 70));
        QCOMPARE(controller.getCurrentPoint(), QPoint(60, 70));
        QCOMPARE(controller.getButtonDownPoint(), QPoint(30, 40));

        mouse.release(Qt::LeftButton, QPoint(60, 70));
        QVERIFY(!controller.isButtonDown());
        QCOMPARE(controller.getButtonDownPoint(), QPoint(-1, -1));
        QVERIFY(!controller.isShowing() && !controller.isTracking() && !controller.isEnhancing());
        QVERIFY(controller.isAttached());
    }

    // A pushed controller with DetachOnButtonUp and the delete flag is popped on the first
    // release, handing back to the base controller. QPointer turns null once it is destroyed,
    // which QTRY allows to happen later from the event loop.
    void detachOnButtonUpPopsAndDeletes()
    {
        ShownView shown;
        TestController base;
        shown.view->setCurrentController(&base);
        QPointer<TestController> temporary = new TestController;
        temporary->setDetachingPolicy(GraphicsController::DetachOnButtonUp);
        temporary->setDeleteWhenDetachedFlag(true);
        shown.view->pushControllerStack(temporary, true);

        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::LeftButton, QPoint(20, 20));
        QCOMPARE(shown.view->getCurrentController(), temporary.data());
        mouse.release(Qt::LeftButton, QPoint(20, 20));
        QCOMPARE(shown.view->getCurrentController(), &base);
        QVERIFY(base.isAttached());
        QTRY_VERIFY(temporary.isNull());
    }

    // Attaching clears the flag to ignore mouse moves and reports the change at least once;
    // detaching reports once more.
    void attachResetsTheStateAndReportsIt()
    {
        ShownView shown;
        TestController controller;
        controller.setIgnoringMouseMoveEventsFlag(true);
        controller.attach(shown.view.get());
        QVERIFY(controller.attachmentChanges >= 1);
        QVERIFY(!controller.isIgnoringMouseMoveEvents());
        QCOMPARE(controller.getGraphicsView(), shown.view.get());
        const int changes = controller.attachmentChanges;
        controller.detach();
        QVERIFY(controller.attachmentChanges > changes);
        QVERIFY(!controller.isAttached());
    }

    // attachInButtonDownState adopts a press already under way, here of the middle button, which
    // is not of interest, with both points at the given position. A null view leaves the
    // controller detached and out of button-down state.
    void attachInButtonDownStateTakesOverThePress()
    {
        ShownView shown;
        TestController controller;
        shown.moveCursorTo(shown.centre());
        controller.attachInButtonDownState(
            shown.view.get(), Qt::MiddleButton, Qt::ControlModifier, QPoint(12, 34));
        QVERIFY(controller.isButtonDown());
        QCOMPARE(controller.getButtonDownPoint(), QPoint(12, 34));
        QCOMPARE(controller.getCurrentPoint(), QPoint(12, 34));
        QVERIFY(controller.isShowing() && controller.isTracking() && controller.isEnhancing());
        controller.attachInButtonDownState(nullptr, Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!controller.isAttached());
        QVERIFY(!controller.isButtonDown());
    }

    // Steps in these rows are a speed times 1 % of the viewport side: 3 px across and 2 px down.
    // The speed follows the distance out as a share of that side. 15 px of 300 and 10 px of 200
    // are both 5 % and give speed 2; 30 px and 20 px are 10 % and give speed 10. Outside on the
    // left or above steps up, right or below steps down.
    void outerAutoScrollSpeed_data()
    {
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<QPoint>("step");

        // A 300 x 200 viewport.
        QTest::newRow("15 px left: speed 2, step 6") << QPoint(-15, 100) << QPoint(6, 0);
        QTest::newRow("30 px left: speed 10, step 30") << QPoint(-30, 100) << QPoint(30, 0);
        // The viewport's last column is 299, so x 314 is 15 px out; likewise y 219 is 20 px below.
        QTest::newRow("15 px right") << QPoint(314, 100) << QPoint(-6, 0);
        QTest::newRow("10 px above") << QPoint(150, -10) << QPoint(0, 4);
        QTest::newRow("20 px below") << QPoint(150, 219) << QPoint(0, -20);
        // The horizontal distance alone would give speed 10, but both axes step at the vertical
        // speed 2: 6 across and 4 down.
        QTest::newRow("beyond a corner the vertical speed applies to both")
            << QPoint(-30, -10) << QPoint(6, 4);
        // Even 1 px out scrolls at speed 1, one 3 px step.
        QTest::newRow("1 px left: at least speed 1") << QPoint(-1, 100) << QPoint(3, 0);
        // However far out, the step is capped at one viewport width, 300.
        QTest::newRow("far off-screen: at most a viewport per tick")
            << QPoint(-30000, 100) << QPoint(300, 0);
    }

    // Only the first tick is compared. It is read from the first valueChanged value of each bar,
    // or the start value when that bar did not move, so how many ticks run before
    // stopAutoScrolling does not matter.
    void outerAutoScrollSpeed()
    {
        QFETCH(QPoint, mouse);
        QFETCH(QPoint, step);

        ShownView shown(QSize(300, 200));
        // Centred in the 2000 square scene so there is room to scroll either way.
        shown.view->centerOn(1000, 1000);
        TestController controller(false, true);
        shown.view->setCurrentController(&controller);
        const QPoint start = scrollValues(shown.view.get());
        QSignalSpy horizontal(shown.view->horizontalScrollBar(), &QScrollBar::valueChanged);
        QSignalSpy vertical(shown.view->verticalScrollBar(), &QScrollBar::valueChanged);

        MouseDriver driver(shown.viewport());
        driver.press(Qt::LeftButton, QPoint(150, 100));
        driver.move(mouse);
        // The move alone starts outer auto-scrolling, without waiting.
        QVERIFY(controller.isOuterAutoScrolling());
        QTRY_VERIFY(horizontal.count() + vertical.count() > 0);
        controller.stopAutoScrolling();

        const QPoint firstTick(
            horizontal.isEmpty() ? start.x() : horizontal.first().first().toInt(),
            vertical.isEmpty() ? start.y() : vertical.first().first().toInt());
        QCOMPARE(firstTick - start, step);
        driver.release(Qt::LeftButton, mouse);
    }

    void outerAutoScrollShowsMoreInTheDragDirection_data()
    {
        Tarn::Test::addLayoutDirectionRows();
    }

    // Right-to-left layout mirrors the horizontal scroll bar, so the result is measured in scene
    // coordinates. At scale 1 each speed-2 tick moves the viewport's centre 6 units further right
    // in either direction.
    void outerAutoScrollShowsMoreInTheDragDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        ShownView shown(QSize(300, 200));
        shown.view->setLayoutDirection(direction);
        shown.view->centerOn(1000, 1000);
        TestController controller(false, true);
        shown.view->setCurrentController(&controller);
        const double before = shown.view->mapToScene(QPoint(150, 100)).x();
        QSignalSpy horizontal(shown.view->horizontalScrollBar(), &QScrollBar::valueChanged);

        MouseDriver driver(shown.viewport());
        driver.press(Qt::LeftButton, QPoint(150, 100));
        driver.move(QPoint(-15, 100));
        QTRY_VERIFY(!horizontal.isEmpty());
        controller.stopAutoScrolling();
        // Mirrored scroll bar or not, the view moves on to what lies further right.
        QCOMPARE(shown.view->mapToScene(QPoint(150, 100)).x() - before, 6.0 * horizontal.count());
        driver.release(Qt::LeftButton, QPoint(-15, 100));
    }

    // Outer auto-scrolling runs only while a button is down and the mouse is outside the viewport.
    // Re-entering, releasing and clearing the controller stack each end it.
    void outerAutoScrollingStops()
    {
        ShownView shown(QSize(300, 200));
        shown.view->centerOn(1000, 1000);
        TestController controller(false, true);
        shown.view->setCurrentController(&controller);
        MouseDriver driver(shown.viewport());

        // Only outside the viewport and only with a button down.
        driver.move(QPoint(-20, 50));
        QVERIFY(!controller.isAutoScrolling());
        QVERIFY(!controller.maybeStartOuterAutoScrolling(QPoint(-20, 50)));
        driver.press(Qt::LeftButton, QPoint(150, 100));
        driver.move(QPoint(100, 100));
        QVERIFY(!controller.isAutoScrolling());
        QVERIFY(!controller.maybeStartOuterAutoScrolling(QPoint(100, 100)));

        // Re-entry.
        driver.move(QPoint(-20, 50));
        QVERIFY(controller.isOuterAutoScrolling());
        QTRY_VERIFY(controller.timerEvents > 0);
        driver.move(QPoint(10, 50));
        QVERIFY(!controller.isAutoScrolling());

        // Release.
        driver.move(QPoint(-20, 50));
        QVERIFY(controller.isOuterAutoScrolling());
        driver.release(Qt::LeftButton, QPoint(-20, 50));
        QVERIFY(!controller.isAutoScrolling());

        // Detach.
        driver.press(Qt::LeftButton, QPoint(150, 100));
        driver.move(QPoint(400, 50));
        QVERIFY(controller.isOuterAutoScrolling());
        // Clearing the stack detaches the controller, which stops the scrolling before the release
        // arrives.
        shown.view->clearControllerStack();
        QVERIFY(!controller.isAutoScrolling());
        driver.release(Qt::LeftButton, QPoint(400, 50));
    }

    // Hot zones are answered only while attached. The inner zone is the 20 px band inside each
    // edge of the 300 x 200 viewport, so x 280 is in and 279 is not. The outer zone is everything
    // outside the viewport, so -1 and 300 are in and (0, 0) is not.
    void hotZoneQueriesAnswerTruthfully()
    {
        ShownView shown(QSize(300, 200));
        TestController controller(true, true);
        QVERIFY(!controller.isPointInInnerAutoScrollHotZone(QPoint(5, 5)));
        QVERIFY(!controller.isPointInOuterAutoScrollHotZone(QPoint(-5, -5)));
        shown.view->setCurrentController(&controller);

        QVERIFY(!controller.isPointInInnerAutoScrollHotZone(QPoint(150, 100)));
        QVERIFY(controller.isPointInInnerAutoScrollHotZone(QPoint(5, 100)));
        QVERIFY(controller.isPointInInnerAutoScrollHotZone(QPoint(150, 195)));
        QVERIFY(controller.isPointInInnerAutoScrollHotZone(QPoint(280, 100)));
        QVERIFY(!controller.isPointInInnerAutoScrollHotZone(QPoint(279, 100)));
        QVERIFY(!controller.isPointInInnerAutoScrollHotZone(QPoint(-5, 100)));
        QVERIFY(!controller.isPointInOuterAutoScrollHotZone(QPoint(150, 100)));
        QVERIFY(!controller.isPointInOuterAutoScrollHotZone(QPoint(0, 0)));
        QVERIFY(controller.isPointInOuterAutoScrollHotZone(QPoint(-1, 100)));
        QVERIFY(controller.isPointInOuterAutoScrollHotZone(QPoint(300, 100)));

        // maybeStartInnerAutoScrolling says true for a point in the zone without starting at once;
        // isAutoScrolling stays false.
        QVERIFY(!controller.maybeStartInnerAutoScrolling(QPoint(150, 100)));
        QVERIFY(controller.maybeStartInnerAutoScrolling(QPoint(5, 100)));
        QVERIFY(!controller.maybeStartInnerAutoScrolling(QPoint(150, 100)));
        QVERIFY(!controller.isAutoScrolling());
    }

    // Inner auto-scrolling needs the button down and the mouse resting in the hot zone. The first
    // move into the zone does not start it; after a second move within the zone, QTRY waits for it
    // to start.
    void innerAutoScrollingStartsAfterRestingInTheHotZone()
    {
        ShownView shown(QSize(300, 200));
        shown.view->centerOn(1000, 1000);
        TestController controller(true, false);
        shown.view->setCurrentController(&controller);
        const double before = shown.view->mapToScene(QPoint(150, 100)).x();
        QSignalSpy horizontal(shown.view->horizontalScrollBar(), &QScrollBar::valueChanged);

        MouseDriver driver(shown.viewport());
        driver.press(Qt::LeftButton, QPoint(150, 100));
        driver.move(QPoint(150, 110));
        QVERIFY2(!controller.isAutoScrolling(), "the middle of the viewport is not hot");
        driver.move(QPoint(5, 100));
        QVERIFY(!controller.isAutoScrolling());
        driver.move(QPoint(7, 102));
        QTRY_VERIFY(controller.isInnerAutoScrolling());
        QTRY_VERIFY(!horizontal.isEmpty());
        // 10 % of the width per tick, towards the edge.
        QCOMPARE(shown.view->mapToScene(QPoint(150, 100)).x() - before, -30.0 * horizontal.count());

        // Overshooting the edge keeps it going; back in the middle stops it.
        driver.move(QPoint(-40, 100));
        QVERIFY(controller.isInnerAutoScrolling());
        driver.move(QPoint(150, 100));
        QVERIFY(!controller.isAutoScrolling());
        driver.release(Qt::LeftButton, QPoint(150, 100));
    }

    // Values below 1 are raised to 1 for the interval and both zone sizes, and larger values are
    // kept as given.
    void autoScrollPreferencesAreClamped()
    {
        DefaultAutoScrollPreferences restore;
        GraphicsController::setAutoScrollPreferences(0, -3, -100);
        QCOMPARE(GraphicsController::getAutoScrollInterval(), 1);
        QCOMPARE(GraphicsController::getAutoScrollHotZoneWidth(), 1);
        QCOMPARE(GraphicsController::getAutoScrollHotZoneHeight(), 1);
        GraphicsController::setAutoScrollPreferences(30, 40, 50);
        QCOMPARE(GraphicsController::getAutoScrollInterval(), 30);
        QCOMPARE(GraphicsController::getAutoScrollHotZoneWidth(), 40);
        QCOMPARE(GraphicsController::getAutoScrollHotZoneHeight(), 50);
    }

    // The viewport is made 0 x 0. Auto-scrolling from outside must then tick more than twice and
    // stop on release, and zooming must still leave a finite scale.
    void zeroSizeViewportIsSurvived()
    {
        ShownView shown(QSize(300, 200));
        // Subtracting the viewport size leaves the view only its frame and scroll bars.
        shown.view->resize(shown.view->size() - shown.viewport()->size());
        QCoreApplication::processEvents();
        QCOMPARE(shown.viewport()->size(), QSize(0, 0));
        TestController controller(true, true);
        shown.view->setCurrentController(&controller);
        MouseDriver driver(shown.viewport());
        driver.press(Qt::LeftButton, QPoint(0, 0));
        driver.move(QPoint(-15, -15));
        QTRY_VERIFY(controller.timerEvents > 2);
        driver.release(Qt::LeftButton, QPoint(-15, -15));
        QVERIFY(!controller.isAutoScrolling());

        shown.view->zoomPercent(150);
        shown.view->zoomToBox(QRectF(0, 0, 10, 10));
        shown.view->zoomFull();
        QVERIFY(std::isfinite(Tarn::Test::scaleOf(shown.view.get())));
    }
};

TARN_TEST_MAIN(TestGraphicsController)

#include "test_graphics_controller.moc"
