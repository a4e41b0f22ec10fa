#ifndef GUI_TARN_APPLICATIONBASE_H
#define GUI_TARN_APPLICATIONBASE_H

#include <gui/tarn/DataCollector.h>
#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QSize>
#include <QtGui/QFont>
#include <QtGui/QPageSize>
#include <QtWidgets/QApplication>

#include <memory>

class QPrinter;

namespace Gui {
namespace Tarn {

class ActionManager;
class MainWindowBase;
class NameGenerator;
class RecentFileList;
class RecoveryManager;
class Settings;
class ShortcutScheme;
class SplashScreen;

/**
 * The application object of every host program.
 *
 * It keeps the command line, decides whether a splash screen is shown, points the
 * toolkit's plug-in search at the installation, owns the process-wide services,
 * runs the staged start-up that hosts extend by overriding its protected steps,
 * drives idle-time updating of commands, tracks the active main window and
 * contains exceptions that escape event handlers.
 *
 * @code
 * int main(int argc, char **argv)
 * {
 *     Gui::Tarn::Application app(argc, argv);
 *     MyMainWindow window; // initialises the application when first polished
 *     window.show();
 *     return app.exec();
 * }
 * @endcode
 *
 * The first object constructed is the one getInstance() returns.
 */
class GUI_TARN_EXPORT ApplicationBase : public QApplication
{
    Q_OBJECT

public:
    ApplicationBase(int &argc, char **argv);
    ~ApplicationBase() override;

    static ApplicationBase *getInstance();
    static QString getApplicationName();
    static QString getApplicationVersion();
    /** The installation's release version (the version value "version"). */
    static QString getReleaseVersion();
    static QSize getNormalIconSize();
    static QSize getLargeIconSize();
    /**
     * The fixed-width font: family from QRV_GUI_FIXEDWIDTHFONTFAMILYNAME (default
     * "Courier New"), size in points from QRV_GUI_FIXEDWIDTHFONTSIZE (default 10,
     * at most 200).
     */
    static QFont getFixedWidthFont();
    /** The page size named @p name (any case: "Letter", "A4", ...); Custom when unknown. */
    static QPageSize::PageSizeId getPrinterPageSize(const char *name);
    static void setHelpFileName(const QString &fileName);
    static QString getHelpFileName();
    /** Whether the command line leaves the splash screen on ("nosplash", "intstyle" switch it off).
     */
    static bool isShowSplashScreen();
    static bool isGuiThread();
    /** Puts `<root>/lib/<platform>/qtplugins` of every installation root in front of the toolkit's
     * library paths. */
    static void setLibraryPathForQtPlugins();
    static void setApplicationFont();

    /** The copied command line. The toolkit removes the options it understands from it. */
    int argc() const;
    char **argv() const;

    ActionManager *getActionManager() const;
    Settings *getSettings() const;
    NameGenerator *getNameGenerator() const;
    RecentFileList *getRecentFileList() const;
    /** The recovery copies of modified documents; made on first use, started by initialize(). */
    RecoveryManager *getRecoveryManager();
    /** The user's key bindings of every command; made on first use. */
    ShortcutScheme *getShortcutScheme();
    /** The printer, created on first use; PDF output when the system has no printer. Null on
     * failure. */
    QPrinter *getPrinter();
    QString &getFileDialogDirectoryRef();
    QString &getFileOpenDialogFilterRef();
    QSize getIconSize() const;
    bool isExiting() const;
    void setExitingFlag(bool exiting);
    bool isInitialized() const;
    void setSplashScreenName(const QString &name);
    void setSplashScreenMessage(const QString &message);
    QString getSplashScreenMessage() const;
    MainWindowBase *getLastActiveMainWindow() const;
    /** Re-binds the per-window commands to the container of @p widget. */
    void updateActions(QWidget *widget);
    void emitDataRequested(DataCollector &dataCollector);
    /** Whether an argument after the program name is -h, -he, -hel or -help (any case). */
    bool isHelpRequested() const;

    /** Runs the event loop; returns its exit code, 1 when an exception ended it. */
    int exec();

    /**
     * Runs the staged start-up once: splash screen, file supervisor, settings,
     * commands. The first main window calls it; exec() does when nothing has.
     */
    virtual void initialize();
    virtual SplashScreen *getSplashScreen();

    bool notify(QObject *receiver, QEvent *event) override;

Q_SIGNALS:
    void showCommandLineOptions();
    void updateActions(QWidget *widget, bool isActive);
    void idleLoopStarted();
    void iconSizeChanged(QSize iconSize);
    void dataRequested(Gui::Tarn::DataCollector &dataCollector);

public Q_SLOTS:
    /** With the help option: emits showCommandLineOptions() and ends the process with status 0. */
    void emitShowCommandLineOptions();
    virtual void showSplashScreen();
    virtual void showAboutDialog();
    /** Schedules an idle pass. */
    void requestIdleProcessing();
    void setIconSize(QSize iconSize);
    virtual void onMainWindowAboutToShowFirstTime();
    virtual void onMainWindowJustShownFirstTime();
    virtual void onStartIdleLoop();
    virtual void finalize();
    void onFocusChanged(QWidget *old, QWidget *now);

protected:
    virtual void createFileSupervisor();
    virtual void initializeSettings();
    virtual void loadSettings();
    virtual void createActions();
    virtual void connectActions();
    /** One step of an idle pass; return true to be called again with @p count + 1. */
    virtual bool onIdle(int count);
    virtual void saveSettings();

private:
    std::unique_ptr<class ApplicationBaseImp> const d;
    friend class ApplicationBaseImp;
};

} // namespace Tarn
} // namespace Gui

#endif
