/*
 * Exercises the standard window, file, search and help command handlers of a Tarn application
 * under QtTest. Each test builds one or more ShownMainWindow objects and fills their MDI areas
 * with document subwindows backed by Model subclasses. It then runs a handler and calls
 * finishDeferredWork to flush timers and deferred deletes before checking the outcome. Modal
 * questions are answered ahead of time through ScriptedModalDriver, and commands that end the
 * application run inside quitsEventLoop so that QApplication::exec can return. Save counts live in
 * one static hash keyed by file name and shared by both model types, and cleanup resets the shared
 * application switches after every test.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/ExitAppData.h>
#include <gui/tarn/ExitHandler.h>
#include <gui/tarn/FileQuitHandler.h>
#include <gui/tarn/FileSaveAllHandler.h>
#include <gui/tarn/HelpWhatsThisHandler.h>
#include <gui/tarn/IAdvancedSearch.h>
#include <gui/tarn/ISearchContextSource.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/WindowCloseAllHandler.h>
#include <gui/tarn/WindowCloseOthersHandler.h>
#include <gui/tarn/port/Factory.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include <functional>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

// Registers the button enum as a metatype so data rows can carry it in columns that are read back
// with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

/** A document that remembers being saved, with a file name that saves without a dialog. */
class SavingModel : public Model
{
public:
    // Gives the model a file name up front, so a save goes straight to that file, and links it to
    // the application's data requests the way connected documents are.
    explicit SavingModel(const QString &fileName)
        : Model(nullptr, QStringLiteral("Doc"))
    {
        setFileName(fileName);
        // Qt::UniqueConnection stops a repeated connect of the same pair from delivering each
        // request twice.
        connect(Application::getInstance(), &ApplicationBase::dataRequested, this,
            &Model::onDataRequested, Qt::UniqueConnection);
    }
    // Counts under the name that is passed in, before delegating, so the count records every
    // attempt whether or not the base save succeeds.
    bool saveFile(QString fileName) override
    {
        // operator[] inserts a zero entry for a new name before the increment, so a first save of
        // "a.txt" leaves the count at 1.
        ++savesOf()[fileName];
        return Model::saveFile(fileName);
    }
    /** Saves per file name; kept apart from the models, which delete themselves on closing. */
    static QHash<QString, int> &savesOf()
    {
        // A function-local static gives one hash for the whole test run, so tests that compare
        // counts clear it first.
        static QHash<QString, int> saves;
        return saves;
    }
    // Reads by the model's current file name; value() returns 0 for a name that was never saved
    // and inserts nothing.
    int saves() const { return savesOf().value(getFileName()); }
};

/**
 * A document that no host wiring reaches: it does not listen to the application's
 * data request, and only counts its saves.
 */
class UnconnectedModel : public Model
{
public:
    // Only sets the file name and makes no connection to dataRequested, so tests can check that
    // handlers still find and offer this model without that signal.
    explicit UnconnectedModel(const QString &fileName)
        : Model(nullptr, QStringLiteral("Loose"))
    {
        setFileName(fileName);
    }
    bool saveFile(QString fileName) override
    {
        // Records into SavingModel's shared hash, so tests read this model's count by file name
        // through SavingModel::savesOf().
        SavingModel::savesOf()[fileName] += 1;
        return Model::saveFile(fileName);
    }
};

/** An editor that refuses to close, as one holding unsaved input does. */
class StubbornEditor : public QWidget
{
protected:
    // Ignoring the close event keeps the editor, and with it its subwindow, open when a close is
    // requested; the close-all test relies on this refusal.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

class ShownMainWindow : public MainWindow
{
public:
    // The window is sized and shown at construction, so that activation, focus, geometry and
    // tiling checks act on a visible window.
    ShownMainWindow()
        : MainWindow(false)
    {
        resize(800, 600);
        show();
    }
    CentralMdiArea *area() const { return getCentralMdiArea(); }

    // Creates a plain Model when none is given, and registers the new subwindow as one of the
    // model's widgets so the model tracks this view.
    MdiSubWindow *addDocument(Model *model = nullptr)
    {
        if (!model)
            model = new Model(nullptr);
        auto *document = new MdiSubWindow(area(), model);
        model->addWidget(document);
        return document;
    }
    QList<QMdiSubWindow *> documents() const
    {
        // Creation order stays fixed when the active subwindow changes, so two snapshots can be
        // compared element by element.
        return area()->subWindowList(QMdiArea::CreationOrder);
    }
    ActionHandler *handler(const QString &name) const
    {
        return getActionManager()->getHandler(name);
    }
};

/** Everything about a window's documents that a window command may change. */
struct DocumentsSnapshot
{
    // Geometry, window state and the current subwindow together cover what the window commands are
    // expected to change.
    QList<QRect> geometries;
    QList<Qt::WindowStates> states;
    QMdiSubWindow *current = nullptr;

    // Records each document's geometry and state in creation order, then the area's current
    // subwindow pointer.
    static DocumentsSnapshot of(const ShownMainWindow &window)
    {
        DocumentsSnapshot snapshot;
        for (QMdiSubWindow *document : window.documents()) {
            snapshot.geometries.append(document->geometry());
            snapshot.states.append(document->windowState());
        }
        snapshot.current = window.area()->currentSubWindow();
        return snapshot;
    }
    // Equal only when all three parts match, so a change in any one geometry, state or the current
    // pointer counts as a change.
    bool operator==(const DocumentsSnapshot &other) const
    {
        return geometries == other.geometries && states == other.states && current == other.current;
    }
};

// Both asks for activation and sets QApplication's active window, then waits for the default
// qWaitFor timeout of five seconds; it returns false if the window never becomes active.
bool makeActive(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Runs the event loop until a 1 ms timer fires, giving zero-delay work queued by a command a
// chance to run. It then delivers pending deleteLater requests, so closed windows and models are
// gone before the checks.
void finishDeferredWork()
{
    bool fired = false;
    QTimer::singleShot(1, [&fired] { fired = true; });
    QVERIFY(QTest::qWaitFor([&fired] { return fired; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/**
 * Runs @p command inside the application's event loop; true when the loop was
 * then told to quit (rather than ended by the safety timer).
 */
bool quitsEventLoop(const std::function<void()> &command)
{
    // The command starts only once exec below has entered the event loop.
    QTimer::singleShot(0, command);
    // Only a guard against a test that would otherwise hang: a command that quits
    // does so at once.
    QTimer guard;
    // If the command never quits, the guard ends the loop after ten seconds with exit code 99.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    // exec returns the code given to exit or quit, so a result of 0 means the command itself quit
    // the loop. The guard is a stack object and stops when this function returns.
    return QApplication::exec() == 0;
}

/** The task-support component's stand-in: it is its own search context. */
class SearchContextComponent : public QObject, public GuiI::ISearchContextSource
{
public:
    // Answers for its own source interface and the base interface, and returns nullptr for any
    // other id.
    CitI::IInterface *GetInterface(const Port::XUID &interfaceId) override
    {
        if (interfaceId == GuiI::ISearchContextSource::InterfaceID()
            || interfaceId == CitI::IInterface::InterfaceID())
            return this;
        return nullptr;
    }
    // Ignores the name and returns itself, which is why the test expects the dialog's
    // searchContext property to equal instance().
    QObject *GetSearchContext(const QString &) override { return this; }

    // The factory function registered with CitP::Factory; every call returns the same static
    // object.
    static CitI::IInterface *create() { return instance(); }
    static SearchContextComponent *instance()
    {
        // A function-local static that lives until the program ends; no test deletes it.
        static SearchContextComponent component;
        return &component;
    }
};

// Holds the eleven window commands plus view-refresh. Several tests iterate over this list and
// give view-refresh its own expectations.
const QStringList windowCommands = { QStringLiteral("window-close"),
    QStringLiteral("window-close-all"), QStringLiteral("window-close-others"),
    QStringLiteral("window-next"), QStringLiteral("window-previous"),
    QStringLiteral("window-maximize"), QStringLiteral("window-minimize-all"),
    QStringLiteral("window-cascade"), QStringLiteral("window-tile"),
    QStringLiteral("window-tile-horizontally"), QStringLiteral("window-tile-vertically"),
    QStringLiteral("view-refresh") };

} // namespace

// QtTest runs each private slot as a test in declaration order. initTestCase runs once before all
// of them, cleanup runs after each one, and each _data slot supplies the rows for the slot of the
// same name.
class TestStandardHandlers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Stops the application from quitting on its own when a test closes its last window, which
        // would make the exec-based tests end early.
        QApplication::setQuitOnLastWindowClosed(false);
        // Every test file name is built inside this temporary directory, so it must exist.
        QVERIFY(m_files.isValid());
    }

    void cleanup()
    {
        // Exit tests set the exiting flag and close tests may switch off the save question, so
        // both are reset even when a test fails midway.
        Application::getInstance()->setExitingFlag(false);
        Model::setAskSaveOnClose(true);
        finishDeferredWork();
    }

    // Each of the twelve window commands and the four application commands must have a mediator
    // and a handler whose objectName is the command name. Looking the action up by name must also
    // return the mediator's own action.
    void everyWindowAndApplicationCommandIsBound()
    {
        ShownMainWindow window;
        ActionManager *actions = window.getActionManager();
        QStringList names = windowCommands;
        names << QStringLiteral("file-exit") << QStringLiteral("file-quit")
              << QStringLiteral("edit-advanced-search") << QStringLiteral("help-whats-this");
        for (const QString &name : names) {
            ActionMediator *mediator = actions->getMediator(name);
            QVERIFY2(mediator, qPrintable(name));
            QVERIFY2(mediator->getHandler(), qPrintable(name + QStringLiteral(" has no handler")));
            QCOMPARE(mediator->getHandler()->objectName(), name);
            QVERIFY2(actions->getAction(name) == mediator->getAction(),
                qPrintable(name + QStringLiteral(": the command's action by its name")));
        }
    }

    // Rows give how many of the other window's three documents remain: window-close leaves 2,
    // window-close-all 0, window-close-others 1 and every other command 3.
    void windowCommandsActOnTheirOwnWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("documentsLeft");
        for (const QString &name : windowCommands) {
            const int left = name == QLatin1String("window-close") ? 2
                : name == QLatin1String("window-close-all")        ? 0
                : name == QLatin1String("window-close-others")     ? 1
                                                                   : 3;
            QTest::newRow(qPrintable(name)) << name << left;
        }
    }

    // Both windows get three normal, offset documents, `current` is made active, and the command
    // runs through the other window's handler. A handler that acted on the active window instead
    // of its own would therefore change `current`.
    void windowCommandsActOnTheirOwnWindow()
    {
        QFETCH(QString, command);
        QFETCH(int, documentsLeft);
        ShownMainWindow current;
        ShownMainWindow other;
        for (ShownMainWindow *window : { &current, &other }) {
            for (int i = 0; i < 3; ++i) {
                MdiSubWindow *document = window->addDocument();
                document->showNormal();
                // Offsets of one pixel give every document a distinct geometry, so a cascade or
                // tile changes at least one rectangle.
                document->setGeometry(10 + i, 10 + i, 120, 90);
            }
        }
        QVERIFY(makeActive(&current));
        // Confirms the precondition that the global window lookup returns `current`, so a handler
        // that used it would be caught.
        QCOMPARE(MainWindowBase::getInstance(nullptr), &current);
        const DocumentsSnapshot currentBefore = DocumentsSnapshot::of(current);
        const DocumentsSnapshot otherBefore = DocumentsSnapshot::of(other);

        ActionHandler *handler = other.handler(command);
        QVERIFY(handler);
        handler->doAction();
        finishDeferredWork();

        QVERIFY2(DocumentsSnapshot::of(current) == currentBefore,
            "the current window's documents must stay as they were");
        QCOMPARE(other.documents().size(), qsizetype(documentsLeft));
        // view-refresh is expected to leave geometry, state and the current document as they were,
        // so only the count is checked for it.
        if (command != QLatin1String("view-refresh")) {
            QVERIFY2(!(DocumentsSnapshot::of(other) == otherBefore),
                "the command must change its own window's documents");
        }
    }

    // Rows list which window commands must be enabled after an idle pass. Next, previous and
    // close-others need two documents, and maximize is dropped once the active document is already
    // maximized.
    void enabledStatesAfterIdlePass_data()
    {
        QTest::addColumn<int>("documents");
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QStringList>("enabled");
        const QStringList always = { QStringLiteral("view-refresh") };
        const QStringList single = always
            + QStringList { QStringLiteral("window-close"), QStringLiteral("window-close-all"),
                  QStringLiteral("window-cascade"), QStringLiteral("window-tile"),
                  QStringLiteral("window-tile-horizontally"),
                  QStringLiteral("window-tile-vertically") };
        // Built on `single`: two or more documents add close-others, next and previous.
        const QStringList several = single
            + QStringList { QStringLiteral("window-close-others"), QStringLiteral("window-next"),
                  QStringLiteral("window-previous") };
        QTest::newRow("no document") << 0 << "normal" << always;
        QTest::newRow("one document") << 1 << "normal"
                                      << single
                + QStringList { QStringLiteral("window-maximize"),
                      QStringLiteral("window-minimize-all") };
        QTest::newRow("two documents") << 2 << "normal"
                                       << several
                + QStringList { QStringLiteral("window-maximize"),
                      QStringLiteral("window-minimize-all") };
        QTest::newRow("active one maximized")
            << 2 << "maximized" << several + QStringList { QStringLiteral("window-minimize-all") };
    }

    // The other window gets 3 - documents documents, so its count always differs; for example, 1
    // document here means 2 there.
    void enabledStatesAfterIdlePass()
    {
        QFETCH(int, documents);
        QFETCH(QString, arrangement);
        QFETCH(QStringList, enabled);
        ShownMainWindow window;
        // The current window holds another number of documents: each window's tool
        // bar shows the state of its own documents.
        ShownMainWindow current;
        for (int i = 0; i < 3 - documents; ++i)
            current.addDocument();
        auto *toolBar = new QToolBar(&window);
        // Every window command must be accepted onto this window's tool bar.
        for (const QString &name : windowCommands)
            QVERIFY(window.getActionManager()->addToToolBar(toolBar, name));
        for (int i = 0; i < documents; ++i)
            window.addDocument();
        // A first document opens maximized; every row starts from normal ones.
        for (QMdiSubWindow *document : window.documents())
            document->showNormal();
        if (arrangement == QLatin1String("maximized"))
            window.area()->currentSubWindow()->showMaximized();
        // Making the other window active checks that the idle pass updates the actions of a window
        // that is not current.
        QVERIFY(makeActive(&current));

        // Every state starts the opposite of the expected one.
        for (const QString &name : windowCommands) {
            QAction *action = window.getActionManager()->getMediator(name)->getAction();
            // Starting every action at the opposite of its expected state means a check can pass
            // only if the idle pass set it.
            action->setEnabled(!enabled.contains(name));
        }
        // The spy is attached before the request so that the idleLoopStarted signal cannot be
        // missed.
        QSignalSpy idle(Application::getInstance(), &ApplicationBase::idleLoopStarted);
        Application::getInstance()->requestIdleProcessing();
        QTRY_VERIFY(idle.count() >= 1);
        for (const QString &name : windowCommands) {
            QAction *action = window.getActionManager()->getMediator(name)->getAction();
            QVERIFY2(action->isEnabled() == enabled.contains(name),
                qPrintable(name
                    + (enabled.contains(name) ? QStringLiteral(" must be enabled")
                                              : QStringLiteral(" must be disabled"))));
        }
    }

    // Rows vary whether window-close sits in a menu and whether focus is in the document's editor
    // or in a status bar field.
    void closeKeyClosesTheActiveDocument_data()
    {
        QTest::addColumn<bool>("inMenu");
        QTest::addColumn<bool>("focusInDocument");
        QTest::newRow("command not shown") << false << true;
        QTest::newRow("command in the Window menu") << true << true;
        QTest::newRow("focus outside the documents") << true << false;
    }

    // In every row, Ctrl+F4 sent to the focused widget must trigger window-close exactly once and
    // close only the active one of the two documents.
    void closeKeyClosesTheActiveDocument()
    {
        QFETCH(bool, inMenu);
        QFETCH(bool, focusInDocument);
        ShownMainWindow window;
        auto *field = new QLineEdit;
        window.statusBar()->addWidget(field);
        window.addDocument();
        MdiSubWindow *active = window.addDocument();
        // A line edit gives the active document a focusable widget that can receive the key.
        active->setWidget(new QLineEdit);
        QVERIFY(makeActive(&window));
        window.area()->setActiveSubWindow(active);
        if (inMenu) {
            QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Window"));
            QVERIFY(window.getActionManager()->addToMenu(menu, QStringLiteral("window-close")));
        }
        QWidget *focus = focusInDocument ? active->widget() : field;
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        // The QPointer becomes null when the subwindow is deleted, which is how the close is
        // detected after deferred deletes.
        QPointer<MdiSubWindow> closed = active;
        QSignalSpy closeCommand(
            window.getActionManager()->getAction(QStringLiteral("window-close")),
            &QAction::triggered);
        QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
        finishDeferredWork();
        QCOMPARE(closeCommand.size(), 1);
        QVERIFY2(!closed, "Ctrl+F4 closes the active document");
        QCOMPARE(window.documents().size(), 1);
    }

    // Three documents, the middle one refusing to close: close-all returns false and leaves only
    // the refusing one. The save-question switch must also be back on afterwards.
    void closeAllReportsADocumentThatRefused()
    {
        ShownMainWindow window;
        window.addDocument();
        MdiSubWindow *stubborn = window.addDocument();
        stubborn->setWidget(new StubbornEditor);
        window.addDocument();
        QVERIFY(!window.handler(QStringLiteral("window-close-all"))->doAction());
        finishDeferredWork();
        QCOMPARE(window.documents(), (QList<QMdiSubWindow *> { stubborn }));
        QVERIFY2(Model::askSaveOnClose(), "the documents' own question is switched on again");

        // Adds a fourth document and makes it active, so close-others tries to close the refusing
        // one, returns false and leaves two.
        window.addDocument();
        window.area()->setActiveSubWindow(window.documents().last());
        QVERIFY(!window.handler(QStringLiteral("window-close-others"))->doAction());
        finishDeferredWork();
        QCOMPARE(window.documents().size(), 2);

        // A window with one document has nothing else to close, so close-others returns false and
        // changes nothing.
        ShownMainWindow single;
        single.addDocument();
        QVERIFY2(!single.handler(QStringLiteral("window-close-others"))->doAction(),
            "with one document there is nothing else to close");
        QCOMPARE(single.documents().size(), 1);
    }

    // A Cancel on the save question for the modified file stops close-all: it returns false, both
    // documents stay and nothing is saved.
    void closeAllWithCancelledQuestionClosesNothing()
    {
        ShownMainWindow window;
        auto *model = new SavingModel(m_files.filePath(QStringLiteral("a.txt")));
        window.addDocument(model);
        window.addDocument();
        model->setModified(true);
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Cancel);
        QVERIFY(!window.handler(QStringLiteral("window-close-all"))->doAction());
        finishDeferredWork();
        QCOMPARE(window.documents().size(), 2);
        QCOMPARE(model->saves(), 0);
    }

    // With auto close switched off the model is expected to outlive its views, which the QPointer
    // check confirms. Answering No closes both documents after a single question, keeps the
    // modified flag and saves nothing, and the test then deletes the model itself.
    void closeAllDeclinedKeepsTheModifiedFlagAndAsksOnce()
    {
        ShownMainWindow window;
        QPointer<SavingModel> model = new SavingModel(m_files.filePath(QStringLiteral("b.txt")));
        model->setAutoClose(false);
        window.addDocument(model);
        window.addDocument();
        model->setModified(true);
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::No);
        QVERIFY(window.handler(QStringLiteral("window-close-all"))->doAction());
        finishDeferredWork();
        QVERIFY(window.documents().isEmpty());
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY(model);
        QVERIFY(model->isModified());
        QCOMPARE(model->saves(), 0);
        delete model;
    }

    // Crosses five ways of closing with three answers, 15 rows: Cancel keeps the document with 0
    // saves, Yes saves once and closes, and No closes without saving.
    void closingNeverDropsAModelThatNoHostConnected_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("documentKept");
        const QStringList commands = { QStringLiteral("window-close-all"),
            QStringLiteral("window-close-others"), QStringLiteral("file-exit"),
            QStringLiteral("close the main window"), QStringLiteral("close a second window") };
        for (const QString &command : commands) {
            QTest::addRow("%s, cancel", qPrintable(command))
                << command << QMessageBox::Cancel << 0 << true;
            QTest::addRow("%s, save", qPrintable(command))
                << command << QMessageBox::Yes << 1 << false;
            QTest::addRow("%s, discard", qPrintable(command))
                << command << QMessageBox::No << 0 << false;
        }
    }

    void closingNeverDropsAModelThatNoHostConnected()
    {
        QFETCH(QString, command);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, saves);
        QFETCH(bool, documentKept);

        // The second-window case puts the documents in a heap window with WA_DeleteOnClose, so
        // closing it deletes it and clears the QPointer.
        const bool inSecondWindow = command == QLatin1String("close a second window");
        ShownMainWindow first;
        QPointer<ShownMainWindow> second;
        ShownMainWindow *holder = &first;
        if (inSecondWindow) {
            second = new ShownMainWindow;
            second->setAttribute(Qt::WA_DeleteOnClose);
            holder = second;
        }
        const QString file = m_files.filePath(QStringLiteral("loose.txt"));
        // Clears the shared counts so that the final comparison sees only this row's saves.
        SavingModel::savesOf().clear();
        QPointer<UnconnectedModel> model = new UnconnectedModel(file);
        QPointer<MdiSubWindow> document = holder->addDocument(model);
        // Close Others keeps the active document: another one.
        MdiSubWindow *kept = holder->addDocument();
        // Making the other document active leaves the loose model's document as the one
        // close-others must close.
        holder->area()->setActiveSubWindow(kept);
        model->setModified(true);
        // The person works in the first window while the second one is closed.
        if (inSecondWindow)
            QVERIFY(makeActive(&first));

        ScriptedModalDriver modal;
        modal.answerNextMessageBox(answer);
        // Only an accepted file-exit or a close of the main window ends the application; for
        // example, "file-exit, cancel" runs directly, while "close the main window, save" runs
        // inside quitsEventLoop.
        const bool exits = !documentKept
            && (command == QLatin1String("file-exit")
                || command == QLatin1String("close the main window"));
        std::function<void()> run;
        if (command == QLatin1String("file-exit")) {
            run = [] {
                Application::getInstance()
                    ->getActionManager()
                    ->getHandler(QStringLiteral("file-exit"))
                    ->doAction();
            };
        } else if (command == QLatin1String("close the main window")) {
            run = [&first] { first.close(); };
        } else if (inSecondWindow) {
            // Captures the QPointer by value, so the lambda holds no reference to a local that
            // could dangle.
            run = [second] { second->close(); };
        } else {
            // close-all and close-others run through the holder window's own handler.
            run = [holder, command] { holder->handler(command)->doAction(); };
        }
        if (exits)
            QVERIFY(quitsEventLoop(run));
        else
            run();
        finishDeferredWork();

        // Exactly one question must be asked, it must name the loose file, and the one scripted
        // answer must be used up.
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY2(modal.interactions().first().text.contains(QStringLiteral("loose.txt")),
            qPrintable(modal.interactions().first().text));
        QCOMPARE(modal.unansweredCount(), 0);
        QCOMPARE(SavingModel::savesOf().value(file), saves);
        QCOMPARE(bool(document), documentKept);
        // The model may be deleted in a later event, so QTRY keeps polling until the QPointer
        // clears.
        if (!documentKept)
            QTRY_VERIFY2(!model, "a model closes with its last view");
        if (documentKept) {
            QVERIFY(model);
            QVERIFY(model->isModified());
            QVERIFY(!Application::getInstance()->isExiting());
            // Clearing the flag keeps the kept model from raising a save question later in the
            // run.
            model->setModified(false);
        }
        // Deleting a null QPointer is a no-op, so this is harmless when no second window was made
        // or it already closed itself.
        delete second;
    }

    void saveAllSavesAModelWhoseViewsDoNotAnswer()
    {
        ShownMainWindow window;
        const QString file = m_files.filePath(QStringLiteral("viewed.txt"));
        SavingModel::savesOf().clear();
        // Connected to the data request as the demo's documents are, yet its view
        // does not answer: the model with views used to be left out.
        auto *connected = new SavingModel(file);
        window.addDocument(connected);
        auto *saveAll = qobject_cast<FileSaveAllHandler *>(
            Application::getInstance()->getActionManager()->getHandler(FileSaveAllHandler::Name()));
        QVERIFY(saveAll);
        // Nothing is modified yet, so hasModifiedModel must report false before the flag is set.
        QVERIFY(!FileSaveAllHandler::hasModifiedModel());

        connected->setModified(true);
        QVERIFY2(FileSaveAllHandler::hasModifiedModel(), "Save All must be enabled");
        // A standalone QAction lets updateAction's enabled state be checked without touching the
        // registered action.
        QAction action;
        saveAll->updateAction(&action);
        QVERIFY(action.isEnabled());
        // With a single modified file, Save All saves it once, clears its flag and asks nothing.
        ScriptedModalDriver modal;
        QVERIFY(saveAll->doAction());
        QCOMPARE(SavingModel::savesOf().value(file), 1);
        QVERIFY(!connected->isModified());
        QVERIFY2(modal.interactions().isEmpty(), "one modified file is saved without a question");

        // A model that no host connected is seen and saved too, in the list with the other.
        const QString looseFile = m_files.filePath(QStringLiteral("loose-viewed.txt"));
        auto *loose = new UnconnectedModel(looseFile);
        window.addDocument(loose);
        loose->setModified(true);
        connected->setModified(true);
        // With two modified files, one dialog is expected and accepted. The loose file is then
        // saved once and the connected file reaches 2, and since the driver's interaction list
        // accumulates, its total is 1.
        modal.answerNextDialog(QDialog::Accepted);
        QVERIFY(saveAll->doAction());
        QCOMPARE(SavingModel::savesOf().value(looseFile), 1);
        QCOMPARE(SavingModel::savesOf().value(file), 2);
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY(!FileSaveAllHandler::hasModifiedModel());
    }

    // Quit closes only the active window's document; the other window keeps its one document.
    void quitClosesTheCurrentWindowsDocuments()
    {
        ShownMainWindow first;
        ShownMainWindow current;
        first.addDocument();
        current.addDocument();
        QVERIFY(makeActive(&current));
        ActionHandler *quit =
            Application::getInstance()->getActionManager()->getHandler(QStringLiteral("file-quit"));
        QVERIFY(quit);
        QVERIFY(quit->doAction());
        finishDeferredWork();
        QVERIFY(current.documents().isEmpty());
        QCOMPARE(first.documents().size(), 1);
    }

    // Rows script the answers for the first and the second window's question. NoButton means no
    // second question is expected, because a cancel in the first window stops the exit.
    void exitOffersTheDocumentsOfEveryWindow_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("firstAnswer");
        QTest::addColumn<QMessageBox::StandardButton>("secondAnswer");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<int>("firstSaves");
        QTest::addColumn<int>("secondSaves");
        QTest::addColumn<int>("firstDocumentsLeft");
        QTest::addColumn<int>("secondDocumentsLeft");
        QTest::newRow("save both")
            << QMessageBox::Yes << QMessageBox::Yes << true << 1 << 1 << 0 << 0;
        QTest::newRow("discard both")
            << QMessageBox::No << QMessageBox::No << true << 0 << 0 << 0 << 0;
        QTest::newRow("save one, discard the other")
            << QMessageBox::Yes << QMessageBox::No << true << 1 << 0 << 0 << 0;
        QTest::newRow("cancel in the first window")
            << QMessageBox::Cancel << QMessageBox::NoButton << false << 0 << 0 << 1 << 1;
        // The first file is saved and closed (0 left) before the cancel in the second window keeps
        // that window's document (1 left).
        QTest::newRow("cancel in the second window")
            << QMessageBox::Yes << QMessageBox::Cancel << false << 1 << 0 << 0 << 1;
    }

    void exitOffersTheDocumentsOfEveryWindow()
    {
        QFETCH(QMessageBox::StandardButton, firstAnswer);
        QFETCH(QMessageBox::StandardButton, secondAnswer);
        QFETCH(bool, exits);
        QFETCH(int, firstSaves);
        QFETCH(int, secondSaves);
        QFETCH(int, firstDocumentsLeft);
        QFETCH(int, secondDocumentsLeft);

        ShownMainWindow first;
        // Held through a QPointer because an exit that proceeds is expected to delete this window.
        QPointer<ShownMainWindow> second = new ShownMainWindow;
        const QString firstFile = m_files.filePath(QStringLiteral("first.txt"));
        const QString secondFile = m_files.filePath(QStringLiteral("second.txt"));
        SavingModel::savesOf().clear();
        QPointer<SavingModel> firstModel = new SavingModel(firstFile);
        QPointer<SavingModel> secondModel = new SavingModel(secondFile);
        first.addDocument(firstModel);
        second->addDocument(secondModel);
        firstModel->setModified(true);
        secondModel->setModified(true);

        ScriptedModalDriver modal;
        modal.answerNextMessageBox(firstAnswer);
        // The second answer is queued only when a second question is expected, so unansweredCount
        // can reach 0.
        if (secondAnswer != QMessageBox::NoButton)
            modal.answerNextMessageBox(secondAnswer);
        ActionHandler *exit =
            Application::getInstance()->getActionManager()->getHandler(QStringLiteral("file-exit"));
        QVERIFY(exit);
        bool result = false;
        bool quit = false;
        // A successful exit ends the loop, so it runs inside quitsEventLoop; a cancelled one
        // returns at once and runs directly.
        if (exits)
            quit = quitsEventLoop([&result, exit] { result = exit->doAction(); });
        else
            result = exit->doAction();
        finishDeferredWork();

        QCOMPARE(result, exits);
        QCOMPARE(quit, exits);
        QCOMPARE(modal.unansweredCount(), 0);
        // One question when the first window cancels, otherwise one per window.
        QCOMPARE(modal.interactions().size(), secondAnswer == QMessageBox::NoButton ? 1 : 2);
        QCOMPARE(Application::getInstance()->isExiting(), exits);
        QCOMPARE(SavingModel::savesOf().value(firstFile), firstSaves);
        QCOMPARE(SavingModel::savesOf().value(secondFile), secondSaves);
        QCOMPARE(first.documents().size(), qsizetype(firstDocumentsLeft));
        if (exits) {
            QVERIFY2(!second, "the second window is deleted on exit");
        } else {
            QVERIFY2(second, "a cancelled exit keeps every window");
            QCOMPARE(second->documents().size(), qsizetype(secondDocumentsLeft));
        }
        // Clears the flags on the surviving models so they do not ask again later in the run.
        for (SavingModel *model : { firstModel.data(), secondModel.data() }) {
            if (model)
                model->setModified(false);
        }
        delete second;
    }

    // Right after doExit the other window must still exist and the application must be exiting; it
    // disappears only once deferred deletes run.
    void exitDeletesOtherWindowsOnlyAfterTheCurrentEvent()
    {
        ShownMainWindow first;
        QPointer<ShownMainWindow> second = new ShownMainWindow;
        auto *exit =
            qobject_cast<ExitHandler *>(Application::getInstance()->getActionManager()->getHandler(
                QStringLiteral("file-exit")));
        QVERIFY(exit);
        exit->doExit();
        QVERIFY2(second, "a window whose menu chose Exit must outlive the current event");
        QVERIFY(Application::getInstance()->isExiting());
        finishDeferredWork();
        QVERIFY(!second);
    }

    // A precondition that the windows of earlier tests are all gone; even with none, exit must
    // return true and quit the loop.
    void exitWithoutMainWindowsStillExits()
    {
        QVERIFY(MainWindowBase::getMainWindows().isEmpty());
        bool result = false;
        QVERIFY(quitsEventLoop([&result] {
            result = Application::getInstance()
                         ->getActionManager()
                         ->getHandler(QStringLiteral("file-exit"))
                         ->doAction();
        }));
        QVERIFY(result);
        QVERIFY(Application::getInstance()->isExiting());
    }

    void exitOffersDocumentsThatNoWindowShows()
    {
        ShownMainWindow window;
        const QString file = m_files.filePath(QStringLiteral("panel.txt"));
        SavingModel::savesOf().clear();
        QPointer<SavingModel> model = new SavingModel(file);
        // A plain widget as the model's only view, so no document subwindow shows the model.
        QWidget toolView; // a view that is not a document window
        model->addWidget(&toolView);
        model->setModified(true);
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Cancel);
        ActionHandler *exit =
            Application::getInstance()->getActionManager()->getHandler(QStringLiteral("file-exit"));
        // The model is still offered at exit, and Cancel returns false without setting the exiting
        // flag.
        QVERIFY2(!exit->doAction(), "a cancel on the last question stops the exit");
        QCOMPARE(modal.interactions().size(), 1);
        QVERIFY(!Application::getInstance()->isExiting());

        // A second exit answered Yes saves the file once and quits the loop.
        modal.answerNextMessageBox(QMessageBox::Yes);
        QVERIFY(quitsEventLoop([exit] { exit->doAction(); }));
        QCOMPARE(SavingModel::savesOf().value(file), 1);
        // Detaches the stack widget from the model before the widget is destroyed at the end of
        // scope.
        model->removeWidget(&toolView);
    }

    // QtTest runs slots in declaration order, so this runs before the plug-in is loaded by the
    // next test. The action starts enabled, so only updateAction can disable it.
    void advancedSearchIsDisabledWithoutItsPlugin()
    {
        ActionManager *actions = Application::getInstance()->getActionManager();
        ActionHandler *search = actions->getHandler(QStringLiteral("edit-advanced-search"));
        QVERIFY(search);
        QAction *action = actions->getMediator(QStringLiteral("edit-advanced-search"))->getAction();
        action->setEnabled(true);
        search->updateAction(action);
        QVERIFY(!action->isEnabled());
        QVERIFY(!search->doAction());
    }

    void advancedSearchOpensThePluginsDialog()
    {
        ShownMainWindow window;
        // Registers the search-context factory under the class id the interface names before
        // loading the plug-in by name.
        CitP::Factory::RegisterClass(
            GuiI::IAdvancedSearch::searchContextClassId(), &SearchContextComponent::create);
        QVERIFY(PluginManager::getInstance()->loadPlugin(GuiI::IAdvancedSearch::pluginName()));
        ActionManager *actions = Application::getInstance()->getActionManager();
        ActionHandler *search = actions->getHandler(QStringLiteral("edit-advanced-search"));
        QAction *action = actions->getMediator(QStringLiteral("edit-advanced-search"))->getAction();
        action->setEnabled(false);
        search->updateAction(action);
        QVERIFY2(action->isEnabled(), "the loaded plug-in offers the search");
        QVERIFY(search->doAction());
        // Finding the dialog among the window's children shows that it was created with this
        // window as its parent.
        auto *dialog = window.findChild<QWidget *>(QStringLiteral("AdvancedSearchDialog"));
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->property("searchContext").value<QObject *>(),
            static_cast<QObject *>(SearchContextComponent::instance()));
        // Deletes the dialog and unregisters the factory class, so later lookups of that class id
        // no longer reach this component.
        delete dialog;
        CitP::Factory::UnRegisterClass(GuiI::IAdvancedSearch::searchContextClassId());
    }

    // A dataRequested listener that appends ExitAppData(false) to an exit request stops the exit
    // before any save question, and the document stays open.
    void exitVetoedByAListenerAsksNothing()
    {
        ShownMainWindow window;
        auto *model = new SavingModel(m_files.filePath(QStringLiteral("veto.txt")));
        window.addDocument(model);
        model->setModified(true);
        // A stack QObject, so the connection ends when the test returns.
        QObject listener;
        connect(Application::getInstance(), &ApplicationBase::dataRequested, &listener,
            [](DataCollector &request) {
                if (request.wantsExitAppData())
                    request.append(ExitAppData(false));
            });
        ScriptedModalDriver modal;
        QVERIFY(!Application::getInstance()
                     ->getActionManager()
                     ->getHandler(QStringLiteral("file-exit"))
                     ->doAction());
        QVERIFY(modal.interactions().isEmpty());
        QCOMPARE(window.documents().size(), 1);
        QVERIFY(!Application::getInstance()->isExiting());
        model->setModified(false);
    }

    void whatsThisModeEndsWithTheHandler()
    {
        // Created on the heap so the test can delete it while What's-This mode is active and check
        // that the override cursor goes with it.
        auto *handler = new HelpWhatsThisHandler(nullptr);
        QVERIFY(handler->doAction());
        QVERIFY(handler->isInWhatsThisMode());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
        delete handler;
        QVERIFY2(!QApplication::overrideCursor(), "the What's-This cursor must not stay");
        // The destroyed handler no longer filters events.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QWidget widget;
        QApplication::sendEvent(&widget, &escape);
    }

    // Six rows: Escape and a right click leave the mode with no help, another key and a menu bar
    // click stay in it, and a click on a widget or tool button leaves it and shows help.
    void whatsThisModeReactsToInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("staysInMode");
        QTest::addColumn<bool>("showsHelp");
        QTest::newRow("escape") << "escape" << false << false;
        QTest::newRow("other key") << "key" << true << false;
        QTest::newRow("right click") << "right" << false << false;
        QTest::newRow("click on a menu bar") << "menubar" << true << false;
        QTest::newRow("click on a widget") << "widget" << false << true;
        QTest::newRow("click on a tool button") << "toolbutton" << false << true;
    }

    void whatsThisModeReactsToInput()
    {
        QFETCH(QString, input);
        QFETCH(bool, staysInMode);
        QFETCH(bool, showsHelp);
        // A help file name is set for this test and cleared at its end.
        ApplicationBase::setHelpFileName(QStringLiteral("manual.chm"));
        QWidget top;
        auto *menuBar = new QMenuBar(&top);
        menuBar->addMenu(QStringLiteral("&File"));
        auto *widget = new QWidget(&top);
        widget->setObjectName(QStringLiteral("target"));
        widget->setGeometry(0, 40, 100, 100);
        auto *toolBar = new QToolBar(&top);
        toolBar->setGeometry(0, 150, 200, 40);
        QAction *tool = toolBar->addAction(QStringLiteral("Tool"));
        tool->setObjectName(QStringLiteral("tool-action"));
        top.resize(200, 200);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        ScriptedModalDriver modal;
        // Answers every message box with Ok, so a help message cannot block the test.
        modal.answerAllMessageBoxes(QMessageBox::Ok);
        HelpWhatsThisHandler handler(nullptr);
        handler.doAction();
        if (input == QLatin1String("escape"))
            QTest::keyClick(widget, Qt::Key_Escape);
        else if (input == QLatin1String("key"))
            QTest::keyClick(widget, Qt::Key_A);
        else if (input == QLatin1String("right"))
            QTest::mouseClick(widget, Qt::RightButton);
        else if (input == QLatin1String("toolbutton"))
            QTest::mouseClick(toolBar->widgetForAction(tool), Qt::LeftButton);
        else if (input == QLatin1String("menubar"))
            QTest::mouseClick(menuBar, Qt::LeftButton, {}, QPoint(5, 5));
        else
            QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(handler.isInWhatsThisMode(), staysInMode);
        QCOMPARE(!modal.interactions().isEmpty(), showsHelp);
        if (showsHelp) {
            // The help text must name the clicked object: the tool action's object name for the
            // tool button, otherwise the widget's.
            const QString topic = input == QLatin1String("toolbutton")
                ? QStringLiteral("tool-action")
                : QStringLiteral("target");
            QVERIFY2(modal.interactions().first().text.contains(topic),
                qPrintable(modal.interactions().first().text));
        }
        // Some rows stay in the mode, so it is left explicitly before the stack objects are
        // destroyed.
        handler.leaveWhatsThisMode();
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        ApplicationBase::setHelpFileName(QString());
    }

private:
    // QTemporaryDir removes the directory and its files when the test object is destroyed; each
    // test uses its own file names inside it.
    QTemporaryDir m_files;
};

TARN_TEST_MAIN_WITH(TestStandardHandlers, Application)

#include "test_standard_handlers.moc"
