/*
 * Tests the main-window commands that export, import and restore workspace layouts, along with
 * those for icon size, the status bar, window tabs, cloning, floating and docking. init gives each
 * test a fresh, shown DockTestWindow and a ScriptedModalDriver. The driver answers file dialogs
 * and message boxes from scripted queues and records each one as an interaction, so tests count
 * interactions to see how many dialogs a command raised, with the file dialog first and any
 * warning or question second. Commands are looked up by name in the window's action manager and
 * run with doAction. cleanup deletes any extra main windows and checks that every scripted answer
 * was used.
 */
#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/IconSizeHandler.h>
#include <gui/tarn/MainWindowCloneHandler.h>
#include <gui/tarn/MainWindowCloneParameters.h>
#include <gui/tarn/MainWindowDefaultLayoutHandler.h>
#include <gui/tarn/MainWindowExportLayoutHandler.h>
#include <gui/tarn/MainWindowImportLayoutHandler.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ViewStatusBarHandler.h>
#include <gui/tarn/ViewToolBarLargeIconsAction.h>
#include <gui/tarn/ViewWindowTabsHandler.h>
#include <gui/tarn/WindowDockHandler.h>
#include <gui/tarn/WindowFloatHandler.h>
#include <gui/tarn/WindowMenu.h>

#include "DockTestWindow.h"
#include "FileSizeLimit.h"
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringConverter>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

#include <memory>

#include <sys/stat.h>

using namespace Gui::Tarn;
using Tarn::Test::DockTestWindow;
using Tarn::Test::ScriptedModalDriver;

namespace {

// A file that cannot be opened reads as an empty array, so a missing export compares as empty
// contents.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

ActionHandler *handler(MainWindowBase *window, const QString &name)
{
    return window->getActionManager()->getHandler(name);
}

/** A window without a status bar of its own. */
class BareWindow : public DockTestWindow
{
protected:
    // Leaving this empty means the window never gets a status bar, which the status-bar test
    // relies on.
    void initializeStatusBar() override { }
};

/** A window whose Window menu offers Float, as a host's does. */
class FloatingWindow : public DockTestWindow
{
public:
    // Finds the Window menu among the window's children by its object name.
    QMenu *windowMenu() const { return findChild<QMenu *>(WindowMenu::Name()); }

protected:
    // Clones made from this window, including floated ones, are FloatingWindows too, so the float
    // test can look up their Window menu the same way.
    MainWindow *createMainWindow() override { return new FloatingWindow; }
    // Adds a Window menu holding the cascade and float actions by name, as a host application
    // does.
    void initializeMenuBar() override
    {
        DockTestWindow::initializeMenuBar();
        auto *menu = new WindowMenu(this);
        menuBar()->addMenu(menu);
        getActionManager()->addToMenu(menu, QStringLiteral("window-cascade"));
        getActionManager()->addToMenu(menu, QStringLiteral("window-float"));
    }
};

/** Titles of the documents of @p window's area, in creation order. */
QStringList documentTitles(MainWindow *window)
{
    // Creation order keeps the list stable however activation changes, so moved documents appear
    // at the end.
    QStringList titles;
    for (QMdiSubWindow *document :
        window->getCentralMdiArea()->subWindowList(QMdiArea::CreationOrder))
        titles.append(MdiSubWindow::getCleanWindowTitle(document));
    return titles;
}

} // namespace

class TestWorkspaceLayouts : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so cleanup, and a test that needs a different first window, can destroy it
    // early with reset.
    std::unique_ptr<DockTestWindow> window;
    std::unique_ptr<ScriptedModalDriver> modal;
    // The folder lives as long as the test object, so files stay between tests; writeFile
    // overwrites names that are reused.
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }
    Settings *settings() const { return Application::getInstance()->getSettings(); }

    // The answer must be queued before doAction, because the handler opens its file dialog inside
    // that call.
    void exportTo(const QString &chosen)
    {
        modal->answerNextFileDialog({ chosen });
        handler(window.get(), MainWindowExportLayoutHandler::Name())->doAction();
    }
    void importFrom(const QString &chosen)
    {
        modal->answerNextFileDialog({ chosen });
        handler(window.get(), MainWindowImportLayoutHandler::Name())->doAction();
    }

private Q_SLOTS:
    void init()
    {
        modal = std::make_unique<ScriptedModalDriver>();
        // Warnings are acknowledged; questions get scripted answers first.
        modal->answerAllMessageBoxes(QMessageBox::Ok);
        // A window is created only after the driver, so any dialog raised while building or
        // showing it is already scripted.
        window = std::make_unique<DockTestWindow>();
        window->showAndDiscover();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Extra windows such as clones and floats go first, then the test window, and the driver is
    // reset last so dialogs raised during teardown are still answered. A nonzero unanswered count
    // means a test queued an answer that no dialog consumed.
    void cleanup()
    {
        for (MainWindow *other : MainWindow::getAllInstances()) {
            if (other != window.get())
                delete other;
        }
        window.reset();
        QCOMPARE(modal->unansweredCount(), 0);
        modal.reset();
    }

    // --- export ---------------------------------------------------------------

    void exportAddsTheSuffixWhereItIsMissing_data()
    {
        // The suffix is added only when it is missing; the check ignores case, so "work.WSL" is
        // kept, while "work.txt" has a different suffix and becomes "work.txt.wsl".
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "work"
                                   << "work.wsl";
        QTest::newRow("upper case suffix") << "work.WSL"
                                           << "work.WSL";
        QTest::newRow("other suffix") << "work.txt"
                                      << "work.txt.wsl";
    }

    void exportAddsTheSuffixWhereItIsMissing()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        exportTo(path(chosen));
        const QByteArray contents = readFile(path(written));
        // The export is the bare layout element, with no XML declaration, byte for byte equal to
        // the window's current layout state; the chosen folder is remembered in settings for the
        // next dialog.
        QVERIFY2(contents.startsWith("<layout version=\"1\">"), contents.left(80).constData());
        QVERIFY2(!contents.contains("<?xml"), "no XML declaration");
        QCOMPARE(contents, window->getCurrentLayoutState());
        QCOMPARE(settings()->getValue(QStringLiteral("MainWindowLayoutDirectory")).toString(),
            folder.path());
        // The first interaction is always the file dialog, which carries the title and filter
        // checked here.
        const ScriptedModalDriver::Interaction &dialog = modal->interactions().first();
        QCOMPARE(dialog.title, QStringLiteral("Workspace Layout Files"));
        QCOMPARE(dialog.filter, QStringLiteral("Workspace Layout Files (*.wsl)"));
    }

    void exportAsksBeforeReplacingTheNameWithTheSuffix_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }

    // An existing "shared.wsl" makes the export ask before writing to the name with the suffix
    // added, so there are two interactions: answering No keeps the other file's contents, and Yes
    // replaces them.
    void exportAsksBeforeReplacingTheNameWithTheSuffix()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QVERIFY(writeFile(path(QStringLiteral("shared.wsl")), "colleague's layout"));
        modal->answerNextMessageBox(QMessageBox::StandardButton(answer));
        exportTo(path(QStringLiteral("shared")));
        QCOMPARE(modal->interactions().size(), 2);
        QVERIFY(modal->interactions().at(1).text.contains(QStringLiteral("already exists")));
        QCOMPARE(readFile(path(QStringLiteral("shared.wsl"))) == "colleague's layout", !replaced);
    }

    // An empty answer cancels the dialog: the remembered folder stays as it was, and the dialog
    // was opened in that folder.
    void cancelledExportChangesNothing()
    {
        settings()->setValue(
            QStringLiteral("MainWindowLayoutDirectory"), QStringLiteral("/somewhere"));
        modal->answerNextFileDialog({});
        handler(window.get(), MainWindowExportLayoutHandler::Name())->doAction();
        QCOMPARE(settings()->getValue(QStringLiteral("MainWindowLayoutDirectory")).toString(),
            QStringLiteral("/somewhere"));
        QCOMPARE(modal->interactions().first().directory, QStringLiteral("/somewhere"));
    }

    // The file cannot be created in a folder that does not exist, so a warning follows the file
    // dialog and no file appears.
    void exportIntoAMissingFolderIsReported()
    {
        exportTo(path(QStringLiteral("missing/work.wsl")));
        QCOMPARE(modal->interactions().size(), 2);
        QVERIFY(modal->interactions().at(1).text.contains(QStringLiteral("could not be opened")));
        QVERIFY(!QFile::exists(path(QStringLiteral("missing/work.wsl"))));
    }

    // The size limit is scoped to the block, so it is lifted before the file is read back; the
    // write fails under the limit, a warning is raised and the old contents survive whole.
    void exportThatDoesNotFitKeepsTheOldFileWhole()
    {
        const QString target = path(QStringLiteral("full.wsl"));
        QVERIFY(writeFile(target, "old layout"));
        {
            const Tarn::Test::FileSizeLimit limit(64);
            modal->answerNextFileDialog({ target });
            handler(window.get(), MainWindowExportLayoutHandler::Name())->doAction();
        }
        QCOMPARE(modal->interactions().size(), 2);
        QCOMPARE(modal->interactions().at(1).icon, QMessageBox::Warning);
        QCOMPARE(readFile(target), QByteArray("old layout"));
    }

    // --- import ---------------------------------------------------------------

    void importRestoresAnExportedLayout()
    {
        // Round trip: the slide-out state is exported, then cleared, then brought back by the
        // import. The two interactions are the two file dialogs, so neither step raised a warning.
        window->files->setSlideOutMode(true);
        window->log->setSlideOutMode(true);
        exportTo(path(QStringLiteral("roundtrip")));
        window->files->setSlideOutMode(false);
        window->log->setSlideOutMode(false);

        importFrom(path(QStringLiteral("roundtrip.wsl")));
        QCOMPARE(modal->interactions().size(), 2);
        QVERIFY(window->files->isSlideOutMode());
        QVERIFY(window->log->isSlideOutMode());
    }

    void importHonoursTheDeclaredEncoding()
    {
        // The declaration names UTF-16, and the bytes are written in UTF-16 with a byte-order
        // mark, so the import must decode them rather than read them as UTF-8; its only
        // interaction is the file dialog.
        const QString layout = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?><layout><DockWidgetManager>"
            "<SlideOutBar name=\"LeftSlideOutBar\"><DockWidget name=\"FilesDock\"/></SlideOutBar>"
            "</DockWidgetManager></layout>");
        auto encode = QStringEncoder(QStringEncoder::Utf16, QStringEncoder::Flag::WriteBom);
        QVERIFY(writeFile(path(QStringLiteral("wide.wsl")), encode(layout)));
        importFrom(path(QStringLiteral("wide.wsl")));
        QCOMPARE(modal->interactions().size(), 1);
        QVERIFY(window->files->isSlideOutMode());
    }

    // The chosen name lacks the suffix, so the import looks for "plain.txt.wsl", which does not
    // exist, and reports that name even though "plain.txt" does exist.
    void importLooksForTheNameWithTheSuffix()
    {
        QVERIFY(writeFile(path(QStringLiteral("plain.txt")), "<layout/>"));
        importFrom(path(QStringLiteral("plain.txt")));
        QCOMPARE(modal->interactions().size(), 2);
        QVERIFY(modal->interactions().at(1).text.contains(QStringLiteral("plain.txt.wsl")));
        QVERIFY(modal->interactions().at(1).text.contains(QStringLiteral("could not be opened")));
    }

    // Each row must be rejected whole: empty, not XML, cut off mid-tag, the wrong root element,
    // longer than the size limit, carrying a document type or entity declaration, using an
    // undeclared entity, or nested 40 elements deep.
    void brokenImportWarnsAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("this is not a layout");
        QTest::newRow("truncated")
            << QByteArray("<layout><DockWidgetManager><SlideOutBar name=\"Left");
        QTest::newRow("other root") << QByteArray(
            "<workspace><DockWidgetManager><SlideOutBar name=\"LeftSlideOutBar\">"
            "<DockWidget name=\"OutlineDock\"/></SlideOutBar></DockWidgetManager></workspace>");
        QByteArray huge = "<layout><CentralMdiArea>";
        // The padding alone is as long as the size limit, so the surrounding tags push the file
        // past it.
        huge += QByteArray(MainWindowBase::maximumLayoutStateSize(), ' ');
        huge += "</CentralMdiArea></layout>";
        QTest::newRow("too large") << huge;
        // Hostile shapes that froze the reader or took gigabytes.
        QTest::newRow("entity declaration") << QByteArray(
            "<!DOCTYPE layout [<!ENTITY e \"xxxxxxxx\">]>"
            "<layout><CentralMdiArea><MdiSubWindow name=\"&e;&e;\"/></CentralMdiArea></layout>");
        QTest::newRow("document type only")
            << QByteArray("<!DOCTYPE layout><layout><DockWidgetManager/></layout>");
        QTest::newRow("undeclared entity")
            << QByteArray("<layout><DockWidgetManager><MaximizedDockWidget name=\"&f;\"/>"
                          "</DockWidgetManager></layout>");
        QTest::newRow("nested too deeply")
            << (QByteArray("<layout><CentralMdiArea>") + QByteArray("<a>").repeated(40)
                   + QByteArray("</a>").repeated(40) + QByteArray("</CentralMdiArea></layout>"));
    }

    void brokenImportWarnsAndChangesNothing()
    {
        QFETCH(QByteArray, contents);
        window->files->setSlideOutMode(true);
        // The state before the import lets the test check that a failed import leaves nothing
        // changed.
        const QByteArray before = window->getCurrentLayoutState();
        QVERIFY(writeFile(path(QStringLiteral("broken.wsl")), contents));
        importFrom(path(QStringLiteral("broken.wsl")));
        QCOMPARE(modal->interactions().size(), 2);
        QVERIFY(modal->interactions().at(1).text.startsWith(
            QStringLiteral("The layout could not be set using the contents\nof the file named '")));
        // The other-root row puts OutlineDock in a slide-out bar, so these checks also catch a
        // layout that was applied in part before being rejected.
        QVERIFY(window->files->isSlideOutMode());
        QVERIFY(!window->outline->isSlideOutMode());
        QCOMPARE(window->getCurrentLayoutState(), before);
    }

    void importRefusesWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
    }

    // A named pipe, a folder and a link to /dev/zero all carry the suffix, so each passes the name
    // check and must be refused for not being a regular file, with the exact message shown and the
    // layout unchanged.
    void importRefusesWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        const QString name = path(kind + QLatin1String(".wsl"));
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(name));
        else // a device that reads without end, under a name with the suffix
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        const QByteArray before = window->getCurrentLayoutState();
        // A pipe without a writer kept the import waiting for ever.
        importFrom(name);
        QCOMPARE(modal->interactions().size(), 2);
        QCOMPARE(modal->interactions().at(1).text,
            QStringLiteral("The file named '%1'\nis not a regular file.").arg(name));
        QCOMPARE(window->getCurrentLayoutState(), before);
    }

    void importRefusesAPlugInNameWithAPath_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::newRow("absolute") << "/tmp/libevil.so";
        QTest::newRow("relative") << "../lib/libevil.so";
        QTest::newRow("parent") << "..";
    }

    // Plug-in names that are absolute, relative or just "..", named in a layout, must not lead to
    // a document being created.
    void importRefusesAPlugInNameWithAPath()
    {
        QFETCH(QString, plugin);
        const QString layout = QStringLiteral(
            "<layout><CentralMdiArea><MdiSubWindow name=\"Doc\" state=\"0\">"
            "<Creator plugin=\"%1\" slot=\"create\"/></MdiSubWindow></CentralMdiArea></layout>")
                                   .arg(plugin);
        QVERIFY(writeFile(path(QStringLiteral("plugin.wsl")), layout.toUtf8()));
        importFrom(path(QStringLiteral("plugin.wsl")));
        QVERIFY(window->getCentralMdiArea()->subWindowList().isEmpty());
    }

    // --- other handlers -------------------------------------------------------

    void defaultLayoutIsOfferedOnlyWhenThereIsOne()
    {
        // The default-layout command stays disabled until a default has been saved; running it
        // afterwards restores the saved slide-out state.
        ActionHandler *defaults = handler(window.get(), MainWindowDefaultLayoutHandler::Name());
        QAction action;
        defaults->updateAction(&action);
        QVERIFY(!action.isEnabled());
        window->files->setSlideOutMode(true);
        window->saveLayoutStateAsDefault();
        window->files->setSlideOutMode(false);
        defaults->updateAction(&action);
        QVERIFY(action.isEnabled());
        defaults->doAction();
        QVERIFY(window->files->isSlideOutMode());
    }

    void iconSizeToggles_data()
    {
        // Normal size 16 switches to large size 24, large switches back to 16, and any other size
        // goes to 16.
        QTest::addColumn<QSize>("before");
        QTest::addColumn<QSize>("after");
        QTest::newRow("normal") << QSize(16, 16) << QSize(24, 24);
        QTest::newRow("large") << QSize(24, 24) << QSize(16, 16);
        QTest::newRow("other") << QSize(20, 20) << QSize(16, 16);
    }

    // The action is checked exactly when the size is not 16. The size is reset to 16 afterwards
    // because the application instance is shared by all tests.
    void iconSizeToggles()
    {
        QFETCH(QSize, before);
        QFETCH(QSize, after);
        Application *application = Application::getInstance();
        application->setIconSize(before);
        ActionMediator *mediator =
            application->getActionManager()->getMediator(ViewToolBarLargeIconsAction::Name());
        QVERIFY(mediator);
        QAction *action = mediator->getAction();
        action->trigger();
        QCOMPARE(application->getIconSize(), after);
        QCOMPARE(window->iconSize(), after);
        application->getActionManager()->getHandler(IconSizeHandler::Name())->updateAction(action);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), after != QSize(16, 16));
        application->setIconSize(QSize(16, 16));
    }

    void statusBarTogglesOnlyAnExistingOne()
    {
        // Two toggles hide the existing status bar and then show it again; on a window without
        // one, the toggle must not create a status bar.
        ActionHandler *statusBarHandler = handler(window.get(), ViewStatusBarHandler::Name());
        QStatusBar *statusBar = window->findChild<QStatusBar *>();
        QVERIFY(statusBar && statusBar->isVisible());
        statusBarHandler->doAction();
        QVERIFY(statusBar->isHidden());
        statusBarHandler->doAction();
        QVERIFY(statusBar->isVisible());

        BareWindow bare;
        bare.showAndDiscover();
        handler(&bare, ViewStatusBarHandler::Name())->doAction();
        QVERIFY2(!bare.findChild<QStatusBar *>(), "no status bar is made for the toggle");
    }

    void windowTabsToggleTheShowPolicy()
    {
        // Each toggle switches the tab bar's show policy, the action is checked when the policy is
        // ShowWhenTabs, and a second toggle returns to the starting policy.
        ActionHandler *tabs = handler(window.get(), ViewWindowTabsHandler::Name());
        CentralTabBar *tabBar = window->getCentralTabBar();
        const CentralTabBar::ShowPolicy initial = tabBar->getShowPolicy();
        tabs->doAction();
        QVERIFY(tabBar->getShowPolicy() != initial);
        QAction action;
        tabs->updateAction(&action);
        QCOMPARE(action.isChecked(), tabBar->getShowPolicy() == CentralTabBar::ShowWhenTabs);
        tabs->doAction();
        QCOMPARE(tabBar->getShowPolicy(), initial);
    }

    // A single clone announces itself twice, at stages 0 and 1, with the same target both times;
    // the source is this window, the clone is not floating, and it is visible with the source's
    // slide-out state copied.
    void cloneAnnouncesTwiceAndTakesTheLayout()
    {
        window->files->setSlideOutMode(true);
        QList<int> stages;
        QList<QPointer<MainWindow>> targets;
        const auto connection = connect(Application::getInstance(), &Application::mainWindowCloned,
            this, [&](MainWindowCloneParameters &parameters) {
                stages << parameters.stage;
                targets << parameters.target;
                QCOMPARE(parameters.source.data(), window.get());
                QVERIFY(!parameters.floating);
            });
        handler(window.get(), MainWindowCloneHandler::Name())->doAction();
        disconnect(connection);
        QCOMPARE(stages, (QList<int> { 0, 1 }));
        QVERIFY(targets.at(0) && targets.at(0) == targets.at(1));
        auto *clone = static_cast<DockTestWindow *>(targets.at(0).data());
        QVERIFY(clone->isVisible());
        QVERIFY(clone->files->isSlideOutMode());
        QVERIFY(!clone->isFloated());
    }

    // Floating with no active document still makes a floated window, but its name and title get no
    // "Floated" or "Float (" prefix.
    void floatWithoutActiveDocumentKeepsTheUsualTitle()
    {
        QPointer<MainWindow> target;
        const auto connection = connect(Application::getInstance(), &Application::mainWindowCloned,
            this, [&](MainWindowCloneParameters &parameters) { target = parameters.target; });
        handler(window.get(), WindowFloatHandler::Name())->doAction();
        disconnect(connection);
        QVERIFY(target);
        QVERIFY(target->isFloated());
        QVERIFY(!target->objectName().startsWith(QLatin1String("Floated")));
        QVERIFY(!target->windowTitle().startsWith(QLatin1String("Float (")));
    }

    void floatMovesTheActiveDocumentAndDockBringsItBack()
    {
        // Dock brings a document back into the first main window: this one.
        window.reset();
        // The source is a FloatingWindow, so its Window menu offers Float just as the menu of a
        // host window does.
        FloatingWindow source;
        source.showAndDiscover();
        QVERIFY(QTest::qWaitForWindowExposed(&source));
        for (const char *title : { "Kept", "Moved" }) {
            auto *model = new Model(&source);
            model->setTitle(QLatin1String(title));
            model->addWidget(new MdiSubWindow(source.getCentralMdiArea(), model));
        }
        // Both documents start in the source; "Moved" was added last, and it is the one the float
        // command takes.
        QCOMPARE(documentTitles(&source), QStringList({ "Kept", "Moved" }));
        QPointer<MainWindow> floated;
        const auto connection = connect(Application::getInstance(), &Application::mainWindowCloned,
            this, [&](MainWindowCloneParameters &parameters) { floated = parameters.target; });

        // The command as a person gives it: the Window menu's entry.
        QAction *floatAction = source.getActionManager()->getAction(QStringLiteral("window-float"));
        QVERIFY(source.windowMenu()->actions().contains(floatAction));
        // Floating moves only the active document: the new window holds "Moved" in one tab, the
        // source keeps "Kept", and the title has no empty "()" from a missing name.
        floatAction->trigger();
        disconnect(connection);
        QVERIFY(floated);
        QTRY_VERIFY(floated->isVisible());
        QVERIFY(floated->isFloated());
        // The document moved: one window holds it, and nothing was opened twice.
        QCOMPARE(documentTitles(floated), QStringList({ "Moved" }));
        QCOMPARE(documentTitles(&source), QStringList({ "Kept" }));
        QCOMPARE(floated->getCentralTabBar()->count(), 1);
        QVERIFY2(!floated->windowTitle().contains(QLatin1String("()")),
            qPrintable(floated->windowTitle()));
        // The floated window docks; it does not float again.
        auto *floatedMenu = static_cast<FloatingWindow *>(floated.data())->windowMenu();
        QAction *dockAction = floated->getActionManager()->getAction(QStringLiteral("window-dock"));
        QVERIFY(floatedMenu->actions().contains(dockAction));
        QVERIFY(!floatedMenu->actions().contains(
            floated->getActionManager()->getAction(QStringLiteral("window-float"))));

        // A document made in the floated window belongs to it; docking it must not
        // lose it when the emptied window goes.
        auto *born = new Model(floated);
        born->setTitle(QStringLiteral("Born"));
        born->setModified(true);
        auto *bornView = new MdiSubWindow(floated->getCentralMdiArea(), born);
        born->addWidget(bornView);
        bornView->show();
        floated->getCentralMdiArea()->setActiveSubWindow(bornView);
        // The guarded pointer shows whether the model was destroyed along with the window that
        // made it.
        QPointer<Model> survivor = born;
        // The first dock brings back the active document "Born" and appends it after "Kept"; the
        // second brings back "Moved", which leaves the floated window empty, so it is hidden or
        // destroyed.
        dockAction->trigger();
        QCOMPARE(documentTitles(&source), QStringList({ "Kept", "Born" }));
        floated->getCentralMdiArea()->setActiveSubWindow(
            floated->getCentralMdiArea()->subWindowList().value(0));
        dockAction->trigger();
        QCOMPARE(documentTitles(&source), QStringList({ "Kept", "Born", "Moved" }));
        QTRY_VERIFY(!floated || !floated->isVisible());
        // However the emptied window ends, its former documents stay.
        delete floated.data();
        QVERIFY(survivor);
        QVERIFY(survivor->isModified());
        QCOMPARE(source.getCentralTabBar()->count(), 3);
        survivor->setModified(false);
    }

    void dockAnnouncesTheDocumentAndRemembersTheFloatedLayout()
    {
        // A document with no model is enough for the dock command: mdiSubWindowDocked fires once
        // with that sub-window, and the layout saved under the window's key includes the slide-out
        // dock FilesDock.
        auto *document = new MdiSubWindow(window->getCentralMdiArea(), nullptr);
        document->setObjectName(QStringLiteral("Doc"));
        document->show();
        window->getCentralMdiArea()->setActiveSubWindow(document);
        window->files->setSlideOutMode(true);
        QSignalSpy docked(Application::getInstance(), &Application::mdiSubWindowDocked);
        handler(window.get(), WindowDockHandler::Name())->doAction();
        QCOMPARE(docked.size(), 1);
        QCOMPARE(docked.at(0).at(0).value<QMdiSubWindow *>(), document);
        const QByteArray stored = settings()->getValue(window->getLayoutStateKey()).toByteArray();
        QVERIFY(stored.contains("FilesDock"));
    }
};

TARN_TEST_MAIN_WITH(TestWorkspaceLayouts, Application)

#include "test_workspace_layouts.moc"
