/*
 * Exercises the central document area of a main window and the tab bar that mirrors its
 * sub-windows. Each test builds a fresh, shown Workbench, opens documents through models, and
 * checks that tabs follow activation, titles, modified markers, moves, closes and deaths,
 * including windows destroyed without their destroyed() signal. Other tests cover saving and
 * restoring a layout through creators, tiling, delayed activation, flashing and highlighting, the
 * show policy and the tab context menu. Creators are registered through the static
 * MdiSubWindow::registerCreator, so each test that registers one clears it again with an empty
 * function.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralWidget.h>
#include <gui/tarn/DelayedActivator.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/WindowFloatAction.h>

#include "TestMain.h"

#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtXml/QDomDocument>

#include <memory>

using namespace Gui::Tarn;

namespace {

/** An inner widget that can refuse to close, as an editor with a veto does. */
class RefusingEditor : public QWidget
{
public:
    // While true, closeEvent rejects the close, so a sub-window holding this editor is expected to
    // stay open; a test clears it to let the close go through.
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!refuse); }
};

/** Counts its calls to the slot the tab bar calls once it is visible. */
class StabilizedProbe : public QObject
{
    Q_OBJECT
public:
    // Number of onVisible calls; the deferred-call test expects exactly one after the bar first
    // shows, and no repeat afterwards.
    int calls = 0;
public Q_SLOTS:
    // Reached by name: callers pass "1onVisible()", where the leading 1 is the code Qt's SLOT
    // macro puts before a slot signature.
    void onVisible() { ++calls; }
};

/** A shown main window with its central area, and documents opened in it. */
struct Workbench
{
    // The window is shown before the area and tab bar are fetched, and the area gets a fixed size,
    // so that tiling and tab measurements start from known dimensions.
    Workbench()
    {
        window = std::make_unique<MainWindow>(false);
        window->resize(1000, 700);
        window->show();
        area = window->getCentralMdiArea();
        tabBar = window->getCentralTabBar();
        area->resize(900, 600);
    }

    // Each document is a Text model with the given title, wrapped in a sub-window named after that
    // title; addWidget ties the sub-window to its model, which the title and tab-text checks
    // depend on. Titles may repeat.
    MdiSubWindow *open(const QString &title = QStringLiteral("Doc"))
    {
        auto *model = new Model(window.get(), QStringLiteral("Text"));
        model->setTitle(title);
        auto *subWindow = new MdiSubWindow(area, model);
        subWindow->setObjectName(title);
        model->addWidget(subWindow);
        return subWindow;
    }

    // Owned here, so leaving a test's scope destroys the window with its area and documents; the
    // layout tests use this to stand for a restart.
    std::unique_ptr<MainWindow> window;
    // Borrowed from the window; valid only while the window lives.
    CentralMdiArea *area = nullptr;
    CentralTabBar *tabBar = nullptr;
};

} // namespace

class TestCentralArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the fixed object names given to the central widget, area and tab bar, that the bar
    // starts hidden with its tabs at the bottom, and that getInstance finds the area from its
    // window and the bar from its area.
    void buildsAreaAndTabBar()
    {
        Workbench bench;
        auto *central = qobject_cast<CentralWidget *>(bench.window->centralWidget());
        QVERIFY(central);
        QCOMPARE(central->objectName(), QStringLiteral("CentralWidget"));
        QCOMPARE(bench.area->objectName(), QStringLiteral("MdiArea"));
        QCOMPARE(bench.tabBar->objectName(), QStringLiteral("TabBar"));
        QCOMPARE(bench.tabBar->shape(), QTabBar::RoundedSouth);
        QVERIFY(bench.tabBar->isHidden());
        QCOMPARE(CentralMdiArea::getInstance(bench.window.get()), bench.area);
        QCOMPARE(CentralTabBar::getInstance(bench.area), bench.tabBar);
    }

    // Rows choose which of three documents is active and whether it is maximised; the two normal
    // rows check that no maximised state is invented on restore.
    void restoredLayoutBringsBackTheActiveMaximisedDocument_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("first, maximised") << 0 << true;
        QTest::newRow("middle, maximised") << 1 << true;
        QTest::newRow("last, normal") << 2 << false;
        QTest::newRow("first, normal") << 0 << false;
    }

    void restoredLayoutBringsBackTheActiveMaximisedDocument()
    {
        QFETCH(int, active);
        QFETCH(bool, maximized);
        // The creator rebuilds a document from a saved element, taking the title from its name
        // attribute and setting the creator name again, so that a later save describes it the same
        // way.
        MdiSubWindow::registerCreator(QStringLiteral("restored"),
            [](QMdiArea *area, const QDomElement &element) {
                auto *model = new Model(area, QStringLiteral("Text"));
                model->setTitle(element.attribute(QStringLiteral("name")));
                auto *subWindow = new MdiSubWindow(area, model);
                subWindow->setCreatorName(QStringLiteral("restored"));
                model->addWidget(subWindow);
                return subWindow;
            });
        // Declared outside the inner block so the saved layout outlives the window that wrote it.
        QDomDocument layout;
        {
            // A scope of its own, so the first window is destroyed before the second is built, as
            // across a restart.
            Workbench before;
            QList<MdiSubWindow *> documents;
            for (const char *title : { "One", "Two", "Three" }) {
                documents.append(before.open(QLatin1String(title)));
                // The creator name ties each saved element to the registered creator when the
                // layout is restored.
                documents.last()->setCreatorName(QStringLiteral("restored"));
                // Every document starts normal; only the chosen one is maximised below.
                documents.last()->showNormal();
            }
            before.area->setActiveSubWindow(documents.at(active));
            if (maximized)
                documents.at(active)->showMaximized();
            // Retried, because activation may only settle after pending events are processed.
            QTRY_COMPARE(before.area->activeSubWindow(), documents.at(active));
            // A root element is created first, and saveState writes into this document.
            layout.appendChild(layout.createElement(QStringLiteral("layout")));
            before.area->saveState(layout);
        }
        Workbench after;
        after.area->restoreState(layout);
        // Clears the creator again so later tests never rebuild documents through this lambda.
        MdiSubWindow::registerCreator(QStringLiteral("restored"), {});
        // Creation order is compared against the saved index, so the restore must recreate
        // documents in the order they were saved.
        const QList<QMdiSubWindow *> restored = after.area->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(restored.size(), 3);
        QTRY_COMPARE(after.area->activeSubWindow(), restored.at(active));
        QCOMPARE(restored.at(active)->isMaximized(), maximized);
    }

    // Columns: the model kind used as the title base, whether the first of two documents is closed
    // before saving, whether the saved layout keeps the untitled attribute, and whether the layout
    // is restored into the same window that saved it.
    void untitledDocumentsKeepTheirTitlesThroughALayout_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<bool>("titlesKept");
        QTest::addColumn<bool>("sameWindow");
        // Each row numbers its own kind of document, as a fresh program would.
        QTest::newRow("restart, the first closed") << "Restart" << true << true << false;
        QTest::newRow("restart, two documents") << "Pair" << false << true << false;
        QTest::newRow("import while they are open") << "Import" << false << true << true;
        // Stands for a layout whose elements lack the untitled attribute; the attribute is
        // stripped before restoring.
        QTest::newRow("layout written before titles were kept")
            << "Older" << true << false << false;
    }

    void untitledDocumentsKeepTheirTitlesThroughALayout()
    {
        QFETCH(QString, base);
        QFETCH(bool, closeFirst);
        QFETCH(bool, titlesKept);
        QFETCH(bool, sameWindow);
        const QString creatorName = QStringLiteral("untitled");
        // The creator ignores the element and sets no title, so any title kept through the layout
        // has to come from the area's restore, not from here.
        MdiSubWindow::registerCreator(
            creatorName, [base, creatorName](QMdiArea *area, const QDomElement &) {
                auto *model = new Model(area->window(), base);
                auto *subWindow = new MdiSubWindow(area, model);
                subWindow->setCreatorName(creatorName);
                model->addWidget(subWindow);
                return subWindow;
            });
        // Opens an untitled document the way a restore does: recreateMdiWindow gets a minimal
        // MdiSubWindow element whose Creator child names the registered creator.
        auto openUntitled = [&](Workbench &bench) {
            return MdiSubWindow::recreateMdiWindow(
                [&] {
                    QDomDocument document;
                    QDomElement element = document.createElement(QStringLiteral("MdiSubWindow"));
                    QDomElement creator = document.createElement(QStringLiteral("Creator"));
                    creator.setAttribute(QStringLiteral("name"), creatorName);
                    element.appendChild(creator);
                    document.appendChild(element);
                    return document;
                }()
                    .documentElement(),
                bench.area);
        };

        auto before = std::make_unique<Workbench>();
        // Guarded, so the test can wait for the closed document to be deleted.
        QPointer<MdiSubWindow> first = openUntitled(*before);
        MdiSubWindow *second = openUntitled(*before);
        QVERIFY(first && second);
        QStringList savedTitles;
        // A closed document is left out of savedTitles, which lists only the documents the layout
        // will describe.
        if (closeFirst) {
            QVERIFY(first->close());
            QTRY_VERIFY(!first);
        } else {
            savedTitles.append(first->getModel()->getTitle());
        }
        savedTitles.append(second->getModel()->getTitle());
        QDomDocument layout;
        layout.appendChild(layout.createElement(QStringLiteral("layout")));
        before->area->saveState(layout);
        // Removing the attribute from every saved window element makes the layout look older.
        if (!titlesKept) {
            QDomNodeList windows = layout.elementsByTagName(QStringLiteral("MdiSubWindow"));
            for (int i = 0; i < windows.size(); ++i)
                windows.at(i).toElement().removeAttribute(QStringLiteral("untitled"));
        }
        // Across a restart the saving window is gone before the restoring one exists; the import
        // row keeps it, so its open documents still show their titles.
        if (!sameWindow)
            before.reset();

        Workbench fresh;
        Workbench &after = sameWindow ? *before : fresh;
        // Counted before the restore, because in the same window the earlier documents remain and
        // come first in creation order.
        const qsizetype windowsBefore = after.area->subWindowList().size();
        after.area->restoreState(layout);
        MdiSubWindow::registerCreator(creatorName, {});
        QStringList restoredTitles;
        const QList<QMdiSubWindow *> windows = after.area->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), windowsBefore + savedTitles.size());
        for (QMdiSubWindow *window : windows.mid(windowsBefore)) {
            const QString title = qobject_cast<MdiSubWindow *>(window)->getModel()->getTitle();
            // The window title is the model title plus "[*]", Qt's placeholder for the modified
            // marker.
            QCOMPARE(window->windowTitle(), title + QStringLiteral("[*]"));
            restoredTitles.append(title);
        }

        // Titles carry over only across a restart with the attribute kept; when the saving
        // documents are still on screen, or the attribute was stripped, restored documents must
        // get numbers not in use.
        if (titlesKept && !sameWindow) {
            QCOMPARE(restoredTitles, savedTitles);
        } else {
            // Fresh numbers: never one a document on screen already shows.
            for (const QString &title : restoredTitles)
                QVERIFY2(!savedTitles.contains(title), qPrintable(title));
        }
        QStringList shown;
        for (QMdiSubWindow *window : windows)
            shown.append(qobject_cast<MdiSubWindow *>(window)->getModel()->getTitle());
        // No title may appear twice among all documents in the area, old and restored.
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()).size(), shown.size());

        // The next new document is numbered after every restored one.
        Model next(nullptr, base);
        // A fresh parentless model of the same kind takes the next number. Cutting the prefix
        // leaves that number: "UntitledRestart " is 16 characters, so "UntitledRestart 3" gives 3,
        // and each shown title's number must be lower.
        const QString prefix = QStringLiteral("Untitled") + base + QLatin1Char(' ');
        const int nextNumber = next.getTitle().mid(prefix.size()).toInt();
        for (const QString &title : shown)
            QVERIFY2(title.mid(prefix.size()).toInt() < nextNumber,
                qPrintable(title + QStringLiteral(" / ") + next.getTitle()));
    }

    // Tabs are added as documents open, and selecting either a document or a tab selects the
    // other.
    void tabsFollowActivatedDocuments()
    {
        Workbench bench;
        QSignalSpy added(bench.tabBar, &CentralTabBar::tabAdded);
        MdiSubWindow *first = bench.open(QStringLiteral("First"));
        QCOMPARE(bench.tabBar->count(), 1);
        QVERIFY(!bench.tabBar->isHidden());
        QVERIFY(first->isMaximized()); // the only tab's document fills the area
        MdiSubWindow *second = bench.open(QStringLiteral("Second"));
        QCOMPARE(bench.tabBar->count(), 2);
        QCOMPARE(added.count(), 2);
        QCOMPARE(bench.tabBar->currentIndex(), 1);

        // Activating the same document twice must not add a second tab.
        bench.area->setActiveSubWindow(first);
        bench.area->setActiveSubWindow(first);
        QCOMPARE(bench.tabBar->count(), 2);
        QCOMPARE(bench.tabBar->currentIndex(), 0);
        // addMdiSubWindow returns -1 both for a document that already has a tab and for null.
        QCOMPARE(bench.tabBar->addMdiSubWindow(first), -1);
        QCOMPARE(bench.tabBar->addMdiSubWindow(nullptr), -1);

        // Choosing a tab activates its document.
        bench.tabBar->setCurrentIndex(1);
        QCOMPARE(bench.area->activeSubWindow(), second);
        QCOMPARE(bench.tabBar->getMdiSubWindow(1), second);
        QCOMPARE(bench.tabBar->tabToolTip(0), QStringLiteral("First"));
    }

    // The tab shows the title with an asterisk while modified; each change to title or flag
    // reaches the tab at once, with no events processed in between.
    void tabTextFollowsTitleAndModifiedMarker()
    {
        Workbench bench;
        MdiSubWindow *doc = bench.open(QStringLiteral("Notes"));
        QCOMPARE(bench.tabBar->tabText(0), QStringLiteral("Notes"));
        Model *model = doc->getModel();
        model->setModified(true);
        QCOMPARE(bench.tabBar->tabText(0), QStringLiteral("Notes*"));
        model->setTitle(QStringLiteral("Renamed"));
        QCOMPARE(bench.tabBar->tabText(0), QStringLiteral("Renamed*"));
        model->setModified(false);
        QCOMPARE(bench.tabBar->tabText(0), QStringLiteral("Renamed"));
    }

    // Tab sizes are measured with expanding turned off, so each reflects its own text, shape and
    // icon.
    void tabSizeFollowsTextShapeAndIconSize()
    {
        Workbench bench;
        bench.open(QStringLiteral("Same"));
        bench.open(QStringLiteral("Same"));
        MdiSubWindow *longer = bench.open(QStringLiteral("A much longer title than the others"));
        CentralTabBar *bar = bench.tabBar;
        // Each tab as large as it asks to be, rather than stretched across the bar.
        bar->setExpanding(false);
        const auto size = [bar](int index) { return bar->tabRect(index).size(); };
        const QSize plain = size(0);
        // Two equal titles give equal tabs; a longer title gives a wider one, and a horizontal tab
        // is wider than tall.
        QCOMPARE(size(1), plain);
        QVERIFY(size(2).width() > plain.width());
        QVERIFY(plain.width() > plain.height());

        // A west shape turns the tab on its side, and returning to south gives back the first
        // size.
        bar->setShape(QTabBar::RoundedWest);
        const QSize vertical = size(0);
        QVERIFY(vertical.height() > vertical.width());
        bar->setShape(QTabBar::RoundedSouth);
        QCOMPARE(size(0), plain);

        // The pixmap is 64 by 64, but the bar's icon size decides the room given: 48 by 48 grows
        // the tab in both directions compared with 16 by 16.
        QPixmap picture(64, 64);
        picture.fill(Qt::red);
        longer->setWindowIcon(QIcon(picture));
        bar->setIconSize(QSize(16, 16));
        const QSize smallIcon = size(2);
        bar->setIconSize(QSize(48, 48));
        const QSize largeIcon = size(2);
        QVERIFY(largeIcon.width() > smallIcon.width());
        QVERIFY(largeIcon.height() > smallIcon.height());
        QCOMPARE(size(0).width(), plain.width()); // no icon, no change of width

        // Renaming shrinks the tab, so its size follows the title and is not cached.
        longer->getModel()->setTitle(QStringLiteral("Short"));
        QVERIFY(size(2).width() < largeIcon.width());
    }

    // Closing the last tab removes it and hides the bar at once; the sub-window itself may only
    // disappear after events, hence the retry.
    void closingTheLastDocumentHidesTheBar()
    {
        Workbench bench;
        MdiSubWindow *doc = bench.open();
        QVERIFY(!bench.tabBar->isHidden());
        bench.tabBar->onTabCloseRequested(0);
        QCOMPARE(bench.tabBar->count(), 0);
        QVERIFY(bench.tabBar->isHidden());
        QTRY_VERIFY(bench.area->subWindowList().isEmpty());
        // The pointer is unused apart from opening the document.
        Q_UNUSED(doc);
    }

    void closeButtonAndMiddleClickCloseATab()
    {
        Workbench bench;
        MdiSubWindow *first = bench.open(QStringLiteral("First"));
        MdiSubWindow *second = bench.open(QStringLiteral("Second"));
        QPointer<MdiSubWindow> firstGuard(first), secondGuard(second);
        QSignalSpy closeRequests(bench.tabBar, &QTabBar::tabCloseRequested);
        // The close button lies inside its tab's rectangle; an index with no tab yields a null
        // rectangle.
        const QRect button = bench.tabBar->tabCloseButtonRect(0);
        QVERIFY(!button.isEmpty());
        QVERIFY(bench.tabBar->tabRect(0).contains(button));
        QVERIFY(bench.tabBar->tabCloseButtonRect(5).isNull());

        // A press that leaves the button before the release closes nothing.
        QTest::mousePress(bench.tabBar, Qt::LeftButton, {}, button.center());
        // Released over the second tab, so the press is abandoned.
        QTest::mouseRelease(bench.tabBar, Qt::LeftButton, {}, bench.tabBar->tabRect(1).center());
        QCOMPARE(closeRequests.count(), 0);

        // A full click on the button asks to close tab 0, and the document is deleted later, hence
        // the retry.
        QTest::mouseClick(bench.tabBar, Qt::LeftButton, {}, button.center());
        QCOMPARE(closeRequests.count(), 1);
        QCOMPARE(closeRequests.first().first().toInt(), 0);
        QTRY_VERIFY(firstGuard.isNull());
        QCOMPARE(bench.tabBar->count(), 1);

        // A middle click anywhere on a tab closes it as well.
        QTest::mouseClick(bench.tabBar, Qt::MiddleButton, {}, bench.tabBar->tabRect(0).center());
        QTRY_VERIFY(secondGuard.isNull());
        QCOMPARE(bench.tabBar->count(), 0);
    }

    // ShowNever keeps the bar hidden even with tabs, and switching policy takes effect at once in
    // both directions.
    void showPolicyNeverKeepsTheBarHidden()
    {
        Workbench bench;
        bench.tabBar->setShowPolicy(CentralTabBar::ShowNever);
        bench.open();
        QCOMPARE(bench.tabBar->count(), 1);
        QVERIFY(bench.tabBar->isHidden());
        bench.tabBar->setShowPolicy(CentralTabBar::ShowWhenTabs);
        QVERIFY(!bench.tabBar->isHidden());
        bench.tabBar->setShowPolicy(CentralTabBar::ShowNever);
        QVERIFY(bench.tabBar->isHidden());
    }

    void tabStaysWhenTheDocumentRefusesToClose()
    {
        Workbench bench;
        MdiSubWindow *doc = bench.open();
        auto *editor = new RefusingEditor;
        // The refusing editor becomes the document's inner widget, so the close request reaches
        // its veto.
        doc->setWidget(editor);
        // The refused close leaves both the tab and the document in place.
        bench.tabBar->onTabCloseRequested(0);
        QCOMPARE(bench.tabBar->count(), 1);
        QVERIFY(!doc->isHidden());
        editor->refuse = false;
        // Once the editor accepts, closing the document removes its tab at once.
        QVERIFY(doc->close());
        QCOMPARE(bench.tabBar->count(), 0);
    }

    void tabGoesWhenTheDocumentIsDestroyedWithoutClosing()
    {
        Workbench bench;
        MdiSubWindow *first = bench.open(QStringLiteral("First"));
        MdiSubWindow *second = bench.open(QStringLiteral("Second"));
        // The deleted document is flashing, so any flashing state must be dropped with its tab.
        bench.tabBar->setTabFlashing(second, true);
        // Deleted without a close; the tab still goes at once.
        delete second;
        QCOMPARE(bench.tabBar->count(), 1);
        QCOMPARE(bench.tabBar->getMdiSubWindow(0), first);
        // Selecting and flashing what is left touches no dead window.
        bench.tabBar->setCurrentIndex(0);
        bench.tabBar->setTabFlashCount(first, 2, false);
        bench.tabBar->setTabFlashing(first, false);
        QVERIFY(!bench.tabBar->isTabFlashing(first));
    }

    void aTabOutlivingItsDocumentNeverTouchesIt()
    {
        Workbench bench;
        MdiSubWindow *first = bench.open(QStringLiteral("First"));
        // The tab bar hears of a death through destroyed(). Host code that cuts every
        // connection of a window, destroyed() among them, lets it die unannounced,
        // and its tab outlives it. (Without a model, which would hear of nothing either.)
        auto *second = new MdiSubWindow(bench.area, nullptr);
        QCOMPARE(bench.tabBar->count(), 2);
        // Cuts every connection of the window, destroyed() included, so the tab bar is never told
        // of its death.
        second->disconnect();
        delete second;
        QCOMPARE(bench.tabBar->count(), 2);
        // Compared without printing: a dangling pointer could not be printed.
        QVERIFY2(bench.tabBar->getMdiSubWindow(1) == nullptr, "the dead window's guard reads null");
        // The surviving tab keeps its index, and choosing the dead tab leaves the active document
        // unchanged.
        QCOMPARE(bench.tabBar->getMdiSubWindowIndex(first), 0);
        QMdiSubWindow *const active = bench.area->activeSubWindow();
        bench.tabBar->setCurrentIndex(1);
        QCOMPARE(bench.area->activeSubWindow(), active);
        bench.tabBar->setTabFlashing(first, true);
        bench.tabBar->setTabFlashing(first, false);

        // Closing the dead window's tab takes the tab away and touches nothing else.
        bench.tabBar->onTabCloseRequested(1);
        QCOMPARE(bench.tabBar->count(), 1);
        QCOMPARE(bench.tabBar->getMdiSubWindow(0), first);
        QVERIFY(!first->isHidden());

        // The allocator may give a new window the dead one's address, which a dead
        // tab still holds: the new window has a tab of its own all the same. The
        // storage is kept here, so that the address is reused every time.
        void *const storage = ::operator new(sizeof(MdiSubWindow));
        // Built and destroyed in place with its connections cut, leaving a dead tab that holds
        // exactly this storage's address.
        second = new (storage) MdiSubWindow(bench.area, nullptr);
        second->disconnect();
        second->~MdiSubWindow();
        auto *model = new Model(bench.window.get(), QStringLiteral("Text"));
        model->setTitle(QStringLiteral("Third"));
        // The new window takes the same address as the dead tab's window.
        auto *third = new (storage) MdiSubWindow(bench.area, model);
        model->addWidget(third);
        // Two tabs are expected in all afterwards, first's and third's, and third's tab carries
        // its own title.
        const int index = bench.tabBar->getMdiSubWindowIndex(third);
        QCOMPARE(bench.tabBar->getMdiSubWindow(index), third);
        QCOMPARE(bench.tabBar->tabText(index), QStringLiteral("Third"));
        QCOMPARE(bench.tabBar->count(), 2);
        delete third; // its storage came from ::operator new
    }

    void tabsStayInStepWhenMoved()
    {
        Workbench bench;
        MdiSubWindow *a = bench.open(QStringLiteral("A"));
        MdiSubWindow *b = bench.open(QStringLiteral("B"));
        MdiSubWindow *c = bench.open(QStringLiteral("C"));
        // Moving A from 0 to 2 gives the order B, C, A; the index lookups follow the move.
        bench.tabBar->moveTab(0, 2);
        QCOMPARE(bench.tabBar->getMdiSubWindowIndex(a), 2);
        QCOMPARE(bench.tabBar->getMdiSubWindowIndex(b), 0);
        QCOMPARE(bench.tabBar->getMdiSubWindowIndex(c), 1);
        // Deleting B shifts the rest down: C to 0, A to 1.
        delete b;
        QCOMPARE(bench.tabBar->getMdiSubWindowIndex(c), 0);
        QCOMPARE(bench.tabBar->getMdiSubWindow(1), a);
    }

    void highlightAndNormal()
    {
        Workbench bench;
        MdiSubWindow *doc = bench.open();
        QVERIFY(!bench.tabBar->isTabHighlighted(doc));
        doc->setTabHighlighted(true);
        QVERIFY(doc->isTabHighlighted());
        doc->setTabNormal();
        QVERIFY(!doc->isTabHighlighted());
        // Queries for null answer false rather than failing.
        QVERIFY(!bench.tabBar->isTabFlashing(nullptr));
        QVERIFY(!bench.tabBar->isTabHighlighted(nullptr));
    }

    void flashCountEndsHighlighted()
    {
        Workbench bench;
        MdiSubWindow *doc = bench.open(QStringLiteral("A"));
        MdiSubWindow *other = bench.open(QStringLiteral("B"));
        // One tab flashes then ends highlighted; the other flashes until told to stop, and
        // stopping leaves it unhighlighted.
        doc->setTabFlashingThenHighlight();
        other->setTabFlashing(true);
        QVERIFY(doc->isTabFlashing());
        QVERIFY(!doc->isTabHighlighted());
        // Three flashes of a second each; then the tab stays highlighted.
        QTRY_VERIFY_WITH_TIMEOUT(!doc->isTabFlashing(), 6000);
        QVERIFY(doc->isTabHighlighted());
        QVERIFY(other->isTabFlashing());
        other->setTabFlashing(false);
        QVERIFY(!other->isTabFlashing());
        QVERIFY(!other->isTabHighlighted());
    }

    // A minimized document takes no share of the tiling; the two others split the viewport, so a
    // width of 900 gives two documents 450 wide, by integer division.
    void tilingSkipsMinimizedDocuments()
    {
        Workbench bench;
        MdiSubWindow *a = bench.open(QStringLiteral("A"));
        MdiSubWindow *b = bench.open(QStringLiteral("B"));
        MdiSubWindow *c = bench.open(QStringLiteral("C"));
        c->showMinimized();
        const QSize area = bench.area->viewport()->size();
        // Vertical tiling places the documents side by side, each as tall as the viewport.
        bench.area->tileSubWindowsVertically();
        QCOMPARE(a->width(), area.width() / 2);
        QCOMPARE(b->width(), area.width() / 2);
        QCOMPARE(a->height(), area.height());
        QVERIFY(c->isMinimized());
        QCOMPARE(QSet<int>({ a->x(), b->x() }), QSet<int>({ 0, area.width() / 2 }));

        // Horizontal tiling stacks them, full width and half height each.
        bench.area->tileSubWindowsHorizontally();
        QCOMPARE(a->width(), area.width());
        QCOMPARE(a->height(), area.height() / 2);
    }

    // Tiling a single document maximises it instead of sizing it.
    void tilingOneDocumentMaximizesIt()
    {
        Workbench bench;
        MdiSubWindow *only = bench.open();
        only->showNormal();
        bench.area->tileSubWindowsHorizontally();
        QVERIFY(only->isMaximized());
    }

    void activationShowsNormalOrMaximized()
    {
        Workbench bench;
        MdiSubWindow *a = bench.open(QStringLiteral("A"));
        MdiSubWindow *b = bench.open(QStringLiteral("B"));
        a->showNormal();
        b->showNormal();
        b->showMinimized();
        // Activating a minimized document this way brings it back normal, not maximised.
        CentralMdiArea::setActiveSubWindowAndShowNonMinimized(bench.area, b, -1);
        QCOMPARE(bench.area->activeSubWindow(), b);
        QVERIFY(!b->isMinimized());
        QVERIFY(!b->isMaximized());

        Workbench other;
        MdiSubWindow *stranger = other.open();
        // A document from another area is ignored, and the active one stays.
        CentralMdiArea::setActiveSubWindowAndShowNonMinimized(bench.area, stranger, -1);
        QCOMPARE(bench.area->activeSubWindow(), b);
    }

    // The activator's document is deleted before its timer fires; onTimer must then do nothing
    // harmful, the activator deletes itself, and the other document stays active.
    void delayedActivationOfAVanishedDocument()
    {
        Workbench bench;
        MdiSubWindow *a = bench.open(QStringLiteral("A"));
        MdiSubWindow *b = bench.open(QStringLiteral("B"));
        QPointer<DelayedActivator> activator = new DelayedActivator(bench.area, a);
        delete a;
        activator->onTimer();
        QTRY_VERIFY(activator.isNull());
        QCOMPARE(bench.area->activeSubWindow(), b);

        // Activating the already active document this way leaves it active.
        bench.area->setActiveSubWindowAndShowNonMinimized(b, 1);
        QTRY_COMPARE(bench.area->activeSubWindow(), b);
    }

    // Registrations for an object deleted before the call and for null must be skipped; the live
    // one is called once when the first tab shows the bar, and never again.
    void deferredCallsWaitUntilTheBarIsVisible()
    {
        Workbench bench;
        StabilizedProbe probe;
        auto *gone = new StabilizedProbe;
        bench.tabBar->notifyWhenVisible(&probe, "1onVisible()");
        bench.tabBar->notifyWhenVisible(gone, "1onVisible()");
        bench.tabBar->notifyWhenVisible(nullptr, "1onVisible()");
        delete gone;
        QCoreApplication::processEvents();
        // The bar is still hidden, having no tabs, so nothing runs yet.
        QCOMPARE(probe.calls, 0); // hidden: no tabs yet
        bench.open();
        QTRY_COMPARE(probe.calls, 1);
        QCoreApplication::processEvents();
        QCOMPARE(probe.calls, 1);
    }

    void contextMenuOffersFloatOrDock()
    {
        // Runs once unfloated and once floated; the last menu entry is expected to switch between
        // float and dock.
        for (const bool floated : { false, true }) {
            Workbench first;
            Workbench second;
            Workbench &bench = floated ? second : first;
            bench.window->setFloatedFlag(floated);
            bench.open(QStringLiteral("A"));
            bench.open(QStringLiteral("B"));
            // The event is sent straight to the bar at the centre of tab 0, which also selects
            // that tab.
            QContextMenuEvent event(QContextMenuEvent::Mouse, bench.tabBar->tabRect(0).center(),
                bench.tabBar->mapToGlobal(bench.tabBar->tabRect(0).center()));
            QCoreApplication::sendEvent(bench.tabBar, &event);
            auto *menu = bench.tabBar->findChild<QMenu *>(QStringLiteral("TabContextMenu"));
            QVERIFY(menu);
            QStringList names;
            for (const QAction *action : menu->actions())
                names << action->objectName();
            QCOMPARE(names,
                (QStringList { "window-close", "window-close-others",
                    floated ? "window-dock" : "window-float" }));
            QCOMPARE(bench.tabBar->currentIndex(), 0);
            // "Close others" is enabled because a second tab exists.
            QVERIFY(menu->actions().at(1)->isEnabled()); // two tabs
            menu->close();
        }
    }

    // Of 60 documents, every third from 0 is closed and every third from 1 deleted outright, 20
    // each, leaving 20; the tab count is 20 at once, while closed windows may vanish later.
    void manyDocumentsStayInStep()
    {
        Workbench bench;
        QList<QPointer<MdiSubWindow>> documents;
        for (int i = 0; i < 60; ++i)
            documents << bench.open(QStringLiteral("Doc%1").arg(i));
        QCOMPARE(bench.tabBar->count(), 60);
        for (int i = 0; i < 60; i += 3)
            documents[i]->close();
        for (int i = 1; i < 60; i += 3)
            delete documents[i].data();
        QCOMPARE(bench.tabBar->count(), 20);
        QTRY_COMPARE(bench.area->subWindowList().size(), 20);
        // Index and document lookups must agree for every remaining tab.
        for (int i = 0; i < bench.tabBar->count(); ++i)
            QCOMPARE(bench.tabBar->getMdiSubWindowIndex(bench.tabBar->getMdiSubWindow(i)), i);
    }
};

TARN_TEST_MAIN_WITH(TestCentralArea, Application)

#include "test_central_area.moc"
