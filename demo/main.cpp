#include "DemoWindow.h"
#include "diagram/DiagramWindow.h"

#include <gui/tarn/Application.h>

#include <cstdio>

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

    DemoWindow window;
    window.show();
    if (application.arguments().contains(QStringLiteral("-diagram")))
        DiagramWindow::showNew();
    return application.exec();
}
