/*
 * Workbench benchmarks: the idle refresh of placed commands, opening and closing
 * many documents, and saving and restoring a layout with many documents. Each
 * figure is reported with a baseline that does the bare toolkit work in the same
 * run, so that the ratio shows what the framework adds. Times are CPU time of the
 * GUI thread, which other work on a busy machine disturbs far less than the clock.
 *
 *   tarn-bench-workbench [--quick] [--documents] [--sizes 250,500,1000,2000] [--rounds N]
 *                        [--side tarn|bare]
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>

#include "../support/BenchClock.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace Gui::Tarn;
using Tarn::Bench::medianMs;
using Tarn::Bench::threadCpuMs;

namespace {

void report(const char *what, double ms, const char *baseline, double baselineMs)
{
    std::printf("%-46s %9.3f ms   %-34s %9.3f ms   ratio %6.2f\n", what, ms, baseline, baselineMs,
        baselineMs > 0 ? ms / baselineMs : 0.0);
    std::fflush(stdout);
}

/** Enables its actions on every refresh, as a typical handler decides their state. */
class EnablingHandler : public ActionHandler
{
public:
    using ActionHandler::ActionHandler;
    void updateAction(QAction *action) override { action->setEnabled(enabled); }
    bool enabled = true;
};

class BenchWindow : public MainWindow
{
public:
    BenchWindow()
        : MainWindow(false)
    {
    }
};

void idleRefresh(int runs)
{
    const int windows = 4;
    const int perWindow = 250;
    std::vector<std::unique_ptr<BenchWindow>> mainWindows;
    std::vector<EnablingHandler *> handlers;
    for (int w = 0; w < windows; ++w) {
        auto window = std::make_unique<BenchWindow>();
        window->show();
        ActionManager *actions = window->getActionManager();
        auto *toolBar = window->addToolBar(QStringLiteral("Bench"));
        QMenu *menu = window->menuBar()->addMenu(QStringLiteral("Bench"));
        auto *handler = new EnablingHandler(window.get());
        handlers.push_back(handler);
        for (int i = 0; i < perWindow; ++i) {
            auto *action = new QAction(QStringLiteral("Command %1").arg(i));
            action->setObjectName(QStringLiteral("bench-command-%1").arg(i));
            auto *mediator = new ActionMediator(window.get(), action);
            actions->addMediator(mediator);
            mediator->setHandler(handler);
            // Half on the tool bar (refreshed at every idle pass), half in a menu
            // (refreshed when it opens), as a host places them.
            if (i % 2)
                actions->addToToolBar(toolBar, mediator->objectName());
            else
                actions->addToMenu(menu, mediator->objectName());
        }
        mainWindows.push_back(std::move(window));
    }
    ApplicationBase *application = ApplicationBase::getInstance();
    bool flip = false;
    const double pass = medianMs(runs, [&] {
        flip = !flip;
        for (EnablingHandler *handler : handlers)
            handler->enabled = flip;
        Q_EMIT application->idleLoopStarted();
    });

    // The bare work: the same number of tool-bar actions told their state directly.
    std::vector<std::unique_ptr<QAction>> plain;
    QToolBar bareToolBar;
    for (int i = 0; i < windows * perWindow / 2; ++i) {
        plain.push_back(std::make_unique<QAction>(QStringLiteral("Command %1").arg(i)));
        bareToolBar.addAction(plain.back().get());
    }
    const double bare = medianMs(runs, [&] {
        flip = !flip;
        for (const auto &action : plain)
            action->setEnabled(flip);
    });
    report("idle pass, 1000 commands (500 on tool bars)", pass, "setEnabled on 500 actions", bare);
}

double openAndCloseDocuments(int count)
{
    BenchWindow window;
    window.resize(1200, 800);
    window.show();
    CentralMdiArea *area = window.getCentralMdiArea();
    const double start = threadCpuMs();
    std::vector<MdiSubWindow *> documents;
    for (int i = 0; i < count; ++i) {
        auto *model = new Model(&window, QStringLiteral("Bench"));
        auto *subWindow = new MdiSubWindow(area, model);
        subWindow->setObjectName(QStringLiteral("Doc%1").arg(i));
        model->addWidget(subWindow);
        documents.push_back(subWindow);
    }
    for (MdiSubWindow *subWindow : documents)
        subWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return threadCpuMs() - start;
}

/**
 * The bare toolkit work of opening and closing @p count documents. With @p titled, each document
 * has the title its tab shows, as every real document has: the toolkit measures the titles of all
 * documents at each activation, which an untitled window spares it.
 */
double openAndCloseBare(int count, bool titled)
{
    QMdiArea area;
    QTabBar tabBar;
    area.resize(1200, 800);
    area.show();
    tabBar.show();
    const double start = threadCpuMs();
    std::vector<QMdiSubWindow *> documents;
    for (int i = 0; i < count; ++i) {
        auto *subWindow = new QMdiSubWindow;
        subWindow->setAttribute(Qt::WA_DeleteOnClose);
        // The titles our documents get: the toolkit shapes a title at every activation, so
        // a shorter one would make the toolkit look cheaper than it is.
        const QString title = QStringLiteral("UntitledBench %1").arg(i + 1);
        if (titled)
            subWindow->setWindowTitle(title);
        area.addSubWindow(subWindow);
        subWindow->show();
        area.setActiveSubWindow(subWindow);
        tabBar.addTab(title);
        documents.push_back(subWindow);
    }
    for (QMdiSubWindow *subWindow : documents) {
        subWindow->close();
        tabBar.removeTab(0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return threadCpuMs() - start;
}

struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return { values.front(), values[values.size() / 2], values.back() };
}

/**
 * Each size is timed in turns with the bare toolkit, round after round, so that load on a shared
 * machine falls on both alike; the growth from one size to the next (twice as many documents)
 * shows what is not linear: 2.0 is linear, 4.0 quadratic.
 */
void documents(const std::vector<int> &sizes, int rounds, const QString &side)
{
    // One side alone, for a profiler.
    if (!side.isEmpty()) {
        for (const int count : sizes) {
            const double ms = side == QLatin1String("bare") ? openAndCloseBare(count, true)
                                                            : openAndCloseDocuments(count);
            std::printf("open and close %d documents, %s alone: %.3f ms\n", count,
                qPrintable(side), ms);
        }
        return;
    }
    std::vector<Spread> ours;
    std::vector<Spread> bare;
    for (const int count : sizes) {
        std::vector<double> oursTimes;
        std::vector<double> bareTimes;
        std::vector<double> untitledTimes;
        std::vector<double> ratios;
        std::vector<double> untitledRatios;
        for (int round = 0; round < rounds; ++round) {
            oursTimes.push_back(openAndCloseDocuments(count));
            bareTimes.push_back(openAndCloseBare(count, true));
            untitledTimes.push_back(openAndCloseBare(count, false));
            ratios.push_back(oursTimes.back() / bareTimes.back());
            untitledRatios.push_back(oursTimes.back() / untitledTimes.back());
        }
        ours.push_back(spreadOf(oursTimes));
        bare.push_back(spreadOf(bareTimes));
        const Spread ratio = spreadOf(ratios);
        const Spread untitledRatio = spreadOf(untitledRatios);
        const QByteArray what = QStringLiteral("open and close %1 documents").arg(count).toUtf8();
        report(what.constData(), ours.back().median, "bare QMdiArea and QTabBar, titled",
            bare.back().median);
        report("", ours.back().median, "the same, untitled windows",
            spreadOf(untitledTimes).median);
        std::printf("    ratio over %d rounds: min %.2f, median %.2f, max %.2f"
                    " (untitled: %.2f, %.2f, %.2f)\n",
            rounds, ratio.min, ratio.median, ratio.max, untitledRatio.min, untitledRatio.median,
            untitledRatio.max);
        if (ours.size() > 1) {
            const double factor = double(count) / sizes.at(ours.size() - 2);
            std::printf("    growth from %d documents (x%.0f): ours %.2f, bare %.2f\n",
                sizes.at(ours.size() - 2), factor,
                ours.back().median / ours.at(ours.size() - 2).median,
                bare.back().median / bare.at(bare.size() - 2).median);
        }
        std::fflush(stdout);
    }
}

void layouts(int runs)
{
    const int count = 200;
    BenchWindow window;
    window.resize(1200, 800);
    window.show();
    CentralMdiArea *area = window.getCentralMdiArea();
    for (int i = 0; i < count; ++i) {
        auto *model = new Model(&window, QStringLiteral("Bench"));
        auto *subWindow = new MdiSubWindow(area, model);
        subWindow->setObjectName(QStringLiteral("Doc%1").arg(i));
        model->addWidget(subWindow);
        subWindow->showNormal();
        subWindow->setGeometry((i * 7) % 600, (i * 5) % 400, 300, 200);
    }
    QByteArray layout;
    const double save = medianMs(runs, [&] { layout = window.getCurrentLayoutState(); });
    const double restore = medianMs(runs, [&] { window.setCurrentLayoutState(layout); });

    // The bare work: the toolkit's own state of the window and of each document.
    QList<QByteArray> geometries;
    const QList<QMdiSubWindow *> subWindows = area->subWindowList();
    const double bareSave = medianMs(runs, [&] {
        geometries.clear();
        geometries.append(window.saveState());
        for (QMdiSubWindow *subWindow : subWindows)
            geometries.append(subWindow->saveGeometry());
    });
    const double bareRestore = medianMs(runs, [&] {
        window.restoreState(geometries.first());
        for (int i = 0; i < subWindows.size(); ++i)
            subWindows.at(i)->restoreGeometry(geometries.at(i + 1));
    });
    std::printf("layout document of 200 documents: %lld bytes\n", qlonglong(layout.size()));
    report("save layout, 200 documents", save, "saveState + 200 saveGeometry", bareSave);
    report("restore layout, 200 documents", restore, "restoreState + 200 restoreGeometry",
        bareRestore);
    report(
        "save and restore, 200 documents", save + restore, "the bare pair", bareSave + bareRestore);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const bool documentsOnly = arguments.contains(QStringLiteral("--documents"));
    const int runs = quick ? 5 : 51;
    std::vector<int> sizes = { 250, 500, 1000, 2000 };
    if (quick)
        sizes = { 250, 500 };
    int rounds = 1;
    const qsizetype roundsAt = arguments.indexOf(QStringLiteral("--rounds"));
    if (roundsAt > 0 && roundsAt + 1 < arguments.size())
        rounds = std::max(1, arguments.at(roundsAt + 1).toInt());
    const qsizetype sizesAt = arguments.indexOf(QStringLiteral("--sizes"));
    if (sizesAt > 0 && sizesAt + 1 < arguments.size()) {
        sizes.clear();
        for (const QString &size : arguments.at(sizesAt + 1).split(QLatin1Char(',')))
            if (size.toInt() > 0)
                sizes.push_back(size.toInt());
    }
    const qsizetype sideAt = arguments.indexOf(QStringLiteral("--side"));
    const QString side = sideAt > 0 ? arguments.value(sideAt + 1) : QString();
    std::printf("Workbench benchmarks (median of %d runs where repeated; %s platform)\n", runs,
        qPrintable(QGuiApplication::platformName()));
    if (!documentsOnly)
        idleRefresh(runs);
    if (!sizes.empty())
        documents(sizes, rounds, side);
    if (!documentsOnly)
        layouts(quick ? 3 : 11);
    return 0;
}
