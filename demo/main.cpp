#include "DemoWindow.h"

#include <gui/tarn/Application.h>

#include <cstdio>

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    QObject::connect(&application, &Gui::Tarn::ApplicationBase::showCommandLineOptions, [] {
        std::printf("Usage: tarn-demo [-nosplash] [-h|-help]\n"
                    "  -nosplash   start without the splash screen\n"
                    "  -help       show this text and exit\n");
    });
    application.emitShowCommandLineOptions();
    application.setSplashScreenName(QStringLiteral("gui-tarn-splash-screen"));

    DemoWindow window;
    window.show();
    return application.exec();
}
