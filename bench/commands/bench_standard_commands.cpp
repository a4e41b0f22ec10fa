/*
 * The idle refresh of the standard command catalogue: 4 main windows with 20
 * documents each, every standard command of a window and of the application
 * placed on the window's tool bar (the refresh touches tool-bar commands only;
 * menus refresh when they open), bound to the standard handlers. One idle pass
 * is timed against a baseline in the same run that does the bare work by hand:
 * for every one of the same number of tool-bar actions, the sub-window count of
 * its window's QMdiArea compared with a threshold and passed to setEnabled.
 * Times are CPU time of the GUI thread, median of many passes.
 *
 *   tarn-bench-standard-commands [--quick]
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>

#include "../support/BenchClock.h"

#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QToolBar>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace Gui::Tarn;
using Tarn::Bench::medianMs;

namespace {

QStringList mediatorNames(const QObject *owner)
{
    QStringList names;
    for (const ActionMediator *mediator :
        owner->findChildren<ActionMediator *>(Qt::FindDirectChildrenOnly))
        names.append(mediator->objectName());
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int runs = quick ? 21 : 201;
    const int windowCount = 4;
    const int documentsPerWindow = 20;

    std::vector<std::unique_ptr<MainWindow>> windows;
    int placed = 0;
    for (int w = 0; w < windowCount; ++w) {
        auto window = std::make_unique<MainWindow>(false);
        window->resize(1200, 800);
        window->show();
        QToolBar *toolBar = window->addToolBar(QStringLiteral("Commands"));
        const QStringList names = mediatorNames(window.get()) + mediatorNames(&application);
        for (const QString &name : names)
            placed += window->getActionManager()->addToToolBar(toolBar, name) ? 1 : 0;
        CentralMdiArea *area = window->getCentralMdiArea();
        for (int i = 0; i < documentsPerWindow; ++i) {
            auto *model = new Model(window.get(), QStringLiteral("Bench"));
            auto *document = new MdiSubWindow(area, model);
            model->addWidget(document);
        }
        windows.push_back(std::move(window));
    }
    QCoreApplication::processEvents();

    const double pass = medianMs(runs, [&] { Q_EMIT application.idleLoopStarted(); });

    // The bare work, by hand: as many tool-bar actions, each enabled from its
    // window's sub-window count.
    std::vector<std::unique_ptr<QAction>> actions;
    std::vector<QMdiArea *> areaOfAction;
    QToolBar bareToolBar;
    for (int i = 0; i < placed; ++i) {
        actions.push_back(std::make_unique<QAction>(QStringLiteral("Command %1").arg(i)));
        bareToolBar.addAction(actions.back().get());
        areaOfAction.push_back(windows[size_t(i) % windows.size()]->getCentralMdiArea());
    }
    const double bare = medianMs(runs, [&] {
        for (size_t i = 0; i < actions.size(); ++i)
            actions[i]->setEnabled(areaOfAction[i]->subWindowList().size() >= qsizetype(i % 3));
    });

    std::printf("idle pass, %d standard commands on the tool bars of %d windows with %d documents "
                "each: %.3f ms\n",
        placed, windowCount, documentsPerWindow, pass);
    std::printf("baseline, by hand: subWindowList() and setEnabled for %d actions: %.3f ms\n",
        placed, bare);
    std::printf("ratio %.2f\n", bare > 0 ? pass / bare : 0.0);
    return 0;
}
