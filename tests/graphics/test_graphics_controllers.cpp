// The ready-made zoom, zoom-to-box, select and scroll controllers.

#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/ScrollController.h>
#include <gui/tarn/SelectController.h>
#include <gui/tarn/ZoomController.h>
#include <gui/tarn/ZoomToBoxController.h>

#include "GraphicsTestSupport.h"
#include "LayoutDirectionRows.h"
#include "TestMain.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::MouseDriver;
using Tarn::Test::ShownView;

// Lets QList<QPoint> serve as a QTest data column in gestures_data.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// QString::arg(double) prints whole numbers without a decimal part, so the point (200, 150) reads
// 200,150, matching the expected strings.
QString pointText(const QPointF &point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

// The same format for rectangles: position, then width x height, as in 200,150 100x60.
QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

/** Every signal of a controller, as text: "zoomPercent 200". */
class SignalLog : public QObject
{
public:
    // One line per signal, in the order the signals arrive.
    QStringList entries;

    // Connects only by the controller's dynamic type. A ZoomController gets its click and three
    // zoom signals, a SelectController its click and area signal, a ScrollController its click
    // alone, and any other controller nothing.
    void watch(GraphicsController *controller)
    {
        if (auto *zoom = qobject_cast<ZoomController *>(controller)) {
            watchClicks(zoom);
            connect(zoom, &ZoomController::zoomPercent, this,
                [this](int percent) { entries << QStringLiteral("zoomPercent %1").arg(percent); });
            connect(zoom, &ZoomController::zoomToBox, this,
                [this](QRectF rect) { entries << QStringLiteral("zoomToBox ") + rectText(rect); });
            connect(zoom, &ZoomController::zoomFull, this,
                [this] { entries << QStringLiteral("zoomFull"); });
        } else if (auto *select = qobject_cast<SelectController *>(controller)) {
            watchClicks(select);
            connect(select, &SelectController::areaSelected, this,
                [this](QRectF rect, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
                    entries << QStringLiteral("areaSelected %1 %2")
                                   .arg(rectText(rect))
                                   .arg(int(buttons));
                });
        } else if (auto *scroll = qobject_cast<ScrollController *>(controller)) {
            watchClicks(scroll);
        }
    }

private:
    // Works for any controller class that has a pointClicked signal with these arguments.
    template<class Controller>
    void watchClicks(Controller *controller)
    {
        connect(controller, &Controller::pointClicked, this,
            [this](QPointF point, Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
                entries
                    << QStringLiteral("pointClicked %1 %2").arg(pointText(point)).arg(int(buttons));
            });
    }
};

// Any kind other than zoom, box and select, scroll included, yields a ScrollController.
std::unique_ptr<GraphicsController> makeController(const QString &kind)
{
    if (kind == QLatin1String("zoom"))
        return std::make_unique<ZoomController>(nullptr, nullptr, false);
    if (kind == QLatin1String("box"))
        return std::make_unique<ZoomToBoxController>(nullptr, nullptr, false);
    if (kind == QLatin1String("select"))
        return std::make_unique<SelectController>(nullptr, nullptr, false);
    return std::make_unique<ScrollController>(nullptr, nullptr, false);
}

// Empty when the controller is neither a ZoomController nor a SelectController; empty is also what
// the tests expect before and after a drag.
QString gestureLabel(GraphicsController *controller)
{
    if (auto *zoom = qobject_cast<ZoomController *>(controller))
        return zoom->getGestureLabel();
    if (auto *select = qobject_cast<SelectController *>(controller))
        return select->getGestureLabel();
    return QString();
}

/** A shown view whose current controller is of @p kind, with its signals logged. */
struct ControllerOnView : ShownView
{
    // The ShownView base is built first, so viewport() is already valid for the MouseDriver. The
    // button of interest is set before the controller becomes current.
    explicit ControllerOnView(const QString &kind, Qt::MouseButtons interest = Qt::LeftButton)
        : controller(makeController(kind))
        , mouse(viewport())
    {
        controller->setButtonOfInterest(interest);
        view->setCurrentController(controller.get());
        log.watch(controller.get());
    }

    QString label() const { return gestureLabel(controller.get()); }

    std::unique_ptr<GraphicsController> controller;
    SignalLog log;
    MouseDriver mouse;
};

// The scene is shown at scale 1 from its origin: viewport and scene coordinates agree.
const QPoint start(200, 150);

} // namespace

class TestGraphicsControllers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The three drag controllers share showing on activation, tracking and enhancing on button
    // down, an arrow cursor and staying attached. The scroll controller has no enhancing, a
    // closed-hand cursor and only outer auto-scrolling. The policy getters return int, hence the
    // casts.
    void namesAndPolicies()
    {
        ZoomController zoom;
        ZoomToBoxController box;
        SelectController select;
        ScrollController scroll;
        QCOMPARE(zoom.objectName(), ZoomController::Name());
        QCOMPARE(ZoomController::Name(), QStringLiteral("ZoomController"));
        QCOMPARE(box.objectName(), QStringLiteral("ZoomToBoxController"));
        QCOMPARE(ZoomToBoxController::Name(), box.objectName());
        QCOMPARE(select.objectName(), QStringLiteral("SelectController"));
        QCOMPARE(SelectController::Name(), select.objectName());
        QCOMPARE(scroll.objectName(), QStringLiteral("ScrollController"));
        QCOMPARE(ScrollController::Name(), scroll.objectName());
        for (GraphicsController *controller :
            { static_cast<GraphicsController *>(&zoom), static_cast<GraphicsController *>(&box),
                static_cast<GraphicsController *>(&select) }) {
            QCOMPARE(controller->getShowingPolicy(), int(GraphicsController::ShowOnActivation));
            QCOMPARE(controller->getTrackingPolicy(), int(GraphicsController::TrackOnButtonDown));
            QCOMPARE(
                controller->getEnhancingPolicy(), int(GraphicsController::EnhanceOnButtonDown));
            QCOMPARE(controller->getCursor().shape(), Qt::ArrowCursor);
            QCOMPARE(controller->getDetachingPolicy(), int(GraphicsController::StayAttached));
        }
        QCOMPARE(scroll.getEnhancingPolicy(), int(GraphicsController::NoEnhancing));
        QCOMPARE(scroll.getCursor().shape(), Qt::ClosedHandCursor);
        QVERIFY(scroll.supportsOuterAutoScrolling());
        QVERIFY(!scroll.supportsInnerAutoScrolling());
        // The fourth constructor argument sets the detaching policy.
        QCOMPARE(ZoomController(nullptr, nullptr, true, GraphicsController::DetachOnButtonUp)
                     .getDetachingPolicy(),
            int(GraphicsController::DetachOnButtonUp));
    }

    // Each row presses at start and moves through the offsets in turn. It gives the gesture label
    // expected before the release and the signal text expected after it, empty for none.
    void gestures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("signal");

        using Path = QList<QPoint>;
        // A click reports the press point and button 1, the left button.
        const QString click = QStringLiteral("pointClicked 200,150 1");
        QTest::newRow("zoom: press and release is a click") << "zoom" << Path {} << "" << click;
        QTest::newRow("zoom: 3 px is still a click")
            << "zoom" << Path { QPoint(3, -3) } << "" << click;
        // The zoom percentages in these rows fit 100 plus half the drag length. (-120, 160) is 200
        // px long and gives 200, 50 px gives 125, and 5000 px would give 2600, capped at 999.
        // Down-left zooms in; up-right zooms out with a negative percentage.
        QTest::newRow("zoom: down-left zooms in by the length")
            << "zoom" << Path { QPoint(-120, 160) } << "Zoom In 200%"
            << "zoomPercent 200";
        QTest::newRow("zoom: up-right zooms out by the length")
            << "zoom" << Path { QPoint(120, -160) } << "Zoom Out 200%"
            << "zoomPercent -200";
        // Up-left asks for the full view.
        QTest::newRow("zoom: up-left fits") << "zoom" << Path { QPoint(-60, -60) } << "Zoom Fit"
                                            << "zoomFull";
        // The box runs from start to the last point only, 200,150 to 300,210, so 100x60; the
        // earlier (40, 40) move does not count.
        QTest::newRow("zoom: down-right zooms to the box in scene coordinates")
            << "zoom" << Path { QPoint(40, 40), QPoint(100, 60) } << "Zoom Area"
            << "zoomToBox 200,150 100x60";
        // Coming back to within a few pixels of the start, here (2, 2), cancels: the label says so
        // and no signal follows.
        QTest::newRow("zoom: back within 5 px cancels")
            << "zoom" << Path { QPoint(100, 100), QPoint(2, 2) } << "Cancel Zoom"
            << "";
        QTest::newRow("zoom: 5000 px caps at 999 %")
            << "zoom" << Path { QPoint(-3000, 4000) } << "Zoom In 999%"
            << "zoomPercent 999";
        // A drag along one axis is still a gesture: straight down zooms in, straight right zooms
        // out.
        QTest::newRow("zoom: a straight drag down is no click")
            << "zoom" << Path { QPoint(0, 50) } << "Zoom In 125%"
            << "zoomPercent 125";
        QTest::newRow("zoom: a straight drag right is no click")
            << "zoom" << Path { QPoint(50, 0) } << "Zoom Out 125%"
            << "zoomPercent -125";
        // The first move, down-left, decides the gesture. The later straight-left move only sets
        // the length, which is 50 px either way.
        QTest::newRow("zoom: a later move on an axis keeps the gesture")
            << "zoom" << Path { QPoint(-30, 40), QPoint(-50, 0) } << "Zoom In 125%"
            << "zoomPercent 125";
        // The box controller makes a normalised box in any direction: (-80, -40) from 200,150
        // gives 120,110 80x40.
        QTest::newRow("box: every direction is a box")
            << "box" << Path { QPoint(-80, -40) } << "Zoom Area"
            << "zoomToBox 120,110 80x40";
        QTest::newRow("box: 3 px is a click") << "box" << Path { QPoint(-3, 2) } << "" << click;
        QTest::newRow("box: back near the start cancels")
            << "box" << Path { QPoint(-80, -40), QPoint(1, 0) } << "Cancel Zoom"
            << "";
        QTest::newRow("select: 3 px is a click")
            << "select" << Path { QPoint(2, 3) } << "" << click;
        QTest::newRow("select: a drag selects the box")
            << "select" << Path { QPoint(80, 60) } << "Select Area"
            << "areaSelected 200,150 80x60 1";
        QTest::newRow("select: up-left selects the box too")
            << "select" << Path { QPoint(-80, -60) } << "Select Area"
            << "areaSelected 120,90 80x60 1";
        // A zero-width box is still a selection, not a click.
        QTest::newRow("select: a straight drag is no click")
            << "select" << Path { QPoint(0, 50) } << "Select Area"
            << "areaSelected 200,150 0x50 1";
        QTest::newRow("select: back near the start cancels")
            << "select" << Path { QPoint(80, 60), QPoint(-4, 4) } << "Cancel Select"
            << "";
    }

    // The label is read while the button is still down and the signals after the release. The
    // label must be empty again afterwards.
    void gestures()
    {
        QFETCH(QString, kind);
        QFETCH(QList<QPoint>, path);
        QFETCH(QString, label);
        QFETCH(QString, signal);

        ControllerOnView shown(kind);
        shown.mouse.press(Qt::LeftButton, start);
        QPoint at = start;
        for (const QPoint &offset : path) {
            at = start + offset;
            shown.mouse.move(at);
        }
        QCOMPARE(shown.label(), label);
        shown.mouse.release(Qt::LeftButton, at);
        QCOMPARE(shown.log.entries.join(QLatin1Char(';')), signal);
        QCOMPARE(shown.label(), QString());
    }

    void aKeyCancelsTheDrag_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("zoom, Escape") << "zoom" << int(Qt::Key_Escape) << true;
        QTest::newRow("zoom, a letter") << "zoom" << int(Qt::Key_A) << true;
        QTest::newRow("zoom, Shift") << "zoom" << int(Qt::Key_Shift) << false;
        QTest::newRow("select, Escape") << "select" << int(Qt::Key_Escape) << true;
        QTest::newRow("select, Control") << "select" << int(Qt::Key_Control) << false;
    }

    // Ordinary keys such as Escape or a letter cancel a drag in progress and remove its label, so
    // the release emits nothing. Modifier keys such as Shift and Control leave it going.
    void aKeyCancelsTheDrag()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(bool, cancels);

        ControllerOnView shown(kind);
        shown.mouse.press(Qt::LeftButton, start);
        shown.mouse.move(start + QPoint(-120, 160));
        QTest::keyClick(shown.view.get(), Qt::Key(key));
        QCOMPARE(shown.label().isEmpty(), cancels);
        // Moving on after a cancel must not revive the gesture.
        shown.mouse.move(start + QPoint(-100, 150));
        shown.mouse.release(Qt::LeftButton, start + QPoint(-100, 150));
        QCOMPARE(shown.log.entries.isEmpty(), cancels);
    }

    void clicksReportTheReleasedButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("zoom") << "zoom";
        QTest::newRow("select") << "select";
        QTest::newRow("scroll") << "scroll";
    }

    // With both buttons of interest, each click reports the button released: 2 for right, then 1
    // for left. The Control modifier does not change the text.
    void clicksReportTheReleasedButton()
    {
        QFETCH(QString, kind);
        ControllerOnView shown(kind, Qt::LeftButton | Qt::RightButton);
        shown.mouse.press(Qt::RightButton, start);
        shown.mouse.release(Qt::RightButton, start);
        shown.mouse.press(Qt::LeftButton, start, Qt::ControlModifier);
        shown.mouse.release(Qt::LeftButton, start);
        QCOMPARE(shown.log.entries,
            QStringList({ QStringLiteral("pointClicked 200,150 2"),
                QStringLiteral("pointClicked 200,150 1") }));
    }

    // Reuses the three controller rows.
    void aReleaseWithoutAPressEmitsNothing_data() { clicksReportTheReleasedButton_data(); }

    // A release without a press is ignored, and the right button is not of interest by default. So
    // no signal is logged and the scroll controller does not pan.
    void aReleaseWithoutAPressEmitsNothing()
    {
        QFETCH(QString, kind);
        ControllerOnView shown(kind);
        const int before = shown.view->horizontalScrollBar()->value();
        shown.mouse.release(Qt::LeftButton, start);
        // A button the controller does not care about neither starts nor ends a drag.
        shown.mouse.press(Qt::RightButton, start);
        shown.mouse.move(start + QPoint(50, 50));
        shown.mouse.release(Qt::RightButton, start + QPoint(50, 50));
        QCOMPARE(shown.log.entries, QStringList());
        QCOMPARE(shown.view->horizontalScrollBar()->value(), before);
    }

    // A second press of interest during a drag restarts it at the new point, and the gesture goes
    // back to NoGesture. The box then runs from (10, 20) to (30, 50), 20x30, with button 2, and
    // the later left release adds nothing.
    void aSecondButtonRestartsTheDrag()
    {
        ShownView shown;
        SelectController select(nullptr, nullptr, false);
        select.setButtonOfInterest(Qt::LeftButton | Qt::RightButton);
        shown.view->setCurrentController(&select);
        SignalLog log;
        log.watch(&select);

        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::LeftButton, start);
        mouse.move(start + QPoint(60, 60));
        mouse.press(Qt::RightButton, QPoint(10, 20));
        QCOMPARE(select.getGesture(), int(SelectController::NoGesture));
        mouse.move(QPoint(30, 50));
        mouse.release(Qt::RightButton, QPoint(30, 50));
        mouse.release(Qt::LeftButton, QPoint(30, 50));
        QCOMPARE(log.entries, QStringList { QStringLiteral("areaSelected 10,20 20x30 2") });
    }

    void zoomDragsZoomTheConnectedView_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<double>("scale");
        QTest::newRow("zoom in 200 %") << QPoint(-120, 160) << 2.0;
        QTest::newRow("zoom out 200 %") << QPoint(120, -160) << 0.5;
    }

    // Here the view is passed to the controller, so its signals zoom that view: 200 % in gives
    // scale 2 and 200 % out gives 0.5.
    void zoomDragsZoomTheConnectedView()
    {
        QFETCH(QPoint, offset);
        QFETCH(double, scale);
        ShownView shown;
        ZoomController zoom(nullptr, shown.view.get());
        shown.view->setCurrentController(&zoom);
        MouseDriver(shown.viewport()).drag(Qt::LeftButton, start, { offset });
        QVERIFY(std::abs(Tarn::Test::scaleOf(shown.view.get()) - scale) < 1e-9);
    }

    // A 50 x 25 box in a 400 x 300 viewport. The expected width of 50 means a scale of 400 / 50 =
    // 8, showing 37.5 in height, which holds the box. The 1 px of slack allows for rounding.
    void zoomAreaDragZoomsToTheBox()
    {
        ShownView shown;
        ZoomController zoom(nullptr, shown.view.get());
        shown.view->setCurrentController(&zoom);
        MouseDriver(shown.viewport()).drag(Qt::LeftButton, QPoint(100, 100), { QPoint(50, 25) });
        const QRectF visible = shown.view->mapToScene(shown.viewport()->rect()).boundingRect();
        QVERIFY(visible.adjusted(-1, -1, 1, 1).contains(QRectF(100, 100, 50, 25)));
        QVERIFY(std::abs(visible.width() - 50.0) < 2.0);
    }

    void theOverlayIsRedWhileDragging_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("zoom area box") << "zoom" << QPoint(150, 100);
        QTest::newRow("zoom in line") << "zoom" << QPoint(-100, 100);
        QTest::newRow("select box") << "select" << QPoint(-150, -100);
    }

    // The overlay is drawn in pure red. There is none before the press, more than 100 red pixels
    // after moving halfway and then fully, and none again once Escape cancels the drag.
    void theOverlayIsRedWhileDragging()
    {
        QFETCH(QString, kind);
        QFETCH(QPoint, offset);
        ControllerOnView shown(kind);
        auto redPixels = [&] {
            return Tarn::Test::countPixels(Tarn::Test::grabViewport(shown.view.get()), Qt::red);
        };
        QCOMPARE(redPixels(), 0);

        shown.mouse.press(Qt::LeftButton, start);
        shown.mouse.move(start + offset / 2);
        shown.mouse.move(start + offset);
        const int red = redPixels();
        QVERIFY2(red > 100, qPrintable(QStringLiteral("%1 red pixels").arg(red)));

        QTest::keyClick(shown.view.get(), Qt::Key_Escape);
        QCOMPARE(redPixels(), 0);
        shown.mouse.release(Qt::LeftButton, start + offset);
    }

    // The rows fit a threshold of 5 px on either axis. (-4, 3) moves at most 4 px on each axis,
    // though 5 px in a straight line, and stays a click with no scrolling, while (-5, 0) scrolls.
    // The scroll values move opposite to the mouse, so the scene follows it.
    void scrollDragThreshold_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("4 px is a click") << QPoint(-4, 3) << QPoint(0, 0) << true;
        QTest::newRow("5 px scrolls") << QPoint(-5, 0) << QPoint(5, 0) << false;
        QTest::newRow("the scene follows the mouse") << QPoint(-40, -30) << QPoint(40, 30) << false;
    }

    // Centred so the scroll bars can move both ways; the click count comes from the logged
    // pointClicked signals.
    void scrollDragThreshold()
    {
        QFETCH(QPoint, offset);
        QFETCH(QPoint, scrolled);
        QFETCH(bool, clicked);
        ShownView shown;
        shown.view->centerOn(1000, 1000);
        ScrollController scroll(nullptr, nullptr, false);
        shown.view->setCurrentController(&scroll);
        SignalLog log;
        log.watch(&scroll);
        const QPoint before(
            shown.view->horizontalScrollBar()->value(), shown.view->verticalScrollBar()->value());
        MouseDriver(shown.viewport()).drag(Qt::LeftButton, start, { offset });
        const QPoint after(
            shown.view->horizontalScrollBar()->value(), shown.view->verticalScrollBar()->value());
        QCOMPARE(after - before, scrolled);
        QCOMPARE(log.entries.size(), clicked ? 1 : 0);
    }

    void panFollowsTheMouse_data()
    {
        Tarn::Test::addLayoutDirectionRows();
    }

    // In either layout direction, the scene point grabbed at the press stays under the mouse after
    // it moves.
    void panFollowsTheMouse()
    {
        QFETCH(Qt::LayoutDirection, direction);
        ShownView shown;
        shown.view->setLayoutDirection(direction);
        shown.view->centerOn(1000, 1000);
        ScrollController scroll(nullptr, nullptr, false);
        shown.view->setCurrentController(&scroll);
        const QPointF grabbed = shown.view->mapToScene(start);
        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::LeftButton, start);
        mouse.move(start + QPoint(-50, 20));
        QCOMPARE(shown.view->mapToScene(start + QPoint(-50, 20)), grabbed);
        mouse.release(Qt::LeftButton, start + QPoint(-50, 20));
    }

    // Dragging past the viewport edge hands over to outer auto-scrolling. On re-entry the pan
    // resumes from where the scrolling left it, not from the press.
    void panGoesOnBeyondTheViewportAndResumesWithoutAJump()
    {
        ShownView shown;
        shown.view->centerOn(1000, 1000);
        ScrollController scroll(nullptr, nullptr, false);
        shown.view->setCurrentController(&scroll);
        QScrollBar *horizontal = shown.view->horizontalScrollBar();
        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::LeftButton, start);
        // Moving from x 200 to x 20 pans the scene 180 px with the mouse.
        mouse.move(QPoint(20, 150));
        const int panned = horizontal->value();

        // 30 px outside the left edge; the value must then grow by more than 30 while the mouse is
        // held there.
        mouse.move(QPoint(-30, 150));
        QVERIFY(scroll.isOuterAutoScrolling());
        QTRY_VERIFY(horizontal->value() > panned + 30);

        // Back inside at x 10, auto-scrolling ends.
        mouse.move(QPoint(10, 150));
        QVERIFY(!scroll.isAutoScrolling());
        const int resumed = horizontal->value();
        QVERIFY2(resumed > panned + 30, "re-entering must not jump back to the drag's origin");
        mouse.move(QPoint(0, 150));
        // Moving 10 px left from there scrolls exactly 10, so the pan carries on from the resumed
        // position.
        QCOMPARE(horizontal->value(), resumed + 10);
        mouse.release(Qt::LeftButton, QPoint(0, 150));
        QVERIFY(!scroll.isAutoScrolling());
    }

    // A controller registered for a middle-button press with no modifiers takes over for that drag
    // only. Dragging up 40 px scrolls down 40, the zoom controller is current again afterwards,
    // and the scale is still 1.
    void middleButtonPansAndHandsBack()
    {
        ShownView shown;
        shown.view->centerOn(1000, 1000);
        ZoomController zoom(nullptr, shown.view.get());
        ScrollController scroll(nullptr, shown.view.get());
        shown.view->setCurrentController(&zoom);
        shown.view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier, &scroll);
        const int before = shown.view->verticalScrollBar()->value();
        MouseDriver(shown.viewport()).drag(Qt::MiddleButton, start, { QPoint(0, -40) });
        QCOMPARE(shown.view->verticalScrollBar()->value(), before + 40);
        QCOMPARE(shown.view->getCurrentController(), &zoom);
        QCOMPARE(Tarn::Test::scaleOf(shown.view.get()), 1.0);
    }
};

TARN_TEST_MAIN(TestGraphicsControllers)

#include "test_graphics_controllers.moc"
