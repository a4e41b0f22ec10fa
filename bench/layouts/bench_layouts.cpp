/*
 * How long a main window with 50 tool windows and 200 documents takes to build
 * and to apply its layout document, against the toolkit's own saveState() and
 * restoreState() of a bare QMainWindow with the same 50 dock widgets (the
 * baseline), both in the same run. Ten of the tool windows are on slide-out bars.
 *
 *   build/bench/layouts/bench_layouts [rounds]
 *
 * Runs offscreen; prints the median of the rounds in milliseconds.
 */
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int dockCount = 50;
const int documentCount = 200;
const int slideOutCount = 10;
// Docks are spread round-robin as areas[i % 4], so the 50 docks end up 13 left, 13 right, 12
// bottom and 12 top.
const Qt::DockWidgetArea areas[] = { Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
    Qt::BottomDockWidgetArea, Qt::TopDockWidgetArea };

// processEvents() runs after each timed round and outside the timing. Events posted by one round
// are therefore handled before the next round starts. rounds is at least 1, so the vector is never
// empty; 21 rounds give index 10.
template<typename Work>
double medianMilliseconds(int rounds, Work work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The same routine builds both windows. Both therefore get the object names Dock0 to Dock49, which
// saveState() and restoreState() match docks by, and which the later findChild() calls look up.
template<typename Dock>
void addDocks(QMainWindow &window)
{
    for (int i = 0; i < dockCount; ++i) {
        auto *dock = new Dock(&window);
        dock->setObjectName(QStringLiteral("Dock%1").arg(i));
        dock->setWindowTitle(QStringLiteral("Tool %1").arg(i));
        dock->setWidget(new QLabel(dock->windowTitle()));
        window.addDockWidget(areas[i % 4], dock);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // atoi() of text that is not a number gives 0, which the max() raises to one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    QMainWindow bare;
    addDocks<QDockWidget>(bare);
    bare.resize(1600, 1200);
    bare.show();
    QCoreApplication::processEvents();
    QByteArray bareState;
    // The state saved here is what the restore measurement on the next line reads back.
    const double bareSave = medianMilliseconds(rounds, [&] { bareState = bare.saveState(); });
    const double bareRestore = medianMilliseconds(rounds, [&] { bare.restoreState(bareState); });

    Gui::Tarn::MainWindow window(false);
    addDocks<Gui::Tarn::DockWidget>(window);
    window.resize(1600, 1200);
    window.show();
    Gui::Tarn::DockWidgetManager *manager = window.getDockWidgetManager();
    manager->processChildObjects();
    for (int i = 0; i < documentCount; ++i) {
        // The documents have no model; only their object names are set.
        auto *document = new Gui::Tarn::MdiSubWindow(window.getCentralMdiArea(), nullptr);
        document->setObjectName(QStringLiteral("Document%1").arg(i));
    }
    // Dock0 to Dock9 go onto the slide-out bars before the layout is saved, so the saved layout
    // holds them there.
    for (int i = 0; i < slideOutCount; ++i)
        manager->setSlideOutModeDockWidget(
            window.findChild<QDockWidget *>(QStringLiteral("Dock%1").arg(i)), true);
    QCoreApplication::processEvents();

    QByteArray layout;
    const double save =
        medianMilliseconds(rounds, [&] { layout = window.getCurrentLayoutState(); });
    bool applied = true;
    // applied starts true and turns false for good as soon as any round fails.
    const double restore = medianMilliseconds(
        rounds, [&] { applied = window.setCurrentLayoutState(layout) && applied; });
    // The worst case: every round moves the ten tool windows from their docked
    // places back onto the bars.
    for (int i = 0; i < slideOutCount; ++i)
        manager->setSlideOutModeDockWidget(
            window.findChild<QDockWidget *>(QStringLiteral("Dock%1").arg(i)), false);
    const QByteArray docked = window.getCurrentLayoutState();
    std::vector<double> switches;
    // Each round first applies the docked layout and processes its events, both untimed. Only the
    // switch back to the slide-out layout is timed.
    for (int round = 0; round < rounds; ++round) {
        window.setCurrentLayoutState(docked);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        applied = window.setCurrentLayoutState(layout) && applied;
        switches.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(switches.begin(), switches.end());
    const double switchRestore = switches[switches.size() / 2];

    // The layout bytes are parsed once, so the part restores below time the restore itself and not
    // the parsing.
    QDomDocument document;
    document.setContent(layout);
    const double managerRestore =
        medianMilliseconds(rounds, [&] { manager->restoreState(document); });
    const double areaRestore =
        medianMilliseconds(rounds, [&] { window.getCentralMdiArea()->restoreState(document); });
    const QByteArray toolkitState = window.saveState();
    const double toolkitRestore =
        medianMilliseconds(rounds, [&] { window.restoreState(toolkitState); });
    // Every restore that ran after the switch loop applies the saved layout, in which Dock0 is on
    // a bar. If Dock0 is not in slide-out mode now, the slide-out part of the layout did not come
    // through.
    if (!applied
        || !manager->isSlideOutModeDockWidget(
            window.findChild<QDockWidget *>(QStringLiteral("Dock0")))) {
        std::fprintf(stderr, "the layout did not survive its round trip\n");
        return 1;
    }

    std::printf("layout of %d tool windows (%d on slide-out bars) and %d documents: %lld bytes, "
                "median of %d rounds\n",
        dockCount, slideOutCount, documentCount, static_cast<long long>(layout.size()), rounds);
    std::printf("  %-44s %8.2f ms\n", "save   (MainWindow::getCurrentLayoutState)", save);
    std::printf("  %-44s %8.2f ms\n", "restore (MainWindow::setCurrentLayoutState)", restore);
    std::printf("  %-44s %8.2f ms\n", "round trip", save + restore);
    std::printf("  %-44s %8.2f ms\n", "restore onto a window with all docks docked", switchRestore);
    std::printf("  alone: %-37s %8.2f ms\n", "slide-out bars and full window", managerRestore);
    std::printf("  alone: %-37s %8.2f ms\n", "documents", areaRestore);
    std::printf("  alone: %-37s %8.2f ms\n", "tool bars and docks (toolkit)", toolkitRestore);
    std::printf("baseline: bare QMainWindow, same %d dock widgets, no documents\n", dockCount);
    std::printf("  %-44s %8.2f ms\n", "save   (QMainWindow::saveState)", bareSave);
    std::printf("  %-44s %8.2f ms\n", "restore (QMainWindow::restoreState)", bareRestore);
    return 0;
}
