// The application shell's answers to what the lower floors ask of it (see
// core/ApplicationServices_p.h), installed when the library is loaded.

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CPlugin.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MetaObject.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/ShortcutScheme.h>

#include "core/ApplicationServices_p.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QStatusBar>

namespace Gui {
namespace Tarn {

namespace {

// Implements ApplicationServices on top of the application object, the main windows and the
// plug-in manager. Most methods first ask for ApplicationBase::getInstance and fall back to null,
// false, an empty value or no action, so they can be called before the application exists or after
// it is gone.
class ShellServices : public ApplicationServices
{
public:
    // The constructor passes this to install and the destructor passes null, bracketing the life
    // of the static instance.
    ShellServices()
    {
        install(this);
    }

    ~ShellServices() override
    {
        install(nullptr);
    }

    Settings *settings() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? application->getSettings() : nullptr;
    }

    QString applicationName() const override
    {
        // Empty without an application instance, even though the name itself comes from a static
        // call.
        return ApplicationBase::getInstance() ? ApplicationBase::getApplicationName() : QString();
    }

    QString helpFileName() const override
    {
        return ApplicationBase::getHelpFileName();
    }

    bool showHelpTopic(const QString &file, const QString &topic) const override
    {
        return HelpManager::getInstance()->showHelpTopic(file, topic, HelpManager::TopicPrefixTopic);
    }

    QObject *helpCommandReceiver() const override
    {
        return HelpManager::getInstance();
    }

    // refresh runs on each idleLoopStarted for as long as receiver lives, since Qt drops a
    // connection when its context object is destroyed. Returns false when nothing was connected.
    bool connectIdleRefresh(QObject *receiver, std::function<void()> refresh) const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        if (!application)
            return false;
        QObject::connect(application, &ApplicationBase::idleLoopStarted, receiver, std::move(refresh));
        return true;
    }

    bool connectAboutDialog(QAction *action) const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        if (!application)
            return false;
        // The slot runs in the application's context, so the connection ends when either object is
        // destroyed.
        QObject::connect(action, &QAction::triggered, application, &ApplicationBase::showAboutDialog);
        return true;
    }

    void requestData(DataCollector &request) const override
    {
        if (ApplicationBase *application = ApplicationBase::getInstance())
            application->emitDataRequested(request);
    }

    void loadDelayedPlugins() const override
    {
        // The plug-in manager reads the host configuration only once per process.
        if (ApplicationBase::getInstance())
            PluginManager::getInstance()->loadHostConfiguration();
    }

    RecentFileList *recentFileList() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? application->getRecentFileList() : nullptr;
    }

    // Reaches the file-open handler through the application's action manager. Without an
    // application, a file name, a manager or a handler of that type, nothing happens.
    void openRecentFile(const QString &fileName) const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        if (!application || fileName.isEmpty())
            return;
        ActionManager *actions = application->getActionManager();
        if (auto *open = qobject_cast<FileOpenHandler *>(
                actions ? actions->getHandler(FileOpenHandler::Name()) : nullptr))
            open->openMruFile(fileName, false);
    }

    NameGenerator *nameGenerator() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? application->getNameGenerator() : nullptr;
    }

    // Returns the address of the application's stored string, so callers read and change it in
    // place; null without an application.
    QString *fileDialogDirectory() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? &application->getFileDialogDirectoryRef() : nullptr;
    }

    // Same as fileDialogDirectory, for the open-dialog filter.
    QString *fileOpenDialogFilter() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? &application->getFileOpenDialogFilterRef() : nullptr;
    }

    void updateActions(QWidget *widget) const override
    {
        if (ApplicationBase *application = ApplicationBase::getInstance())
            application->updateActions(widget);
    }

    QMainWindow *currentMainWindow() const override
    {
        return MainWindowBase::getInstance(nullptr);
    }

    QMdiArea *currentMdiArea() const override
    {
        return CentralMdiArea::getInstance(nullptr);
    }

    MainWindowBase *lastActiveMainWindow() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? application->getLastActiveMainWindow() : nullptr;
    }

    // Picks the window holding near, or else the last active main window, or else the first main
    // window. The text goes only to a status bar already present as a direct child.
    void showStatusMessage(const QWidget *near, const QString &text, int timeoutMs) const override
    {
        MainWindowBase *mainWindow = nullptr;
        if (near) {
            mainWindow = MainWindowBase::getInstance(near);
        } else {
            mainWindow = lastActiveMainWindow();
            if (!mainWindow) {
                const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
                mainWindow = windows.isEmpty() ? nullptr : windows.first();
            }
        }
        // statusBar() would make a status bar the host chose not to have.
        if (auto *statusBar = mainWindow
                ? mainWindow->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr)
            statusBar->showMessage(text, timeoutMs);
    }

    // A plain upcast; null stays null.
    QObject *objectOf(MainWindowBase *window) const override
    {
        return window;
    }

    // False for null and for windows that are not MainWindowBase.
    bool isFloatedMainWindow(const QMainWindow *window) const override
    {
        const auto *mainWindow = qobject_cast<const MainWindowBase *>(window);
        return mainWindow && mainWindow->isFloated();
    }

    QString pluginFileName(const CPlugin *plugin) const override
    {
        return plugin ? plugin->getFilename() : QString();
    }

    // Loads the named plug-in or reuses it, then asks MetaObject::call to run slot with area. It
    // returns the window produced, or null when loading or the call fails.
    MdiSubWindow *recreateFromPlugin(
        const QString &pluginName, const QString &slot, QMdiArea *area) const override
    {
        PluginManager::Handle plugin = PluginManager::getInstance()->loadPlugin(pluginName);
        if (!plugin)
            return nullptr;
        MdiSubWindow *window = nullptr;
        if (MetaObject::call(plugin.get(), slot, Q_RETURN_ARG(Gui::Tarn::MdiSubWindow *, window),
                Q_ARG(QMdiArea *, area))
            != MetaObject::CallSucceeded)
            return nullptr;
        return window;
    }

    // Calls initialize only when needed. Running means initialize returned with the application
    // still not initialized.
    StartUp startApplication() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        if (!application)
            return StartUp::NoApplication;
        if (!application->isInitialized())
            application->initialize();
        return application->isInitialized() ? StartUp::Done : StartUp::Running;
    }

    QSize iconSize() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? application->getIconSize() : QSize();
    }

    // Chains the window's action manager to the application's, so the chain the command palette
    // walks reaches application-wide commands. It also wires first show and icon-size changes.
    // Returns false for a missing application or window.
    bool connectMainWindow(MainWindowBase *window) const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        if (!application || !window)
            return false;
        QObject::connect(window, &MainWindowBase::aboutToShowFirstTime, application,
            &ApplicationBase::emitShowCommandLineOptions);
        window->getActionManager()->setNextActionManager(application->getActionManager());
        QObject::connect(application, &ApplicationBase::iconSizeChanged, window,
            &MainWindowBase::onIconSizeChanged);
        return true;
    }

    // Goes through Application rather than ApplicationBase, so without an Application this returns
    // false.
    bool announceMainWindowInitialized(MainWindowBase *window) const override
    {
        Application *application = Application::getInstance();
        if (!application)
            return false;
        application->emitMainWindowInitialized(window);
        return true;
    }

    void announceMainWindowConfigured(MainWindowBase *window) const override
    {
        if (Application *application = Application::getInstance())
            application->emitMainWindowConfigured(window);
    }

    // Takes guarded copies first, as PluginManager::createDockWidgets does, so a plug-in deleted
    // during configure is skipped.
    void configurePlugins() const override
    {
        // A plug-in may delete itself or another one here.
        QList<QPointer<CPlugin>> plugins;
        for (const PluginManager::Handle &plugin : PluginManager::getInstance()->getPluginList())
            plugins.append(plugin.get());
        for (const QPointer<CPlugin> &plugin : std::as_const(plugins)) {
            if (plugin)
                plugin->configure();
        }
    }

    void loadStartupPlugins() const override
    {
        PluginManager::getInstance()->loadStartupPlugins();
    }

    bool isExiting() const override
    {
        const ApplicationBase *application = ApplicationBase::getInstance();
        return application && application->isExiting();
    }

    // Null for any object that is not a MainWindow.
    MainWindow *mainWindowOf(QObject *object) const override
    {
        return qobject_cast<MainWindow *>(object);
    }

    void followCommands(ActionManager *manager) const override
    {
        if (ApplicationBase *application = ApplicationBase::getInstance())
            application->getShortcutScheme()->watchActionManager(manager);
    }

    // Makes a new mapper on every call.
    FifActionMapper *createFifActionMapper(FifManager *manager) const override
    {
        return new FifActionMapper(manager);
    }
};

// The only instance; as every override is const, nothing here changes once installed.
const ShellServices shellServices;

} // namespace

} // namespace Tarn
} // namespace Gui
