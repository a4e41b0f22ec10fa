#ifndef GUI_TARN_APPLICATIONBASE_P_H
#define GUI_TARN_APPLICATIONBASE_P_H

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/RecoveryManager.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ShortcutScheme.h>
#include <gui/tarn/SplashScreen.h>

#include <QtCore/QPointer>
#include <QtPrintSupport/QPrinter>

#include <memory>

namespace Gui {
namespace Tarn {

class Application;
class ApplicationBase;

/**
 * Everything the application keeps for the whole process rather than for one
 * application object: the instances that getInstance() returns, the switches of
 * the command line, the caches of the static look-ups, and the containment of
 * exceptions, whose count belongs to the process. One object, created on first
 * use and destroyed when the process ends.
 */
class ApplicationProcessState
{
public:
    /** The state; null only while static objects are destroyed at exit. */
    static ApplicationProcessState *get();

    ApplicationBase *applicationBase = nullptr;
    Application *application = nullptr;
    /** The application whose private object is whole: events are dispatched while it
     *  is made and while it is destroyed. */
    const ApplicationBase *applicationWithImp = nullptr;

    bool showSplash = true;
    bool fontOptionGiven = false;
    QByteArray fontOptionValue;
    QString helpFileName;
    QString fixedFontFamily;
    int fixedFontSize = 0;

    // The sub-window or dock widget that last took the focus.
    QPointer<QWidget> lastFocusedContainer;

    // Translated once, on first use: a failing translator must not make things worse.
    QString recoveryText;
    QString terminationText;
    int caughtExceptionCount = 0;
    bool crashBoxOpen = false;
    bool terminationRequested = false;
};

/** The private state of ApplicationBase: the services one application object owns. */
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
    // A child of the application, made on first use.
    QPointer<RecoveryManager> recoveryManager;
    bool recoveryOffered = false;
    NameGenerator nameGenerator;
    std::unique_ptr<QPrinter> printer;
    // The splash screen deletes itself when it closes.
    QPointer<SplashScreen> splashScreen;
    QString splashScreenName;
    QString splashScreenMessage;
    QString fileDialogDirectory;
    QString fileOpenDialogFilter;
    QSize iconSize { 16, 16 };

    // Showing the splash screen runs events, and a main window polished then asks
    // for the start-up that is already running.
    enum class StartUp { NotStarted, Running, Done };
    StartUp startUp = StartUp::NotStarted;
    bool exiting = false;
    // Made on first use; declared late so that it goes before the settings it writes to.
    std::unique_ptr<ShortcutScheme> shortcutScheme;

    // Idle passes run as a chain of 0 ms steps on this object, so that notify()
    // can tell the steps from every other event.
    QObject idleStepper;
    quint64 idlePass = 0;
    bool eventDispatchedSinceIdleStep = false;
};

} // namespace Tarn
} // namespace Gui

#endif
