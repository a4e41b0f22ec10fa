/*
 * Gives the default answers of the application services. Every query returns null, empty, false or
 * StartUp::NoApplication, and every action does nothing, which callers read as a process without
 * an application object. instance() hands out whatever install() set, or else one default object
 * made on first use.
 */
#include "ApplicationServices_p.h"

namespace Gui {
namespace Tarn {

namespace {

// Not owned: install() only stores the pointer, so whoever installs an object keeps it alive until
// it installs another or null. No lock guards it.
ApplicationServices *installedServices = nullptr;

} // namespace

ApplicationServices *ApplicationServices::instance()
{
    // Never destroyed: lower floors may still ask while statics are torn down.
    static ApplicationServices *const withoutApplication = new ApplicationServices;
    // The default is created once, by the first call that finds nothing installed, and is reused
    // after that.
    return installedServices ? installedServices : withoutApplication;
}

void ApplicationServices::install(ApplicationServices *services)
{
    installedServices = services;
}

ApplicationServices::~ApplicationServices() = default;

Settings *ApplicationServices::settings() const
{
    return nullptr;
}

QString ApplicationServices::applicationName() const
{
    return {};
}

QString ApplicationServices::helpFileName() const
{
    return {};
}

bool ApplicationServices::showHelpTopic(const QString &, const QString &) const
{
    return false;
}

QObject *ApplicationServices::helpCommandReceiver() const
{
    return nullptr;
}

// refresh is dropped unused and is never called.
bool ApplicationServices::connectIdleRefresh(QObject *, std::function<void()>) const
{
    return false;
}

bool ApplicationServices::connectAboutDialog(QAction *) const
{
    return false;
}

// The request reaches no one and is left as it came.
void ApplicationServices::requestData(DataCollector &) const
{
}

void ApplicationServices::loadDelayedPlugins() const
{
}

RecentFileList *ApplicationServices::recentFileList() const
{
    return nullptr;
}

// Does nothing, so no file is opened.
void ApplicationServices::openRecentFile(const QString &) const
{
}

NameGenerator *ApplicationServices::nameGenerator() const
{
    return nullptr;
}

QString *ApplicationServices::fileDialogDirectory() const
{
    return nullptr;
}

QString *ApplicationServices::fileOpenDialogFilter() const
{
    return nullptr;
}

void ApplicationServices::updateActions(QWidget *) const
{
}

QMainWindow *ApplicationServices::currentMainWindow() const
{
    return nullptr;
}

QMdiArea *ApplicationServices::currentMdiArea() const
{
    return nullptr;
}

MainWindowBase *ApplicationServices::lastActiveMainWindow() const
{
    return nullptr;
}

void ApplicationServices::showStatusMessage(const QWidget *, const QString &, int) const
{
}

QObject *ApplicationServices::objectOf(MainWindowBase *) const
{
    return nullptr;
}

bool ApplicationServices::isFloatedMainWindow(const QMainWindow *) const
{
    return false;
}

QString ApplicationServices::pluginFileName(const CPlugin *) const
{
    return {};
}

MdiSubWindow *ApplicationServices::recreateFromPlugin(
    const QString &, const QString &, QMdiArea *) const
{
    return nullptr;
}

ApplicationServices::StartUp ApplicationServices::startApplication() const
{
    // Tells a main window's set-up to proceed on its own, without waiting for an application.
    return StartUp::NoApplication;
}

QSize ApplicationServices::iconSize() const
{
    return {};
}

bool ApplicationServices::connectMainWindow(MainWindowBase *) const
{
    return false;
}

bool ApplicationServices::announceMainWindowInitialized(MainWindowBase *) const
{
    return false;
}

void ApplicationServices::announceMainWindowConfigured(MainWindowBase *) const
{
}

void ApplicationServices::configurePlugins() const
{
}

void ApplicationServices::loadStartupPlugins() const
{
}

bool ApplicationServices::isExiting() const
{
    return false;
}

MainWindow *ApplicationServices::mainWindowOf(QObject *) const
{
    return nullptr;
}

void ApplicationServices::followCommands(ActionManager *) const
{
}

FifActionMapper *ApplicationServices::createFifActionMapper(FifManager *) const
{
    return nullptr;
}

} // namespace Tarn
} // namespace Gui
