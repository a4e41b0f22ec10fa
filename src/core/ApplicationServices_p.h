#ifndef GUI_TARN_APPLICATIONSERVICES_P_H
#define GUI_TARN_APPLICATIONSERVICES_P_H

#include <QtCore/QString>

#include <functional>

class QAction;
class QMainWindow;
class QObject;
class QWidget;

namespace Gui {
namespace Tarn {

class ActionManager;
class DataCollector;
class FifActionMapper;
class FifManager;
class MainWindow;
class MainWindowBase;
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
    /** The main window that was active last; null without an application object. */
    virtual MainWindowBase *lastActiveMainWindow() const;

    /** @p window as the object that owns it; null for a null window. */
    virtual QObject *objectOf(MainWindowBase *window) const;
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
