#ifndef GUI_TARN_APPLICATIONBASEIMP_H
#define GUI_TARN_APPLICATIONBASEIMP_H

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/SplashScreen.h>

#include <QtCore/QPointer>
#include <QtPrintSupport/QPrinter>

#include <memory>

namespace Gui {
namespace Tarn {

class ApplicationBase;

/** The private state of ApplicationBase. */
class ApplicationBaseImp
{
public:
    explicit ApplicationBaseImp(ApplicationBase *application);
    ~ApplicationBaseImp();

    /** Scans the copied command line for the splash and font switches. */
    void scanCommandLine();

    /** Shows the crash box for a contained exception; see ApplicationBase::notify(). */
    void containException(const QString &detail);

    /** Runs idle step @p count of pass @p pass and schedules the next one. */
    void runIdleStep(quint64 pass, int count);

    ApplicationBase *const application;

    QPointer<MainWindowBase> lastActiveMainWindow;
    ActionManager actionManager;
    // Application-level keys live directly in the product and version group.
    Settings settings;
    RecentFileList recentFileList { 4 };
    NameGenerator nameGenerator;
    std::unique_ptr<QPrinter> printer;
    // The splash screen deletes itself when it closes.
    QPointer<SplashScreen> splashScreen;
    QString splashScreenName;
    QString splashScreenMessage;
    QString fileDialogDirectory;
    QString fileOpenDialogFilter;
    QSize iconSize { 16, 16 };
    bool initializing = false;
    bool initialized = false;
    bool exiting = false;

    // Idle passes run as a chain of 0 ms steps on this object, so that notify()
    // can tell the steps from every other event.
    QObject idleStepper;
    quint64 idlePass = 0;
    bool eventDispatchedSinceIdleStep = false;

    bool crashBoxOpen = false;
    bool terminationRequested = false;
};

} // namespace Tarn
} // namespace Gui

#endif
