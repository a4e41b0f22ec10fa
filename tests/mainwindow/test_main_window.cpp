/*
 * Tests MainWindow in process: construction order and names, the staged set-up, how commands bind
 * to the window's handlers, layout save and restore as XML, the hex form of byte arrays, settings
 * storage, default layouts, the set-up signals, closing and current-window look-up. StagedWindow
 * records each set-up step and each restore from the settings. It also adds a "ToolsToolBar" whose
 * area shows which layout, if any, was applied. initTestCase builds and destroys the very first
 * window in raw storage, so no test window is the first one ever built. All cases share the
 * application's settings, so each one removes the keys it writes.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/FileExitAction.h>
#include <gui/tarn/FileQuitAction.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ViewStatusBarAction.h>
#include <gui/tarn/WindowCascadeAction.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QStatusTipEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtXml/QDomDocument>

#include <new>

using namespace Gui::Tarn;

namespace {

/** Records its staged steps and how often it restored from the settings. */
class StagedWindow : public MainWindow
{
public:
    StagedWindow()
        : MainWindow(false)
    {
    }
    // Filled by the overrides below in the order the base calls them.
    QStringList steps;
    int layoutRestores = 0;
    int geometryRestores = 0;

    // Counts and then calls the base, so behaviour is unchanged and the tests can see whether a
    // restore was attempted.
    void restoreLayoutStateFromRegistry() override
    {
        ++layoutRestores;
        MainWindow::restoreLayoutStateFromRegistry();
    }
    void restoreGeometryFromRegistry() override
    {
        ++geometryRestores;
        MainWindow::restoreGeometryFromRegistry();
    }

protected:
    void initializeCentralWidget() override
    {
        steps << QStringLiteral("centralWidget");
        MainWindow::initializeCentralWidget();
    }
    void createActions() override
    {
        steps << QStringLiteral("createActions");
        MainWindow::createActions();
    }
    void initializeMenuBar() override
    {
        steps << QStringLiteral("menuBar");
        MainWindow::initializeMenuBar();
    }
    void initializeStatusBar() override
    {
        steps << QStringLiteral("statusBar");
        MainWindow::initializeStatusBar();
    }
    void initializeToolBars() override
    {
        steps << QStringLiteral("toolBars");
        // QMainWindow saves and restores a tool bar's position by its object name, so this name is
        // what lets a layout move the bar. Its area tells the tests whether a layout took effect.
        auto *toolBar = new QToolBar(tr("Tools"), this);
        toolBar->setObjectName(QStringLiteral("ToolsToolBar"));
        addToolBar(Qt::TopToolBarArea, toolBar);
        MainWindow::initializeToolBars();
    }
    void initializeDockWidgets() override
    {
        steps << QStringLiteral("dockWidgets");
        MainWindow::initializeDockWidgets();
    }
    void loadStartupPlugins() override
    {
        steps << QStringLiteral("plugins");
        MainWindow::loadStartupPlugins();
    }
    // Unlike the other steps, finalize does not call the base; it only records that it ran.
    void finalize() override { steps << QStringLiteral("finalize"); }
};

/** A handler that decides whether a window may close. */
class VetoHandler : public ActionHandler
{
public:
    // allow is public, so a test can change the verdict after the handler is registered.
    VetoHandler(const QString &name, QObject *parent, bool allow)
        : ActionHandler(parent)
        , allow(allow)
    {
        setObjectName(name);
    }
    // Counts every call, so a test can tell a close that never asked this handler from one it
    // refused.
    bool doAction() override
    {
        ++runs;
        return allow;
    }
    bool allow;
    int runs = 0;
};

/** Counts how often a widget is shown or hidden. */
class VisibilityChanges : public QObject
{
public:
    explicit VisibilityChanges(QWidget *widget) { widget->installEventFilter(this); }
    // Returns false, so the event still reaches the widget; only Show and Hide are counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++count;
        return false;
    }
    int count = 0;
};

// The model is parented to the window, and the object name is what the layout XML uses to refer to
// the document.
MdiSubWindow *openDocument(MainWindow &window, const QString &name)
{
    auto *model = new Model(&window, QStringLiteral("Text"));
    auto *subWindow = new MdiSubWindow(window.getCentralMdiArea(), model);
    subWindow->setObjectName(name);
    model->addWidget(subWindow);
    return subWindow;
}

// Errors from setContent are ignored: bad input gives a document with a null root, whose tag name
// is empty.
QDomDocument parse(const QByteArray &layout)
{
    QDomDocument document;
    document.setContent(layout);
    return document;
}

Settings *settings()
{
    return ApplicationBase::getInstance()->getSettings();
}

/** A layout that moves the tool bar to the left, taken from a window set up so. */
QByteArray layoutWithToolBarOnTheLeft()
{
    // Showing runs the staged set-up that creates the tool bar. The layout is taken after moving
    // it, and the bytes outlive the window destroyed on return.
    StagedWindow model;
    model.show();
    model.addToolBar(
        Qt::LeftToolBarArea, model.findChild<QToolBar *>(QStringLiteral("ToolsToolBar")));
    return model.getCurrentLayoutState();
}

} // namespace

// firstWindowStorage is raw, suitably aligned memory, sized for a StagedWindow so that a later one
// can be placed at the first window's address.
class TestMainWindow : public QObject
{
    Q_OBJECT

    alignas(StagedWindow) unsigned char firstWindowStorage[sizeof(StagedWindow)];

private Q_SLOTS:
    void initTestCase()
    {
        // The first main window ever constructed has a special role; take it here,
        // so that the windows of the tests below are later ones. It lives in storage
        // that a later window reuses, at the very same address.
        auto *first = new (firstWindowStorage) MainWindow(false);
        // The first window gets the bare name; later ones carry a number (see
        // namesFollowConstructionOrder).
        QCOMPARE(first->objectName(), QStringLiteral("MainWindow"));
        // Destroyed by an explicit destructor call; the storage itself stays in the object for
        // reuse.
        first->~MainWindow();
    }

    void cleanup()
    {
        // Closing the first window runs Exit, which marks the application as exiting.
        ApplicationBase::getInstance()->setExitingFlag(false);
    }

    // A layout is stored under the window's key, so a restore would have something to read.
    // Counters still at zero show the new window at the old address is not taken for the first
    // one.
    void windowAtTheFirstOnesAddressIsNotTheFirst()
    {
        auto *window = new (firstWindowStorage) StagedWindow;
        settings()->setValue(window->getLayoutStateKey(), QByteArray("<layout/>"));
        window->show();
        QCOMPARE(window->layoutRestores, 0);
        QCOMPARE(window->geometryRestores, 0);
        // Removed so that later windows, which share the settings, do not read it.
        settings()->remove(window->getLayoutStateKey());
        window->~StagedWindow();
    }

    void namesFollowConstructionOrder()
    {
        MainWindow a(false);
        MainWindow b(false);
        QVERIFY(a.objectName().startsWith(QLatin1String("MainWindow")));
        // mid(10) skips "MainWindow", 10 characters: "MainWindow7" gives 7, so b must be
        // "MainWindow8".
        const int numberA = a.objectName().mid(10).toInt();
        QCOMPARE(b.objectName(), QStringLiteral("MainWindow%1").arg(numberA + 1));
        QCOMPARE(
            a.getLayoutStateKey(), QStringLiteral("Settings/%1LayoutState").arg(a.objectName()));
        QCOMPARE(a.getGeometryKey(), QStringLiteral("Settings/%1Geometry").arg(a.objectName()));
        // Only live windows are listed, in construction order; the one built in initTestCase is
        // gone.
        QCOMPARE(MainWindow::getAllInstances(), (QList<MainWindow *> { &a, &b }));
        // Of the two live windows, only the earlier one reports isFirst.
        QVERIFY(a.isFirst());
        QVERIFY(!b.isFirst());
    }

    void stagedSetUpRunsOnceInOrder()
    {
        StagedWindow window;
        QVERIFY(!window.isInitialized());
        // Polishing runs the staged set-up; finalize is not part of it.
        window.ensurePolished();
        QVERIFY(window.isInitialized());
        QCOMPARE(window.steps,
            (QStringList { "centralWidget", "createActions", "menuBar", "statusBar", "toolBars",
                "dockWidgets", "plugins" }));
        QVERIFY(window.getCentralMdiArea());
        QVERIFY(window.getCentralTabBar());
        QCOMPARE(window.menuBar()->objectName(), QStringLiteral("MenuBar"));
        QCOMPARE(window.statusBar()->objectName(), QStringLiteral("StatusBar"));
        // A second initialize runs no step again; createActions is still recorded once.
        window.initialize();
        QCOMPARE(window.steps.count(QStringLiteral("createActions")), 1);
        // No pop-up menu for toggling bars and docks is offered.
        QVERIFY(!static_cast<QMainWindow &>(window).createPopupMenu());
    }

    void windowCommandsFallThroughToTheApplication()
    {
        MainWindow window(false);
        window.ensurePolished();
        ActionManager *actions = window.getActionManager();
        // Commands this window does not know fall through to the application's action manager.
        QCOMPARE(
            actions->getNextActionManager(), ApplicationBase::getInstance()->getActionManager());
        ActionMediator *cascade = actions->getMediator(WindowCascadeAction::Name());
        QVERIFY(cascade);
        QCOMPARE(cascade->parent(), &window);
        QVERIFY(actions->getMediator(QStringLiteral("view-highlight")));
        QVERIFY(actions->getMediator(QStringLiteral("mainwindow-default-layout")));
        // connectActions() is run before every re-binding: it must be repeatable,
        // binding each command to its handler once, however often it runs.
        window.show();
        window.connectActions();
        window.connectActions();
        ActionMediator *statusBarCommand = actions->getMediator(ViewStatusBarAction::Name());
        QVERIFY(statusBarCommand);
        QCOMPARE(statusBarCommand->getHandler(), actions->getHandler(ViewStatusBarAction::Name()));
        // The two extra connectActions calls still leave one action on the handler.
        QCOMPARE(statusBarCommand->getHandler()->getActionCount(), 1);
        QVERIFY(window.statusBar()->isVisible());
        // Installed after show, so only the toggle below is counted.
        VisibilityChanges changes(window.statusBar());
        statusBarCommand->getAction()->trigger();
        QVERIFY(window.statusBar()->isHidden());
        QCOMPARE(changes.count, 1); // the command ran once
    }

    void windowCommandsAreBoundToTheWindowsHandlers_data()
    {
        QTest::addColumn<QString>("name");
        // Every name must have a mediator and a handler on the window itself.
        for (const char *name : { "file-print", "file-print-preview", "view-statusbar",
                 "view-window-tabs", "view-refresh", "window-close", "window-close-all",
                 "window-close-others", "window-next", "window-previous", "window-maximize",
                 "window-minimize-all", "window-cascade", "window-tile", "window-tile-horizontally",
                 "window-tile-vertically", "window-float", "window-dock", "mainwindow-clone",
                 "mainwindow-export-layout", "mainwindow-import-layout",
                 "mainwindow-default-layout" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Each window acts on itself: its own handler, made with it, drives the command.
    void windowCommandsAreBoundToTheWindowsHandlers()
    {
        QFETCH(QString, name);
        MainWindow window(false);
        window.initialize();
        ActionManager *actions = window.getActionManager();
        ActionMediator *mediator = actions->getMediator(name);
        QVERIFY(mediator);
        QCOMPARE(mediator->parent(), &window);
        ActionHandler *handler = mediator->getHandler();
        QVERIFY2(handler, qPrintable(name + QStringLiteral(" has no handler")));
        // Both mediator and handler are parented to the window, and the handler's object name is
        // the command's name.
        QCOMPARE(handler->parent(), &window);
        QCOMPARE(handler->objectName(), name);
    }

    void statusTipsOfCommandsReachTheStatusBar()
    {
        MainWindow window(false);
        window.show();
        // The window is made active before the tip is sent to the mediator.
        QApplication::setActiveWindow(&window);
        ActionMediator *cascade =
            window.getActionManager()->getMediator(WindowCascadeAction::Name());
        QVERIFY(cascade);
        QStatusTipEvent tip(cascade->getAction()->statusTip());
        // sendEvent returning true means the tip was handled, and it must show in the window's
        // status bar.
        QVERIFY(QCoreApplication::sendEvent(cascade, &tip));
        QCOMPARE(window.statusBar()->currentMessage(),
            QStringLiteral("Arrange windows so they overlap"));
    }

    void iconSizeFollowsTheApplication()
    {
        MainWindow window(false);
        window.ensurePolished();
        ApplicationBase *application = ApplicationBase::getInstance();
        QCOMPARE(window.iconSize(), application->getIconSize());
        application->setIconSize(QSize(24, 24));
        QCOMPARE(window.iconSize(), QSize(24, 24));
        // Set back to 16x16, so later windows do not start with 24x24.
        application->setIconSize(QSize(16, 16));
    }

    // The text starts with a newline, and each line holds up to 20 bytes, each as two lowercase
    // hex digits and a space, after three spaces and before a newline. Empty gives just "\n"; 21
    // bytes give 20 on the first line and 1 on the second.
    void hexFormOfByteArrays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("\n");
        QTest::newRow("two bytes") << QByteArray("\x00\xff", 2) << QStringLiteral("\n   00 ff \n");
        QByteArray twentyOne(21, '\x0a');
        QString expected = QStringLiteral("\n   ") + QStringLiteral("0a ").repeated(20)
            + QStringLiteral("\n   0a \n");
        QTest::newRow("21 bytes make two lines") << twentyOne << expected;
    }

    void hexFormOfByteArrays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(MainWindowBase::ByteArrayToHexString(bytes), text);
        // Reading the text back must give the same bytes.
        QCOMPARE(MainWindowBase::HexStringToByteArray(text), bytes);
    }

    void readingHexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // A single token that is not hex empties the whole result.
        QTest::newRow("not hex") << QStringLiteral("00 zz 01") << QByteArray();
        // "1ff" gives 0xff and "0102" gives 0x02: only the low byte of a longer token is kept.
        QTest::newRow("longer part gives its low byte")
            << QStringLiteral("1ff 0102") << QByteArray("\xff\x02", 2);
        QTest::newRow("any white space")
            << QStringLiteral("\t0a\r\n 0B  ") << QByteArray("\x0a\x0b");
        QTest::newRow("blank") << QStringLiteral("  \n ") << QByteArray();
        // The no-break space joins "0a" and "0b" into one token that is not hex, so the result is
        // empty.
        QTest::newRow("no-break space does not separate")
            << QStringLiteral("0a\u00a00b") << QByteArray();
        QTest::newRow("one digit and upper case")
            << QStringLiteral("a FF 7f") << QByteArray("\x0a\xff\x7f", 3);
        QTest::newRow("sign or stray letter") << QStringLiteral("0a 0g") << QByteArray();
    }

    void readingHexText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MainWindowBase::HexStringToByteArray(text), bytes);
    }

    // Both windows hold a document and "one" is active, yet two's layout must list only its own
    // document.
    void layoutDocumentHoldsThisWindowsOwnDocuments()
    {
        MainWindow one(false);
        MainWindow two(false);
        one.show();
        two.show();
        openDocument(one, QStringLiteral("OneDoc"));
        openDocument(two, QStringLiteral("TwoDoc"));
        one.activateWindow();
        QApplication::setActiveWindow(&one);

        const QDomDocument layout = parse(two.getCurrentLayoutState());
        const QDomElement root = layout.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("layout"));
        // The QMainWindow state is the last child, after the dock and central-area parts.
        QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("QMainWindow"));
        QVERIFY(!root.firstChildElement(QStringLiteral("DockWidgetManager")).isNull());
        const QDomElement area = root.firstChildElement(QStringLiteral("CentralMdiArea"));
        const QDomElement document = area.firstChildElement(QStringLiteral("MdiSubWindow"));
        QCOMPARE(document.attribute(QStringLiteral("name")), QStringLiteral("TwoDoc"));
        // No second MdiSubWindow element, so OneDoc is not in it.
        QVERIFY(document.nextSiblingElement().isNull());
    }

    void layoutRoundTripRestoresToolBarsAndDocuments()
    {
        StagedWindow window;
        window.resize(800, 600);
        window.show();
        QToolBar *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolsToolBar"));
        QVERIFY(toolBar);
        MdiSubWindow *doc = openDocument(window, QStringLiteral("Doc"));
        openDocument(window, QStringLiteral("Other"));
        // showNormal first, so the geometry set below is a normal one that the layout can record.
        doc->showNormal();
        doc->setGeometry(10, 20, 300, 200);

        window.addToolBar(Qt::LeftToolBarArea, toolBar);
        // Saved with the tool bar on the left and the document at 10,20 300x200; both are changed
        // below before restoring.
        const QByteArray saved = window.getCurrentLayoutState();
        window.addToolBar(Qt::BottomToolBarArea, toolBar);
        doc->setGeometry(50, 60, 250, 150);

        QVERIFY(window.setCurrentLayoutState(saved));
        QCOMPARE(window.toolBarArea(toolBar), Qt::LeftToolBarArea);
        QCOMPARE(doc->geometry(), QRect(10, 20, 300, 200));
        // The QString overload accepts the same layout as UTF-8 text.
        QVERIFY(window.setCurrentLayoutState(QString::fromUtf8(saved)));
    }

    // accepted is what setCurrentLayoutState returns. In every row, accepted or not, the tool bar,
    // the document count and the document's normal state must stay as they were.
    void brokenLayoutsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("not XML") << QByteArray("<layout><QMainWindow>") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("another kind of XML") << QByteArray(
            "<workspace><CentralMdiArea><MdiSubWindow name='Doc' state='1'/>"
            "</CentralMdiArea></workspace>") << false;
        // The comment body alone is maximumLayoutStateSize bytes, so with its wrapping the input
        // is over the limit.
        QTest::newRow("too large") << (QByteArray("<layout><!--")
            + QByteArray(MainWindowBase::maximumLayoutStateSize(), 'x')
            + QByteArray("--></layout>"))
                                   << false;
        // Accepted but harmless: a token that is not hex makes the whole state read as empty bytes
        // (see readingHexText).
        QTest::newRow("bad hex") << QByteArray("<layout><QMainWindow>00 zz</QMainWindow></layout>")
                                 << true;
        // Valid hex, but the bytes are refused as a window state.
        QTest::newRow("state of another kind")
            << QByteArray("<layout><QMainWindow>00 01 02 03</QMainWindow></layout>") << false;
        QTest::newRow("nothing in it") << QByteArray("<layout/>") << true;
        // Holds an unknown name, a bad state and geometry, a duplicate name and an entry with no
        // name; it is accepted, yet none of these may change the open documents.
        QTest::newRow("unknown and duplicate documents") << QByteArray(
            "<layout><CentralMdiArea>"
            "<MdiSubWindow name='Nobody' state='2'/>"
            "<MdiSubWindow name='Doc' state='x'><Geometry>zz</Geometry></MdiSubWindow>"
            "<MdiSubWindow name='Doc' state='1'/>"
            "<MdiSubWindow state='1'/>"
            "</CentralMdiArea></layout>") << true;
    }

    void brokenLayoutsChangeNothing()
    {
        QFETCH(QByteArray, layout);
        QFETCH(bool, accepted);
        StagedWindow window;
        window.resize(800, 600);
        window.show();
        QToolBar *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolsToolBar"));
        window.addToolBar(Qt::LeftToolBarArea, toolBar);
        MdiSubWindow *doc = openDocument(window, QStringLiteral("Doc"));
        openDocument(window, QStringLiteral("Other"));
        doc->showNormal();
        doc->setGeometry(10, 20, 300, 200);
        // Counted before, so a restore that opens or closes documents is caught.
        const int documents = window.getCentralMdiArea()->getSubWindowCount();

        QCOMPARE(window.setCurrentLayoutState(layout), accepted);
        QCOMPARE(window.toolBarArea(toolBar), Qt::LeftToolBarArea);
        QCOMPARE(window.getCentralMdiArea()->getSubWindowCount(), documents);
        QVERIFY(!doc->isMinimized());
        QVERIFY(!doc->isMaximized());
    }

    void layoutAndGeometryAreSavedUnderTheWindowsOwnName()
    {
        // On the heap, because after close the test still reads the window and deletes it itself.
        auto *window = new StagedWindow;
        window->show();
        // Removed first, so the stored layout seen later can only come from the close.
        settings()->remove(window->getLayoutStateKey());
        QVERIFY(!window->hasLayoutInRegistry());
        QVERIFY(window->close());
        // The close runs finalize as its last staged step.
        QCOMPARE(window->steps.last(), QStringLiteral("finalize"));
        QVERIFY(window->isClosing());
        const QVariant layout = settings()->getValue(window->getLayoutStateKey());
        // Stored as bytes, not as text, and it parses as a layout document.
        QCOMPARE(layout.typeId(), int(QMetaType::QByteArray));
        QCOMPARE(parse(layout.toByteArray()).documentElement().tagName(), QStringLiteral("layout"));
        QCOMPARE(
            settings()->getValue(window->getGeometryKey()).typeId(), int(QMetaType::QByteArray));
        QVERIFY(window->hasLayoutInRegistry());
        delete window;
    }

    void storedValuesOfTheWrongTypeAreIgnored_data()
    {
        QTest::addColumn<QVariant>("geometry");
        QTest::addColumn<QVariant>("layout");
        QTest::newRow("number") << QVariant(QStringLiteral("not a geometry")) << QVariant(42);
        // Read as bytes, this text would move the tool bar.
        QTest::newRow("text instead of bytes")
            << QVariant(QStringLiteral("not a geometry"))
            << QVariant(QString::fromUtf8(layoutWithToolBarOnTheLeft()));
    }

    // Wrong-typed values must be ignored: size, tool bar area and the whole layout stay as before
    // the restores.
    void storedValuesOfTheWrongTypeAreIgnored()
    {
        QFETCH(QVariant, geometry);
        QFETCH(QVariant, layout);
        StagedWindow window;
        window.resize(640, 480);
        window.show();
        QToolBar *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolsToolBar"));
        // Taken before the wrong values are stored, to compare after the restores.
        const QByteArray before = window.getCurrentLayoutState();
        settings()->setValue(window.getGeometryKey(), geometry);
        settings()->setValue(window.getLayoutStateKey(), layout);
        window.restoreGeometryFromRegistry();
        window.restoreLayoutStateFromRegistry();
        QCOMPARE(window.size(), QSize(640, 480));
        QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
        QCOMPARE(window.getCurrentLayoutState(), before);
        settings()->remove(window.getGeometryKey());
        settings()->remove(window.getLayoutStateKey());
    }

    void defaultLayoutAppliesOnlyWithoutSavedLayout()
    {
        const QByteArray leftLayout = layoutWithToolBarOnTheLeft();
        for (const bool saved : { false, true }) {
            StagedWindow window;
            // Set before show, since the stored-or-default choice is made when the window is set
            // up.
            window.setDefaultLayoutState(leftLayout);
            QVERIFY(window.hasDefaultLayout());
            if (saved)
                settings()->setValue(window.getLayoutStateKey(), QByteArray("<layout/>"));
            else
                settings()->remove(window.getLayoutStateKey());
            window.show();
            QToolBar *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolsToolBar"));
            QCOMPARE(window.toolBarArea(toolBar), saved ? Qt::TopToolBarArea : Qt::LeftToolBarArea);
            settings()->remove(window.getLayoutStateKey());
        }
    }

    void defaultLayoutCanBeTakenAndRestored()
    {
        StagedWindow window;
        window.show();
        QToolBar *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolsToolBar"));
        // The default is taken with the tool bar on top, then the bar is moved right, so only the
        // restore can bring it back.
        window.saveLayoutStateAsDefault();
        window.addToolBar(Qt::RightToolBarArea, toolBar);
        window.restoreLayoutStateFromDefault();
        QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    }

    void signalsAnnounceTheSetUp()
    {
        Application *application = Application::getInstance();
        // The application-wide signals are spied on before the window is built, so emissions
        // during the first show are caught.
        QSignalSpy initialized(application, &Application::mainWindowInitialized);
        QSignalSpy configured(application, &Application::mainWindowConfigured);
        StagedWindow window;
        QSignalSpy aboutToShow(&window, &MainWindowBase::aboutToShowFirstTime);
        QSignalSpy justShown(&window, &MainWindowBase::justShownFirstTime);
        window.show();
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(configured.count(), 1);
        QCOMPARE(initialized.first().first().value<MainWindowBase *>(), &window);
        QCOMPARE(aboutToShow.count(), 1);
        QCOMPARE(justShown.count(), 0); // after the window has appeared
        // QTRY_COMPARE runs the event loop until the signal arrives or the wait times out.
        QTRY_COMPARE(justShown.count(), 1);
        window.hide();
        // A second show emits nothing again; the signals belong to the first showing only.
        window.show();
        QCOMPARE(aboutToShow.count(), 1);
    }

    void closingAsksWhenConfirmationIsOn_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        // NoButton stands for a box closed without choosing a button, which must refuse like No.
        QTest::newRow("box closed") << int(QMessageBox::NoButton) << false;
    }

    void closingAsksWhenConfirmationIsOn()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // Only the first live window asks.
        const QList<MainWindowBase *> before = MainWindowBase::getMainWindows();
        // Relies on every earlier case having destroyed its windows.
        QVERIFY(before.isEmpty());
        StagedWindow first;
        first.show();
        // The exit handler allows closing, so whether the window closes depends only on the
        // answer.
        VetoHandler exit(FileExitAction::Name(), &first, true);
        first.getActionManager()->addHandler(&exit);
        settings()->remove(first.getLayoutStateKey());

        Tarn::Test::ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::StandardButton(answer));
        // The flag is static, so it is switched off right after the close, before any check can
        // fail and leave it on.
        MainWindowBase::setConfirmOnClose(true);
        const bool closed = first.close();
        MainWindowBase::setConfirmOnClose(false);

        QCOMPARE(closed, closes);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().text,
            QStringLiteral("<qt>Do you really want to exit the application?"));
        // Exit runs only after a Yes, and the layout is saved only if the window closed.
        QCOMPARE(exit.runs, closes ? 1 : 0);
        QCOMPARE(first.hasLayoutInRegistry(), closes);
        settings()->remove(first.getLayoutStateKey());
    }

    void closeHandlerDecides()
    {
        StagedWindow first;
        StagedWindow second;
        first.show();
        second.show();
        // Both handlers refuse at first. Registered with the application's manager, they show
        // which command a close runs: Quit for the second window, Exit for the first.
        VetoHandler exit(FileExitAction::Name(), &first, false);
        VetoHandler quit(FileQuitAction::Name(), &first, false);
        ApplicationBase::getInstance()->getActionManager()->addHandler(&exit);
        ApplicationBase::getInstance()->getActionManager()->addHandler(&quit);
        settings()->remove(second.getLayoutStateKey());

        QVERIFY(!second.close());
        QCOMPARE(quit.runs, 1);
        QCOMPARE(exit.runs, 0);
        QVERIFY(!second.isClosing());
        // Nothing was stored under the key removed above.
        QVERIFY(!second.hasLayoutInRegistry()); // a refused close saves nothing

        QVERIFY(!first.close());
        QCOMPARE(exit.runs, 1);

        // Only the verdict changes; the same registered handler now lets the second window close.
        quit.allow = true;
        QVERIFY(second.close());
        QVERIFY(second.isClosing());
        settings()->remove(second.getLayoutStateKey());
        settings()->remove(first.getLayoutStateKey());
    }

    void currentMainWindowLookUp()
    {
        MainWindow a(false);
        MainWindow b(false);
        auto *inner = new QWidget(&b);
        // A widget inside b leads to b, through both the base and the derived look-up.
        QCOMPARE(MainWindowBase::getInstance(inner), &b);
        QCOMPARE(MainWindow::getInstance(inner), &b);
        QCOMPARE(MainWindow::getFirstInstance(), &a);
        QEvent activate(QEvent::WindowActivate);
        // Once b has received a WindowActivate event, a look-up with no widget gives b, and the
        // MDI area look-up follows it.
        QCoreApplication::sendEvent(&b, &activate);
        QCOMPARE(MainWindowBase::getInstance(nullptr), &b);
        QCOMPARE(CentralMdiArea::getInstance(nullptr), b.getCentralMdiArea());
    }
};

// Runs the cases under an Application, which the tests reach through ApplicationBase::getInstance
// and Application::getInstance.
TARN_TEST_MAIN_WITH(TestMainWindow, Application)

#include "test_main_window.moc"
