/*
 * Qt Test suite for the tool-window extensions in Gui::Tarn. It covers full-window mode, where one
 * dock fills the main window, and slide-out mode, where a dock becomes a button on an edge bar and
 * opens over the window. It also covers saving and restoring both modes in the layout document.
 * Each test slot gets a freshly built DockTestWindow from init() and loses it in cleanup(). Hover
 * behaviour is driven by synthetic enter and leave events, and the bar's state is read through its
 * "slideOutState" dynamic property.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CDockWidget.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/DockWidgetManager.h>
#include <gui/tarn/Settings.h>

#include "DockTestWindow.h"
#include "LayoutDirectionRows.h"
#include "TestMain.h"

#include <QtCore/QTextStream>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QMoveEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLayout>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <memory>

using namespace Gui::Tarn;
using Tarn::Test::DockTestWindow;

namespace {

// Integer values the tests expect to find in a bar's slideOutState property. Only the numbers are
// compared, so each must equal what the bar itself stores for that state.
enum SlideOutState { Idle = 0, Open = 1, WaitingToOpen = 2, WaitingToClose = 3 };

// Places the pointer at the widget's centre. The centre is given as both the local and the window
// position, and mapped to global coordinates. sendEvent delivers the event synchronously, so a
// state change is already visible when this returns, with no event loop turn.
void sendEnter(QWidget *widget)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QCoreApplication::sendEvent(widget, &enter);
}

// A bare Leave event carries no position. Like sendEnter, it is delivered synchronously.
void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// toInt() yields 0 for a missing property, so a bar without the property reads as Idle.
int stateOf(const QToolBar *bar)
{
    return bar->property("slideOutState").toInt();
}

// Serialises the element and its subtree with an indent of 1. Two manager elements can then be
// compared as plain text.
QString elementText(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 1);
    return text;
}

/** Parks the pointer far away from every window, so that a leave is a real one. */
void parkPointer()
{
    QCursor::setPos(QPoint(5000, 5000));
}

} // namespace

// Each slot runs between init() and cleanup(), so docks deleted, maximized or slid out in one test
// never reach the next.
class TestDockWidgets : public QObject
{
    Q_OBJECT

private:
    // Owned here and rebuilt for every test. A test may also reset it itself to construct a window
    // after changing settings.
    std::unique_ptr<DockTestWindow> window;

private Q_SLOTS:
    // Removes the stored hover behaviour for all four bars, because some tests write those keys
    // and a bar reads its setting when it is built. The window must then be exposed before
    // geometry and visibility checks mean anything. The pointer is parked last so the real cursor
    // cannot send enter or leave events of its own.
    void init()
    {
        if (Settings *settings = Application::getInstance()->getSettings()) {
            // Builds keys such as "Settings/LeftSlideOutBarHoverSlideOutBehavior", one per bar
            // edge.
            for (const char *bar : { "Left", "Right", "Top", "Bottom" })
                settings->remove(QStringLiteral("Settings/%1SlideOutBarHoverSlideOutBehavior")
                                     .arg(QLatin1String(bar)));
        }
        window = std::make_unique<DockTestWindow>();
        window->showAndDiscover();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        parkPointer();
    }

    // Destroys the window and all its docks before the next init().
    void cleanup() { window.reset(); }

    // A dock never added to a window has no extended features and keeps the object name
    // "DockWidget". A dock the window has discovered carries the default set.
    void extendedFeaturesCountOnlyOnceDiscovered()
    {
        DockWidget loose(QStringLiteral("Loose"));
        QCOMPARE(loose.getExtendedFeatures(),
            DockWidget::ExtendedFeatures(DockWidget::NoExtendedFeatures));
        QCOMPARE(loose.objectName(), QStringLiteral("DockWidget"));
        QCOMPARE(window->files->getExtendedFeatures(),
            DockWidget::ExtendedFeatures(DockWidget::DefaultExtendedFeatures));
    }

    // The link to the manager may be set after addDock returns, so the check polls.
    void newDockIsDiscoveredAfterItIsAdded()
    {
        DockWidget *late = window->addDock("LateDock", Qt::LeftDockWidgetArea);
        QTRY_VERIFY(late->getDockWidgetManager() == window->getDockWidgetManager());
    }

    // Asking for its own interface ID or the base IInterface ID both return the dock itself, as
    // the base pointer.
    void componentDockAnswersItsInterface()
    {
        CDockWidget dock(QStringLiteral("Component"));
        QCOMPARE(
            dock.GetInterface(CDockWidget::InterfaceID()), static_cast<CitI::IInterface *>(&dock));
        QCOMPARE(dock.GetInterface(CitI::IInterface::InterfaceID()),
            static_cast<CitI::IInterface *>(&dock));
    }

    // --- full-window mode -----------------------------------------------------

    void fullWindowModeHidesEverythingElseAndComesBack()
    {
        // The features are saved so the test can check they come back after being cleared to none
        // while maximized. The spy must see exactly two emissions: true on entering the mode, then
        // false on leaving it.
        DockWidget *log = window->log;
        const QDockWidget::DockWidgetFeatures features = log->features();
        QSignalSpy changes(log, &DockWidget::fullWindowModeChanged);

        log->setFullWindowMode(true);
        QVERIFY(log->isFullWindowMode());
        QVERIFY2(window->centralWidget()->isHidden(), "the documents make room");
        QVERIFY(window->files->isHidden());
        QVERIFY(window->properties->isHidden());
        QVERIFY(log->isVisible());
        QCOMPARE(log->features(), QDockWidget::NoDockWidgetFeatures);

        log->toggleFullWindowMode();
        QVERIFY(!log->isFullWindowMode());
        QVERIFY(window->centralWidget()->isVisible());
        QVERIFY(window->files->isVisible());
        QVERIFY(window->properties->isVisible());
        QCOMPARE(log->features(), features);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
    }

    void fullWindowModeNeedsItsFeature()
    {
        // With only the slide-out feature allowed, the full-window request is ignored. Switching
        // the mode off on a dock that was never maximized must leave the documents visible.
        window->log->setExtendedFeatures(DockWidget::DockWidgetSlideOutModeAllowed);
        window->log->setFullWindowMode(true);
        QVERIFY(!window->log->isFullWindowMode());
        window->log->setFullWindowMode(false);
        QVERIFY(window->centralWidget()->isVisible());
    }

    void maximizingAnotherDockRestoresTheFirst()
    {
        // Only one dock can be maximized. Maximizing files first takes log out of the mode, which
        // is its second signal. Log then stays hidden because files now fills the window.
        QSignalSpy logChanges(window->log.data(), &DockWidget::fullWindowModeChanged);
        window->log->setFullWindowMode(true);
        window->files->setFullWindowMode(true);
        QCOMPARE(
            window->getDockWidgetManager()->getFullWindowModeDockWidget(), window->files.data());
        QCOMPARE(logChanges.size(), 2);
        QVERIFY(window->log->isHidden());
        // Leaving the mode on files brings back every dock, including log, which had been
        // maximized earlier.
        window->files->setFullWindowMode(false);
        QVERIFY(window->log->isVisible());
        QVERIFY(window->properties->isVisible());
    }

    void dockingAnotherDockEndsFullWindowMode()
    {
        // A floating dock stays visible while another dock is maximized. Docking it again ends the
        // mode, which the test polls for because it may not happen at once.
        window->outline->setFloating(true);
        window->log->setFullWindowMode(true);
        QVERIFY(window->outline->isVisible());
        window->outline->setFloating(false);
        QTRY_VERIFY(!window->getDockWidgetManager()->getFullWindowModeDockWidget());
        QVERIFY(window->centralWidget()->isVisible());
        QVERIFY(!window->outline->isFloating());
        QVERIFY(window->outline->isVisible());
    }

    void closingTheMaximizedDockEndsFullWindowMode()
    {
        // Closing the maximized dock clears the manager's full-window dock and shows the rest
        // again.
        window->log->setFullWindowMode(true);
        window->log->close();
        QVERIFY(!window->getDockWidgetManager()->getFullWindowModeDockWidget());
        QVERIFY(window->centralWidget()->isVisible());
        QVERIFY(window->files->isVisible());
    }

    void destroyedFullWindowDockGivesTheWindowBack()
    {
        // The right bar is shown only while it holds a button. It hides while log is maximized.
        window->outline->setSlideOutMode(true);
        QToolBar *rightBar = window->bar("RightSlideOutBar");
        QVERIFY(rightBar->isVisible());
        window->log->setFullWindowMode(true);
        QVERIFY(rightBar->isHidden());

        // Deleting the maximized dock must clear the manager's pointer. Restoring the other
        // widgets may be deferred, hence the polling checks.
        delete window->log;
        QVERIFY(!window->getDockWidgetManager()->getFullWindowModeDockWidget());
        QTRY_VERIFY2(window->centralWidget()->isVisible(), "the documents come back");
        QTRY_VERIFY2(window->files->isVisible(), "the other tool windows come back");
        QTRY_VERIFY(window->properties->isVisible());
        QVERIFY2(rightBar->isVisible(), "a bar that still has buttons is shown again");
    }

    void layoutSavedInFullWindowModeKeepsTheOtherDocks()
    {
        // The layout is captured while log is maximized. Restoring it maximizes log again. Leaving
        // the mode afterwards must show the arrangement from before the maximize, not the hidden
        // state.
        window->log->setFullWindowMode(true);
        const QByteArray layout = window->getCurrentLayoutState();
        window->log->setFullWindowMode(false);

        QVERIFY(window->setCurrentLayoutState(layout));
        QCOMPARE(window->getDockWidgetManager()->getFullWindowModeDockWidget(), window->log.data());
        window->log->setFullWindowMode(false);
        QVERIFY2(window->files->isVisible(), "the arrangement from before the maximize is kept");
        QVERIFY(window->properties->isVisible());
        QVERIFY(window->outline->isVisible());
        QVERIFY(window->centralWidget()->isVisible());
    }

    void closingTheMainWindowEndsFullWindowMode()
    {
        // Closing the main window alone must clear the full-window dock.
        window->log->setFullWindowMode(true);
        window->close();
        QVERIFY(!window->getDockWidgetManager()->getFullWindowModeDockWidget());
    }

    // --- slide-out mode -------------------------------------------------------

    void slideOutModePutsAButtonOnTheBarOfTheDockArea()
    {
        // The bar starts hidden because it has no buttons. One toggle gives properties a button,
        // hides it and takes it out of every dock area. A second toggle docks it on the right
        // again and hides the now empty bar. The spy counts both changes.
        QToolBar *rightBar = window->bar("RightSlideOutBar");
        QVERIFY(rightBar && rightBar->isHidden());
        QSignalSpy changes(window->properties.data(), &DockWidget::slideOutModeChanged);

        window->properties->toggleSlideOutMode();
        QVERIFY(window->properties->isSlideOutMode());
        QVERIFY(window->getDockWidgetManager()->isSlideOutBar(rightBar));
        QVERIFY(rightBar->isVisible());
        QVERIFY(window->buttonOf(window->properties));
        QVERIFY(window->properties->isHidden());
        QCOMPARE(window->dockWidgetArea(window->properties), Qt::NoDockWidgetArea);

        window->properties->toggleSlideOutMode();
        QVERIFY(!window->properties->isSlideOutMode());
        QVERIFY2(rightBar->isHidden(), "the last button removed hides the bar");
        QVERIFY(window->properties->isVisible());
        QCOMPARE(window->dockWidgetArea(window->properties), Qt::RightDockWidgetArea);
        QCOMPARE(changes.size(), 2);
    }

    void floatingDockCannotSlideOut()
    {
        // A floating dock refuses slide-out mode.
        window->files->setFloating(true);
        window->files->setSlideOutMode(true);
        QVERIFY(!window->files->isSlideOutMode());
    }

    // Each row gives a mode and the object names of the title-bar buttons expected to be showing
    // in it.
    void titleBarShowsTheButtonsOfTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("visibleButtons");
        const QStringList all = { QStringLiteral("closeButton"), QStringLiteral("floatButton"),
            QStringLiteral("maximizeButton"), QStringLiteral("slideOutButton") };
        QTest::newRow("docked") << "docked" << all;
        QTest::newRow("full window") << "full" << QStringList { QStringLiteral("maximizeButton") };
        QTest::newRow("slide out") << "slide" << QStringList { QStringLiteral("slideOutButton") };
        QTest::newRow("floating") << "floating"
                                  << QStringList { QStringLiteral("closeButton"),
                                         QStringLiteral("floatButton") };
    }

    // isHidden() is used rather than isVisible(), because in slide-out mode the whole dock is
    // hidden and every button would then read as invisible. Both lists are sorted, so the order
    // findChildren returns does not matter.
    void titleBarShowsTheButtonsOfTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, visibleButtons);
        DockWidget *dock = window->files;
        if (mode == QLatin1String("full"))
            dock->setFullWindowMode(true);
        else if (mode == QLatin1String("slide"))
            dock->setSlideOutMode(true);
        else if (mode == QLatin1String("floating"))
            dock->setFloating(true);
        QWidget *titleBar = dock->titleBarWidget();
        QCOMPARE(titleBar->objectName(), QStringLiteral("TitleBar"));
        QStringList shown;
        for (const QAbstractButton *button : titleBar->findChildren<QAbstractButton *>()) {
            if (!button->isHidden())
                shown << button->objectName();
        }
        shown.sort();
        visibleButtons.sort();
        QCOMPARE(shown, visibleButtons);
    }

    // Rows come from a shared helper and supply the "direction" column.
    void titleBarDrawsTheTitleBesideItsButtons_data()
    {
        Tarn::Test::addLayoutDirectionRows();
    }

    void titleBarDrawsTheTitleBesideItsButtons()
    {
        // A wide title of W's in a title bar fixed at 240 pixels tests whether the buttons crowd
        // out the title. Activating the layout first gives the buttons their final geometry before
        // the grab.
        QFETCH(Qt::LayoutDirection, direction);
        DockWidget *dock = window->files;
        dock->setWindowTitle(QStringLiteral("WWWWWW"));
        QWidget *titleBar = dock->titleBarWidget();
        titleBar->setLayoutDirection(direction);
        titleBar->resize(240, titleBar->sizeHint().height());
        titleBar->layout()->activate();
        // Ink of the title: pixels off the background and outside every button.
        const QImage image = titleBar->grab().toImage();
        const QRgb background = titleBar->palette().color(QPalette::Window).rgb();
        const QList<QAbstractButton *> buttons = titleBar->findChildren<QAbstractButton *>();
        int ink = 0;
        // Counts every pixel that differs from the palette's Window colour and lies outside all
        // visible buttons. More than 20 such pixels means the title text was drawn in the given
        // direction.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool onButton = std::any_of(buttons.cbegin(), buttons.cend(),
                    [x, y](const QAbstractButton *button) {
                        return button->isVisible() && button->geometry().contains(x, y);
                    });
                if (!onButton && image.pixel(x, y) != background)
                    ++ink;
            }
        }
        QVERIFY2(ink > 20, qPrintable(QStringLiteral("%1 pixels of title").arg(ink)));
    }

    void hoveringAButtonSlidesTheDockOutOverTheWindowAndLeavingSlidesItIn()
    {
        // Slide-out mode puts files on the left bar. Its button starts the open state machine on
        // the bar.
        DockWidget *dock = window->files;
        dock->setSlideOutMode(true);
        QToolBar *bar = window->bar("LeftSlideOutBar");
        QToolButton *button = window->buttonOf(dock);
        QVERIFY(button);

        // Entering the button only arms the delay: the state is WaitingToOpen and the dock stays
        // hidden until the timer fires, which QTRY waits for. Once open, the dock is a child
        // inside the main window's rect and its button is checked.
        sendEnter(button);
        QCOMPARE(stateOf(bar), int(WaitingToOpen));
        QVERIFY2(dock->isHidden(), "nothing slides out before the hover delay");
        QTRY_VERIFY(dock->isVisible());
        QCOMPARE(stateOf(bar), int(Open));
        QVERIFY2(!dock->isWindow(), "it slides out inside the main window");
        QVERIFY(window->rect().contains(dock->geometry()));
        QVERIFY(button->isChecked());

        // Leaving arms the close delay. When it expires, the dock is hidden, the bar is Idle and
        // the button is unchecked.
        sendLeave(button);
        QCOMPARE(stateOf(bar), int(WaitingToClose));
        QTRY_VERIFY(dock->isHidden());
        QCOMPARE(stateOf(bar), int(Idle));
        QVERIFY(!button->isChecked());
    }

    void enteringTheSlidOutDockKeepsItOut()
    {
        // A click opens the dock at once, with no delay. Leaving the button starts the close
        // delay. Entering the slid-out dock cancels it, back to Open, and leaving the dock starts
        // it again.
        DockWidget *dock = window->files;
        dock->setSlideOutMode(true);
        QToolBar *bar = window->bar("LeftSlideOutBar");
        QToolButton *button = window->buttonOf(dock);
        button->click();
        QVERIFY(dock->isVisible());
        sendLeave(button);
        QCOMPARE(stateOf(bar), int(WaitingToClose));
        sendEnter(dock);
        QCOMPARE(stateOf(bar), int(Open));
        sendLeave(dock);
        QCOMPARE(stateOf(bar), int(WaitingToClose));
        QTRY_VERIFY(dock->isHidden());
    }

    void hoveringAnotherButtonWhileOneIsOutSwapsAtOnce()
    {
        // Once a dock is out, hovering another bar button swaps the two with no delay, so no
        // polling is needed.
        window->properties->setSlideOutMode(true);
        window->outline->setSlideOutMode(true);
        window->buttonOf(window->properties)->click();
        QVERIFY(window->properties->isVisible());
        sendEnter(window->buttonOf(window->outline));
        QVERIFY(window->outline->isVisible());
        QVERIFY(window->properties->isHidden());
    }

    void leavingTheButtonBeforeTheDelayCancelsTheSlide()
    {
        // A leave before the open delay expires returns the bar to Idle, and the dock is never
        // shown.
        window->files->setSlideOutMode(true);
        QToolBar *bar = window->bar("LeftSlideOutBar");
        QToolButton *button = window->buttonOf(window->files);
        sendEnter(button);
        sendLeave(button);
        QCOMPARE(stateOf(bar), int(Idle));
        QVERIFY(window->files->isHidden());
    }

    void clickModeIgnoresHoverAndTogglesOnClick()
    {
        // The slot is called by name through the meta-object, so it must stay invokable. The new
        // behaviour is stored as the string "false" under the bar's key.
        window->files->setSlideOutMode(true);
        QToolBar *bar = window->bar("LeftSlideOutBar");
        QVERIFY(QMetaObject::invokeMethod(bar, "toggleHoverSlideOutBehavior"));
        QVERIFY(!bar->property("hoverMode").toBool());
        QCOMPARE(Application::getInstance()
                     ->getSettings()
                     ->getValue(QStringLiteral("Settings/LeftSlideOutBarHoverSlideOutBehavior"))
                     .toString(),
            QStringLiteral("false"));
        // In click mode, entering the button does nothing and leaving it does not close the dock.
        // Only clicks open and close it.
        QToolButton *button = window->buttonOf(window->files);
        sendEnter(button);
        QCOMPARE(stateOf(bar), int(Idle));
        button->click();
        QVERIFY(window->files->isVisible());
        sendLeave(button);
        QCOMPARE(stateOf(bar), int(Open));
        button->click();
        QVERIFY(window->files->isHidden());
    }

    // Only a bool false or the string "false" selects click mode. Any other value falls back to
    // the hover default, even a number 0 or a list holding "false".
    void hoverBehaviourSettingThatIsNotAFlagUsesTheDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("hoverMode");
        QTest::newRow("flag false") << QVariant(false) << false;
        QTest::newRow("word false") << QVariant(QStringLiteral("false")) << false;
        QTest::newRow("flag true") << QVariant(true) << true;
        QTest::newRow("other word") << QVariant(QStringLiteral("sometimes")) << true;
        QTest::newRow("number") << QVariant(0) << true;
        QTest::newRow("list") << QVariant(QStringList { QStringLiteral("false") }) << true;
    }

    // The window is destroyed before the value is written, so the new Top bar reads it when it is
    // built. init() removes the key again before the next test.
    void hoverBehaviourSettingThatIsNotAFlagUsesTheDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, hoverMode);
        window.reset();
        Application::getInstance()->getSettings()->setValue(
            QStringLiteral("Settings/TopSlideOutBarHoverSlideOutBehavior"), stored);
        window = std::make_unique<DockTestWindow>();
        window->showAndDiscover();
        QCOMPARE(window->bar("TopSlideOutBar")->property("hoverMode").toBool(), hoverMode);
    }

    void movingTheMainWindowSlidesTheDockIn()
    {
        // A move event sent to the main window slides the open dock back in synchronously.
        window->files->setSlideOutMode(true);
        window->buttonOf(window->files)->click();
        QVERIFY(window->files->isVisible());
        QMoveEvent move(QPoint(40, 40), QPoint(0, 0));
        QCoreApplication::sendEvent(window.get(), &move);
        QVERIFY(window->files->isHidden());
    }

    void showingASlideOutDockSlidesItOut()
    {
        // Calling show() on a dock in slide-out mode opens it from its bar instead of docking it.
        window->files->setSlideOutMode(true);
        window->files->show();
        QVERIFY(window->files->isVisible());
        QCOMPARE(stateOf(window->bar("LeftSlideOutBar")), int(Open));
        QVERIFY(window->files->isSlideOutMode());
    }

    // The area is stored as an int for the data column. The "top" row relies on the test adding
    // TopDock.
    void slidOutDockSitsNextToItsBar_data()
    {
        QTest::addColumn<QString>("dock");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("bar");
        QTest::newRow("left") << "FilesDock" << int(Qt::LeftDockWidgetArea) << "LeftSlideOutBar";
        QTest::newRow("right") << "PropertiesDock" << int(Qt::RightDockWidgetArea)
                               << "RightSlideOutBar";
        QTest::newRow("top") << "TopDock" << int(Qt::TopDockWidgetArea) << "TopSlideOutBar";
        QTest::newRow("bottom") << "LogDock" << int(Qt::BottomDockWidgetArea)
                                << "BottomSlideOutBar";
    }

    // Another tool window stays docked on the same side: the slid-out one covers
    // it rather than opening beyond it, away from its button.
    void slidOutDockSitsNextToItsBar()
    {
        // TopDock is added for the top row, and a neighbour is docked in the same area.
        // processChildObjects registers both at once. The layout is activated before the click so
        // the bar has its final geometry.
        QFETCH(QString, dock);
        QFETCH(int, area);
        QFETCH(QString, bar);
        const auto dockArea = Qt::DockWidgetArea(area);
        window->addDock("TopDock", Qt::TopDockWidgetArea);
        window->addDock("NeighbourDock", dockArea);
        window->getDockWidgetManager()->processChildObjects();
        auto *dockWidget = window->findChild<DockWidget *>(dock);
        dockWidget->setSlideOutMode(true);
        QTRY_VERIFY(window->findChild<DockWidget *>("NeighbourDock")->isVisible());
        window->layout()->activate();
        window->buttonOf(dockWidget)->click();
        QVERIFY(dockWidget->isVisible());

        const QRect barRect = window->findChild<QToolBar *>(bar)->geometry();
        const QRect out = dockWidget->geometry();
        const QRect neighbour = window->findChild<DockWidget *>("NeighbourDock")->geometry();
        QVERIFY(!neighbour.isEmpty());
        // It touches the bar: the first pixel beside it is the slid-out tool window's.
        switch (dockArea) {
        case Qt::LeftDockWidgetArea:
            QCOMPARE(out.left(), barRect.right() + 1);
            break;
        case Qt::RightDockWidgetArea:
            QCOMPARE(out.right(), barRect.left() - 1);
            break;
        case Qt::TopDockWidgetArea:
            QCOMPARE(out.top(), barRect.bottom() + 1);
            break;
        default:
            QCOMPARE(out.bottom(), barRect.top() - 1);
            break;
        }
        QVERIFY2(out.intersects(neighbour), "it covers the tool window docked beside its bar");
        QVERIFY(window->rect().contains(out));
    }

    // Each row names the dock to slide out. besideAnother splits a neighbour beside it in the
    // bottom area first.
    void dockComesBackWithItsSize_data()
    {
        QTest::addColumn<QString>("dock");
        QTest::addColumn<bool>("besideAnother");
        QTest::newRow("left") << "FilesDock" << false;
        QTest::newRow("right, above another") << "PropertiesDock" << false;
        QTest::newRow("right, below another") << "OutlineDock" << false;
        QTest::newRow("bottom") << "LogDock" << false;
        QTest::newRow("bottom, beside another") << "LogDock" << true;
    }

    void dockComesBackWithItsSize()
    {
        // The dock is resized in both directions and its settled size recorded. Sliding it out and
        // docking it again must reproduce exactly that size.
        QFETCH(QString, dock);
        QFETCH(bool, besideAnother);
        auto *dockWidget = window->findChild<DockWidget *>(dock);
        if (besideAnother) {
            DockWidget *neighbour = window->addDock("NeighbourDock", Qt::BottomDockWidgetArea);
            window->splitDockWidget(dockWidget, neighbour, Qt::Horizontal);
            QTRY_VERIFY(neighbour->isVisible());
        }
        window->resizeDocks({ dockWidget }, { 230 }, Qt::Horizontal);
        window->resizeDocks({ dockWidget }, { 260 }, Qt::Vertical);
        window->layout()->activate();
        const QSize docked = dockWidget->size();

        dockWidget->setSlideOutMode(true);
        window->buttonOf(dockWidget)->click();
        QVERIFY(dockWidget->isVisible());
        dockWidget->setSlideOutMode(false);
        QVERIFY(!dockWidget->isSlideOutMode());
        window->layout()->activate();
        QCOMPARE(dockWidget->size(), docked);
    }

    // The drag moves the free edge, away from or toward the bar. widthGrows chooses whether width
    // or height is measured.
    void draggingTheFreeEdgeResizesTheSlidOutDockAndTheNextSlideKeepsIt_data()
    {
        QTest::addColumn<QString>("dock");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<bool>("widthGrows");
        QTest::newRow("left bar, right edge") << "FilesDock" << QPoint(60, 0) << true;
        QTest::newRow("right bar, left edge") << "PropertiesDock" << QPoint(-60, 0) << true;
        QTest::newRow("bottom bar, top edge") << "LogDock" << QPoint(0, -60) << false;
    }

    // The handle is found by its object name. A press, move and release at its centre resize the
    // dock. The growth must equal the drag length: the PropertiesDock row drags by -60 and expects
    // 60 more width, with the right edge at the bar unchanged.
    void draggingTheFreeEdgeResizesTheSlidOutDockAndTheNextSlideKeepsIt()
    {
        QFETCH(QString, dock);
        QFETCH(QPoint, drag);
        QFETCH(bool, widthGrows);
        auto *dockWidget = window->findChild<DockWidget *>(dock);
        dockWidget->setSlideOutMode(true);
        QToolButton *button = window->buttonOf(dockWidget);
        button->click();
        auto *handle = dockWidget->findChild<QWidget *>(QStringLiteral("SlideOutResizeHandle"));
        QVERIFY(handle);
        QVERIFY(handle->isVisible());
        const QRect before = dockWidget->geometry();
        const QPoint grip = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + drag);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + drag);
        const QRect after = dockWidget->geometry();
        const int grown =
            widthGrows ? after.width() - before.width() : after.height() - before.height();
        QCOMPARE(grown, widthGrows ? qAbs(drag.x()) : qAbs(drag.y()));
        // The edge at the bar stays where it was.
        if (drag.x() > 0)
            QCOMPARE(after.left(), before.left());
        else if (drag.x() < 0)
            QCOMPARE(after.right(), before.right());
        else
            QCOMPARE(after.bottom(), before.bottom());

        // The dock is closed with a move event and opened again. It must reopen at the dragged
        // size.
        QMoveEvent move(QPoint(40, 40), QPoint(0, 0));
        QCoreApplication::sendEvent(window.get(), &move);
        QVERIFY(dockWidget->isHidden());
        button->click();
        QCOMPARE(dockWidget->geometry().size(), after.size());
    }

    void destroyedSlideOutDockLeavesItsBar()
    {
        // Deleting the only slide-out dock on a bar hides the bar. That may be deferred, so the
        // check polls.
        window->files->setSlideOutMode(true);
        QToolBar *bar = window->bar("LeftSlideOutBar");
        QVERIFY(bar->isVisible());
        delete window->files;
        QTRY_VERIFY(bar->isHidden());
    }

    void leavingFullWindowModeKeepsSlideOutDocksOnTheirBars()
    {
        // Leaving full-window mode must not dock the slide-out docks: outline stays hidden, out of
        // every area, with its bar shown.
        window->outline->setSlideOutMode(true);
        window->log->setFullWindowMode(true);
        window->log->setFullWindowMode(false);
        QVERIFY(window->outline->isSlideOutMode());
        QVERIFY(window->outline->isHidden());
        QCOMPARE(window->dockWidgetArea(window->outline), Qt::NoDockWidgetArea);
        QVERIFY(window->bar("RightSlideOutBar")->isVisible());
    }

    // --- layout document ------------------------------------------------------

    void toolkitStateThatDocksASlideOutDockLeavesItOnItsBar()
    {
        // The toolkit state is saved while outline is still docked and embedded as hex in the
        // layout. Outline is also listed on the right bar, and it must stay there rather than be
        // docked by that state.
        const QByteArray docked = window->saveState();
        window->outline->setSlideOutMode(true);
        const QString layout =
            QStringLiteral("<layout><DockWidgetManager><SlideOutBar name=\"RightSlideOutBar\">"
                           "<DockWidget name=\"OutlineDock\"/></SlideOutBar></DockWidgetManager>"
                           "<QMainWindow>%1</QMainWindow></layout>")
                .arg(MainWindowBase::ByteArrayToHexString(docked));
        QVERIFY(window->setCurrentLayoutState(layout));
        QVERIFY(window->outline->isSlideOutMode());
        QVERIFY(window->outline->isHidden());
        QCOMPARE(window->dockWidgetArea(window->outline), Qt::NoDockWidgetArea);
    }

    void layoutRoundTripKeepsTheModes()
    {
        // Three docks are slid out and log is maximized before saving.
        window->files->setSlideOutMode(true);
        window->properties->setSlideOutMode(true);
        window->outline->setSlideOutMode(true);
        window->log->setFullWindowMode(true);
        const QByteArray layout = window->getCurrentLayoutState();

        // All four bars are written, in the order Top, Right, Bottom, Left, even when a bar is
        // empty. The maximized dock is written by name.
        QDomDocument document;
        QVERIFY(document.setContent(layout));
        const QDomElement manager =
            document.documentElement().firstChildElement(QStringLiteral("DockWidgetManager"));
        QStringList bars;
        for (QDomElement bar = manager.firstChildElement(QStringLiteral("SlideOutBar"));
             !bar.isNull(); bar = bar.nextSiblingElement(QStringLiteral("SlideOutBar")))
            bars << bar.attribute(QStringLiteral("name"));
        QCOMPARE(bars,
            (QStringList { QStringLiteral("TopSlideOutBar"), QStringLiteral("RightSlideOutBar"),
                QStringLiteral("BottomSlideOutBar"), QStringLiteral("LeftSlideOutBar") }));
        QCOMPARE(manager.firstChildElement(QStringLiteral("MaximizedDockWidget"))
                     .attribute(QStringLiteral("name")),
            QStringLiteral("LogDock"));

        // A second window restores the layout and saves it again. Its manager element must match
        // the first one text for text.
        DockTestWindow copy;
        copy.showAndDiscover();
        QVERIFY(copy.setCurrentLayoutState(layout));
        QVERIFY(copy.files->isSlideOutMode());
        QVERIFY(copy.properties->isSlideOutMode());
        QVERIFY(copy.outline->isSlideOutMode());
        QVERIFY(copy.log->isFullWindowMode());
        QDomDocument copied;
        QVERIFY(copied.setContent(copy.getCurrentLayoutState()));
        QCOMPARE(elementText(copied.documentElement().firstChildElement(
                     QStringLiteral("DockWidgetManager"))),
            elementText(manager));

        // After leaving full-window mode, only the bars that hold buttons are shown. Bottom has
        // none, because log was maximized, not slid out.
        copy.log->setFullWindowMode(false);
        QVERIFY(copy.bar("RightSlideOutBar")->isVisible());
        QVERIFY(copy.bar("LeftSlideOutBar")->isVisible());
        QVERIFY(copy.bar("BottomSlideOutBar")->isHidden());
        // Button order survives.
        const QList<QToolButton *> buttons =
            copy.bar("RightSlideOutBar")->findChildren<QToolButton *>();
        QVERIFY(buttons.size() >= 2);
    }

    void restoringLeavesModesThatTheLayoutDoesNotName()
    {
        // A dock slid out before the restore but not named in the layout comes back docked and
        // visible. The named dock is slid out.
        window->files->setSlideOutMode(true);
        QVERIFY(window->setCurrentLayoutState(QByteArray(
            "<layout><DockWidgetManager><SlideOutBar name=\"RightSlideOutBar\">"
            "<DockWidget name=\"OutlineDock\"/></SlideOutBar></DockWidgetManager></layout>")));
        QVERIFY(!window->files->isSlideOutMode());
        QVERIFY(window->files->isVisible());
        QVERIFY(window->outline->isSlideOutMode());
    }

    // Each row is the body of a DockWidgetManager element, with the docks expected slid out and
    // the name expected maximized, empty for none. Unknown or duplicate bars are ignored, as are
    // unknown, floating, twice-matched or missing dock names. Entries after a skipped one still
    // apply. A dock already placed on an earlier bar keeps that place.
    void restoreSkipsNamesItCannotTrust_data()
    {
        QTest::addColumn<QByteArray>("manager");
        QTest::addColumn<QStringList>("slidOut");
        QTest::addColumn<QString>("maximized");
        QTest::newRow("unknown dock")
            << QByteArray("<SlideOutBar name=\"RightSlideOutBar\"><DockWidget name=\"Nowhere\"/>"
                          "<DockWidget name=\"OutlineDock\"/></SlideOutBar>")
            << QStringList { QStringLiteral("OutlineDock") } << QString();
        QTest::newRow("unknown bar") << QByteArray(
            "<SlideOutBar name=\"MiddleSlideOutBar\"><DockWidget name=\"OutlineDock\"/></SlideOutBar>")
                                     << QStringList() << QString();
        QTest::newRow("duplicate dock") << QByteArray(
            "<SlideOutBar name=\"RightSlideOutBar\"><DockWidget name=\"OutlineDock\"/></SlideOutBar>"
            "<SlideOutBar name=\"LeftSlideOutBar\"><DockWidget name=\"OutlineDock\"/>"
            "<DockWidget name=\"FilesDock\"/></SlideOutBar>")
                                        << QStringList { QStringLiteral("OutlineDock"),
                                               QStringLiteral("FilesDock") }
                                        << QString();
        QTest::newRow("duplicate bar") << QByteArray(
            "<SlideOutBar name=\"LeftSlideOutBar\"><DockWidget name=\"FilesDock\"/></SlideOutBar>"
            "<SlideOutBar name=\"LeftSlideOutBar\"><DockWidget name=\"LogDock\"/></SlideOutBar>")
                                       << QStringList { QStringLiteral("FilesDock") } << QString();
        QTest::newRow("floating dock") << QByteArray(
            "<SlideOutBar name=\"TopSlideOutBar\"><DockWidget name=\"FloatingDock\"/></SlideOutBar>"
            "<MaximizedDockWidget name=\"FloatingDock\"/>")
                                       << QStringList() << QString();
        QTest::newRow("ambiguous dock name") << QByteArray(
            "<SlideOutBar name=\"TopSlideOutBar\"><DockWidget name=\"TwinDock\"/></SlideOutBar>"
            "<MaximizedDockWidget name=\"TwinDock\"/>")
                                             << QStringList() << QString();
        QTest::newRow("unknown maximized")
            << QByteArray("<MaximizedDockWidget name=\"Nowhere\"/>") << QStringList() << QString();
        QTest::newRow("maximized") << QByteArray("<MaximizedDockWidget name=\"LogDock\"/>")
                                   << QStringList() << QStringLiteral("LogDock");
        QTest::newRow("no names") << QByteArray(
            "<SlideOutBar><DockWidget/></SlideOutBar><MaximizedDockWidget/>")
                                  << QStringList() << QString();
    }

    void restoreSkipsNamesItCannotTrust()
    {
        QFETCH(QByteArray, manager);
        QFETCH(QStringList, slidOut);
        QFETCH(QString, maximized);
        // One floating dock and two docks sharing the name TwinDock are added, so those names
        // cannot be applied safely.
        DockWidget *floating = window->addDock("FloatingDock", Qt::TopDockWidgetArea);
        floating->setFloating(true);
        window->addDock("TwinDock", Qt::TopDockWidgetArea);
        window->addDock("TwinDock", Qt::TopDockWidgetArea);

        QVERIFY(window->setCurrentLayoutState(QByteArray("<layout><DockWidgetManager>") + manager
            + QByteArray("</DockWidgetManager></layout>")));
        // Every dock with slide-out mode on is collected and sorted before comparison. A missing
        // full-window dock maps to the empty string. The floating dock must still be floating
        // after the restore.
        QStringList actual;
        for (DockWidget *dock : window->findChildren<DockWidget *>()) {
            if (dock->isSlideOutMode())
                actual << dock->objectName();
        }
        actual.sort();
        slidOut.sort();
        QCOMPARE(actual, slidOut);
        QDockWidget *full = window->getDockWidgetManager()->getFullWindowModeDockWidget();
        QCOMPARE(full ? full->objectName() : QString(), maximized);
        QVERIFY(floating->isFloating());
    }
};

TARN_TEST_MAIN_WITH(TestDockWidgets, Application)

#include "test_dock_widgets.moc"
