/*
 * The base application object wraps QApplication construction with argument storage, plug-in paths
 * and a private object, and keeps process-wide values such as the instance pointers, fixed font,
 * help file and last focused container in ApplicationProcessState. initialize(), run once directly
 * or from exec(), shows the splash screen and then creates the file supervisor, settings, recovery
 * manager and shortcut scheme. After those it calls createActions() and connectActions(), which
 * subclasses extend. notify() tracks the last active main window, schedules idle passes after
 * mouse releases and focus changes, and contains exceptions thrown by handlers unless an
 * environment variable lets them propagate. finalize(), connected to aboutToQuit, saves settings
 * and either keeps or removes the recovery copies.
 */
#include <gui/tarn/AboutDialog.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/FatalErrorMsgHandler.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/RecoveryManager.h>
#include <gui/tarn/WindowsXPStyle.h>
#include <gui/tarn/port/Exception.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManData.h>
#include <gui/tarn/port/Version.h>

#include "ApplicationBase_p.h"
#include "ArgumentStore_p.h"
#include "core/NearestAncestor_p.h"
#include "core/SettingsKeys_p.h"
#include "Translations_p.h"
#include "core/ApplicationThreadGate_p.h"
#include "mainwindow/ContainerActions_p.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrinterInfo>

#include <cstdio>
#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

// The module name under which this file issues its printer and fatal messages.
const char moduleName[] = "GuiUtilities";
const int defaultFixedFontSize = 10;
// The upper bound for the font size taken from the environment: "500" gives 200.
const int maximumFixedFontSize = 200;
// How long after a main window's first show the idle processing is requested.
const int idleDelayAfterFirstShowMs = 200;

QString illegalOperationText()
{
    return QCoreApplication::translate("Gui::Tarn::ApplicationBase",
        "This application has performed an illegal operation\nand must be shut down.");
}

/**
 * The private object of @p application, made once the application is findable and
 * the toolkit knows where its plug-ins are: what the object makes may load them.
 */
std::unique_ptr<ApplicationBaseImp> createImp(ApplicationBase *application)
{
    // The first ApplicationBase made keeps the registration, which getInstance() returns.
    ApplicationProcessState &process = *ApplicationProcessState::get();
    if (!process.applicationBase)
        process.applicationBase = application;
    application->setObjectName(QStringLiteral("Application"));
    ApplicationBase::setLibraryPathForQtPlugins();
    return std::make_unique<ApplicationBaseImp>(application);
}

} // namespace

ApplicationBase::ApplicationBase(int &argc, char **argv)
    : QApplication(ArgumentStore::count(argc, argv), ArgumentStore::vector(argc, argv))
    , d(createImp(this))
{
    // Set only once d exists; notify() checks this entry and dispatches plainly until then, so it
    // never touches a private object still being built.
    ApplicationProcessState::get()->applicationWithImp = this;
    connect(this, &QCoreApplication::aboutToQuit, this, &ApplicationBase::finalize);
    connect(this, &QApplication::focusChanged, this, &ApplicationBase::onFocusChanged);

    QCoreApplication::setOrganizationName(QStringLiteral("Quarva"));
    // The name is the program file's name up to its last dot, without folders:
    // "/opt/tool/viewer.exe" gives "viewer".
    QCoreApplication::setApplicationName(
        QFileInfo(QString::fromLocal8Bit(ArgumentStore::vector()[0])).completeBaseName());
    // Before any window exists, so that every text is created translated.
    Translations::install(this);

    // QApplication takes ownership of the style object passed to setStyle().
    setStyle(new WindowsXPStyle);
    // Called only so that the help manager's instance exists from start-up.
    HelpManager::getInstance();
}

ApplicationBase::~ApplicationBase()
{
    // Each entry is cleared only while it still points to this object, so a later instance's
    // registration survives.
    ApplicationProcessState *process = ApplicationProcessState::get();
    // What the private object's members do as they die dispatches events too.
    if (process && process->applicationWithImp == this)
        process->applicationWithImp = nullptr;
    if (process && process->applicationBase == this)
        process->applicationBase = nullptr;
}

ApplicationBase *ApplicationBase::getInstance()
{
    const ApplicationProcessState *process = ApplicationProcessState::get();
    return process ? process->applicationBase : nullptr;
}

QString ApplicationBase::getApplicationName()
{
    return QCoreApplication::applicationName();
}

QString ApplicationBase::getApplicationVersion()
{
    return QCoreApplication::applicationVersion();
}

QString ApplicationBase::getReleaseVersion()
{
    return Port::Version::getValue("version");
}

QSize ApplicationBase::getNormalIconSize()
{
    return QSize(16, 16);
}

QSize ApplicationBase::getLargeIconSize()
{
    return QSize(24, 24);
}

QFont ApplicationBase::getFixedWidthFont()
{
    ApplicationProcessState &process = *ApplicationProcessState::get();
    // Read from the environment once; after that the cached family is never null, so later changes
    // to the variable are ignored.
    if (process.fixedFontFamily.isNull()) {
        const QString family = Port_Env::GetEnv("QRV_GUI_FIXEDWIDTHFONTFAMILYNAME");
        process.fixedFontFamily = family.isEmpty() ? QStringLiteral("Courier New") : family;
    }
    if (process.fixedFontSize < 1) {
        bool isNumber = false;
        // Leading and trailing spaces are trimmed: " 14 " gives 14, while "0", "-3", "abc" or an
        // unset variable give 10; the result is cached like the family.
        const int size = Port_Env::GetEnv("QRV_GUI_FIXEDWIDTHFONTSIZE").trimmed().toInt(&isNumber);
        process.fixedFontSize =
            (isNumber && size > 0) ? qMin(size, maximumFixedFontSize) : defaultFixedFontSize;
    }
    QFont font(process.fixedFontFamily, process.fixedFontSize);
    // The TypeWriter hint lets font matching fall back to a monospaced family when the named one
    // is missing.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QPageSize::PageSizeId ApplicationBase::getPrinterPageSize(const char *name)
{
    // Null or unknown names give Custom, which callers read as "not recognised".
    if (!name)
        return QPageSize::Custom;
    // clang-format off
    static const struct
    {
        const char *name;
        QPageSize::PageSizeId id;
    } pageSizes[] = {
        { "Letter", QPageSize::Letter },   { "Legal", QPageSize::Legal },     { "Executive", QPageSize::Executive },
        { "A0", QPageSize::A0 },           { "A1", QPageSize::A1 },           { "A2", QPageSize::A2 },
        { "A3", QPageSize::A3 },           { "A4", QPageSize::A4 },           { "A5", QPageSize::A5 },
        { "A6", QPageSize::A6 },           { "A7", QPageSize::A7 },           { "A8", QPageSize::A8 },
        { "A9", QPageSize::A9 },           { "B0", QPageSize::B0 },           { "B1", QPageSize::B1 },
        { "B2", QPageSize::B2 },           { "B3", QPageSize::B3 },           { "B4", QPageSize::B4 },
        { "B5", QPageSize::B5 },           { "B6", QPageSize::B6 },           { "B7", QPageSize::B7 },
        { "B8", QPageSize::B8 },           { "B9", QPageSize::B9 },           { "C5E", QPageSize::C5E },
        { "Comm10E", QPageSize::Comm10E }, { "DLE", QPageSize::DLE },         { "Folio", QPageSize::Folio },
        { "Ledger", QPageSize::Ledger },   { "Tabloid", QPageSize::Tabloid },
    };
    // clang-format on
    for (const auto &pageSize : pageSizes) {
        // The match ignores case, so "a4" and "A4" both give A4.
        if (qstricmp(name, pageSize.name) == 0)
            return pageSize.id;
    }
    return QPageSize::Custom;
}

void ApplicationBase::setHelpFileName(const QString &fileName)
{
    ApplicationProcessState::get()->helpFileName = fileName;
}

QString ApplicationBase::getHelpFileName()
{
    return ApplicationProcessState::get()->helpFileName;
}

bool ApplicationBase::isShowSplashScreen()
{
    return ApplicationProcessState::get()->showSplash;
}

bool ApplicationBase::isGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void ApplicationBase::setLibraryPathForQtPlugins()
{
    // The library's plug-in folders come first so they take precedence, and duplicates are
    // dropped: [A] followed by the toolkit's [B, A] gives [A, B].
    QStringList paths = Port_Env::GetQtPluginFolders();
    // In front of the toolkit's own paths, not instead of them: those hold the
    // system's image formats, icon engines and platform themes.
    for (const QString &path : QCoreApplication::libraryPaths()) {
        if (!paths.contains(path))
            paths.append(path);
    }
    QCoreApplication::setLibraryPaths(paths);
}

void ApplicationBase::setApplicationFont()
{
}

int ApplicationBase::argc() const
{
    return ArgumentStore::count();
}

char **ApplicationBase::argv() const
{
    return ArgumentStore::vector();
}

ActionManager *ApplicationBase::getActionManager() const
{
    return &d->actionManager;
}

Settings *ApplicationBase::getSettings() const
{
    return &d->settings;
}

ShortcutScheme *ApplicationBase::getShortcutScheme()
{
    // Made on first use; it watches the application's manager and those of the main windows that
    // exist at that moment, and windows made later are not added here.
    if (!d->shortcutScheme) {
        d->shortcutScheme = std::make_unique<ShortcutScheme>(&d->settings);
        d->shortcutScheme->watchActionManager(&d->actionManager);
        for (MainWindowBase *window : MainWindowBase::getMainWindows())
            d->shortcutScheme->watchActionManager(window->getActionManager());
    }
    return d->shortcutScheme.get();
}

NameGenerator *ApplicationBase::getNameGenerator() const
{
    return &d->nameGenerator;
}

RecoveryManager *ApplicationBase::getRecoveryManager()
{
    // Made on first use and parented to the application, so QObject ownership deletes it.
    if (!d->recoveryManager)
        d->recoveryManager = new RecoveryManager(this);
    return d->recoveryManager;
}

RecentFileList *ApplicationBase::getRecentFileList() const
{
    return &d->recentFileList;
}

QPrinter *ApplicationBase::getPrinter()
{
    // Made once and cached; after a failure, null is returned and the next call tries again and
    // issues the error again.
    if (d->printer)
        return d->printer.get();

    auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    if (!printer->isValid()) {
        Port_MsgManData::issueError(
            QLatin1String(moduleName), 0, tr("Failed to create a printer.\n"));
        return nullptr;
    }
    // With no system printer, output goes to a PDF in the documents folder named after the
    // program, such as ".../Documents/viewer.pdf".
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        // Without a system printer the output goes to a PDF file.
        printer->setOutputFormat(QPrinter::PdfFormat);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        printer->setOutputFileName(
            folder + QLatin1Char('/') + getApplicationName() + QLatin1String(".pdf"));
    }
    QPageSize::PageSizeId pageSize = QPageSize::Letter;
    const QString requested = Port_Env::GetEnv("QRV_GUI_PRINTERPAGESIZE");
    // An unset variable, an empty one or an unrecognised name keeps Letter; "a3" selects A3.
    if (!requested.isNull()) {
        const QPageSize::PageSizeId recognised = getPrinterPageSize(requested.toUtf8().constData());
        if (recognised != QPageSize::Custom)
            pageSize = recognised;
    }
    printer->setPageSize(QPageSize(pageSize));
    d->printer = std::move(printer);
    return d->printer.get();
}

QString &ApplicationBase::getFileDialogDirectoryRef()
{
    return d->fileDialogDirectory;
}

QString &ApplicationBase::getFileOpenDialogFilterRef()
{
    return d->fileOpenDialogFilter;
}

QSize ApplicationBase::getIconSize() const
{
    return d->iconSize;
}

void ApplicationBase::setIconSize(QSize iconSize)
{
    // An unchanged size emits nothing.
    if (iconSize == d->iconSize)
        return;
    d->iconSize = iconSize;
    Q_EMIT iconSizeChanged(iconSize);
}

bool ApplicationBase::isExiting() const
{
    return d->exiting;
}

void ApplicationBase::setExitingFlag(bool exiting)
{
    d->exiting = exiting;
    // Other threads waiting for this one get their answer now, not after the exit.
    ApplicationThreadGate::instance().setExiting(exiting);
}

bool ApplicationBase::isInitialized() const
{
    // Stays false while start-up is running, so exec() would call initialize() again, and that
    // call returns at once.
    return d->startUp == ApplicationBaseImp::StartUp::Done;
}

void ApplicationBase::setSplashScreenName(const QString &name)
{
    d->splashScreenName = name;
}

void ApplicationBase::setSplashScreenMessage(const QString &message)
{
    d->splashScreenMessage = message;
}

QString ApplicationBase::getSplashScreenMessage() const
{
    return d->splashScreenMessage;
}

MainWindowBase *ApplicationBase::getLastActiveMainWindow() const
{
    return d->lastActiveMainWindow;
}

bool ApplicationBase::isHelpRequested() const
{
    const int count = ArgumentStore::count();
    char **arguments = ArgumentStore::vector();
    // Skips the program name; only exact lowercase forms match, so "-HELP" counts and "--help"
    // does not.
    for (int i = 1; i < count; ++i) {
        const QByteArray argument = QByteArray(arguments[i]).toLower();
        if (argument == "-h" || argument == "-he" || argument == "-hel" || argument == "-help")
            return true;
    }
    return false;
}

void ApplicationBase::emitShowCommandLineOptions()
{
    // Without a help request this does nothing and start-up goes on.
    if (!isHelpRequested())
        return;
    Q_EMIT showCommandLineOptions();
    std::fflush(stdout);
    // _exit() does not flush stdio buffers, run destructors or emit aboutToQuit, so the output is
    // flushed first and finalize() never saves settings.
    std::fflush(stderr);
    // Nothing of the half-started program is worth saving: leave at once.
    ::_exit(0);
}

void ApplicationBase::requestIdleProcessing()
{
    // A zero-delay timer starts the idle pass once the pending events have been handled.
    QTimer::singleShot(0, this, &ApplicationBase::onStartIdleLoop);
}

void ApplicationBase::onStartIdleLoop()
{
    // A new pass replaces one that is still running.
    const quint64 pass = ++d->idlePass;
    Q_EMIT idleLoopStarted();
    d->runIdleStep(pass, 0);
}

bool ApplicationBase::onIdle(int)
{
    return false;
}

void ApplicationBase::initialize()
{
    // Runs once: any call after the first, including one during start-up, returns here.
    if (d->startUp != ApplicationBaseImp::StartUp::NotStarted)
        return;
    d->startUp = ApplicationBaseImp::StartUp::Running;
    // The splash needs a main window, and is skipped when help was requested because that path
    // exits at once.
    if (MainWindowBase::getInstance(nullptr) && isShowSplashScreen() && !isHelpRequested())
        showSplashScreen();

    // Only main windows that exist now are connected, and UniqueConnection keeps a window from
    // being connected twice.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *mainWindow = qobject_cast<MainWindowBase *>(widget)) {
            connect(mainWindow, &MainWindowBase::aboutToShowFirstTime, this,
                &ApplicationBase::onMainWindowAboutToShowFirstTime, Qt::UniqueConnection);
            connect(mainWindow, &MainWindowBase::justShownFirstTime, this,
                &ApplicationBase::onMainWindowJustShownFirstTime, Qt::UniqueConnection);
        }
    }

    createFileSupervisor();
    initializeSettings();
    loadSettings();
    // Called for its side effects: the recovery manager and shortcut scheme are created before
    // createActions(), so both exist when actions are registered.
    getRecoveryManager();
    getShortcutScheme();
    createActions();
    connectActions();
    // Marked done only after the actions are connected.
    d->startUp = ApplicationBaseImp::StartUp::Done;
}

SplashScreen *ApplicationBase::getSplashScreen()
{
    ImageManager *images = ImageManager::getInstance();
    // No splash without an image manager or a main window; each call makes a new splash screen.
    if (!images || !MainWindowBase::getInstance(nullptr))
        return nullptr;
    auto *splash = new SplashScreen(images->getOrLoadCachedPixmap(d->splashScreenName));
    d->splashScreen = splash;
    PluginManager *plugins = PluginManager::getInstance();
    connect(plugins, &PluginManager::pluginLoaded, splash, &SplashScreen::onPluginLoaded);
    // The splash follows plug-in loading and closes when all plug-ins have loaded.
    connect(plugins, &PluginManager::allPluginsLoaded, splash, &QWidget::close);
    return splash;
}

void ApplicationBase::showSplashScreen()
{
    if (SplashScreen *splash = getSplashScreen())
        splash->show();
}

void ApplicationBase::showAboutDialog()
{
    const QString text = AboutDialog::buildText(
        getApplicationName(), getApplicationVersion(), true, true, true, true);
    const QString caption = AboutDialog::buildCaption(getApplicationName());
    const QList<MainWindowBase *> mainWindows = MainWindowBase::getMainWindows();
    // The dialog stands over the first main window and takes its icon; with no windows it has no
    // parent and an empty icon.
    MainWindowBase *parent = mainWindows.isEmpty() ? nullptr : mainWindows.first();
    AboutDialog dialog(caption, text, parent ? parent->windowIcon() : QIcon(), parent);
    ModalDriver::exec(&dialog);
}

void ApplicationBase::onMainWindowAboutToShowFirstTime()
{
}

void ApplicationBase::onMainWindowJustShownFirstTime()
{
    // Every first show schedules idle processing, but recovery is offered only once per
    // application object.
    QTimer::singleShot(idleDelayAfterFirstShowMs, this, &ApplicationBase::requestIdleProcessing);
    if (d->recoveryOffered)
        return;
    d->recoveryOffered = true;
    // Once the window is up, so that the question has a window to stand over.
    QTimer::singleShot(0, this, [this] {
        // Prefers the last active main window and falls back to the first; recovery is offered
        // only for a MainWindow with a central MDI area.
        MainWindow *window = qobject_cast<MainWindow *>(getLastActiveMainWindow());
        const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
        if (!window && !windows.isEmpty())
            window = qobject_cast<MainWindow *>(windows.first());
        if (window && window->getCentralMdiArea())
            getRecoveryManager()->offerRecovery(window->getCentralMdiArea());
    });
}

void ApplicationBase::finalize()
{
    // Saves settings first, so the recent files and icon size are stored whatever happens to the
    // recovery copies.
    saveSettings();
    if (d->recoveryManager) {
        // A clean exit leaves no copies; one forced by repeated faults keeps them all.
        if (ApplicationProcessState::get()->terminationRequested) {
            d->recoveryManager->saveRecoveryCopies();
            // Waits for the copies to be written before the process ends.
            d->recoveryManager->waitForPendingWrites();
        } else {
            d->recoveryManager->removeOwnCopies();
        }
    }
}

void ApplicationBase::createFileSupervisor()
{
    FileSupervisor::getInstance();
}

void ApplicationBase::initializeSettings()
{
}

void ApplicationBase::loadSettings()
{
    Settings *settings = getSettings();
    // The capacity is set before the list is assigned; a missing or non-positive value keeps the
    // current capacity.
    const int capacity = settings->getValue(SettingsKeys::recentFileListCapacity()).toInt();
    if (capacity > 0)
        d->recentFileList.setCapacity(size_t(capacity));
    d->recentFileList = settings->getValue(SettingsKeys::recentFileList()).toStringList();

    // Only a stored size is taken; the signal is not emitted at start-up.
    const QVariant iconSize = settings->getValue(SettingsKeys::iconSize());
    // Only a stored QSize is taken; a value of any other type leaves the current size.
    if (iconSize.typeId() == QMetaType::QSize)
        d->iconSize = iconSize.toSize();
}

void ApplicationBase::saveSettings()
{
    Settings *settings = getSettings();
    settings->setValue(SettingsKeys::recentFileList(), d->recentFileList.getStringList());
    settings->setValue(
        SettingsKeys::recentFileListCapacity(), qulonglong(d->recentFileList.capacity()));
    settings->setValue(SettingsKeys::iconSize(), d->iconSize);
}

void ApplicationBase::createActions()
{
}

void ApplicationBase::connectActions()
{
}

void ApplicationBase::onFocusChanged(QWidget *, QWidget *now)
{
    // Focus changes are ignored while no main window exists.
    if (MainWindowBase::getMainWindows().isEmpty())
        return;
    MdiSubWindow *subWindow = nearestAncestor<MdiSubWindow>(now);
    DockWidget *dockWidget = nearestAncestor<DockWidget>(now);
    QPointer<QWidget> &lastFocused = ApplicationProcessState::get()->lastFocusedContainer;
    // A sub-window wins over a dock widget, and the update happens only when the focused container
    // changes; the QPointer is cleared when its container is destroyed.
    if (subWindow && subWindow != lastFocused)
        lastFocused = subWindow;
    else if (dockWidget && dockWidget != lastFocused)
        lastFocused = dockWidget;
    else
        return;
    updateActions(now);
}

void ApplicationBase::updateActions(QWidget *widget)
{
    MainWindow *mainWindow = nearestAncestor<MainWindow>(widget);
    if (!mainWindow)
        return;
    // Updates the toolbar mediators first, then rebinds the containers of the main window that
    // holds the widget.
    getActionManager()->updateToolBarActionMediators();
    rebindContainerActions(mainWindow, widget,
        [this](QWidget *container, QWidget *announced, bool isActive) {
            // Sub-windows keep their binding step for the application object alone.
            if (auto *subWindow = qobject_cast<MdiSubWindow *>(container))
                subWindow->updateActions(isActive);
            else if (auto *dockWidget = qobject_cast<DockWidget *>(container))
                dockWidget->updateActions(isActive);
            // This is the signal overload taking the announced widget and a flag, emitted once for
            // each container that is rebound.
            Q_EMIT updateActions(announced, isActive);
        });
}

void ApplicationBase::emitDataRequested(DataCollector &dataCollector)
{
    Q_EMIT dataRequested(dataCollector);
}

int ApplicationBase::exec()
{
    // exec() starts the application itself if initialize() has not run.
    if (!isInitialized())
        initialize();
    setQuitOnLastWindowClosed(true);

    // A termination asked for before the loop ran must still end the program.
    if (ApplicationProcessState::get()->terminationRequested)
        return 1;

    // The fatal-error handler is registered only for the loop's duration.
    FatalErrorMsgHandler fatalErrorHandler;
    Port_MsgDispatcher::addMsgMan(&fatalErrorHandler);
    int result = 1;
    try {
        // An exception that escapes the loop is issued as a fatal message, and the result stays 1.
        result = QApplication::exec();
    } catch (const Port::Exception &exception) {
        exception.report();
        Port_MsgManData::issueFatal(QLatin1String(moduleName), 1, illegalOperationText());
    } catch (const std::exception &exception) {
        Port_MsgManData::issueFatal(QLatin1String(moduleName), 1,
            QString::fromLocal8Bit(exception.what()) + QLatin1Char('\n') + illegalOperationText());
    } catch (...) {
        Port_MsgManData::issueFatal(QLatin1String(moduleName), 1, illegalOperationText());
    }
    Port_MsgDispatcher::removeMsgMan(&fatalErrorHandler);
    return result;
}

bool ApplicationBase::notify(QObject *receiver, QEvent *event)
{
    // Events may be dispatched while the private state is made or destroyed.
    const ApplicationProcessState *process = ApplicationProcessState::get();
    // Before the private object is registered, or once it is cleared, events go straight to
    // QApplication without touching d.
    if (!process || process->applicationWithImp != this)
        return QApplication::notify(receiver, event);
    // Any event not addressed to the idle stepper counts as activity for the idle machinery.
    if (receiver != &d->idleStepper)
        d->eventDispatchedSinceIdleStep = true;

    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && receiver->isWidgetType()) {
        MainWindowBase *mainWindow =
            nearestAncestor<MainWindowBase>(static_cast<QWidget *>(receiver));
        // The last active main window is the one holding any widget that receives WindowActivate.
        if (mainWindow && mainWindow != d->lastActiveMainWindow)
            d->lastActiveMainWindow = mainWindow;
    }

    QString detail;
    try {
        const bool result = QApplication::notify(receiver, event);
        // A mouse release or focus-in schedules a new idle pass, which replaces any pass still
        // running.
        if (type == QEvent::MouseButtonRelease || type == QEvent::FocusIn)
            QTimer::singleShot(0, this, &ApplicationBase::onStartIdleLoop);
        return result;
    } catch (const Port::Exception &exception) {
        // When QRV_GUI_DISABLE_CRASH_PREVENT is set, the exception is rethrown to notify()'s
        // caller instead of being contained.
        if (qEnvironmentVariableIsSet("QRV_GUI_DISABLE_CRASH_PREVENT"))
            throw;
        detail = QString::fromStdString(exception.getMessage());
    } catch (const std::exception &exception) {
        if (qEnvironmentVariableIsSet("QRV_GUI_DISABLE_CRASH_PREVENT"))
            throw;
        detail = QString::fromLocal8Bit(exception.what());
    } catch (...) {
        if (qEnvironmentVariableIsSet("QRV_GUI_DISABLE_CRASH_PREVENT"))
            throw;
    }
    // The message is empty for unknown exception types, and the event is reported as handled.
    d->containException(detail);
    return true;
}

} // namespace Tarn
} // namespace Gui
