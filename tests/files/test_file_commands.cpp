/*
 * Tests the file commands (new, open, save and save as) against a Host that answers the
 * application's data requests by listing new-file and open-file kinds, and whose slots log each
 * call in `calls`. Each test makes a Host, connects it with listen(), and scripts every dialog,
 * file dialog and message box through a ScriptedModalDriver. It then runs one handler and checks
 * the host's log, the shared recent file list and the recorded interactions. init() clears the
 * application-wide recent list, remembered filter and remembered folder so that no test sees
 * another's state. Two tests depend on their position: the plugin-loading test runs first and the
 * start-up test runs last.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/Application.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/FileNewHandler.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/FileSaveAllHandler.h>
#include <gui/tarn/FileSaveAsHandler.h>
#include <gui/tarn/FileSaveHandler.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/Model.h>
#include <gui/tarn/NewDialog.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/OpenFileData.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/RecentFileList.h>
#include <gui/tarn/SaveFileAsData.h>

#include "ScriptedModalDriver.h"
#include "TestMain.h"
#include "UnprivilegedRun.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QMdiArea>

#include <unistd.h>

using namespace Gui::Tarn;
using Tarn::Test::ScriptedModalDriver;

namespace {

/** A host that answers the file commands' requests and records the calls. */
class Host : public QObject
{
    Q_OBJECT

public:
    // How many new-file kinds answer() offers; zero leaves new-file requests empty.
    int newKinds = 0;
    // Appended unchanged, in this order, to every open-file request; the order shapes the file
    // dialog's filter string.
    QList<OpenFileData> openKinds;
    // Ordered log of the slots the handlers invoked, each followed by the file name it received;
    // tests compare it whole.
    QStringList calls;
    // Result that openText and openArchive return, so a test can make an open fail after the slot
    // was reached.
    bool opens = true;

    void listen()
    {
        // The direct connection runs answer() inside the signal emission, so the request is filled
        // before the emitting handler reads it back.
        connect(Application::getInstance(), &ApplicationBase::dataRequested, this, &Host::answer,
            Qt::DirectConnection);
    }

public Q_SLOTS:
    // Fills only the parts the request asks for; a request for neither kind gets nothing.
    void answer(Gui::Tarn::DataCollector &request)
    {
        if (request.wantsNewFileData()) {
            // For example, newKinds = 2 gives "Kind 0" bound to createFirst and "Kind 1" bound to
            // createOther, so the log shows which entry was chosen.
            for (int i = 0; i < newKinds; ++i)
                request.append(NewFileData(this, i == 0 ? "1createFirst()" : "1createOther()",
                    QStringLiteral("Kind %1").arg(i)));
        }
        if (request.wantsOpenFileData()) {
            for (const OpenFileData &kind : std::as_const(openKinds))
                request.append(kind);
        }
    }

    bool createFirst()
    {
        calls.append(QStringLiteral("createFirst"));
        // Returning true reports success; the new command's doAction result follows it.
        return true;
    }

    bool createOther()
    {
        calls.append(QStringLiteral("createOther"));
        return true;
    }

    bool openText(QString fileName)
    {
        calls.append(QStringLiteral("openText ") + fileName);
        // Returns the configurable result so the handler's failure paths can be tested.
        return opens;
    }

    bool openArchive(QString fileName)
    {
        calls.append(QStringLiteral("openArchive ") + fileName);
        return opens;
    }

    bool saveAs(QString fileName)
    {
        calls.append(QStringLiteral("saveAs ") + fileName);
        return true;
    }
};

/** A host whose text opener shows each file as a Model in a document window. */
class DocumentHost : public Host
{
    Q_OBJECT

public:
    // Document windows are added here, and the tests count and compare its sub-windows.
    QMdiArea area;

    DocumentHost()
    {
        // One text kind routed to openDocument, so every .txt file that reaches the opener becomes
        // a document window.
        openKinds = { OpenFileData(this, "1openDocument(QString)", QStringLiteral("Text files"),
            QStringLiteral("*.txt")) };
        // The area is sized and shown before any document is added.
        area.resize(600, 400);
        area.show();
    }

public Q_SLOTS:
    // Logs the call, then builds a Model with one MdiSubWindow in the area and returns whether the
    // model read the file; each call adds one window even when reading fails.
    bool openDocument(QString fileName)
    {
        calls.append(QStringLiteral("openDocument ") + fileName);
        // The host owns its documents: the models go with it, closed or not.
        auto *model = new Model(this, QStringLiteral("Text"));
        model->addWidget(new MdiSubWindow(&area, model));
        return model->openFile(fileName);
    }
};

// The list lives in the application singleton and outlives each test, which is why init() clears
// it.
RecentFileList *recentFiles()
{
    return Application::getInstance()->getRecentFileList();
}

} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests create; initTestCase fails the run if it could not be made.
    QTemporaryDir folder;

    QString path(const QString &name) const { return folder.filePath(name); }

    // The text kind comes first, so filter strings list "Text files (*.txt *.log)" before
    // "Archives (*.tar.gz)" and the combined entry lists the patterns in that same order.
    void addTextAndArchiveKinds(Host &host)
    {
        host.openKinds = {
            OpenFileData(&host, "1openText(QString)", QStringLiteral("Text files"),
                QStringLiteral("*.txt *.log")),
            OpenFileData(&host, "1openArchive(QString)", QStringLiteral("Archives"),
                QStringLiteral("*.tar.gz")),
        };
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }

    // The recent list, remembered open filter and remembered folder all belong to the application,
    // so each is emptied before each test.
    void init()
    {
        recentFiles()->clear();
        Application::getInstance()->getFileOpenDialogFilterRef().clear();
        Application::getInstance()->getFileDialogDirectoryRef().clear();
    }

    // Runs first: the host configuration is read once per process.
    void firstFileCommandLoadsTheDelayedPlugins()
    {
        // The install root is the first entry of the colon-separated QRV_GUI_INSTALL_ROOTS
        // variable, and the configuration folder is created under it.
        const QString root = qEnvironmentVariable("QRV_GUI_INSTALL_ROOTS").split(':').first();
        const QString configFolder = root + QStringLiteral("/data/xml/HostConfigs");
        QVERIFY(QDir().mkpath(configFolder));
        // The configuration file is named after the test executable's base name with the .xhst
        // extension.
        QFile config(configFolder + QLatin1Char('/')
            + QFileInfo(QCoreApplication::applicationFilePath()).baseName() + ".xhst");
        QVERIFY(config.open(QIODevice::WriteOnly));
        // Declares a single delayed plugin, libNotInstalled.
        config.write("<host><delayed_plugins><plugin name=\"libNotInstalled\"/>"
                     "</delayed_plugins></host>");
        config.close();

        // Counts allPluginsLoaded emissions: the first file command must trigger exactly one, and
        // the next command must not trigger another.
        QSignalSpy loaded(PluginManager::getInstance(), &PluginManager::allPluginsLoaded);
        Host host;
        host.listen();
        FileNewHandler newFile;
        // With no kinds offered, the new command does nothing and returns false, but it still
        // loads the delayed plugins first.
        QVERIFY(!newFile.doAction());
        QCOMPARE(loaded.size(), 1);
        FileOpenHandler open;
        // Open also fails because the host lists no open kinds, and the spy must still read 1.
        QVERIFY(!open.doAction());
        QCOMPARE(loaded.size(), 1);
    }

    void handlersAreNamedAfterTheirActions()
    {
        // Each handler takes its action's name as its object name.
        QCOMPARE(FileNewHandler().objectName(), QStringLiteral("file-new"));
        QCOMPARE(FileOpenHandler().objectName(), QStringLiteral("file-open"));
    }

    void newWithOneKindCreatesWithoutAsking()
    {
        Host host;
        host.newKinds = 1;
        host.listen();
        ScriptedModalDriver modal;
        // With exactly one kind, the kind is created at once and no dialog is shown.
        QVERIFY(FileNewHandler().doAction());
        QCOMPARE(host.calls, QStringList({ "createFirst" }));
        QVERIFY(modal.interactions().isEmpty());
    }

    // Each row gives the scripted dialog result, the row to select (-1 selects nothing) and the
    // expected log; the handler succeeds only when something was created.
    void newWithSeveralKindsLetsTheUserChoose_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("second") << int(QDialog::Accepted) << 1 << QStringList { "createOther" };
        QTest::newRow("cancel") << int(QDialog::Rejected) << 1 << QStringList();
        QTest::newRow("nothing selected") << int(QDialog::Accepted) << -1 << QStringList();
    }

    void newWithSeveralKindsLetsTheUserChoose()
    {
        QFETCH(int, result);
        QFETCH(int, selected);
        QFETCH(QStringList, calls);
        Host host;
        host.newKinds = 2;
        host.listen();
        ScriptedModalDriver modal;
        QStringList offered;
        // The selection is cleared before a row is chosen, so the "nothing selected" row really
        // accepts an empty choice; the cast guard makes any other dialog type just return the
        // result.
        modal.answerNextDialog([&](QDialog *dialog) {
            auto *kinds = qobject_cast<NewDialog *>(dialog);
            for (int i = 0; kinds && i < kinds->getItemCount(); ++i)
                offered.append(kinds->getItemText(i));
            if (kinds)
                kinds->clearSelection();
            if (kinds && selected >= 0)
                kinds->setSelected(selected, true);
            return result;
        });
        // For example, the "cancel" row expects an empty log, so doAction must return false.
        QCOMPARE(FileNewHandler().doAction(), !calls.isEmpty());
        // The dialog lists the kinds by name in the order the host appended them.
        QCOMPARE(offered, QStringList({ "Kind 0", "Kind 1" }));
        QCOMPARE(host.calls, calls);
    }

    // No filter is remembered at first, so the dialog preselects the combined entry; the filter
    // picked in the answer is remembered and preselected next time.
    void openPreselectsTheCombinedFilterThenRemembersTheChoice()
    {
        Host host;
        addTextAndArchiveKinds(host);
        host.listen();
        ScriptedModalDriver modal;
        // The upper-case extension must still select the text kind, since the expected log shows
        // openText being called.
        const QString file = path(QStringLiteral("notes.TXT"));
        modal.answerNextFileDialog({ file }, QStringLiteral("Text files (*.txt *.log)"));
        QVERIFY(FileOpenHandler().doAction());
        const auto &asked = modal.interactions().first();
        // Kinds in order, then the combined "All Quarva Files" entry with every pattern, then "All
        // Files (*)".
        QCOMPARE(asked.filter,
            QStringLiteral("Text files (*.txt *.log);;Archives (*.tar.gz);;"
                           "All Quarva Files (*.txt *.log *.tar.gz);;All Files (*)"));
        QCOMPARE(asked.selectedFilter, QStringLiteral("All Quarva Files (*.txt *.log *.tar.gz)"));
        QCOMPARE(host.calls, QStringList({ "openText " + file }));
        // A successful dialog open puts the file at the front of the recent list.
        QCOMPARE(recentFiles()->getStringList(), QStringList({ file }));

        modal.answerNextFileDialog({ path(QStringLiteral("src.tar.gz")) });
        QVERIFY(FileOpenHandler().doAction());
        QCOMPARE(
            modal.interactions().at(1).selectedFilter, QStringLiteral("Text files (*.txt *.log)"));
        // The second dialog starts in the folder of the file opened first.
        QCOMPARE(modal.interactions().at(1).directory, folder.path());
        QCOMPARE(host.calls.last(), "openArchive " + path(QStringLiteral("src.tar.gz")));
    }

    // design.SCH matches no kind: the handler shows one warning message box, returns false and
    // calls no slot.
    void openWarnsAboutUnknownKinds()
    {
        Host host;
        addTextAndArchiveKinds(host);
        host.listen();
        ScriptedModalDriver modal;
        const QString file = path(QStringLiteral("design.SCH"));
        modal.answerNextFileDialog({ file });
        modal.answerNextMessageBox(QMessageBox::Ok);
        QVERIFY(!FileOpenHandler().doAction());
        // Two interactions: the file dialog, then the warning.
        QCOMPARE(modal.interactions().size(), 2);
        // The warning quotes the full name and the extension as typed, keeping its case.
        QCOMPARE(modal.interactions().at(1).text,
            QStringLiteral("This program does not know how to open the file named\n'%1',\n"
                           "or any file with the extension 'SCH'")
                .arg(file));
        QVERIFY(host.calls.isEmpty());
    }

    void openCancelledDoesNothing()
    {
        Host host;
        addTextAndArchiveKinds(host);
        host.listen();
        ScriptedModalDriver modal;
        // An empty selection stands for a cancelled dialog.
        modal.answerNextFileDialog({});
        QVERIFY(!FileOpenHandler().doAction());
        QVERIFY(host.calls.isEmpty());
        QCOMPARE(recentFiles()->size(), size_t(0));
    }

    // The list starts as [other, FILE]. When asked to record, a successful open moves FILE to the
    // front and a failed open removes it; when not asked, the list stays as it was.
    void programmaticOpenTouchesTheRecentListOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("access");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("recent");
        const QString other = QStringLiteral("/elsewhere/other.txt");
        QTest::newRow("asked, opens") << true << true << QStringList { "FILE", other };
        QTest::newRow("asked, fails") << true << false << QStringList { other };
        QTest::newRow("not asked, opens") << false << true << QStringList { other, "FILE" };
        QTest::newRow("not asked, fails") << false << false << QStringList { other, "FILE" };
    }

    void programmaticOpenTouchesTheRecentListOnlyWhenAsked()
    {
        QFETCH(bool, access);
        QFETCH(bool, opens);
        QFETCH(QStringList, recent);
        const QString file = path(QStringLiteral("a.log"));
        // The rows name the test file FILE; it is replaced here by its real path.
        recent.replaceInStrings(QStringLiteral("FILE"), file);
        // push_front twice leaves the other file first and this file second.
        recentFiles()->push_front(file);
        recentFiles()->push_front(QStringLiteral("/elsewhere/other.txt"));

        Host host;
        host.opens = opens;
        addTextAndArchiveKinds(host);
        host.listen();
        ScriptedModalDriver modal;
        // The third argument is false, so a failure shows no message, which the empty interaction
        // list confirms.
        QCOMPARE(FileOpenHandler().openFile(file, access, false), opens);
        QCOMPARE(host.calls, QStringList({ "openText " + file }));
        QCOMPARE(recentFiles()->getStringList(), recent);
        QVERIFY(modal.interactions().isEmpty());
    }

    void failedOpenIsReportedWhenAsked()
    {
        Host host;
        host.opens = false;
        addTextAndArchiveKinds(host);
        host.listen();
        ScriptedModalDriver modal;
        modal.answerNextMessageBox(QMessageBox::Ok);
        const QString file = path(QStringLiteral("b.txt"));
        // Both flags are true, so the failure is reported in one message box that names the file.
        QVERIFY(!FileOpenHandler().openFile(file, true, true));
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(modal.interactions().first().text,
            QStringLiteral("'%1' could not be opened").arg(file));
    }

    void recentFileThatNoLongerOpensLeavesTheList()
    {
        const QString file = path(QStringLiteral("gone.txt"));
        recentFiles()->push_front(file);
        Host host;
        host.opens = false;
        addTextAndArchiveKinds(host);
        host.listen();
        // A recent file whose open fails is removed from the recent list.
        QVERIFY(!FileOpenHandler().openMruFile(file));
        QVERIFY(!recentFiles()->contains(file));
    }

    // Five routes that reach an already open file; each must bring the existing window to the
    // front instead of opening the file again.
    void openingAnOpenFileActivatesItsDocument_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("File Open") << "dialog";
        QTest::newRow("programmatic open") << "programmatic";
        QTest::newRow("Recent Files") << "recent";
        QTest::newRow("command line, relative name") << "relative";
        QTest::newRow("file supervisor") << "supervisor";
    }

    void openingAnOpenFileActivatesItsDocument()
    {
        QFETCH(QString, route);
        DocumentHost host;
        host.listen();
        const QString file = path(QStringLiteral("open-once.txt"));
        // Opens through the handler so the file gets its first window.
        QVERIFY(FileOpenHandler().openFile(file));
        QCOMPARE(host.area.subWindowList().size(), 1);
        QMdiSubWindow *first = host.area.subWindowList().first();
        // Opened directly through the host so that a second window becomes current, and so that it
        // does not go through the handler.
        QVERIFY(host.openDocument(path(QStringLiteral("other.txt"))));
        QVERIFY(host.area.currentSubWindow() != first);
        // Cleared so the later check sees only calls caused by the route under test.
        host.calls.clear();

        ScriptedModalDriver modal;
        // Saved because the relative route changes the process's current folder and must restore
        // it.
        const QString previousFolder = QDir::currentPath();
        bool opened = false;
        if (route == QLatin1String("dialog")) {
            modal.answerNextFileDialog({ file });
            opened = FileOpenHandler().doAction();
        } else if (route == QLatin1String("programmatic")) {
            opened = FileOpenHandler().openFile(file);
        } else if (route == QLatin1String("recent")) {
            opened = FileOpenHandler().openMruFile(file);
        } else if (route == QLatin1String("relative")) {
            QVERIFY(QDir::setCurrent(folder.path()));
            // The sub folder is never created here, so this name only matches the open file once
            // its dot segments are removed as text.
            opened = FileOpenHandler().openFile(QStringLiteral("./sub/../open-once.txt"));
            QDir::setCurrent(previousFolder);
        } else {
            // The supervisor takes a UTF-8 byte name and a flag, and here passes no context.
            opened =
                FileSupervisor::getInstance()->OpenFile(file.toUtf8().constData(), true, nullptr)
                == GuiI::Opened;
        }

        QVERIFY(opened);
        // On failure the message lists any opener calls the route made.
        QVERIFY2(host.calls.isEmpty(), qPrintable(host.calls.join(QLatin1Char(','))));
        QCOMPARE(host.area.subWindowList().size(), 2);
        // The first window, which was not current, must be current again.
        QCOMPARE(host.area.currentSubWindow(), first);
        QCOMPARE(modal.interactions().size(), route == QLatin1String("dialog") ? 1 : 0);
        // The supervisor route is left out of the recent-list check.
        if (route != QLatin1String("supervisor"))
            QCOMPARE(recentFiles()->getStringList().value(0), file);
        // Only the windows are deleted here; the models belong to the host.
        for (QMdiSubWindow *document : host.area.subWindowList())
            delete document;
    }

    // ABSOLUTE in the last row is replaced by the temporary folder's path.
    void openedNamesAreAbsoluteAndClean_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("relative") << "docs/one.txt";
        QTest::newRow("dot segments") << "./docs/../docs/one.txt";
        QTest::newRow("absolute with dot segments") << "ABSOLUTE/docs/./one.txt";
    }

    // Whatever form the name is given in, the opener, the recent list and the model all receive
    // one absolute name with no dot segments.
    void openedNamesAreAbsoluteAndClean()
    {
        QFETCH(QString, given);
        given.replace(QStringLiteral("ABSOLUTE"), folder.path());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("docs")));
        const QString expected = path(QStringLiteral("docs/one.txt"));
        DocumentHost host;
        host.listen();
        const QString previousFolder = QDir::currentPath();
        // Relative rows resolve against the temporary folder; the previous folder is restored
        // before any check can fail.
        QVERIFY(QDir::setCurrent(folder.path()));
        const bool opened = FileOpenHandler().openFile(given, true, false);
        QDir::setCurrent(previousFolder);

        QVERIFY(opened);
        QCOMPARE(host.calls, QStringList({ "openDocument " + expected }));
        QCOMPARE(recentFiles()->getStringList(), QStringList({ expected }));
        auto *document = qobject_cast<MdiSubWindow *>(host.area.subWindowList().value(0));
        QVERIFY(document && document->getModel());
        QCOMPARE(document->getModel()->getFileName(), expected);
        // getNonEmptyFileName() must equal the name too, because the model has a real file name.
        QCOMPARE(document->getModel()->getNonEmptyFileName(), expected);
        delete document;
    }

    // Rows: empty names and names starting with "untitled" in any letter case are candidates for
    // save as; a path to a file that does not exist is not.
    void isCandidateForSaveAs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("candidate");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("untitled schematic") << "untitledschematic 1" << true;
        QTest::newRow("untitled symbol") << "UntitledSymbol 2" << true;
        QTest::newRow("new file") << path(QStringLiteral("new.txt")) << false;
    }

    void isCandidateForSaveAs()
    {
        QFETCH(QString, name);
        QFETCH(bool, candidate);
        QCOMPARE(FileSaveAsHandler::isCandidateForSaveAs(name), candidate);
    }

    void readOnlyFileIsSavedUnderAnotherName()
    {
        TARN_RUN_WHERE_FILE_PERMISSIONS_APPLY();
        const QString file = path(QStringLiteral("locked.txt"));
        QFile locked(file);
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.close();
        // With only read permission the file is a candidate; once write permission is restored it
        // is not.
        QVERIFY(locked.setPermissions(QFileDevice::ReadOwner));
        QVERIFY(FileSaveAsHandler::isCandidateForSaveAs(file));
        QVERIFY(locked.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(!FileSaveAsHandler::isCandidateForSaveAs(file));
    }

    // Each row gives the typed name, the filter picked and the name expected to be saved.
    void saveAsGivesTypedNamesTheChosenExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        // A name with no extension, or only a trailing dot, gets the chosen type's extension; an
        // extension of another listed type is kept; an unlisted extension gets the chosen
        // extension appended, unless the chosen type is the any-file type with no extension.
        QTest::newRow("no extension") << "top"
                                      << "Schematics (*.sch)"
                                      << "top.sch";
        QTest::newRow("trailing dot") << "top."
                                      << "Schematics (*.sch)"
                                      << "top.sch";
        QTest::newRow("known extension") << "top.sch"
                                         << "Schematics (*.sch)"
                                         << "top.sch";
        QTest::newRow("other known type") << "top.txt"
                                          << "Schematics (*.sch)"
                                          << "top.txt";
        QTest::newRow("only any-file accepts") << "top.doc"
                                               << "Schematics (*.sch)"
                                               << "top.doc.sch";
        QTest::newRow("any file chosen") << "top.doc"
                                         << "All files (*)"
                                         << "top.doc";
    }

    void saveAsGivesTypedNamesTheChosenExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        // The last type has an empty extension, which lets "top.doc" stay as typed in the "any
        // file chosen" row.
        const QList<SaveFileAsData> types = {
            SaveFileAsData(
                QStringLiteral("Schematics"), QStringLiteral("*.sch"), QStringLiteral("sch")),
            SaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QStringLiteral("txt")),
            SaveFileAsData(QStringLiteral("All files"), QStringLiteral("*"), QString()),
        };
        Host host;
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({ path(typed) }, filter);
        FileSaveAsHandler saveAs;
        // No current name is passed, so the dialog is always shown.
        QCOMPARE(
            saveAs.doAction(&host, QStringLiteral("1saveAs(QString)"), &types, QString(), true),
            Saved);
        QCOMPARE(host.calls, QStringList({ "saveAs " + path(saved) }));
        // The dialog is opened with the sch suffix in every row.
        QCOMPARE(modal.interactions().first().defaultSuffix, QStringLiteral("sch"));
        // The chosen filter is stored as the application's remembered open filter.
        QCOMPARE(Application::getInstance()->getFileOpenDialogFilterRef(), filter);
    }

    // Rows: a title without a listed extension gets the first type's extension; a title ending in
    // a listed extension keeps it; a folder separator becomes an underscore. Save on an untitled
    // document offers the title the same way save as does.
    void saveAsOffersAnUntitledDocumentItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("offered");
        QTest::newRow("save as") << "Text 1" << false << "Text 1.txt";
        QTest::newRow("save of an untitled document") << "Text 2" << true << "Text 2.txt";
        QTest::newRow("title with the extension") << "notes.txt" << false << "notes.txt";
        QTest::newRow("folder separator") << "a/b" << false << "a_b.txt";
    }

    void saveAsOffersAnUntitledDocumentItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, save);
        QFETCH(QString, offered);
        const QList<SaveFileAsData> types = {
            SaveFileAsData(QStringLiteral("Text"), QStringLiteral("*.txt"), QStringLiteral("txt")),
            SaveFileAsData(QStringLiteral("Log"), QStringLiteral("*.log"), QStringLiteral("log")),
        };
        Model model(nullptr);
        model.setTitle(title);
        ScriptedModalDriver modal;
        modal.answerNextFileDialog({});
        FileSaveHandler saveHandler;
        FileSaveAsHandler saveAsHandler;
        // FileSaveHandler is used through its FileSaveAsHandler base, so one doAction call serves
        // both rows.
        FileSaveAsHandler &handler = save ? saveHandler : saveAsHandler;
        // The scripted dialog is cancelled, so the result is SaveCancelled; only the offered name
        // matters.
        QCOMPARE(handler.doAction(&model, &types, true), SaveCancelled);
        QCOMPARE(modal.interactions().size(), 1);
        // The offered name is the last part of the dialog's starting path.
        QCOMPARE(QFileInfo(modal.interactions().first().directory).fileName(), offered);
    }

    void saveAsStatus_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<int>("status");
        // A name picked for a slot the host lacks gives SaveFailed; an empty slot also gives
        // SaveFailed.
        QTest::newRow("saved") << "1saveAs(QString)" << QStringList { "x.sch" } << int(Saved);
        QTest::newRow("cancelled") << "1saveAs(QString)" << QStringList() << int(SaveCancelled);
        QTest::newRow("slot missing")
            << "1noSuchSlot(QString)" << QStringList { "x.sch" } << int(SaveFailed);
        QTest::newRow("no slot") << "" << QStringList() << int(SaveFailed);
    }

    void saveAsStatus()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, answer);
        QFETCH(int, status);
        Host host;
        ScriptedModalDriver modal;
        // The empty-slot row scripts no file dialog.
        if (!slot.isEmpty())
            modal.answerNextFileDialog(answer);
        FileSaveAsHandler saveAs;
        QCOMPARE(int(saveAs.doAction(&host, slot, nullptr, QString(), true)), status);
    }

    void saveUsesTheCurrentNameWhenItCan()
    {
        Host host;
        ScriptedModalDriver modal;
        FileSaveHandler save;
        const QString file = path(QStringLiteral("plain.txt"));
        QCOMPARE(
            save.doAction(&host, QStringLiteral("1saveAs(QString)"), nullptr, file, true), Saved);
        QVERIFY(modal.interactions().isEmpty());
        modal.answerNextFileDialog({ path(QStringLiteral("named.txt")) });
        // An untitled name makes save ask for a name first.
        QCOMPARE(save.doAction(&host, QStringLiteral("1saveAs(QString)"), nullptr,
                     QStringLiteral("UntitledSchematic 1"), true),
            Saved);
        QCOMPARE(modal.interactions().size(), 1);
        QCOMPARE(host.calls, QStringList({ "saveAs " + file, "saveAs " + path("named.txt") }));
    }

    // Last: it runs the application's start-up steps.
    void applicationBindsTheFileCommands()
    {
        Application *application = Application::getInstance();
        // initialize() runs the start-up steps, which must bind a mediator and a handler to each
        // of the three file commands.
        application->initialize();
        ActionManager *actions = application->getActionManager();
        for (const QString &name :
            { FileNewHandler::Name(), FileOpenHandler::Name(), FileSaveAllHandler::Name() }) {
            ActionMediator *mediator = actions->getMediator(name);
            QVERIFY2(mediator && actions->getHandler(name), qPrintable(name));
            // The mediator's handler must be the same object the action manager returns.
            QCOMPARE(mediator->getHandler(), actions->getHandler(name));
        }

        Host host;
        host.newKinds = 1;
        host.listen();
        // Triggering the bound action runs the new command, which creates the single kind without
        // asking.
        actions->getMediator(FileNewHandler::Name())->getAction()->trigger();
        QCOMPARE(host.calls, QStringList({ "createFirst" }));
    }
};

TARN_TEST_MAIN_WITH(TestFileCommands, Application)

#include "test_file_commands.moc"
