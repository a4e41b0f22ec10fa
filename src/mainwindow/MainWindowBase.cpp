/*
 * Implements the base main window. It keeps a process-wide list of live windows for look-ups and
 * runs a staged set-up on the window's first Polish event, putting the set-up off while the
 * application is still starting. It saves and restores the window's layout and geometry in the
 * settings. A layout is one document holding the toolkit's saveState bytes and the state of the
 * dock manager and the document area; it is read and checked as a whole before any of it is
 * applied. The first show of the first window ever built restores layout and geometry. Closing
 * asks the exit or quit handler, then saves both unless the application is exiting.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralWidget.h>
#include <gui/tarn/Debug.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/FifManager.h>
#include <gui/tarn/FileExitAction.h>
#include <gui/tarn/FileQuitAction.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/NameGenerator.h>
#include <gui/tarn/Settings.h>

#include "LayoutDocumentGuard_p.h"
#include "LayoutDocumentReader_p.h"
#include "LayoutDocumentWriter_p.h"
#include "LayoutRestoreMark_p.h"
#include "MainWindowLookUp_p.h"
#include "MainWindowStateCheck_p.h"
#include "core/ApplicationServices_p.h"
#include "core/HexText_p.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtXml/QDomDocument>

namespace Gui {
namespace Tarn {

namespace {

// Passed to saveState and restoreState, and set by readLayout as the version the state check
// expects.
const int mainWindowStateVersion = 0;

// Live windows in construction order: the constructor appends and the destructor removes, so the
// first entry is the oldest window still alive, which isFirst() compares against.
QList<MainWindowBase *> &liveMainWindows()
{
    static QList<MainWindowBase *> windows;
    return windows;
}

// Set by the first constructor ever run and never cleared, so firstEverConstructed is true for one
// window per process.
bool anyMainWindowConstructed = false;
bool confirmOnCloseFlag = false;
// A QPointer reads as null once its window is destroyed; closeEvent sets it only around the call
// to its close handler.
QPointer<MainWindowBase> windowDecidingItsClose;

} // namespace

/** The private state of MainWindowBase. */
class MainWindowBaseImp
{
public:
    explicit MainWindowBaseImp(MainWindowBase *window)
        : mainWindow(window)
        , fifManager(new FifManager(window))
        , dockWidgetManager(window)
    {
    }

    // Null until initializeCentralWidget has set a CentralWidget, or when the central widget is of
    // another class.
    CentralMdiArea *ownMdiArea() const
    {
        auto *central = qobject_cast<CentralWidget *>(mainWindow->centralWidget());
        return central ? central->getMdiArea() : nullptr;
    }

    /** The whole layout document, read and checked; nothing when it must be refused. */
    std::optional<LayoutDocument> readLayout(const QByteArray &layoutState) const;
    // Order matters: full-window mode is left first, then the toolkit state, the dock manager and
    // the document area restore in turn.
    void applyLayout(const LayoutDocument &layout);
    /** The staged set-up; false when it had to wait for the application. */
    bool runStagedSetUp();
    void announceAndConfigure();
    /** Tells the person, once the window is up, that a stored layout was set aside. */
    void reportSetAsideLayout(const QString &key);

    MainWindowBase *const mainWindow;
    FifManager *const fifManager;
    ActionManager actionManager;
    NameGenerator nameGenerator;
    DockWidgetManager dockWidgetManager;
    QByteArray defaultLayoutState;
    bool firstShowPending = true;
    bool closing = false;
    bool floated = false;
    bool initialized = false;
    bool setUpDeferred = false;
    // Set at construction: a later window allocated at the same address must not
    // pass for the first one.
    bool firstEverConstructed = false;
};

// The check is told which version to expect and whether floating tab groups may appear, which
// follows the GroupedDragging dock option; the refusal reason goes only to the trace.
std::optional<LayoutDocument> MainWindowBaseImp::readLayout(const QByteArray &layoutState) const
{
    MainWindowStateCheck::Window window;
    window.version = mainWindowStateVersion;
    window.floatingTabGroups = mainWindow->dockOptions() & QMainWindow::GroupedDragging;
    QString refusal;
    std::optional<LayoutDocument> layout = LayoutDocumentReader::read(layoutState, window, &refusal);
    if (!layout)
        Debug::trace("layout refused: %s", qPrintable(refusal));
    return layout;
}

void MainWindowBaseImp::applyLayout(const LayoutDocument &layout)
{
    // Docks in either mode are outside the toolkit's arrangement, which the
    // document's state is about to replace.
    dockWidgetManager.setFullWindowModeDockWidget(nullptr);
    // An empty toolkit state is skipped rather than passed to restoreState; the dock manager and
    // document area still restore from the document.
    if (!layout.mainWindowState.isEmpty())
        mainWindow->restoreState(layout.mainWindowState, mainWindowStateVersion);
    dockWidgetManager.restoreState(layout.document);
    if (CentralMdiArea *area = ownMdiArea())
        area->restoreState(layout.document);
}

// Three outcomes: with no application the steps run at once; while the application is Running they
// are retried from the event loop; for any other result the icon size is taken from the
// application first.
bool MainWindowBaseImp::runStagedSetUp()
{
    const ApplicationServices *services = ApplicationServices::instance();
    const ApplicationServices::StartUp startUp = services->startApplication();
    if (startUp != ApplicationServices::StartUp::NoApplication) {
        // Still not ready: we are inside the application's own start-up (its
        // splash screen runs events). The window's steps need its commands and
        // settings, so they wait.
        if (startUp == ApplicationServices::StartUp::Running) {
            // setUpDeferred keeps repeated calls from stacking timers, and event() does not start
            // the set-up while it is set.
            if (!setUpDeferred) {
                setUpDeferred = true;
                // The timer has the window as context, so it never fires after the window is gone;
                // the flag is cleared first so a retry that still finds Running can schedule
                // another.
                QTimer::singleShot(0, mainWindow, [this] {
                    setUpDeferred = false;
                    if (!initialized && runStagedSetUp())
                        announceAndConfigure();
                });
            }
            return false;
        }
        mainWindow->setIconSize(services->iconSize());
    }
    // Set before the steps, so Polish events they cause, such as ensurePolished below, find the
    // window initialized and do not start the set-up again.
    initialized = true;
    mainWindow->initializeCentralWidget();
    if (QWidget *central = mainWindow->centralWidget())
        central->ensurePolished();
    // The central widget must exist first: a subclass's createActions may connect to its document
    // area. connectActions follows so the commands it binds already exist.
    mainWindow->createActions();
    mainWindow->connectActions();
    mainWindow->initializeMenuBar();
    mainWindow->initializeStatusBar();
    mainWindow->initializeToolBars();
    mainWindow->initializeDockWidgets();
    mainWindow->loadStartupPlugins();
    return true;
}

// A refused announcement skips configuration and the default layout. The default is applied only
// when no layout is stored, so it does not compete with the one showEvent restores.
void MainWindowBaseImp::announceAndConfigure()
{
    const ApplicationServices *services = ApplicationServices::instance();
    if (!services->announceMainWindowInitialized(mainWindow))
        return;
    mainWindow->configure();
    services->announceMainWindowConfigured(mainWindow);
    if (!mainWindow->hasLayoutInRegistry() && !defaultLayoutState.isEmpty())
        mainWindow->setCurrentLayoutState(defaultLayoutState);
}

// The message names the key that LayoutRestoreMark::brokenKey derives from the set-aside key.
void MainWindowBaseImp::reportSetAsideLayout(const QString &key)
{
    const QString text = MainWindowBase::tr(
        "The window layout could not be restored the last time the program started.\n"
        "The program starts with the default layout; the stored layout is kept in the "
        "settings as '%1'.")
                             .arg(LayoutRestoreMark::brokenKey(key));
    // Not while the window is being shown: the box needs the window on screen.
    QTimer::singleShot(0, mainWindow, [text] { MessageBox::warning(text); });
}

// ---------------------------------------------------------------------------

MainWindowBase::MainWindowBase(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , d(std::make_unique<MainWindowBaseImp>(this))
{
    // Nested docks are added to whatever options the toolkit set.
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
    liveMainWindows().append(this);
    // std::exchange returns the old value: the first constructor sees false and marks itself;
    // every later one sees true.
    d->firstEverConstructed = !std::exchange(anyMainWindowConstructed, true);

    const ApplicationServices *services = ApplicationServices::instance();
    // When the application refuses the window, its commands are not followed and its object name
    // stays empty, so its settings keys carry no name.
    if (services->connectMainWindow(this)) {
        services->followCommands(&d->actionManager);
        if (NameGenerator *names = services->nameGenerator())
            setObjectName(names->getNextName(QStringLiteral("MainWindow"), "%d", 0, false));
    }
}

MainWindowBase::~MainWindowBase()
{
    liveMainWindows().removeAll(this);
}

MainWindowBase *mainWindowDecidingItsClose()
{
    return windowDecidingItsClose;
}

MainWindowBase *MainWindowBase::getInstance(const QWidget *widget)
{
    return findMainWindow(widget, liveMainWindows());
}

QList<MainWindowBase *> MainWindowBase::getMainWindows()
{
    return liveMainWindows();
}

bool MainWindowBase::confirmOnClose()
{
    return confirmOnCloseFlag;
}

void MainWindowBase::setConfirmOnClose(bool confirm)
{
    confirmOnCloseFlag = confirm;
}

QString MainWindowBase::ByteArrayToHexString(const QByteArray &bytes)
{
    return hexTextFromBytes(bytes);
}

QByteArray MainWindowBase::HexStringToByteArray(const QString &text)
{
    return bytesFromHexText(text);
}

bool MainWindowBase::isFirst() const
{
    // False when no window is alive; after the first window is destroyed, the next oldest becomes
    // the first.
    return !liveMainWindows().isEmpty() && liveMainWindows().first() == this;
}

bool MainWindowBase::isFloated() const
{
    // The floated flag never counts for the first window.
    return !isFirst() && d->floated;
}

void MainWindowBase::setFloatedFlag(bool floated)
{
    d->floated = floated;
}

bool MainWindowBase::isClosing() const
{
    return d->closing;
}

void MainWindowBase::setClosingFlag(bool closing)
{
    d->closing = closing;
}

bool MainWindowBase::isInitialized() const
{
    return d->initialized;
}

ActionManager *MainWindowBase::getActionManager() const
{
    return &d->actionManager;
}

NameGenerator *MainWindowBase::getNameGenerator() const
{
    return &d->nameGenerator;
}

DockWidgetManager *MainWindowBase::getDockWidgetManager() const
{
    return &d->dockWidgetManager;
}

FifManager *MainWindowBase::getFifManager() const
{
    return d->fifManager;
}

Settings *MainWindowBase::getSettings() const
{
    return ApplicationServices::instance()->settings();
}

QByteArray MainWindowBase::getCurrentLayoutState() const
{
    QDomDocument document = LayoutDocumentWriter::newDocument();
    // In full-window mode the other tool windows are hidden only for the while:
    // the arrangement to keep is the one from before.
    QByteArray state = d->dockWidgetManager.getStateBeforeFullWindowMode();
    // Empty when the dock manager is not in full-window mode; then the current toolkit state is
    // saved.
    if (state.isEmpty())
        state = saveState(mainWindowStateVersion);
    d->dockWidgetManager.saveState(document);
    // This window's own documents, whichever window is active.
    if (CentralMdiArea *area = d->ownMdiArea())
        area->saveState(document);
    // The dock manager and the document area write their parts into the document before the
    // toolkit bytes are added.
    LayoutDocumentWriter::writeMainWindowState(document, state);
    return document.toByteArray();
}

QString MainWindowBase::getCurrentLayoutStateAsString() const
{
    return QString::fromUtf8(getCurrentLayoutState());
}

// Returns false for a refused document, leaving the window unchanged.
bool MainWindowBase::setCurrentLayoutState(const QByteArray &layoutState)
{
    // The whole document is read and checked before any of it is applied: one
    // that fails anywhere leaves the window as it was.
    const std::optional<LayoutDocument> layout = d->readLayout(layoutState);
    if (!layout)
        return false;
    d->applyLayout(*layout);
    return true;
}

bool MainWindowBase::setCurrentLayoutState(const QString &layoutState)
{
    // UTF-8, matching getCurrentLayoutStateAsString, so the two round-trip.
    return setCurrentLayoutState(layoutState.toUtf8());
}

int MainWindowBase::maximumLayoutStateSize()
{
    return LayoutDocumentGuard::maximumBytes;
}

QByteArray MainWindowBase::getDefaultLayoutState() const
{
    return d->defaultLayoutState;
}

void MainWindowBase::setDefaultLayoutState(const QByteArray &layoutState)
{
    d->defaultLayoutState = layoutState;
}

bool MainWindowBase::hasDefaultLayout() const
{
    return !d->defaultLayoutState.isEmpty();
}

void MainWindowBase::saveLayoutStateAsDefault()
{
    d->defaultLayoutState = getCurrentLayoutState();
}

void MainWindowBase::restoreLayoutStateFromDefault()
{
    // The result is discarded; a refused default leaves the window as it was.
    setCurrentLayoutState(d->defaultLayoutState);
}

QByteArray MainWindowBase::getLayoutStateFromWorkspace(const QString &)
{
    // Always empty, whatever the name.
    return QByteArray();
}

QString MainWindowBase::getLayoutStateKey() const
{
    // For an object name "MainWindow1" the key is "Settings/MainWindow1LayoutState";
    // getGeometryKey builds "Settings/MainWindow1Geometry" the same way.
    return QLatin1String("Settings/") + objectName() + QLatin1String("LayoutState");
}

QString MainWindowBase::getGeometryKey() const
{
    return QLatin1String("Settings/") + objectName() + QLatin1String("Geometry");
}

bool MainWindowBase::hasLayoutInRegistry()
{
    Settings *settings = getSettings();
    // Any valid stored value counts here, though restoreLayoutStateFromRegistry applies only a
    // byte array.
    return settings && settings->getValue(getLayoutStateKey()).isValid();
}

void MainWindowBase::saveLayoutStateToRegistry()
{
    Settings *settings = getSettings();
    if (!settings)
        return;
    // Emitted before the state is taken, so changes that directly connected receivers make are
    // saved.
    Q_EMIT aboutToSaveLayoutToRegistry();
    settings->setValue(getLayoutStateKey(), getCurrentLayoutState());
}

void MainWindowBase::restoreLayoutStateFromRegistry()
{
    Settings *settings = getSettings();
    if (!settings)
        return;
    // Whatever made a start die while it applied its stored layout, the next
    // start must not die the same way: that layout is set aside, unapplied.
    LayoutRestoreMark mark(settings);
    const QString key = getLayoutStateKey();
    // The key of a layout whose application began on an earlier start and never ended; empty when
    // there is none.
    const QString setAside = mark.takeUnfinished();
    if (!setAside.isEmpty())
        d->reportSetAsideLayout(setAside);
    const QVariant stored = settings->getValue(key);
    // An absent key gives an invalid QVariant, which also takes this branch.
    if (stored.typeId() != QMetaType::QByteArray) {
        // Nothing stored now; the default was not applied at set-up because
        // something was.
        if (setAside == key)
            restoreLayoutStateFromDefault();
        return;
    }
    // If the process dies inside setCurrentLayoutState, end() is never recorded and the next
    // start's takeUnfinished returns this key.
    mark.begin(key);
    setCurrentLayoutState(stored.toByteArray());
    mark.end();
}

void MainWindowBase::saveGeometryToRegistry()
{
    if (Settings *settings = getSettings())
        settings->setValue(getGeometryKey(), saveGeometry());
}

void MainWindowBase::restoreGeometryFromRegistry()
{
    Settings *settings = getSettings();
    if (!settings)
        return;
    const QVariant stored = settings->getValue(getGeometryKey());
    // A stored value of another type is ignored and the geometry stays as it is.
    if (stored.typeId() == QMetaType::QByteArray)
        restoreGeometry(stored.toByteArray());
}

void MainWindowBase::onIconSizeChanged(QSize iconSize)
{
    setIconSize(iconSize);
}

void MainWindowBase::initialize()
{
    // Unlike event(), this neither announces nor configures the window after the set-up.
    if (d->initialized)
        return;
    d->runStagedSetUp();
}

void MainWindowBase::configure()
{
    ApplicationServices::instance()->configurePlugins();
}

void MainWindowBase::createActions()
{
}

void MainWindowBase::connectActions()
{
}

void MainWindowBase::initializeCentralWidget()
{
}

void MainWindowBase::initializeMenuBar()
{
    menuBar()->setObjectName(QStringLiteral("MenuBar"));
}

void MainWindowBase::initializeStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
}

void MainWindowBase::initializeToolBars()
{
}

void MainWindowBase::initializeDockWidgets()
{
}

void MainWindowBase::loadStartupPlugins()
{
    ApplicationServices::instance()->loadStartupPlugins();
}

void MainWindowBase::finalize()
{
}

QMenu *MainWindowBase::createPopupMenu()
{
    return nullptr;
}

bool MainWindowBase::event(QEvent *event)
{
    // Only the first Polish starts the set-up, and none while a retry is pending; the announcement
    // follows only if the set-up finished now.
    if (event->type() == QEvent::Polish && !d->initialized && !d->setUpDeferred) {
        initialize();
        if (d->initialized)
            d->announceAndConfigure();
    }
    return QMainWindow::event(event);
}

void MainWindowBase::showEvent(QShowEvent *event)
{
    // std::exchange makes this true for exactly one showEvent.
    const bool firstShow = std::exchange(d->firstShowPending, false);
    if (firstShow) {
        // Only the first window ever built restores from the settings; later windows keep their
        // own arrangement.
        if (d->firstEverConstructed) {
            restoreLayoutStateFromRegistry();
            restoreGeometryFromRegistry();
        }
        Q_EMIT aboutToShowFirstTime();
    }
    QMainWindow::showEvent(event);
    // Queued, so justShownFirstTime runs after the show has been processed.
    if (firstShow)
        QTimer::singleShot(0, this, &MainWindowBase::justShownFirstTime);
}

void MainWindowBase::closeEvent(QCloseEvent *event)
{
    // Only the first window asks, and only while confirmOnClose is set; any answer but Yes keeps
    // the window open.
    if (isFirst() && confirmOnClose()) {
        const QMessageBox::StandardButton answer =
            MessageBox::question(tr("<qt>Do you really want to exit the application?"),
                QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }

    // The exit command closes the whole application from the first window; other
    // windows close through the quit command.
    const QString handlerName = isFirst() ? FileExitAction::Name() : FileQuitAction::Name();
    bool mayClose = true;
    // With no handler registered the window may close.
    if (ActionHandler *handler = d->actionManager.getHandler(handlerName)) {
        // The quit command settles the current window's documents: those of this
        // window, not of the one the person happens to have active.
        const QPointer<MainWindowBase> previous = std::exchange(windowDecidingItsClose, this);
        mayClose = handler->doAction();
        windowDecidingItsClose = previous;
    }
    if (!mayClose) {
        event->ignore();
        return;
    }

    // Full-window mode is left before the layout is saved and the window closes.
    d->dockWidgetManager.setFullWindowModeDockWidget(nullptr);
    // Exit saves the first window's geometry and layout before it closes the
    // documents; saving them again now would record an empty document area.
    if (!ApplicationServices::instance()->isExiting()) {
        saveGeometryToRegistry();
        saveLayoutStateToRegistry();
    }
    QMainWindow::closeEvent(event);
    // closing is set and finalize runs only if the toolkit accepted the close.
    if (event->isAccepted()) {
        d->closing = true;
        finalize();
    }
}

} // namespace Tarn
} // namespace Gui
