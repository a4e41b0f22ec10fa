// Time per step of panning, wheel zooming and dragging a zoom overlay over a large
// scene, in GraphicsView with its controllers against a plain QGraphicsView doing the
// same work the toolkit's own way (scroll bars, scale(), rubber band) in the same run.
//
//   bench-graphics-view [--items N] [--steps N] [--side baseline|tarn] [--working-zoom-only]
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. A step is one
// input event (or scroll-bar change) followed by the repaint it causes. --side runs the
// steps of one view only, for counting instructions under callgrind: the difference
// between --steps N and --steps 0 is the cost of N steps of each row.

#include <gui/tarn/GraphicsView.h>
#include <gui/tarn/ScrollController.h>
#include <gui/tarn/ZoomController.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QElapsedTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsEllipseItem>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Gui::Tarn;

namespace {

// Side of one grid cell in scene units; each item gets a cell of its own, so the scene is
// ceil(sqrt(items)) cells wide. For example, 100000 items give 317 columns, which makes a scene of
// 12680 x 12680.
constexpr double cell = 40.0;

/** Counts the viewport's paint events, to make sure every step really painted. */
class PaintCounter : public QObject
{
public:
    // Reset to zero by measure() after its first processEvents(), so paints caused by showing or
    // preparing the view are not counted against the steps.
    int paints = 0;

protected:
    // Returns false so every paint still reaches the viewport; the filter only counts and never
    // swallows the event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void fillScene(QGraphicsScene &scene, int items)
{
    // Lays the items out in a square grid. The max() keeps the column count at least 1, so the
    // division in the loop stays valid even for a tiny item count.
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(items)))));
    scene.setSceneRect(0, 0, columns * cell, columns * cell);
    const QPen pen(QColor(40, 60, 90), 1);
    const QBrush brushes[] = { QColor(120, 170, 220), QColor(150, 210, 160),
        QColor(230, 210, 120) };
    for (int i = 0; i < items; ++i) {
        // An item of 24 x 16 placed 8 and 12 units into its 40-unit cell ends at 32 and 28.
        // Neighbouring items never overlap, and each cell keeps a margin of its own.
        const QRectF shape((i % columns) * cell + 8, (i / columns) * cell + 12, 24, 16);
        // Even indices become ellipses and odd indices rectangles. The cast gives both branches of
        // the conditional one type.
        QAbstractGraphicsShapeItem *item = (i % 2)
            ? static_cast<QAbstractGraphicsShapeItem *>(new QGraphicsRectItem(shape))
            : new QGraphicsEllipseItem(shape);
        item->setPen(pen);
        // The brush cycles through the three colours, so items next to each other in a row differ
        // in shape and colour.
        item->setBrush(brushes[i % 3]);
        scene.addItem(item);
    }
}

struct Result
{
    double medianMs = 0;
    int paints = 0;
};

struct Pair
{
    Result baseline;
    Result tarn;
};

// Takes the vector by value because nth_element reorders it. With an even count it returns the
// upper middle: for 200 times that is index 100. With no steps it returns 0.
double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

/** Which views take their steps; the other's steps are skipped. */
bool baselineSteps = true;
// Both flags are true by default. After --side, exactly one is true. The skipped side still runs
// processEvents() and records a time, so its column shows the event loop alone.
bool tarnSteps = true;

/**
 * Runs @p baselineStep on @p baseline and @p tarnStep on @p tarn in turns, @p steps times
 * each, every step followed by the repaint it causes. Taking turns spreads the load of
 * a shared machine evenly over both.
 */
Pair measure(QGraphicsView &baseline, const std::function<void(int)> &baselineStep,
    QGraphicsView &tarn, const std::function<void(int)> &tarnStep, int steps)
{
    // The filters are installed for this one measurement and removed at its end, so each Pair
    // counts only its own row's paints.
    PaintCounter baselinePaints;
    PaintCounter tarnPaints;
    baseline.viewport()->installEventFilter(&baselinePaints);
    tarn.viewport()->installEventFilter(&tarnPaints);
    // Flushes the paints that are still pending from prepare() and the initial press, so the
    // counters start from a settled view before they are zeroed.
    QCoreApplication::processEvents();
    baselinePaints.paints = tarnPaints.paints = 0;
    std::vector<double> baselineTimes;
    std::vector<double> tarnTimes;
    QElapsedTimer timer;
    // The two views take turns inside each iteration. Each time covers the step plus the
    // processEvents() that delivers the repaint the step posted.
    for (int i = 0; i < steps; ++i) {
        timer.start();
        if (baselineSteps)
            baselineStep(i);
        QCoreApplication::processEvents();
        baselineTimes.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        if (tarnSteps)
            tarnStep(i);
        QCoreApplication::processEvents();
        tarnTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    baseline.viewport()->removeEventFilter(&baselinePaints);
    tarn.viewport()->removeEventFilter(&tarnPaints);
    // Returns each median together with its paint total, so report() can show whether every step
    // actually repainted.
    return { { median(baselineTimes), baselinePaints.paints },
        { median(tarnTimes), tarnPaints.paints } };
}

void send(QWidget *target, QEvent::Type type, const QPoint &position, Qt::MouseButton button,
    Qt::MouseButtons buttons)
{
    // The global position is mapped from the target widget. sendEvent delivers the event
    // synchronously, so the view has handled it before send() returns.
    QMouseEvent event(type, QPointF(position), QPointF(target->mapToGlobal(position)), button,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void sendWheel(QWidget *target, const QPoint &position, int delta, Qt::KeyboardModifiers modifiers)
{
    // Only the angle delta is set, vertically, and the pixel delta stays empty. A delta of 120 is
    // one wheel notch.
    QWheelEvent event(QPointF(position), QPointF(target->mapToGlobal(position)), QPoint(),
        QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// A pan that goes back and forth, so that it never reaches the end of the scroll range.
QPoint panOffset(int step)
{
    const int leg = 40;
    // A triangle wave with a period of 80 steps. Step 0 gives (0,0), step 40 the peak (240,160),
    // and step 50 gives phase 50, along 30, so (180,120).
    const int phase = step % (2 * leg);
    const int along = phase < leg ? phase : 2 * leg - phase;
    return QPoint(along * 6, along * 4);
}

// Zooming in and out in turns of five steps stays around the working scale.
int wheelDelta(int step)
{
    // Steps 0 to 4 give +120 and steps 5 to 9 give -120, and so on. Every ten steps the zoom comes
    // back to where it started.
    return (step / 5) % 2 ? -120 : 120;
}

void prepare(QGraphicsView &view, double scale)
{
    // Sets the transform outright rather than scaling it. This undoes what earlier rows did, such
    // as the wheel steps, so each row starts from the same zoom and centre.
    view.setTransform(QTransform::fromScale(scale, scale));
    view.centerOn(view.sceneRect().center());
    QCoreApplication::processEvents();
}

void report(const QString &operation, const Pair &pair)
{
    // The ratio divides by at least 1e-9, so a zero baseline median, as with --steps 0, cannot
    // divide by zero.
    std::printf("| %-44s | %8.2f | %8.2f | %5.2f | %4d / %4d |\n", qPrintable(operation),
        pair.baseline.medianMs, pair.tarn.medianMs,
        pair.tarn.medianMs / std::max(pair.baseline.medianMs, 1e-9), pair.baseline.paints,
        pair.tarn.paints);
}

} // namespace

int main(int argc, char **argv)
{
    // An existing QT_QPA_PLATFORM is kept, so the benchmark can also run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption itemsOption(QStringLiteral("items"),
        QStringLiteral("Items in the scene."), QStringLiteral("n"), QStringLiteral("100000"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"),
        QStringLiteral("Steps per measurement."), QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption sideOption(QStringLiteral("side"),
        QStringLiteral("Take the steps of one view only: baseline or tarn."),
        QStringLiteral("view"));
    const QCommandLineOption rowOption(QStringLiteral("row"),
        QStringLiteral("Measure this row only: pan, wheel or overlay."), QStringLiteral("row"));
    const QCommandLineOption workingZoomOption(
        QStringLiteral("working-zoom-only"), QStringLiteral("Skip the zoomed-out rows."));
    parser.addOption(itemsOption);
    parser.addOption(stepsOption);
    parser.addOption(sideOption);
    parser.addOption(workingZoomOption);
    parser.addOption(rowOption);
    parser.process(application);
    // toInt() gives 0 for text that is not a number. The max() calls then give at least one item
    // and no negative step count.
    const int items = std::max(1, parser.value(itemsOption).toInt());
    const int steps = std::max(0, parser.value(stepsOption).toInt());
    // With no --row every row runs; with --row, only the row whose name matches.
    auto measures = [&](const char *row) {
        return !parser.isSet(rowOption) || parser.value(rowOption) == QLatin1String(row);
    };
    if (parser.isSet(sideOption)) {
        // Any --side value other than "baseline" selects the tarn side.
        baselineSteps = parser.value(sideOption) == QLatin1String("baseline");
        tarnSteps = !baselineSteps;
    }
    // The 0.1 scale is the zoomed-out row that --working-zoom-only skips.
    const QList<double> scales =
        parser.isSet(workingZoomOption) ? QList<double> { 1.0 } : QList<double> { 1.0, 0.1 };

    QGraphicsScene scene;
    QElapsedTimer filling;
    filling.start();
    fillScene(scene, items);
    std::printf("%d items, scene %.0f x %.0f, %lld ms to build; %d steps per row; viewport "
                "1024 x 768, platform %s\n\n",
        items, scene.width(), scene.height(), filling.elapsed(), steps,
        qPrintable(QGuiApplication::platformName()));
    std::printf("Median time per step in ms (ratio: GraphicsView / QGraphicsView); paints "
                "counted to show that every step repainted.\n\n");
    std::printf("| %-44s | %8s | %8s | %5s | %11s |\n", "step", "QGraphicsView", "GraphicsView",
        "ratio", "paints");
    std::printf("|---|---|---|---|---|\n");

    QGraphicsView plain(&scene);
    // Anchoring at the view centre makes plain.scale() zoom about the middle. This matches the
    // wheel events, which are sent at the middle of the 1024 x 768 view.
    plain.setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    GraphicsView view(&scene);
    ScrollController scroll(nullptr, &view);
    ZoomController zoom(nullptr, &view, false);
    for (QGraphicsView *shown : { &plain, static_cast<QGraphicsView *>(&view) }) {
        shown->resize(1024, 768);
        shown->show();
    }
    // Half of 1024 x 768.
    const QPoint centre(512, 384);
    const QPoint corner(200, 150);

    // About 1 300 items in sight at scale 1: a working zoom on a large diagram.
    for (const double scale : scales) {
        const QString level = scale == 1.0 ? QStringLiteral("working zoom")
                                           : QStringLiteral("zoomed out, ~75 000 in sight");

        if (measures("pan")) {
            prepare(plain, scale);
            prepare(view, scale);
            // The scroll position right after centring. The baseline's pan offsets are added to
            // it, so both views pan around the same starting point.
            const QPoint origin(
                plain.horizontalScrollBar()->value(), plain.verticalScrollBar()->value());
            view.setCurrentController(&scroll);
            const QPoint grab(900, 700);
            // One press before the measurement and one release after it. Every timed step is
            // therefore a move with the left button held. Starting the grab at (900,700) and
            // subtracting offsets of at most (240,160) keeps the pointer inside the viewport.
            send(view.viewport(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
            const Pair pan = measure(
                plain,
                [&](int step) {
                    const QPoint offset = panOffset(step);
                    plain.horizontalScrollBar()->setValue(origin.x() + offset.x());
                    plain.verticalScrollBar()->setValue(origin.y() + offset.y());
                },
                view,
                [&](int step) {
                    // The pointer moves by the negated offset, so the dragged content shifts
                    // opposite to the pointer and the view scrolls the same way the baseline's
                    // scroll bars do.
                    send(view.viewport(), QEvent::MouseMove, grab - panOffset(step), Qt::NoButton,
                        Qt::LeftButton);
                },
                steps);
            send(view.viewport(), QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
            report(QStringLiteral("pan, ") + level, pan);
        }

        if (measures("wheel")) {
            prepare(plain, scale);
            prepare(view, scale);
            const Pair wheel = measure(
                plain,
                [&](int step) {
                    // The baseline zooms by 1.2 per notch, in the direction of the notch's sign.
                    const double factor = wheelDelta(step) > 0 ? 1.2 : 1 / 1.2;
                    plain.scale(factor, factor);
                },
                view,
                [&](int step) {
                    // The wheel events carry the Control modifier.
                    sendWheel(view.viewport(), centre, wheelDelta(step), Qt::ControlModifier);
                },
                steps);
            report(QStringLiteral("wheel zoom, ") + level, wheel);
        }

        if (measures("overlay")) {
            prepare(plain, scale);
            prepare(view, scale);
            // In rubber-band mode the press and the moves draw a selection band on the plain view.
            plain.setDragMode(QGraphicsView::RubberBandDrag);
            view.setCurrentController(&zoom);
            send(
                plain.viewport(), QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
            send(view.viewport(), QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
            const Pair overlay = measure(
                plain,
                [&](int step) {
                    // Half the pan offset moves the corner of the band from (200,150) out to at
                    // most (320,230).
                    send(plain.viewport(), QEvent::MouseMove, corner + panOffset(step) / 2,
                        Qt::NoButton, Qt::LeftButton);
                },
                view,
                [&](int step) {
                    send(view.viewport(), QEvent::MouseMove, corner + panOffset(step) / 2,
                        Qt::NoButton, Qt::LeftButton);
                },
                steps);
            send(
                plain.viewport(), QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
            // The plain view goes back to no drag mode so that later rows do not draw a rubber
            // band. The tarn view gets Escape before its button is released.
            plain.setDragMode(QGraphicsView::NoDrag);
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&view, &escape);
            send(view.viewport(), QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
            report(QStringLiteral("drag overlay (rubber band), ") + level, overlay);
        }
    }
    return 0;
}
