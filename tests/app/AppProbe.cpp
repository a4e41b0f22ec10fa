/*
 * A small host program that the application tests start as a separate process,
 * to observe what only a whole process shows: exit status, what reaches stderr,
 * and the command-line scan of the real argv.
 *
 * The mode comes from TARN_PROBE_MODE; modal questions are answered at once and
 * reported on stdout as "BOX: <first line of the text>".
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/port/Exception.h>
#include <gui/tarn/port/Port_MsgManData.h>

#include "ProbeReporting.h"

#include <QtCore/QTimer>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

using Tarn::Test::ReportingModalDriver;
constexpr auto print = &Tarn::Test::printProbeValue;

/**
 * Throws from its event handler whenever it receives a user event: a
 * Port::Exception, an int or a standard exception, as TARN_PROBE_THROW says
 * ("platform", "other" or anything else).
 */
class Thrower : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        const QByteArray kind = qgetenv("TARN_PROBE_THROW");
        if (kind == "platform")
            throw Port::Exception("platform trouble", "ProbeModule");
        if (kind == "other")
            throw 42;
        throw std::runtime_error("probe failure");
    }
};

/** Notices a splash screen being shown anywhere in the application. */
class SplashWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("Gui::Tarn::SplashScreen"))
            shown = true;
        return false;
    }
    bool shown = false;
};

int runWithApplication(int argc, char **argv, const QByteArray &mode)
{
    Gui::Tarn::Application application(argc, argv);
    ReportingModalDriver modal;
    Gui::Tarn::ModalDriver::setCurrent(&modal);
    QObject::connect(&application, &Gui::Tarn::ApplicationBase::showCommandLineOptions,
        [] { std::printf("USAGE: probe [options]\n"); });

    if (mode == "help") {
        application.emitShowCommandLineOptions();
        print("help", QStringLiteral("not requested"));
        return 3;
    }
    if (mode == "scan") {
        print("name", Gui::Tarn::ApplicationBase::getApplicationName());
        print("splash",
            Gui::Tarn::ApplicationBase::isShowSplashScreen() ? QStringLiteral("on")
                                                             : QStringLiteral("off"));
        print("help",
            application.isHelpRequested() ? QStringLiteral("requested")
                                          : QStringLiteral("not requested"));
        print("argc", QString::number(application.argc()));
        return 0;
    }
    if (mode == "font") {
        const QFont font = Gui::Tarn::ApplicationBase::getFixedWidthFont();
        print("family", font.family());
        print("size", QString::number(font.pointSize()));
        return 0;
    }
    if (mode == "splash") {
        SplashWatcher watcher;
        application.installEventFilter(&watcher);
        Gui::Tarn::MainWindow window(false);
        // Polishing builds the window and starts the application; the first show
        // then ends a program that was asked for help.
        window.ensurePolished();
        print("splash", watcher.shown ? QStringLiteral("shown") : QStringLiteral("not shown"));
        print("initialized",
            application.isInitialized() ? QStringLiteral("yes") : QStringLiteral("no"));
        std::fflush(stdout);
        window.show();
        print("shown", QStringLiteral("yes"));
        return 0;
    }
    if (mode == "printer") {
        print("printers", QString::number(QPrinterInfo::availablePrinterNames().size()));
        QPrinter *printer = application.getPrinter();
        print("page", printer ? printer->pageLayout().pageSize().key() : QStringLiteral("none"));
        print("format",
            printer && printer->outputFormat() == QPrinter::PdfFormat ? QStringLiteral("pdf")
                                                                      : QStringLiteral("native"));
        return 0;
    }

    if (mode == "host-configuration") {
        // Reads the host configuration, then asks again: through the same manager
        // and through a new one.
        QStringList loaded;
        int announced = 0;
        auto watch = [&loaded, &announced](Gui::Tarn::PluginManager *manager) {
            QObject::connect(manager, &Gui::Tarn::PluginManager::pluginLoaded, manager,
                [&loaded](const QString &name) { loaded.append(name); });
            QObject::connect(manager, &Gui::Tarn::PluginManager::allPluginsLoaded, manager,
                [&announced] { ++announced; });
        };
        Gui::Tarn::PluginManager *manager = Gui::Tarn::PluginManager::getInstance();
        watch(manager);
        manager->loadHostConfiguration();
        print("loaded", loaded.join(QLatin1Char(',')));
        print("announced", QString::number(announced));

        loaded.clear();
        announced = 0;
        manager->loadHostConfiguration();
        delete manager;
        manager = Gui::Tarn::PluginManager::getInstance();
        watch(manager);
        manager->loadHostConfiguration();
        print("loaded later", loaded.join(QLatin1Char(',')));
        print("announced later", QString::number(announced));
        return 0;
    }

    Thrower thrower;
    if (mode == "exceptions") {
        // Throws once per turn of the event loop until the application ends it.
        auto *timer = new QTimer(&application);
        QObject::connect(timer, &QTimer::timeout, &thrower, [&thrower] {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        });
        timer->start(0);
        QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(42); });
        return application.exec();
    }
    if (mode == "terminate-before-exec") {
        // The sixth fault asks for the end before the event loop has run.
        for (int fault = 0; fault < 6; ++fault) {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        }
        QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(42); });
        return application.exec();
    }
    if (mode == "escape") {
        // With containment switched off, the exception leaves the event loop.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTimer::singleShot(10000, &application, [] { QCoreApplication::exit(42); });
        return application.exec();
    }
    if (mode == "reentrant") {
        // The fault repeats while its box is open: still one box at a time.
        modal.onBox = [&thrower] {
            for (int repeat = 0; repeat < 3; ++repeat) {
                QEvent event(QEvent::User);
                QCoreApplication::sendEvent(&thrower, &event);
            }
        };
        QTimer::singleShot(0, &thrower, [&thrower] {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&thrower, &event);
        });
        QTimer::singleShot(100, &application, [] { QCoreApplication::exit(0); });
        return application.exec();
    }
    if (mode == "thread-fatal") {
        QTimer::singleShot(0, &application, [] {
            std::thread worker([] {
                Port_MsgManData::issueFatal(
                    QStringLiteral("GuiUtilities"), 1, QStringLiteral("fatal from a worker"));
            });
            worker.join();
            QCoreApplication::exit(0);
        });
        return application.exec();
    }
    if (mode == "gui-fatal") {
        QTimer::singleShot(0, &application, [] {
            Port_MsgManData::issueFatal(
                QStringLiteral("GuiUtilities"), 1, QStringLiteral("fatal on the GUI thread"));
            QCoreApplication::exit(0);
        });
        return application.exec();
    }
    std::fprintf(stderr, "unknown probe mode %s\n", mode.constData());
    return 64;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv("TARN_PROBE_MODE");
    if (mode == "no-arguments") {
        int none = 0;
        Gui::Tarn::Application application(none, nullptr);
        print("argc", QString::number(application.argc()));
        print("name", Gui::Tarn::ApplicationBase::getApplicationName());
        return 0;
    }
    return runWithApplication(argc, argv, mode);
}
