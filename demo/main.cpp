#include "DemoWindow.h"
#include "diagram/DiagramWindow.h"
#include "help/HelpDemo.h"
#include "preferences/EditorPreferences.h"

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/EditPreferencesHandler.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/FilePrintHandler.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/IPrintableView.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/RecoveryManager.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ShortcutScheme.h>

#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QSplashScreen>

#include <cstdio>
#include <ctime>
#include <thread>

namespace {

/**
 * The page that Edit > Preferences opens on and its top-level entries
 * ("preferences=Tabs-Editor roots=Editor,Sample Plug-in"), once it shows.
 */
void reportPreferencesWhenShown()
{
    auto *preferences = qobject_cast<Gui::Tarn::EditPreferencesHandler *>(
        Gui::Tarn::Application::getInstance()->getActionManager()->getHandler(
            Gui::Tarn::EditPreferencesHandler::Name()));
    if (!preferences)
        return;
    QObject::connect(preferences, &Gui::Tarn::EditPreferencesHandler::propSheetAboutToShow,
        preferences, [](Gui::Tarn::PropSheet *sheet) {
            QTimer::singleShot(0, sheet, [sheet] {
                const QList<Gui::Tarn::PropItem *> selected = sheet->getSelectedItems();
                QString path;
                for (const Gui::Tarn::PropItem *item = selected.value(0); item;
                     item = item->getParentItem())
                    path += (path.isEmpty() ? QString() : QStringLiteral("-")) + item->getName();
                QStringList roots;
                for (const Gui::Tarn::PropItem *item : sheet->getRootItems())
                    roots.append(item->getName());
                std::printf("preferences=%s roots=%s\n", qPrintable(path),
                    qPrintable(roots.join(QLatin1Char(','))));
                std::fflush(stdout);
            });
        });
}

/** Prints "ran=NAME" whenever a command of @p window runs, by menu, key or palette. */
void reportCommandsRun(DemoWindow *window)
{
    Gui::Tarn::ShortcutScheme *scheme =
        Gui::Tarn::ApplicationBase::getInstance()->getShortcutScheme();
    QObject::connect(scheme, &Gui::Tarn::ShortcutScheme::shortcutsChanged, window,
        [scheme](const QString &name) {
            std::printf("shortcut=%s:%s\n", qPrintable(name),
                qPrintable(Gui::Tarn::ShortcutScheme::toText(scheme->shortcuts(name))));
            std::fflush(stdout);
        });
    for (const QString &name : scheme->commandNames()) {
        QAction *action = window->getActionManager()->getAction(name);
        if (!action)
            continue;
        QObject::connect(action, &QAction::triggered, window, [name] {
            std::printf("ran=%s\n", qPrintable(name));
            std::fflush(stdout);
        });
    }
}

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
            const QStringList recent =
                Gui::Tarn::ApplicationBase::getInstance()->getRecentFileList()->getStringList();
            std::printf("recent=%s\n", qPrintable(recent.value(0)));
            std::fflush(stdout);
            reportCommandsRun(window);
        });
        reportPreferencesWhenShown();
    });
}

/**
 * -slow-start MS: each plug-in takes MS milliseconds longer to load, as on a slow
 * machine, so that the splash screen is seen; once the first has loaded the demo
 * prints whether a splash screen shows ("splash=1").
 */
void slowDownStartUp(const QStringList &arguments)
{
    const qsizetype option = arguments.indexOf(QStringLiteral("-slow-start"));
    if (option < 0 || option + 1 >= arguments.size())
        return;
    const int delay = qBound(0, arguments.at(option + 1).toInt(), 60000);
    QObject::connect(Gui::Tarn::PluginManager::getInstance(),
        &Gui::Tarn::PluginManager::pluginLoaded, [delay] {
            QEventLoop waiting;
            QTimer::singleShot(delay, &waiting, &QEventLoop::quit);
            waiting.exec();
            bool shown = false;
            for (QWidget *widget : QApplication::topLevelWidgets())
                shown = shown || (qobject_cast<QSplashScreen *>(widget) && widget->isVisible());
            std::printf("splash=%d\n", shown ? 1 : 0);
            std::fflush(stdout);
        });
}

/**
 * With -recovery-interval SECONDS, recovery copies of modified documents are
 * written that often from now on (0 turns them off); the setting is kept.
 */
void applyRecoveryInterval(Gui::Tarn::Application &application)
{
    const QStringList arguments = application.arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("-recovery-interval"));
    bool isNumber = false;
    const int seconds = arguments.value(option + 1).toInt(&isNumber);
    if (option < 0 || !isNumber || seconds < 0)
        return;
    application.getSettings()->setValue(QStringLiteral("Recovery/IntervalSeconds"), seconds);
    application.getRecoveryManager()->reloadSettings();
}

/** With TARN_DEMO_QUIT_WHEN_SHOWN set, the demo quits once its window is shown, and
 * prints when ("shown-at=" and nanoseconds of the real-time clock) for the start-up
 * benchmark, which tells the start from the end of the program that way. */
void quitWhenShown(DemoWindow *window)
{
    if (!qEnvironmentVariableIsSet("TARN_DEMO_QUIT_WHEN_SHOWN"))
        return;
    QObject::connect(window, &Gui::Tarn::MainWindowBase::justShownFirstTime, window, [] {
        QTimer::singleShot(0, qApp, [] {
            timespec now {};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("shown-at=%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}

/**
 * With -open-in-background FILE, a worker thread opens FILE through the file
 * supervisor once the window is shown, and prints the result ("background-open=1").
 */
class BackgroundOpener
{
public:
    BackgroundOpener(DemoWindow *window, const QStringList &arguments)
    {
        const qsizetype option = arguments.indexOf(QStringLiteral("-open-in-background"));
        if (option < 0 || option + 1 >= arguments.size())
            return;
        const QByteArray fileName = arguments.at(option + 1).toUtf8();
        QObject::connect(
            window, &Gui::Tarn::MainWindowBase::justShownFirstTime, window, [this, fileName] {
                if (m_worker.joinable())
                    return;
                m_worker = std::thread([fileName] {
                    const int result = Gui::Tarn::FileSupervisor::getInstance()->ExecOpenFileCall(
                        fileName.constData(), true, nullptr, nullptr, 0);
                    std::printf("background-open=%d\n", result);
                    std::fflush(stdout);
                });
            });
    }
    // The worker's call cannot outwait the event loop: once it has ended, the call
    // fails at once.
    ~BackgroundOpener()
    {
        if (m_worker.joinable())
            m_worker.join();
    }

private:
    std::thread m_worker;
};

/** Opens the files named on the command line through the File Open command. */
void openFilesOfCommandLine(Gui::Tarn::Application &application)
{
    auto *open = qobject_cast<Gui::Tarn::FileOpenHandler *>(
        application.getActionManager()->getHandler(Gui::Tarn::FileOpenHandler::Name()));
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; open && i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-fn") || argument == QLatin1String("-font")
            || argument == QLatin1String("-open-in-background")
            || argument == QLatin1String("-slow-start")
            || argument == QLatin1String("-recovery-interval"))
            ++i; // the font's name, the file a worker thread opens, or a number
        else if (!argument.startsWith(QLatin1Char('-')))
            open->openFile(argument, true, true);
    }
}

/**
 * --print-pdf FILE DOCUMENT: opens the text file DOCUMENT and prints it to the PDF
 * file FILE through the library's printing, as File > Print does, then ends.
 * Prints "print-pdf=written pages=N", or "print-pdf=failed reason=...".
 */
int printToPdf(Gui::Tarn::Application &application, DemoWindow &window, const QString &pdfFile,
    const QString &document)
{
    auto *open = qobject_cast<Gui::Tarn::FileOpenHandler *>(
        application.getActionManager()->getHandler(Gui::Tarn::FileOpenHandler::Name()));
    QMdiArea *area = window.getCentralMdiArea();
    // Checked first: a document that fails to open would put a question on screen.
    if (!QFileInfo(document).isReadable() || !open || !area
        || !open->openFile(document, false, false)) {
        std::printf("print-pdf=failed reason=%s\n", "the document did not open");
        return 1;
    }
    QMdiSubWindow *opened = area->currentSubWindow();
    auto *view = qobject_cast<Gui::Tarn::IPrintableView *>(opened);
    QPrinter *printer = application.getPrinter();
    if (!view || !printer) {
        std::printf("print-pdf=failed reason=%s\n", "nothing to print with");
        return 1;
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfFile);
    QString error;
    const bool written = Gui::Tarn::FilePrintHandler::printView(view, printer, &error);
    std::printf("print-pdf=%s pages=%d%s%s\n", written ? "written" : "failed",
        view->getPrintPageCount(printer),
        written ? "" : " reason=", written ? "" : qPrintable(error));
    std::fflush(stdout);
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    QObject::connect(&application, &Gui::Tarn::ApplicationBase::showCommandLineOptions, [] {
        std::printf("Usage: tarn-demo [-nosplash] [-diagram] [-slow-start MS] [-open-in-background FILE]"
                    " [-recovery-interval SECONDS] [-h|-help] [file...]\n"
                    "       tarn-demo --print-pdf FILE DOCUMENT\n"
                    "  -nosplash   start without the splash screen\n"
                    "  -diagram    open the diagram window too\n"
                    "  -slow-start MS\n"
                    "              load each plug-in MS milliseconds slower (shows the splash)\n"
                    "  -open-in-background FILE\n"
                    "              open FILE from a worker thread through the file supervisor\n"
                    "  -recovery-interval SECONDS\n"
                    "              copy modified documents for crash recovery that often\n"
                    "  --print-pdf FILE DOCUMENT\n"
                    "              print the text file DOCUMENT to the PDF file FILE and exit\n"
                    "  -help       show this text and exit\n"
                    "  file...     text files to open\n");
    });
    application.emitShowCommandLineOptions();
    application.setApplicationVersion(QStringLiteral(TARN_DEMO_VERSION));
    application.setSplashScreenName(QStringLiteral("gui-tarn-splash-screen"));
    application.setHelpFileName(HelpDemo::helpFileName());

    slowDownStartUp(application.arguments());
    // The sample plug-in loads while the first window is built, under the splash screen.
    Gui::Tarn::PluginManager::getInstance()->addStartupPlugin(QStringLiteral("libTarnDemoPlugin"));
    EditorPreferences editorPreferences(&application);
    DemoWindow window;
    reportWhenSettled(&window);
    HelpDemo::reportHelpTargets(&window);
    quitWhenShown(&window);
    BackgroundOpener backgroundOpener(&window, application.arguments());
    const QStringList arguments = application.arguments();
    const qsizetype printOption = arguments.indexOf(QStringLiteral("--print-pdf"));
    if (printOption >= 0) {
        if (printOption + 2 >= arguments.size()) {
            std::fprintf(stderr, "tarn-demo: --print-pdf needs FILE and DOCUMENT\n");
            return 2;
        }
        // Built (when polished) but never shown: printing needs no window on screen.
        window.ensurePolished();
        return printToPdf(
            application, window, arguments.at(printOption + 1), arguments.at(printOption + 2));
    }
    window.show();
    applyRecoveryInterval(application);
    // A first start, or one without a saved layout, opens a document to type in.
    if (window.getCentralMdiArea() && window.getCentralMdiArea()->getSubWindowCount() == 0)
        window.newTextDocument();
    if (application.arguments().contains(QStringLiteral("-diagram")))
        DiagramWindow::showNew();
    openFilesOfCommandLine(application);
    return application.exec();
}
