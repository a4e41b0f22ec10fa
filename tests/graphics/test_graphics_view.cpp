// The view's controller stack, button-down controllers, wheel handling and zooming.

#include <gui/tarn/GraphicsController.h>
#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/ScrollController.h>
#include <gui/tarn/ZoomController.h>

#include "GraphicsTestSupport.h"
#include "LayoutDirectionRows.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollBar>

#include <climits>
#include <cmath>
#include <limits>
#include <map>

using namespace Gui::Tarn;
using Tarn::Test::MouseDriver;
using Tarn::Test::ShownView;

namespace {

/** Records what the view routes to it. */
class RecordingController : public GraphicsController
{
public:
    // Passes no view, so the controller starts detached. controllerStack compares objectName()
    // against step names, so the name given here must end up as the object name.
    explicit RecordingController(const char *name)
        : GraphicsController(nullptr, name)
    {
    }

    // Counters that the tests read after sending events, to see which controller the view routed
    // each event to.
    int presses = 0;
    int contextMenus = 0;
    int wheels = 0;

protected:
    // Counts the press and then hands it to the base class, so the base controller's own press
    // handling still runs.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        GraphicsController::mousePressEvent(event);
    }
    // Accepts the event so that it stops here and goes no further up the widget tree.
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        ++contextMenus;
        event->accept();
    }
    // Only counts the event and does not forward it. Each test that sends one wheel event expects
    // exactly one count here.
    void wheelEvent(QWheelEvent *) override { ++wheels; }
};

/** A widget that counts the mouse presses that reach it. */
class PressRecorder : public QWidget
{
public:
    // Only presses that no child accepted reach this parent widget, so a count above zero means
    // the view passed the press on.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Builds a wheel event with only an angle delta and no pixel delta, not inverted. The global
// position comes from the viewport's own mapping, so local and global positions agree.
void sendWheel(QWidget *viewport, const QPoint &position, const QPoint &angleDelta,
    Qt::KeyboardModifiers modifiers, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    QWheelEvent event(QPointF(position), QPointF(viewport->mapToGlobal(position)), QPoint(),
        angleDelta, Qt::NoButton, modifiers, phase, false);
    // sendEvent delivers synchronously, so callers can check the scale and scroll bars straight
    // after this returns.
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestGraphicsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row replays a list of stack operations on one view and three controllers. It then
    // states which controller should be current and which should report this view as theirs.
    void controllerStack_data()
    {
        QTest::addColumn<QStringList>("steps");
        // The expected current controller's object name, or empty when the stack has no current
        // controller.
        QTest::addColumn<QString>("current");
        // Names of all controllers attached to the view, joined by spaces in alphabetical order.
        // The std::map iteration order fixes that order.
        QTest::addColumn<QString>("attached");

        // Steps: "push x", "pushDetached x", "pop", "clear", "set x", "maybePop x", "delete x".
        QTest::newRow("push attaches the new top only") << QStringList { "push a", "push b" } << "b"
                                                        << "b";
        QTest::newRow("pop attaches the one below")
            << QStringList { "push a", "push b", "pop" } << "a"
            << "a";
        QTest::newRow("pop of the last leaves nothing attached")
            << QStringList { "push a", "pop" } << ""
            << "";
        QTest::newRow("pop on an empty stack") << QStringList { "pop" } << ""
                                               << "";
        QTest::newRow("push of null changes nothing")
            << QStringList { "push a", "push null" } << "a"
            << "a";
        // A detached push still makes b current, but leaves neither b nor a attached, so the
        // attached column is empty.
        QTest::newRow("push without attaching") << QStringList { "push a", "pushDetached b" } << "b"
                                                << "";
        QTest::newRow("clear detaches and empties")
            << QStringList { "push a", "push b", "clear" } << ""
            << "";
        QTest::newRow("set replaces the whole stack")
            << QStringList { "push a", "push b", "set c" } << "c"
            << "c";
        // set discards a and b entirely, so popping c finds nothing below it.
        QTest::newRow("set, then pop leaves it empty")
            << QStringList { "push a", "push b", "set c", "pop" } << ""
            << "";
        QTest::newRow("maybePop of another controller does nothing")
            << QStringList { "push a", "push b", "maybePop a" } << "b"
            << "b";
        QTest::newRow("maybePop of the current pops")
            << QStringList { "push a", "push b", "maybePop b" } << "a"
            << "a";
        QTest::newRow("destroyed top gives way to the one below")
            << QStringList { "push a", "push b", "delete b" } << "a"
            << "a";
        QTest::newRow("pop after a destroyed top is not stranded")
            << QStringList { "push a", "push b", "delete b", "pop" } << ""
            << "";
        // After c is popped, b was deleted while in the middle of the stack, so a comes next, not
        // a dangling entry.
        QTest::newRow("destroyed middle entry is dropped")
            << QStringList { "push a", "push b", "push c", "delete b", "pop" } << "a"
            << "a";
        QTest::newRow("destroyed last entry leaves an empty stack")
            << QStringList { "push a", "delete a" } << ""
            << "";
    }

    // Interprets each step word by word and calls the matching view method. It then checks the
    // current controller, the stack's emptiness and the attached set.
    void controllerStack()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, current);
        QFETCH(QString, attached);

        GraphicsView view;
        // QPointer entries become null when a controller is deleted. This lets later steps and
        // checks skip destroyed controllers.
        std::map<QString, QPointer<RecordingController>> controllers;
        for (const char *name : { "a", "b", "c" })
            controllers[QString::fromLatin1(name)] = new RecordingController(name);
        auto controller = [&](const QString &name) -> GraphicsController * {
            // "null" stands for a null controller. Any other name is looked up with operator[], so
            // an unknown name would insert an empty QPointer and yield null.
            return name == QLatin1String("null") ? nullptr : controllers[name].data();
        };
        for (const QString &step : steps) {
            // Steps without an argument, such as "pop", give a second word that value() returns as
            // an empty string.
            const QStringList words = step.split(QLatin1Char(' '));
            const QString operation = words.first();
            const QString argument = words.value(1);
            if (operation == QLatin1String("push"))
                view.pushControllerStack(controller(argument), true);
            else if (operation == QLatin1String("pushDetached"))
                view.pushControllerStack(controller(argument), false);
            else if (operation == QLatin1String("pop"))
                view.popControllerStack();
            else if (operation == QLatin1String("clear"))
                view.clearControllerStack();
            else if (operation == QLatin1String("set"))
                view.setCurrentController(controller(argument));
            else if (operation == QLatin1String("maybePop"))
                view.maybePopControllerStack(controller(argument));
            else if (operation == QLatin1String("delete"))
                delete controllers[argument].data();
            else
                QFAIL(qPrintable(QLatin1String("unknown step ") + step));
        }

        // A null current controller maps to an empty name, which matches rows that expect an empty
        // stack.
        GraphicsController *top = view.getCurrentController();
        QCOMPARE(top ? top->objectName() : QString(), current);
        // The stack counts as empty exactly when no controller is current, for every row.
        QCOMPARE(view.isControllerStackEmpty(), current.isEmpty());
        QStringList attachedNames;
        for (const auto &entry : controllers) {
            // Skips deleted controllers, whose QPointer is now null, and those detached or
            // attached elsewhere.
            if (entry.second && entry.second->getGraphicsView() == &view)
                attachedNames << entry.first;
        }
        QCOMPARE(attachedNames.join(QLatin1Char(' ')), attached);
        // Cleans up the survivors. Entries already deleted by a step are null here, and deleting
        // null does nothing.
        for (const auto &entry : controllers)
            delete entry.second.data();
    }

    // The controller outlives the view. The view must detach it on destruction but must not delete
    // it.
    void viewNeitherOwnsNorDeletesControllers()
    {
        QPointer<RecordingController> a = new RecordingController("a");
        {
            GraphicsView view;
            view.setCurrentController(a);
            QCOMPARE(a->getGraphicsView(), &view);
        }
        QVERIFY(a);
        QVERIFY(!a->isAttached());
        delete a.data();
    }

    // Registering a button-down controller sets its policy to detach on button up. A middle press
    // pushes it over the current controller, and the release pops it.
    void middlePressPushesButtonDownControllerAndReleaseRestores()
    {
        ShownView shown;
        ZoomController zoom;
        ScrollController scroll;
        shown.view->setCurrentController(&zoom);
        shown.view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier, &scroll);
        QCOMPARE(scroll.getDetachingPolicy(), int(GraphicsController::DetachOnButtonUp));
        QCOMPARE(
            shown.view->getMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier), &scroll);

        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::MiddleButton, QPoint(100, 100));
        QCOMPARE(shown.view->getCurrentController(), &scroll);
        QVERIFY(scroll.isAttached());
        // Only the top of the stack stays attached, so zoom is detached while scroll is on top.
        QVERIFY(!zoom.isAttached());
        QVERIFY(scroll.isButtonDown());
        QCOMPARE(scroll.getButtonDownButtons(), Qt::MouseButtons(Qt::MiddleButton));
        // The controller records the buttons and the viewport point of the press that pushed it.
        QCOMPARE(scroll.getButtonDownPoint(), QPoint(100, 100));

        mouse.release(Qt::MiddleButton, QPoint(100, 100));
        QCOMPARE(shown.view->getCurrentController(), &zoom);
        QVERIFY(zoom.isAttached());
        QVERIFY(!scroll.isAttached());
    }

    // With the left button already down, a middle press does not push the controller registered
    // for the middle button alone. The current controller stays throughout.
    void middlePressWhileLeftIsHeldFindsNoButtonDownController()
    {
        ShownView shown;
        ZoomController zoom;
        ScrollController scroll;
        shown.view->setCurrentController(&zoom);
        shown.view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier, &scroll);

        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::LeftButton, QPoint(100, 100));
        mouse.press(Qt::MiddleButton, QPoint(100, 100));
        QCOMPARE(shown.view->getCurrentController(), &zoom);
        QVERIFY(!scroll.isAttached());
        mouse.release(Qt::MiddleButton, QPoint(100, 100));
        mouse.release(Qt::LeftButton, QPoint(100, 100));
        QCOMPARE(shown.view->getCurrentController(), &zoom);
    }

    // The test registers one key as middle button plus Control, and another as middle plus extra
    // button 24 with no modifier. These collide if buttons and modifiers share one bit field, so
    // the lookups must keep them apart.
    void buttonDownKeysKeepButtonsAndModifiersApart()
    {
        // Extra buttons 23 and 24 have the bits of Shift and Control.
        GraphicsView view;
        RecordingController withControl("withControl");
        RecordingController withExtraButton("withExtraButton");
        view.setMouseButtonDownController(Qt::MiddleButton, Qt::ControlModifier, &withControl);
        view.setMouseButtonDownController(
            Qt::MiddleButton | Qt::ExtraButton24, Qt::NoModifier, &withExtraButton);
        QCOMPARE(
            view.getMouseButtonDownController(Qt::MiddleButton, Qt::ControlModifier), &withControl);
        QCOMPARE(
            view.getMouseButtonDownController(Qt::MiddleButton | Qt::ExtraButton24, Qt::NoModifier),
            &withExtraButton);
        // Neither registration matches the middle button alone with no modifier.
        QCOMPARE(view.getMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier), nullptr);

        // Registering null removes that key only. The other key's controller stays.
        view.setMouseButtonDownController(Qt::MiddleButton, Qt::ControlModifier, nullptr);
        QCOMPARE(view.getMouseButtonDownController(Qt::MiddleButton, Qt::ControlModifier), nullptr);
        QCOMPARE(
            view.getMouseButtonDownController(Qt::MiddleButton | Qt::ExtraButton24, Qt::NoModifier),
            &withExtraButton);
    }

    // The registered controller is deleted before the press. The press must then reach the current
    // controller rather than push a dangling pointer.
    void destroyedButtonDownControllerIsNotPushed()
    {
        ShownView shown;
        RecordingController current("current");
        shown.view->setCurrentController(&current);
        auto *scroll = new ScrollController;
        shown.view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier, scroll);
        delete scroll;
        MouseDriver mouse(shown.viewport());
        mouse.press(Qt::MiddleButton, QPoint(50, 50));
        QCOMPARE(shown.view->getCurrentController(), &current);
        // The current controller's handler ran exactly once for the press.
        QCOMPARE(current.presses, 1);
        mouse.release(Qt::MiddleButton, QPoint(50, 50));
    }

    void wheel_data()
    {
        // Modifiers are stored as int because the row values are plain ints built from the enum.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<double>("scaleFactor");
        // Sign of the scroll-bar change: 0 means unchanged, +1 means the value grew (right or
        // down), -1 means it shrank.
        QTest::addColumn<int>("horizontalChange"); // -1, 0, +1
        QTest::addColumn<int>("verticalChange");

        const int control = Qt::ControlModifier;
        // 120 is one wheel step, and one Ctrl step multiplies the scale by 1.2.
        QTest::newRow("Ctrl forward zooms in by 120 %")
            << control << QPoint(0, 120) << 1.2 << 0 << 0;
        QTest::newRow("Ctrl backward zooms out to 100/120")
            << control << QPoint(0, -120) << 1 / 1.2 << 0 << 0;
        // 240 is two steps at once, so 1.2 × 1.2 = 1.44.
        QTest::newRow("Ctrl with two steps at once") << control << QPoint(0, 240) << 1.44 << 0 << 0;
        QTest::newRow("Ctrl with zero delta does nothing")
            << control << QPoint(0, 0) << 1.0 << 0 << 0;
        QTest::newRow("Ctrl horizontal-only does not zoom")
            << control << QPoint(120, 0) << 1.0 << 0 << 0;
        // Shift turns a backward vertical turn (-120) into a horizontal scroll to the right.
        QTest::newRow("Shift scrolls sideways")
            << int(Qt::ShiftModifier) << QPoint(0, -120) << 1.0 << 1 << 0;
        QTest::newRow("Shift backwards scrolls the other way")
            << int(Qt::ShiftModifier) << QPoint(0, 120) << 1.0 << -1 << 0;
        QTest::newRow("Alt does not scroll")
            << int(Qt::AltModifier) << QPoint(0, -120) << 1.0 << 0 << 0;
        QTest::newRow("plain wheel scrolls down") << 0 << QPoint(0, -120) << 1.0 << 0 << 1;
        // With Shift also held, Ctrl does not zoom. The forward turn scrolls up (-1 vertically),
        // as the plain view would.
        QTest::newRow("Ctrl+Shift is the toolkit's scrolling, not a zoom")
            << int(Qt::ControlModifier | Qt::ShiftModifier) << QPoint(0, 120) << 1.0 << 0 << -1;
    }

    // Records the scroll position around scene point (1000, 1000), sends one wheel event at the
    // viewport centre, and then compares scale and scroll against the row.
    void wheel()
    {
        QFETCH(int, modifiers);
        QFETCH(QPoint, angleDelta);
        QFETCH(double, scaleFactor);
        QFETCH(int, horizontalChange);
        QFETCH(int, verticalChange);

        ShownView shown;
        RecordingController controller("c");
        shown.view->setCurrentController(&controller);
        shown.view->centerOn(1000, 1000);
        const QPoint scroll(
            shown.view->horizontalScrollBar()->value(), shown.view->verticalScrollBar()->value());

        sendWheel(shown.viewport(), shown.centre(), angleDelta, Qt::KeyboardModifiers(modifiers));

        // Compares with a tolerance because 1/1.2 and 1.44 are not exact in binary floating point.
        QVERIFY2(std::abs(Tarn::Test::scaleOf(shown.view.get()) - scaleFactor) < 1e-9,
            qPrintable(QString::number(Tarn::Test::scaleOf(shown.view.get()))));
        // Scroll changes are checked only when the scale stayed the same.
        if (scaleFactor == 1.0) {
            const QPoint now(shown.view->horizontalScrollBar()->value(),
                shown.view->verticalScrollBar()->value());
            // Returns -1, 0 or +1, so the test ignores how far the bars moved and checks only the
            // direction.
            auto sign = [](int value) { return (value > 0) - (value < 0); };
            QCOMPARE(sign(now.x() - scroll.x()), horizontalChange);
            QCOMPARE(sign(now.y() - scroll.y()), verticalChange);
        }
        // The controller sees the wheel event once in every row, whether the view zoomed, scrolled
        // or did nothing.
        QCOMPARE(controller.wheels, 1);
    }

    // Partial deltas accumulate until they reach 120. Three deltas of 40 sum to 120, one step, so
    // the scale becomes 1.2. A further +100 is below a step and changes nothing.
    void touchpadDeltasAddUpToWholeZoomSteps()
    {
        ShownView shown;
        for (int i = 0; i < 3; ++i)
            sendWheel(shown.viewport(), shown.centre(), QPoint(0, 40), Qt::ControlModifier);
        QCOMPARE(Tarn::Test::scaleOf(shown.view.get()), 1.2);
        sendWheel(shown.viewport(), shown.centre(), QPoint(0, 100), Qt::ControlModifier);
        QCOMPARE(Tarn::Test::scaleOf(shown.view.get()), 1.2);
        // Turning back starts afresh instead of cancelling against what was left over.
        sendWheel(shown.viewport(), shown.centre(), QPoint(0, -60), Qt::ControlModifier);
        // The two -60 deltas total -120. The leftover +100 was discarded on reversal, so one
        // zoom-out step gives 1.2 / 1.2 = 1.0.
        sendWheel(shown.viewport(), shown.centre(), QPoint(0, -60), Qt::ControlModifier);
        QVERIFY(std::abs(Tarn::Test::scaleOf(shown.view.get()) - 1.0) < 1e-9);
    }

    void ctrlWheelZoomsAboutTheMouse_data()
    {
        // Adds the direction column read below, giving one row per layout direction.
        Tarn::Test::addLayoutDirectionRows();
    }

    // After two zoom steps at (100, 80), the scene point under the mouse must stay within one
    // unit. Both layout directions are checked because right-to-left flips the horizontal scroll
    // bar.
    void ctrlWheelZoomsAboutTheMouse()
    {
        QFETCH(Qt::LayoutDirection, direction);
        ShownView shown;
        shown.view->setLayoutDirection(direction);
        shown.view->centerOn(1000, 1000);
        const QPoint mouse(100, 80);
        const QPointF before = shown.view->mapToScene(mouse);
        sendWheel(shown.viewport(), mouse, QPoint(0, 120), Qt::ControlModifier);
        sendWheel(shown.viewport(), mouse, QPoint(0, 120), Qt::ControlModifier);
        const QPointF after = shown.view->mapToScene(mouse);
        QVERIFY2(QLineF(before, after).length() < 1.0,
            qPrintable(QStringLiteral("scene point under the mouse moved from (%1, %2) to (%3, %4)")
                           .arg(before.x())
                           .arg(before.y())
                           .arg(after.x())
                           .arg(after.y())));
    }

    // A positive percent sets the scale to percent/100. A negative percent sets it to 100 divided
    // by its magnitude. Zero leaves the scale alone, and extremes clamp to 1e-4 and 1e4.
    void zoomPercent_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("scale");

        QTest::newRow("0 leaves the scale") << 0 << 1.0;
        // -200 gives 100/200 = 0.5, the same scale as +50.
        QTest::newRow("-200 halves") << -200 << 0.5;
        QTest::newRow("200 doubles") << 200 << 2.0;
        QTest::newRow("50 halves") << 50 << 0.5;
        QTest::newRow("1 is a hundredth") << 1 << 0.01;
        // -1 gives 100/1 = 100.
        QTest::newRow("-1 is a hundredfold") << -1 << 100.0;
        QTest::newRow("INT_MIN stops at the smallest scale") << INT_MIN << 1e-4;
        QTest::newRow("INT_MAX stops at the largest scale") << INT_MAX << 1e4;
    }

    // Moves the cursor off the viewport first, then applies the row's percent. The tolerance is
    // relative because expected scales span 1e-4 to 1e4.
    void zoomPercent()
    {
        QFETCH(int, percent);
        QFETCH(double, scale);
        ShownView shown(QSize(400, 300), QRectF(0, 0, 100, 100));
        shown.moveCursorTo(QPoint(-50, -50));
        shown.view->zoomPercent(percent);
        const double actual = Tarn::Test::scaleOf(shown.view.get());
        // A tolerance of scale × 1e-9 stays meaningful at both 1e-4 and 1e4.
        QVERIFY2(std::abs(actual - scale) < scale * 1e-9,
            qPrintable(QStringLiteral("scale %1, expected %2").arg(actual).arg(scale)));
    }

    // Ten requests of 999 % would pass any limit. The zoom must stop at 100, and the scroll bars
    // must still have a range.
    void zoomInLimitKeepsScaledSceneWithinScrollRange()
    {
        // A scene 1e7 wide may not be magnified beyond 100 (1e9 pixels).
        ShownView shown(QSize(400, 300), QRectF(0, 0, 1e7, 1e7));
        shown.moveCursorTo(QPoint(-50, -50));
        for (int i = 0; i < 10; ++i)
            shown.view->zoomPercent(999);
        QVERIFY(Tarn::Test::scaleOf(shown.view.get()) <= 100.0 + 1e-9);
        // A positive maximum shows that the scroll range still holds the magnified scene.
        QVERIFY(shown.view->horizontalScrollBar()->maximum() > 0);
    }

    void zoomToBoxIgnoresUnusableRectangles_data()
    {
        // Each row below is a rectangle that has no usable area or position.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("null") << QRectF();
        QTest::newRow("no width") << QRectF(10, 10, 0, 50);
        QTest::newRow("negative size") << QRectF(10, 10, -20, -20);
        QTest::newRow("NaN") << QRectF(nan, 0, 10, 10);
        QTest::newRow("infinite size") << QRectF(0, 0, inf, 10);
    }

    // Pre-scales by 1.5 so the view has a non-identity transform. Any unwanted change to it by
    // zoomToBox then shows.
    void zoomToBoxIgnoresUnusableRectangles()
    {
        QFETCH(QRectF, rect);
        ShownView shown;
        shown.view->scale(1.5, 1.5);
        const QTransform before = shown.view->transform();
        shown.view->zoomToBox(rect);
        QCOMPARE(shown.view->transform(), before);
    }

    void zoomToBoxFitsTheBox()
    {
        ShownView shown(QSize(400, 300));
        const QRectF box(500, 500, 200, 100);
        shown.view->zoomToBox(box);
        const QRectF visible = shown.view->mapToScene(shown.viewport()->rect()).boundingRect();
        // A one-unit margin absorbs rounding at the edges of the mapped viewport.
        QVERIFY(visible.adjusted(-1, -1, 1, 1).contains(box));
        // The width is the binding side: 400 pixels (less fitInView's margins) for 200 units.
        QVERIFY(std::abs(Tarn::Test::scaleOf(shown.view.get()) - 396.0 / 200.0) < 0.02);
    }

    // A box of 1e-9 units would need a huge scale. The result must clamp near 1e4, and the view
    // must still centre on the box at x = 50.
    void zoomToBoxOfATinyBoxStopsAtTheLargestScale()
    {
        ShownView shown(QSize(400, 300), QRectF(0, 0, 100, 100));
        shown.view->zoomToBox(QRectF(50, 50, 1e-9, 1e-9));
        QVERIFY(Tarn::Test::scaleOf(shown.view.get()) <= 1e4 * 1.0001);
        QVERIFY(std::abs(shown.view->mapToScene(shown.centre()).x() - 50.0) < 0.01);
    }

    // For a 2000 × 1000 scene in a 400 × 300 viewport, width gives 0.2 and height gives 0.3. Width
    // binds, so the scale is 396/2000 = 0.198.
    void zoomFullFitsTheScene()
    {
        ShownView shown(QSize(400, 300), QRectF(0, 0, 2000, 1000));
        shown.view->zoomFull();
        const QRectF visible = shown.view->mapToScene(shown.viewport()->rect()).boundingRect();
        QVERIFY(visible.adjusted(-2, -2, 2, 2).contains(QRectF(0, 0, 2000, 1000)));
        QVERIFY(std::abs(Tarn::Test::scaleOf(shown.view.get()) - 396.0 / 2000.0) < 0.002);

        // Without a scene there is nothing to fit, so the transform stays the identity.
        GraphicsView sceneless;
        sceneless.zoomFull();
        QCOMPARE(sceneless.transform(), QTransform());
    }

    // A length maps as the diagonal of a square with that side. At scale 2, 10 pixels becomes (5,
    // 5) in scene units, length about 7.07. Scene length 10 becomes (20, 20), about 28.28,
    // truncated to 28.
    void lengthsMapAsDiagonals()
    {
        GraphicsView view;
        view.scale(2, 2);
        QVERIFY(std::abs(view.mapToScene(10) - std::hypot(5.0, 5.0)) < 1e-9);
        QCOMPARE(view.mapFromScene(10.0), int(std::hypot(20.0, 20.0)));
        // NaN maps to 0 pixels, and 1e300 is clamped to INT_MAX instead of overflowing.
        QCOMPARE(view.mapFromScene(std::numeric_limits<double>::quiet_NaN()), 0);
        QCOMPARE(view.mapFromScene(1e300), INT_MAX);

        // A controller with no view maps with the identity. Pixel lengths from scene lengths
        // truncate, so 7.9 becomes 7.
        GraphicsController detached;
        QCOMPARE(detached.mapToScene(7), 7.0);
        QCOMPARE(detached.mapFromScene(7.9), 7);
        QCOMPARE(detached.mapToScene(QPoint(3, 4)), QPointF(3, 4));
        QCOMPARE(detached.mapToScene(QRect(1, 2, 3, 4)), QRectF(1, 2, 3, 4));
    }

    // The pointer must end up at the new view position of the scene point that was under it.
    void zoomAtTheEndOfTheScrollRangeMovesThePointer()
    {
        // The whole scene fits: the scroll bars cannot keep the point under the mouse,
        // so the pointer goes where the point went.
        ShownView shown(QSize(400, 300), QRectF(0, 0, 100, 100));
        const QPoint mouse(150, 120);
        shown.moveCursorTo(mouse);
        const QPointF scenePoint = shown.view->mapToScene(mouse);
        shown.view->zoomPercent(150);
        const QPoint expected = shown.view->mapFromScene(scenePoint);
        // Guards against a trivial pass: the zoom must actually move the point away from the old
        // pointer position.
        QVERIFY(expected != mouse);
        // Waits and retries, since the system may apply the cursor move after this point.
        QTRY_COMPARE(shown.viewport()->mapFromGlobal(QCursor::pos()), expected);
    }

    void aPressTheControllerUsesStaysInTheView_data()
    {
        // Left is handled directly by the current controller. Middle goes through a registered
        // button-down controller.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("viaButtonDownController");
        QTest::newRow("button of interest") << int(Qt::LeftButton) << false;
        QTest::newRow("button-down controller") << int(Qt::MiddleButton) << true;
    }

    // Places the view inside a PressRecorder parent and presses on the viewport. A count of zero
    // shows the view kept the press instead of passing it to the panel.
    void aPressTheControllerUsesStaysInTheView()
    {
        QFETCH(int, button);
        QFETCH(bool, viaButtonDownController);
        // The view inside a panel that would act on a press the view passes on.
        PressRecorder panel;
        QGraphicsScene scene(0, 0, 2000, 2000);
        auto *view = new GraphicsView(&scene, &panel);
        view->resize(400, 300);
        panel.resize(420, 320);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        RecordingController controller("c");
        view->setCurrentController(&controller);
        ScrollController scroll;
        if (viaButtonDownController)
            view->setMouseButtonDownController(Qt::MiddleButton, Qt::NoModifier, &scroll);
        // Nothing of the scene lies there, so only the controller can use the press.
        const QPoint point(10, 10);
        QTest::mousePress(view->viewport(), Qt::MouseButton(button), Qt::NoModifier, point);
        QCOMPARE(panel.presses, 0);
        // Releases the button so a pushed button-down controller is popped before the objects go
        // out of scope.
        QTest::mouseRelease(view->viewport(), Qt::MouseButton(button), Qt::NoModifier, point);
    }

    // A mouse-triggered context menu event on the viewport must reach the current controller's
    // handler exactly once.
    void contextMenuGoesToTheController()
    {
        ShownView shown;
        RecordingController controller("c");
        shown.view->setCurrentController(&controller);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
            shown.viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(shown.viewport(), &event);
        QCOMPARE(controller.contextMenus, 1);
    }

    // A showing ScrollController puts a closed-hand cursor on the viewport. Clearing the stack
    // restores the earlier state: no cursor set at all the first time, and the cross cursor the
    // second time.
    void controllerCursorShowsOnTheViewportAndIsRestored()
    {
        ShownView shown;
        ScrollController scroll;
        shown.moveCursorTo(shown.centre());
        shown.view->setCurrentController(&scroll);
        QVERIFY(scroll.isShowing());
        QCOMPARE(shown.viewport()->cursor().shape(), Qt::ClosedHandCursor);
        shown.view->clearControllerStack();
        // The attribute being unset means the viewport has no own cursor again, not just a default
        // cursor.
        QVERIFY(!shown.viewport()->testAttribute(Qt::WA_SetCursor));

        shown.viewport()->setCursor(Qt::CrossCursor);
        shown.view->setCurrentController(&scroll);
        QCOMPARE(shown.viewport()->cursor().shape(), Qt::ClosedHandCursor);
        shown.view->clearControllerStack();
        QCOMPARE(shown.viewport()->cursor().shape(), Qt::CrossCursor);
    }

    // The view is destroyed while scroll is current and auto-scrolling outside the viewport, and
    // zoom is attached outside the stack. Both must end up detached and stopped, with their calls
    // afterwards doing nothing harmful.
    void viewDestroyedUnderAttachedControllers()
    {
        // One controller current with a drag in progress, one attached outside the stack.
        auto shown = std::make_unique<ShownView>();
        ScrollController scroll;
        ZoomController zoom;
        shown->view->setCurrentController(&scroll);
        // Attaches zoom directly without the stack, so only the view's destruction can detach it.
        zoom.attach(shown->view.get());
        shown->moveCursorTo(shown->centre());
        zoom.requestStartEnhancing();
        MouseDriver mouse(shown->viewport());
        mouse.press(Qt::LeftButton, shown->centre());
        // Moving to a negative x outside the viewport during the left-button drag starts the outer
        // auto-scroll.
        mouse.move(QPoint(-40, 50));
        QVERIFY(scroll.isOuterAutoScrolling());

        // Destroys the view while both controllers still refer to it.
        shown.reset();

        // The casts give the initializer list one element type, since the two controllers have
        // different classes.
        for (GraphicsController *controller : { static_cast<GraphicsController *>(&scroll),
                 static_cast<GraphicsController *>(&zoom) }) {
            QVERIFY(!controller->isAttached());
            QVERIFY(!controller->isAutoScrolling());
            controller->stopShowing();
            controller->stopTracking();
            controller->requestStartEnhancing();
            controller->showEnhancement(QRectF(0, 0, 10, 10));
            controller->updateGraphicsView(QRect(0, 0, 5, 5));
            QVERIFY(!controller->maybeStartOuterAutoScrolling(QPoint(-5, -5)));
            // Once detached, mapping falls back to the identity.
            QCOMPARE(controller->mapToScene(QPoint(2, 3)), QPointF(2, 3));
        }
    }
};

// Entry point that runs this test class.
TARN_TEST_MAIN(TestGraphicsView)

#include "test_graphics_view.moc"
