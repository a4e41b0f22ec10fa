/*
 * Exercises the menus that list a main window's documents, dock widgets, tool bars and kinds of
 * new window. Each test builds a ShownMainWindow, adds documents with addDocument, constructs a
 * menu on it and opens it by emitting aboutToShow, which is when these menus rebuild their
 * entries. textsOf and entryNamed then read the entries by text or by object name. WindowKinds
 * answers the application's dataRequested broadcast to supply kinds of new window, and records the
 * area each one was opened in.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/DockWidgetListMenu.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/MdiSubWindowListMenu.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/NewMdiSubWindowMenu.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/ToolBarListMenu.h>
#include <gui/tarn/WindowMoreWindowsAction.h>

#include "TestMain.h"

#include <QtCore/QTimer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolBar>

using namespace Gui::Tarn;

namespace {

class ShownMainWindow : public MainWindow
{
public:
    // The window shows itself at a fixed size, so each test starts with a visible window and needs
    // no further setup.
    ShownMainWindow()
        : MainWindow(false)
    {
        resize(800, 600);
        show();
    }
    CentralMdiArea *area() const { return getCentralMdiArea(); }
    // Each document gets its own model, and the menus take their text from the model's title, so
    // the title "D1" becomes the entry "&1 - D1".
    MdiSubWindow *addDocument(const QString &title)
    {
        auto *model = new Model(nullptr);
        model->setTitle(title);
        auto *document = new MdiSubWindow(area(), model);
        model->addWidget(document);
        return document;
    }
};

// Separators become "-", so an expected list can say where a separator falls.
QStringList textsOf(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Emitting aboutToShow directly runs the menu's rebuild without popping the menu up, so no mouse
// or modal event loop is needed.
void open(QMenu &menu)
{
    Q_EMIT menu.aboutToShow();
}

// Returns the first entry whose object name matches, or null; the menus name document entries
// "window-list-windowN" and dock or tool bar entries after the widget's object name.
QAction *entryNamed(const QMenu &menu, const QString &name)
{
    for (QAction *action : menu.actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

/** A host that offers kinds of new window and records what it was asked to open. */
class WindowKinds : public QObject
{
    Q_OBJECT

public:
    // Offers are made only while this object exists, so a menu opened before it is constructed
    // lists no kinds.
    explicit WindowKinds(const QStringList &texts)
        : m_texts(texts)
    {
        connect(ApplicationBase::getInstance(), &ApplicationBase::dataRequested, this,
            &WindowKinds::offer);
    }
    QList<QMdiArea *> openedIn;

public Q_SLOTS:
    // A public slot, so NewWindowData can invoke it by the signature string given in offer; it
    // reports success by returning true.
    bool openWindow(QMdiArea *area)
    {
        openedIn.append(area);
        return true;
    }

private:
    // Requests that do not ask for new-window data are left untouched; otherwise each text adds
    // one entry in order, so "Browser" and "Plot" become "&1 - Browser" and "&2 - Plot".
    void offer(DataCollector &request)
    {
        if (!request.wantsNewWindowData())
            return;
        for (const QString &text : m_texts)
            request.append(NewWindowData(this, "1openWindow(QMdiArea*)", text, QString()));
    }
    QStringList m_texts;
};

} // namespace

class TestWindowListMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lets the event loop turn at least once so queued work runs, then delivers pending deferred
    // deletions, so objects a test released with deleteLater are gone before the next test starts.
    void cleanup()
    {
        bool fired = false;
        QTimer::singleShot(1, [&fired] { fired = true; });
        QVERIFY(QTest::qWaitFor([&fired] { return fired; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Zero documents give one disabled "None"; ten give a leading "More Windows" entry and a
    // separator, followed by the first nine documents only.
    void documentsMenuListsTheFirstNine_data()
    {
        QTest::addColumn<int>("documents");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << 0 << QStringList { QStringLiteral("None") };
        QTest::newRow("two") << 2
                             << QStringList { QStringLiteral("&1 - D1"),
                                    QStringLiteral("&2 - D2") };
        QStringList ten = { QStringLiteral("&More Windows"), QStringLiteral("-") };
        // Both %1 markers take the same argument, so i = 3 gives "&3 - D3".
        for (int i = 1; i <= 9; ++i)
            ten.append(QStringLiteral("&%1 - D%1").arg(i));
        QTest::newRow("ten") << 10 << ten;
    }

    void documentsMenuListsTheFirstNine()
    {
        QFETCH(int, documents);
        QFETCH(QStringList, texts);
        ShownMainWindow window;
        for (int i = 1; i <= documents; ++i)
            window.addDocument(QStringLiteral("D%1").arg(i));
        MdiSubWindowListMenu menu(&window);
        QCOMPARE(menu.title(), QStringLiteral("&Windows"));
        QCOMPARE(menu.objectName(), QStringLiteral("MdiSubWindowListMenu"));
        open(menu);
        QCOMPARE(textsOf(menu), texts);
        // The empty case must still show its placeholder, but disabled, so it cannot be chosen.
        if (documents == 0)
            QVERIFY2(!menu.actions().first()->isEnabled(), "\"None\" is disabled");
        // Beyond nine documents the first entry is the More Windows action, and the tenth document
        // has no entry of its own.
        if (documents > 9) {
            QVERIFY(qobject_cast<WindowMoreWindowsAction *>(menu.actions().first()));
            QVERIFY(entryNamed(menu, QStringLiteral("window-list-window9")));
            QVERIFY(!entryNamed(menu, QStringLiteral("window-list-window10")));
        }
        // Opening again rebuilds rather than appends.
        open(menu);
        QCOMPARE(textsOf(menu), texts);
    }

    // Every entry is checkable, and only the active document's entry is checked; D1 is made active
    // even though D3 was added last.
    void documentsMenuMarksTheActiveDocument()
    {
        ShownMainWindow window;
        MdiSubWindow *first = window.addDocument(QStringLiteral("D1"));
        window.addDocument(QStringLiteral("D2"));
        window.addDocument(QStringLiteral("D3"));
        window.area()->setActiveSubWindow(first);
        MdiSubWindowListMenu menu(&window);
        open(menu);
        QStringList checked;
        for (QAction *entry : menu.actions()) {
            QVERIFY2(entry->isCheckable(), qPrintable(entry->text()));
            if (entry->isChecked())
                checked.append(entry->text());
        }
        QCOMPARE(checked, QStringList { QStringLiteral("&1 - D1") });
    }

    // Titles and names containing "&" are shown with the ampersand doubled, so "R&D notes" appears
    // literally instead of setting a mnemonic on "D"; the same holds for dock and tool bar
    // entries.
    void menusDoubleAmpersandsOfTitles()
    {
        ShownMainWindow window;
        window.addDocument(QStringLiteral("R&D notes"));
        MdiSubWindowListMenu documents(&window);
        open(documents);
        QCOMPARE(textsOf(documents), QStringList { QStringLiteral("&1 - R&&D notes") });

        auto *dock = new QDockWidget(QStringLiteral("Files & Folders"), &window);
        dock->setObjectName(QStringLiteral("FilesDock"));
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        DockWidgetListMenu docks(&window);
        open(docks);
        QCOMPARE(entryNamed(docks, QStringLiteral("FilesDock"))->text(),
            QStringLiteral("Files && Folders"));

        auto *toolBar = window.addToolBar(QStringLiteral("Cut & Paste"));
        toolBar->setObjectName(QStringLiteral("ClipboardBar"));
        ToolBarListMenu toolBars(&window);
        open(toolBars);
        QCOMPARE(entryNamed(toolBars, QStringLiteral("ClipboardBar"))->text(),
            QStringLiteral("Cut && Paste"));
    }

    // Triggering an entry activates its document, while mapped indices 5 and -1 match no document
    // here and leave the active one unchanged.
    void choosingADocumentActivatesIt()
    {
        ShownMainWindow window;
        MdiSubWindow *first = window.addDocument(QStringLiteral("One"));
        window.addDocument(QStringLiteral("Two"));
        MdiSubWindowListMenu menu(&window);
        open(menu);
        entryNamed(menu, QStringLiteral("window-list-window1"))->trigger();
        QTRY_COMPARE(window.area()->currentSubWindow(), first);
        menu.onSignalMapped(5);
        menu.onSignalMapped(-1);
        QCOMPARE(window.area()->currentSubWindow(), first);
    }

    // The tool bar menu starts with the large-icons entry and a separator, leaves out the bar
    // named LeftSlideOutBar, and lists only tool bars owned directly by the window: InnerBar is a
    // child of the central widget and is left out.
    void toolBarMenuListsToolBarsButNotSlideOutBars()
    {
        ShownMainWindow window;
        auto *edit = window.addToolBar(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("EditBar"));
        edit->show();
        auto *slideOut = window.addToolBar(QStringLiteral("LeftSlideOutBar"));
        slideOut->setObjectName(QStringLiteral("LeftSlideOutBar"));
        auto *inner = new QToolBar(QStringLiteral("Inner"), window.centralWidget());
        inner->setObjectName(QStringLiteral("InnerBar"));
        ToolBarListMenu menu(&window);
        QCOMPARE(menu.title(), QStringLiteral("&Toolbars"));
        open(menu);
        QVERIFY(entryNamed(menu, QStringLiteral("view-toolbar-large-icons")));
        QVERIFY(menu.actions().at(1)->isSeparator());
        QVERIFY(!entryNamed(menu, QStringLiteral("LeftSlideOutBar")));
        QVERIFY2(!entryNamed(menu, QStringLiteral("InnerBar")), "only the window's own tool bars");
        QAction *entry = entryNamed(menu, QStringLiteral("EditBar"));
        QVERIFY(entry);
        QVERIFY(entry->isCheckable());
        QVERIFY(entry->isChecked());
        // Triggering toggles the bar's visibility, and the next rebuild shows the new state as the
        // entry's check mark.
        entry->trigger();
        QVERIFY(edit->isHidden());
        open(menu);
        entry = entryNamed(menu, QStringLiteral("EditBar"));
        QVERIFY(!entry->isChecked());
        entry->trigger();
        QVERIFY(edit->isVisible());
    }

    // Without offered kinds the menu holds only "New Window"; once WindowKinds is listening, a
    // separator and the numbered kinds follow. Entry 3 is "&2 - Plot"; triggering it opens a
    // window in this window's area, while the unmatched index 7 opens nothing more.
    void newWindowMenuOffersTheHostsKinds()
    {
        ShownMainWindow window;
        NewMdiSubWindowMenu menu(&window);
        QCOMPARE(menu.title(), QStringLiteral("&New"));
        open(menu);
        QCOMPARE(textsOf(menu), QStringList { QStringLiteral("New &Window") });

        WindowKinds kinds({ QStringLiteral("Browser"), QStringLiteral("Plot") });
        open(menu);
        QCOMPARE(textsOf(menu),
            (QStringList { QStringLiteral("New &Window"), QStringLiteral("-"),
                QStringLiteral("&1 - Browser"), QStringLiteral("&2 - Plot") }));
        QCOMPARE(
            menu.actions().at(3)->statusTip(), QStringLiteral("Opens a new window of this type"));
        menu.actions().at(3)->trigger();
        QCOMPARE(kinds.openedIn, (QList<QMdiArea *> { window.area() }));
        menu.onSignalMapped(7);
        QCOMPARE(kinds.openedIn.size(), 1);
    }

    // The dock menu reflects whether each dock is visible, and triggering an entry hides or shows
    // that dock.
    void dockMenuShowsAndHidesToolWindows()
    {
        ShownMainWindow window;
        auto *dock = new QDockWidget(QStringLiteral("Output"), &window);
        dock->setObjectName(QStringLiteral("OutputDock"));
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        dock->show();
        DockWidgetListMenu menu(&window);
        QCOMPARE(menu.title(), QStringLiteral("T&abs"));
        open(menu);
        QAction *entry = entryNamed(menu, QStringLiteral("OutputDock"));
        QVERIFY(entry);
        QVERIFY(entry->isChecked());
        entry->trigger();
        QVERIFY(dock->isHidden());
        open(menu);
        entry = entryNamed(menu, QStringLiteral("OutputDock"));
        QVERIFY(!entry->isChecked());
        entry->trigger();
        QVERIFY(dock->isVisible());
    }
};

TARN_TEST_MAIN_WITH(TestWindowListMenus, Application)

#include "test_window_list_menus.moc"
