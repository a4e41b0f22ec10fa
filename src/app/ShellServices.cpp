// The application shell's answers to what the lower floors ask of it (see
// core/ApplicationServices_p.h), installed when the library is loaded.

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/FifActionMapper.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/ShortcutScheme.h>

#include "core/ApplicationServices_p.h"

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

namespace {

class ShellServices : public ApplicationServices
{
public:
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

    QString *fileDialogDirectory() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? &application->getFileDialogDirectoryRef() : nullptr;
    }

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

    MainWindowBase *lastActiveMainWindow() const override
    {
        ApplicationBase *application = ApplicationBase::getInstance();
        return application ? application->getLastActiveMainWindow() : nullptr;
    }

    QObject *objectOf(MainWindowBase *window) const override
    {
        return window;
    }

    MainWindow *mainWindowOf(QObject *object) const override
    {
        return qobject_cast<MainWindow *>(object);
    }

    void followCommands(ActionManager *manager) const override
    {
        if (ApplicationBase *application = ApplicationBase::getInstance())
            application->getShortcutScheme()->watchActionManager(manager);
    }

    FifActionMapper *createFifActionMapper(FifManager *manager) const override
    {
        return new FifActionMapper(manager);
    }
};

const ShellServices shellServices;

} // namespace

} // namespace Tarn
} // namespace Gui
