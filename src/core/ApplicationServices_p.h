#ifndef GUI_TARN_APPLICATIONSERVICES_P_H
#define GUI_TARN_APPLICATIONSERVICES_P_H

#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

class QAction;
class QMainWindow;
class QMdiArea;
class QObject;
class QWidget;

namespace Gui {
namespace Tarn {

class ActionManager;
class CPlugin;
class DataCollector;
class FifActionMapper;
class FifManager;
class MainWindow;
class MainWindowBase;
class MdiSubWindow;
class NameGenerator;
class RecentFileList;
class Settings;

/**
 * What the floors below the application shell need from it, without knowing the
 * application object, the help manager or the main window classes. The shell installs
 * its implementation when the library is loaded; a program linked without the shell
 * (the command-line search tool) gets the default, which answers as if no application
 * object existed.
 *
 * GUI thread only, like the objects it stands for.
 */
class ApplicationServices
{
public:
    /** The installed services, or the default; never null. */
    static ApplicationServices *instance();
    /** Makes @p services the answer of instance(); null restores the default. */
    static void install(ApplicationServices *services);

    virtual ~ApplicationServices();

    /** The application object's settings store; null without an application object. */
    virtual Settings *settings() const;
    /** The application's name; empty without an application object. */
    virtual QString applicationName() const;
    /** The help file that dialogs and commands use when they name none. */
    virtual QString helpFileName() const;
    /** Shows @p topic of @p file (topic prefix "topic"); false when nothing was shown. */
    virtual bool showHelpTopic(const QString &file, const QString &topic) const;
    /** The object whose slots the help commands call by signature; null without one. */
    virtual QObject *helpCommandReceiver() const;
    /** Calls @p refresh on every idle pass of the application, for as long as @p receiver
     *  lives; false (and nothing connected) without an application object. */
    virtual bool connectIdleRefresh(QObject *receiver, std::function<void()> refresh) const;
    /** Lets @p action show the application's About dialog; false without an application. */
    virtual bool connectAboutDialog(QAction *action) const;

    /** Broadcasts @p request to everyone who answers data requests. */
    virtual void requestData(DataCollector &request) const;
    /** Loads the plug-ins that the host configuration delays (once per process). */
    virtual void loadDelayedPlugins() const;
    /** The application's recent-file list; null without an application object. */
    virtual RecentFileList *recentFileList() const;
    /** Opens @p fileName as the recent-file list's entries do, through File > Open. */
    virtual void openRecentFile(const QString &fileName) const;
    /** The application's generator of untitled names; null without an application object. */
    virtual NameGenerator *nameGenerator() const;
    /** The folder and filter that file dialogs remember; null without an application. */
    virtual QString *fileDialogDirectory() const;
    virtual QString *fileOpenDialogFilter() const;
    /** Refreshes the commands after @p widget changed what they act on. */
    virtual void updateActions(QWidget *widget) const;
    /** The main window that commands act on now (as MainWindowBase::getInstance(nullptr)
     *  finds it); null when there is none. */
    virtual QMainWindow *currentMainWindow() const;
    /** The document area of the main window that commands act on now; null when there
     *  is none. */
    virtual QMdiArea *currentMdiArea() const;
    /** The main window that was active last; null without an application object. */
    virtual MainWindowBase *lastActiveMainWindow() const;
    /**
     * Shows @p text for @p timeoutMs in the status bar of the main window that holds
     * @p near, or of the last active (else the first) main window when @p near is null.
     * A window without a status bar gets none made for it: nothing is shown.
     */
    virtual void showStatusMessage(const QWidget *near, const QString &text, int timeoutMs) const;

    /** @p window as the object that owns it; null for a null window. */
    virtual QObject *objectOf(MainWindowBase *window) const;
    /** Whether @p window is a main window floated out of another for one document. */
    virtual bool isFloatedMainWindow(const QMainWindow *window) const;
    /** The library file of @p plugin, as layout documents name it; empty without one. */
    virtual QString pluginFileName(const CPlugin *plugin) const;
    /**
     * Loads the plug-in @p pluginName (a bare library name) and calls its @p slot
     * ("1createWindow(QMdiArea*)") to make a document window in @p area; null when the
     * plug-in cannot be loaded or the call fails.
     */
    virtual MdiSubWindow *recreateFromPlugin(
        const QString &pluginName, const QString &slot, QMdiArea *area) const;

    // What a main window needs of the application while it is set up and closed.

    /** Where the application's start-up stands, as a main window's set-up sees it. */
    enum class StartUp {
        NoApplication, ///< there is no application object: the window sets itself up alone
        Running, ///< the application is inside its own start-up: the window waits
        Done, ///< the application is initialized
    };
    /** Initializes the application object when it has not been yet, and tells how far
     *  its start-up is. */
    virtual StartUp startApplication() const;
    /** The application's icon size for tool bars. */
    virtual QSize iconSize() const;
    /**
     * Wires a new main window to the application: its first show announces the
     * command-line options, the application's icon size reaches it, its commands fall
     * back to the application's. False (and nothing wired) without an application.
     */
    virtual bool connectMainWindow(MainWindowBase *window) const;
    /** Announces that @p window has made its commands, menus and docks, before it is
     *  configured; false (nothing announced) without the standard application object. */
    virtual bool announceMainWindowInitialized(MainWindowBase *window) const;
    /** Announces that @p window and the plug-ins have configured it. */
    virtual void announceMainWindowConfigured(MainWindowBase *window) const;
    /** Lets every loaded plug-in configure itself for the main windows. */
    virtual void configurePlugins() const;
    /** Loads the plug-ins that the host configuration loads at start-up. */
    virtual void loadStartupPlugins() const;
    /** Whether the application is exiting (its exit command is closing everything). */
    virtual bool isExiting() const;

    /** @p object as a standard main window, or null. */
    virtual MainWindow *mainWindowOf(QObject *object) const;
    /** Lets the shell follow the commands of a main window's @p manager (user shortcuts). */
    virtual void followCommands(ActionManager *manager) const;
    /** The action mapper of @p manager, parented to it; null where there are no panels. */
    virtual FifActionMapper *createFifActionMapper(FifManager *manager) const;
};

} // namespace Tarn
} // namespace Gui

#endif
