#include "DemoWindow.h"
#include "diagram/DiagramWindow.h"

#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/PluginManager.h>

#include <QtCore/QTimer>

#include <cstdio>

namespace {

/**
 * With TARN_DEMO_REPORT set, the demo prints what it shows once it has settled,
 * so that the smoke test can check documents and tabs from outside.
 */
void reportWhenSettled(DemoWindow *window)
{
    if (!qEnvironmentVariableIsSet("TARN_DEMO_REPORT"))
        return;
    QObject::connect(window, &Gui::Tarn::MainWindowBase::justShownFirstTime, window, [window] {
        QTimer::singleShot(500, window, [window] {
            Gui::Tarn::CentralMdiArea *area = window->getCentralMdiArea();
            Gui::Tarn::CentralTabBar *tabBar = window->getCentralTabBar();
            std::printf("documents=%d tabs=%d tabBarVisible=%d\n",
                area ? area->getSubWindowCount() : -1, tabBar ? tabBar->count() : -1,
                tabBar && tabBar->isVisible() ? 1 : 0);
            std::fflush(stdout);
        });
    });
}

/** With TARN_DEMO_QUIT_WHEN_SHOWN set, the demo quits once its window is shown (start-up
 * benchmark). */
void quitWhenShown(DemoWindow *window)
{
    if (!qEnvironmentVariableIsSet("TARN_DEMO_QUIT_WHEN_SHOWN"))
        return;
    QObject::connect(window, &Gui::Tarn::MainWindowBase::justShownFirstTime, window,
        [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
}

} // namespace

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    QObject::connect(&application, &Gui::Tarn::ApplicationBase::showCommandLineOptions, [] {
        std::printf("Usage: tarn-demo [-nosplash] [-diagram] [-h|-help]\n"
                    "  -nosplash   start without the splash screen\n"
                    "  -diagram    open the diagram window too\n"
                    "  -help       show this text and exit\n");
    });
    application.emitShowCommandLineOptions();
    application.setSplashScreenName(QStringLiteral("gui-tarn-splash-screen"));

    // The sample plug-in loads while the first window is built, under the splash screen.
    Gui::Tarn::PluginManager::getInstance()->addStartupPlugin(QStringLiteral("libTarnDemoPlugin"));
    DemoWindow window;
    reportWhenSettled(&window);
    quitWhenShown(&window);
    window.show();
    // A first start, or one without a saved layout, opens a document to type in.
    if (window.getCentralMdiArea() && window.getCentralMdiArea()->getSubWindowCount() == 0)
        window.newTextDocument();
    if (application.arguments().contains(QStringLiteral("-diagram")))
        DiagramWindow::showNew();
    return application.exec();
}
