/*
 * Exercises the help manager from an F1 press or a direct call through map look-up to the program
 * that would show the document, without starting any real program. initTestCase installs a
 * launcher override that records each program with its arguments in m_started and reports
 * m_startResult, and it routes the desktop's http, https and file handlers to an AssociationProbe.
 * init resets the recorded state, the settings and the environment before each case, and installs
 * a fresh HelpModalDriver that answers every message box with Ok, so boxes and dialogs become
 * recorded interactions. Maps are written under a temporary tree added to the help path; the
 * shared "app" map is written once, and other cases get freshly numbered maps from newMap.
 */
#include "ScriptedModalDriver.h"
#include "TestMain.h"

#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/HelpContactAction.h>
#include <gui/tarn/HelpDownloadsAction.h>
#include <gui/tarn/HelpForumAction.h>
#include <gui/tarn/HelpGettingStartedAction.h>
#include <gui/tarn/HelpHomePageAction.h>
#include <gui/tarn/HelpKnowledgeBaseAction.h>
#include <gui/tarn/HelpLicensingAction.h>
#include <gui/tarn/HelpManager.h>
#include <gui/tarn/HelpOnlineDocumentationAction.h>
#include <gui/tarn/HelpProductPageAction.h>
#include <gui/tarn/HelpReleaseNotesAction.h>
#include <gui/tarn/HelpSearchDocumentationAction.h>
#include <gui/tarn/HelpSupportAction.h>
#include <gui/tarn/HelpSupportRequestAction.h>
#include <gui/tarn/HelpSystemInformationAction.h>
#include <gui/tarn/HelpTopicsAction.h>
#include <gui/tarn/HelpTrainingAction.h>
#include <gui/tarn/HelpTutorialsAction.h>
#include <gui/tarn/IWebBrowserService.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/QueryListDialog.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/port/InstanceTable.h>
#include <gui/tarn/port/Launcher.h>
#include <gui/tarn/port/QuarvaPath.h>
#include <gui/tarn/port/Version.h>

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Gui::Tarn;

namespace {

// The HelpUrlPrefix that init writes into the settings; expected web addresses are built as this
// prefix followed by the map's file entry.
const QString webBase = QStringLiteral("https://help.example/");

// Writes a test file, creating its parent folders first so callers can name nested paths. Inside
// this void helper, QVERIFY2 records the failure with the path and returns from the helper only,
// not from the calling test.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(contents);
}

void writeExecutable(const QString &path, const QByteArray &contents)
{
    writeFile(path, contents);
    // Adds the owner execute bit to the permissions already set, so that a search of PATH can take
    // the file as a program.
    QFile(path).setPermissions(QFile(path).permissions() | QFileDevice::ExeOwner);
}

/** Runs what the event loop has queued so far, the help requests of F1 among it. */
void drainEvents()
{
    // The zero-delay timer is queued behind the events already posted, so the loop delivers them,
    // including a queued help request, before it quits and returns.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

/** Stands in for the desktop's association: records what it is asked to open. */
class AssociationProbe : public QObject
{
    Q_OBJECT

public:
    // Every address handed to the probe, in order; init clears it for each case.
    QList<QUrl> opened;

public Q_SLOTS:
    // Registered by its slot name through QDesktopServices::setUrlHandler, so it has to stay a
    // slot taking a const QUrl reference.
    void openUrl(const QUrl &url) { opened.append(url); }
};

/** A modal driver that can act while a message box is up, as a person pressing F1 would. */
class HelpModalDriver : public Tarn::Test::ScriptedModalDriver
{
public:
    // Optional; it runs before each message box is answered, so a case can press keys while the
    // box is still open.
    std::function<void()> whileMessageBoxIsOpen;

    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override
    {
        if (whileMessageBoxIsOpen)
            whileMessageBoxIsOpen();
        // Defers to the base driver so the scripted answer and the recording of the interaction
        // still happen after the callback.
        return ScriptedModalDriver::messageBox(request);
    }
};

/** A widget whose help is one of its own slots. */
class SelfHelpingWidget : public QWidget
{
    Q_OBJECT

public:
    // Counts the calls to showOwnHelp, which the manager reaches through the slot signature given
    // to setHelpForWidget.
    int calls = 0;

public Q_SLOTS:
    void showOwnHelp() { ++calls; }
};

/** A document window with a help topic of its own. */
class TopicDocument : public MdiSubWindow
{
public:
    using MdiSubWindow::MdiSubWindow;
    // Returned as the window's help topic; cases change it between triggers to switch between a
    // mapped topic and an unmapped one.
    QString topic;
    QString getHelpTopics() const override { return topic; }
};

/** A browser built into the host. */
class BrowserService : public GuiI::IWebBrowserService
{
public:
    QStringList shown;
    // Answers for its own interface id and for the base interface id, and returns null for any
    // other id, so a look-up through the instance table finds the service.
    CitI::IInterface *GetInterface(const Port::XUID &id) override
    {
        return id == InterfaceID() || id == CitI::IInterface::InterfaceID() ? this : nullptr;
    }
    void Show(const Port::StringBase<char> &url) override
    {
        // Records each address as UTF-8 text, in the order Show receives them.
        shown.append(QString::fromUtf8(url.c_str()));
    }
};

/** The widgets F1 is pressed over: a tool bar, a panel with an editor, and a menu. */
struct F1Window
{
    // Object names matter here: "tool-first", "menu-entry" and "editor" have sections in the "app"
    // map, while the separators, "Second" and "Other" have none, so each press maps to a known
    // document or to the fallback.
    F1Window()
    {
        window.setObjectName(QStringLiteral("F1Window"));
        auto *layout = new QVBoxLayout(&window);
        toolBar = new QToolBar(&window);
        toolBar->setObjectName(QStringLiteral("ToolBar"));
        first = toolBar->addAction(QStringLiteral("First"));
        first->setObjectName(QStringLiteral("tool-first"));
        // The separator's widget is where a press should resolve to the tool bar itself rather
        // than to an action.
        separator = toolBar->addSeparator();
        second = toolBar->addAction(QStringLiteral("Second"));
        second->setObjectName(QStringLiteral("tool-second"));
        layout->addWidget(toolBar);
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        auto *panelLayout = new QVBoxLayout(panel);
        editor = new QLineEdit(panel);
        editor->setObjectName(QStringLiteral("editor"));
        panelLayout->addWidget(editor);
        layout->addWidget(panel);
        // The menu is a separate top-level widget; it appears only when a case calls popup.
        menu.setObjectName(QStringLiteral("Menu"));
        entry = menu.addAction(QStringLiteral("Entry"));
        entry->setObjectName(QStringLiteral("menu-entry"));
        menuSeparator = menu.addSeparator();
        menu.addAction(QStringLiteral("Other"))->setObjectName(QStringLiteral("menu-other"));
        // A fixed place on screen, so that global cursor positions computed from these widgets
        // fall on them.
        window.setGeometry(100, 100, 400, 300);
        window.show();
        // Showing and activating the window lets qWaitForWindowExposed succeed and gives the
        // editor a window that can take focus.
        window.activateWindow();
    }

    // Declared first, so it exists before the constructor body parents the tool bar and the panel
    // to it; those children are destroyed with it.
    QWidget window;
    QToolBar *toolBar = nullptr;
    QAction *first = nullptr;
    QAction *separator = nullptr;
    QAction *second = nullptr;
    QWidget *panel = nullptr;
    QLineEdit *editor = nullptr;
    // Held by value and not parented to the window, so it is destroyed separately when the struct
    // goes out of scope.
    QMenu menu;
    QAction *entry = nullptr;
    QAction *menuSeparator = nullptr;
};

QPoint centreOf(QWidget *widget)
{
    // Global coordinates, because QCursor::setPos takes screen positions.
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

/*
 * The help manager from F1 to the started viewer. No program is ever started:
 * the launcher records what would be, and the desktop's association is a probe.
 */
class TestHelpManager : public QObject
{
    Q_OBJECT

private:
    // Root of the help tree: maps under data/helpmap and installed documents under doc/usenglish;
    // it is removed when the test object is destroyed.
    QTemporaryDir m_help;
    // Each entry is the program followed by its arguments, in launch order.
    QList<QStringList> m_started;
    // What the launcher override reports; false makes every launch fail and drives the fallback
    // paths.
    bool m_startResult = true;
    AssociationProbe m_association;
    // Created anew in init and destroyed in cleanup, so interaction counts start at zero in each
    // case.
    std::unique_ptr<HelpModalDriver> m_modal;
    // QPointer, so an object deleted after it was queried reads as null rather than dangling.
    QList<QPointer<QObject>> m_queried;
    QList<QStringList> m_queriedNames;
    // When set, it adds results to each queryHelp signal, standing in for a host that answers help
    // queries.
    std::function<void(HelpResults &)> m_answer;
    // Increases over the whole run and is never reset, so map names never repeat even though maps
    // are read once per process.
    int m_mapCount = 0;

    HelpManager *help() const { return HelpManager::getInstance(); }

    QString mapPath(const QString &name) const
    {
        // Maps live in data/helpmap with a .map suffix; names passed to the manager leave the
        // suffix out.
        return m_help.filePath(QStringLiteral("data/helpmap/") + name + QStringLiteral(".map"));
    }

    /** A help file of its own for one case; maps are read once per process. */
    QString newMap(const QByteArray &contents)
    {
        // The first call gives "map1" and writes data/helpmap/map1.map; the next gives "map2".
        const QString name = QStringLiteral("map%1").arg(++m_mapCount);
        writeFile(mapPath(name), contents);
        return name;
    }

    QString documentPath(const QString &name) const
    {
        // Installed documents live here; cases expect documents found here to open as file
        // addresses rather than on the web.
        return m_help.filePath(QStringLiteral("doc/usenglish/") + name);
    }

    QStringList browserStart(const QString &address) const
    {
        // init registers "test-browser" as the browser, so a successful web open is recorded as
        // this pair.
        return { QStringLiteral("test-browser"), address };
    }

    void setAssociationWorks(bool works)
    {
        // "refuseUrl" is not a slot of the probe, so Qt cannot invoke it, prints a warning, and
        // the desktop open reports failure.
        for (const char *scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(
                QLatin1String(scheme), &m_association, works ? "openUrl" : "refuseUrl");
    }

    void expectAssociationFailure(int times = 1)
    {
        // Each failed desktop open prints one warning, and every ignoreMessage armed here has to
        // be matched, so times must equal the number of failed opens in the case.
        for (int i = 0; i < times; ++i)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("No such method .*refuseUrl")));
    }

    int messageBoxes() const
    {
        int count = 0;
        // Counts message boxes only; list dialogs and other interactions are skipped.
        for (const auto &interaction : m_modal->interactions())
            count += interaction.kind == Tarn::Test::ScriptedModalDriver::Kind::MessageBox ? 1 : 0;
        return count;
    }

    QString lastMessage() const
    {
        // Searches from the newest interaction backwards and returns an empty string when no box
        // was shown.
        for (auto it = m_modal->interactions().crbegin(); it != m_modal->interactions().crend();
             ++it) {
            if (it->kind == Tarn::Test::ScriptedModalDriver::Kind::MessageBox)
                return it->text;
        }
        return QString();
    }

    /** Presses F1 over @p position, on @p receiver, and waits until the request has run. */
    void pressF1(
        QWidget *receiver, const QPoint &position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The cursor is moved before the key is sent because the cases expect help for the object
        // under the cursor, whichever widget receives the key.
        QCursor::setPos(position);
        QTest::keyClick(receiver, Qt::Key_F1, modifiers);
        // The help request runs after the key event returns, so the queued events are processed
        // before the test checks its records.
        drainEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The path is padded with blanks and tabs on both sides; every later look-up finds its map
        // only if the manager trims them.
        help()->appendHelpFilePath(QStringLiteral(" \t") + m_help.path() + QStringLiteral("\t "));
        // Every launch in the run goes through this override unless a case removes it; the record
        // is program plus arguments.
        Port::Launcher::setOverride([this](const QString &program, const QStringList &arguments) {
            m_started.append(QStringList(program) + arguments);
            return m_startResult;
        });
        // Records each queried object; m_answer, if set, fills the results as a host would.
        connect(help(), &HelpManager::queryHelp, this,
            [this](QPointer<QObject> object, HelpResults &results) {
                m_queried.append(object);
                if (m_answer)
                    m_answer(results);
            });
        // The shared "app" map used by F1, registration and menu cases; since maps are read once,
        // its contents are fixed for the whole run.
        writeFile(mapPath(QStringLiteral("app")),
            "[topic contents]\nfile=contents.html\n"
            "[topic tool-first]\nfile=tool-first.html\n"
            "[topic menu-entry]\nfile=menu-entry.html\n"
            "[topic editor]\nfile=editor.html\n"
            "[topic panel-help]\nfile=panel-help.html\n"
            "[topic child-help]\nfile=child-help.html\n"
            "[topic document-topic]\nfile=document.html\n");
    }

    void init()
    {
        m_started.clear();
        m_startResult = true;
        m_queried.clear();
        m_answer = nullptr;
        m_association.opened.clear();
        setAssociationWorks(true);
        m_modal = std::make_unique<HelpModalDriver>();
        m_modal->answerAllMessageBoxes(QMessageBox::Ok);
        // The application's help file, used as the fallback for objects without a topic of their
        // own.
        ApplicationBase::setHelpFileName(QStringLiteral("app"));
        Settings settings("Gui_Tarn");
        // Settings from an earlier case must not change the browser, PDF viewer or web choices;
        // the key names are kept exactly as they are stored.
        for (const char *key : { "Browser", "PDFViewer", "AlwayOnWeb", "HelpUrlPrefix" })
            settings.remove(QLatin1String(key));
        // Registers the recording browser, so a successful web open appears as browserStart.
        help()->writeWebBrowserToRegistry(QStringLiteral("test-browser"));
        settings.setValue(QStringLiteral("HelpUrlPrefix"), webBase);
        // Clears every variable that could override the browser, web location, debug boxes or web
        // choice for this case.
        for (const char *variable : { "QRV_GUI_HELP_BROWSER_PATH", "QRV_GUI_HELP_ALWAYS_TO_WEB",
                 "QRV_GUI_HELP_WEB_LOCATION", "QRV_GUI_HELP_DEBUG", "BROWSER" })
            qunsetenv(variable);
    }

    void cleanup()
    {
        // Drops the driver and the install-path and PDF viewer overrides, so the next case starts
        // without them.
        m_modal.reset();
        Port::QuarvaPath::setOverride({});
        Port::Version::setOverride("pdfViewer", QString());
    }

    void cleanupTestCase()
    {
        // Removes the recording launcher and the desktop handlers once all cases have run.
        Port::Launcher::setOverride(nullptr);
        for (const char *scheme : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    // --- look-ups ----------------------------------------------------------

    void lookUpUsesTheEntryOfItsPrefix_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("used");

        // Prefix values are carried as int in the data table and converted back with
        // HelpManager::TopicPrefix in the test.
        const int topic = HelpManager::TopicPrefixTopic;
        const int index = HelpManager::TopicPrefixIndex;
        const int none = HelpManager::TopicPrefixNone;
        // Holds every candidate section, so a row shows which one wins when all of them exist; the
        // later rows remove entries to expose each fallback in turn.
        const QStringList everything { "topic alpha beta", "index alpha beta", "alpha beta",
            "topic topic_not_found", "index topic_not_found", "alpha topic_not_found",
            "topic_not_found" };
        QTest::newRow("topic: its entry") << topic << everything << "alpha beta"
                                          << "topic alpha beta";
        // Leading, trailing and inner runs of blanks and tabs are expected to collapse to single
        // spaces before the look-up, so "  alpha \t beta " finds "topic alpha beta".
        QTest::newRow("topic: extra blanks in the name")
            << topic << everything << "  alpha \t beta "
            << "topic alpha beta";
        // With the topic prefix the order is "topic NAME", then "topic topic_not_found", then
        // "topic_not_found"; the index entry and the bare name are never used.
        QTest::newRow("topic: topic not found") << topic
                                                << QStringList { "index alpha beta", "alpha beta",
                                                       "topic topic_not_found", "topic_not_found" }
                                                << "alpha beta"
                                                << "topic topic_not_found";
        QTest::newRow("topic: not found")
            << topic << QStringList { "index alpha beta", "alpha beta", "topic_not_found" }
            << "alpha beta"
            << "topic_not_found";
        QTest::newRow("topic: nothing")
            << topic << QStringList { "index alpha beta", "alpha beta" } << "alpha beta"
            << "";
        QTest::newRow("index: its entry") << index << everything << "alpha beta"
                                          << "index alpha beta";
        // With the index prefix, the bare name comes after "index NAME" and before "index
        // topic_not_found".
        QTest::newRow("index: the name alone") << index
                                               << QStringList { "topic alpha beta", "alpha beta",
                                                      "index topic_not_found", "topic_not_found" }
                                               << "alpha beta"
                                               << "alpha beta";
        QTest::newRow("index: index not found")
            << index
            << QStringList { "topic alpha beta", "index topic_not_found", "topic_not_found" }
            << "alpha beta"
            << "index topic_not_found";
        QTest::newRow("index: not found")
            << index << QStringList { "topic alpha beta", "topic_not_found" } << "alpha beta"
            << "topic_not_found";
        QTest::newRow("index: nothing")
            << index << QStringList { "topic alpha beta" } << "alpha beta"
            << "";
        QTest::newRow("none: the name") << none << everything << "alpha beta"
                                        << "alpha beta";
        // With no prefix, a miss on the name tries the first word followed by " topic_not_found",
        // here "alpha topic_not_found", before the bare "topic_not_found".
        QTest::newRow("none: first word not found")
            << none
            << QStringList { "topic alpha beta", "alpha topic_not_found", "topic_not_found" }
            << "alpha beta"
            << "alpha topic_not_found";
        QTest::newRow("none: not found")
            << none << QStringList { "topic alpha beta", "topic_not_found" } << "alpha beta"
            << "topic_not_found";
        QTest::newRow("none: nothing")
            << none << QStringList { "topic alpha beta", "index alpha beta" } << "alpha beta"
            << "";
    }

    void lookUpUsesTheEntryOfItsPrefix()
    {
        QFETCH(int, prefix);
        QFETCH(QStringList, entries);
        QFETCH(QString, topic);
        QFETCH(QString, used);
        QByteArray contents;
        for (const QString &entry : entries) {
            // Each section's file is named after the section with spaces as underscores, so "topic
            // alpha beta" gives topic_alpha_beta.html and the launched address shows which section
            // won.
            const QString document = QString(entry).replace(QLatin1Char(' '), QLatin1Char('_'));
            contents += "[" + entry.toUtf8() + "]\nfile=" + document.toUtf8() + ".html\n";
        }
        const QString file = newMap(contents);
        // Returns whether a document was shown; the rows with an empty used column expect false.
        const bool shown = help()->showHelpTopic(file, topic, HelpManager::TopicPrefix(prefix));
        QCOMPARE(shown, !used.isEmpty());
        if (used.isEmpty()) {
            QCOMPARE(m_started, QList<QStringList>());
            // The no-prefix case yields an empty prefix text, so the message reads "[ alpha beta]"
            // with a leading blank, and the raw topic appears as given, with its extra blanks.
            const QString prefixText = prefix == HelpManager::TopicPrefixTopic ? "topic"
                : prefix == HelpManager::TopicPrefixIndex                      ? "index"
                                                                               : "";
            QCOMPARE(
                lastMessage(), QStringLiteral("Help not found for [%1 %2]").arg(prefixText, topic));
        } else {
            // Example: the row "topic: its entry" expects the browser to get webBase followed by
            // topic_alpha_beta.html.
            QCOMPARE(m_started,
                QList<QStringList> { browserStart(webBase
                    + QString(used).replace(QLatin1Char(' '), QLatin1Char('_')) + ".html") });
        }
    }

    void availabilityFollowsThePrefix_data()
    {
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("available");
        QTest::newRow("topic present") << int(HelpManager::TopicPrefixTopic) << "shown" << true;
        QTest::newRow("topic absent") << int(HelpManager::TopicPrefixTopic) << "indexed" << false;
        QTest::newRow("index present") << int(HelpManager::TopicPrefixIndex) << "indexed" << true;
        // The map has a bare "[plain]" section, yet the index look-up reports it absent: the
        // bare-name fallback that showHelpTopic uses does not count as availability.
        QTest::newRow("index absent, fallback not counted")
            << int(HelpManager::TopicPrefixIndex) << "plain" << false;
        QTest::newRow("none: the name") << int(HelpManager::TopicPrefixNone) << "plain" << true;
        // "first other words" is available only through the "first topic_not_found" section; for
        // "second word" no such section exists.
        QTest::newRow("none: the first word")
            << int(HelpManager::TopicPrefixNone) << "first other words" << true;
        QTest::newRow("none: absent")
            << int(HelpManager::TopicPrefixNone) << "second word" << false;
        QTest::newRow("empty topic") << int(HelpManager::TopicPrefixTopic) << "" << false;
    }

    void availabilityFollowsThePrefix()
    {
        QFETCH(int, prefix);
        QFETCH(QString, topic);
        QFETCH(bool, available);
        // Static, so the map is written only on the first data row; later rows reuse its name,
        // which is all the once-per-process reading needs.
        static const QString file =
            newMap("[topic shown]\n[index indexed]\n[plain]\n[first topic_not_found]\n");
        QCOMPARE(
            help()->isHelpTopicAvailable(file, topic, HelpManager::TopicPrefix(prefix)), available);
        // Checking availability must not start any program.
        QCOMPARE(m_started, QList<QStringList>());
    }

    void helpFilesAreKnownWithoutBeingRead()
    {
        const QString file = newMap("[topic x]\nfile=x.html\n");
        QVERIFY(!help()->hasHelpFile(file));
        // Adding a file that exists succeeds, and afterwards the name is known both without and
        // with its .map suffix; no message box may appear.
        QVERIFY(help()->addHelpFile(file));
        QVERIFY(help()->hasHelpFile(file));
        QVERIFY(help()->hasHelpFile(file + QStringLiteral(".map")));
        QVERIFY(!help()->hasHelpFile(QStringLiteral("never-added")));
        QCOMPARE(messageBoxes(), 0);
    }

    void theMissingFileWarningShowsOnce()
    {
        // Four calls on one missing name, through three different methods, are expected to produce
        // a single warning box.
        QVERIFY(!help()->showHelpTopic(
            QStringLiteral("nowhere"), QStringLiteral("x"), HelpManager::TopicPrefixTopic));
        QVERIFY(!help()->showHelpTopic(
            QStringLiteral("nowhere"), QStringLiteral("y"), HelpManager::TopicPrefixIndex));
        QVERIFY(!help()->addHelpFile(QStringLiteral("nowhere")));
        QVERIFY(!help()->isHelpTopicAvailable(
            QStringLiteral("nowhere"), QStringLiteral("x"), HelpManager::TopicPrefixTopic));
        QCOMPARE(messageBoxes(), 1);
        const auto &box = m_modal->interactions().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text,
            QStringLiteral(
                "nowhere: The help file for this package was not installed or does not have read "
                "permission.\nContext sensitive help will be unavailable. Please check if help "
                "files are installed and are readable."));
        // The text is plain so the file name is shown as given rather than rendered.
        QCOMPARE(box.textFormat, Qt::PlainText);
    }

    void aMapThatIsADeviceIsNotInstalled()
    {
        const QString name = QStringLiteral("device");
        // QFile::link does not create folders, so the map folder is made first; the link needs a
        // system that has /dev/zero.
        QDir().mkpath(QFileInfo(mapPath(name)).path());
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), mapPath(name)));
        // A device is no map: it is not installed, and nothing waits for it to end.
        QVERIFY(!help()->showHelpTopic(name, QStringLiteral("x"), HelpManager::TopicPrefixTopic));
        QVERIFY(!help()->showHelpTopic(name, QStringLiteral("y"), HelpManager::TopicPrefixTopic));
        // Two look-ups on the device give one warning, as for any map that is not installed.
        QCOMPARE(messageBoxes(), 1);
        QVERIFY(lastMessage().startsWith(QLatin1String("device: The help file")));
    }

    void namesAndTopicsAreShownAsPlainText()
    {
        const QString file = newMap("[topic other]\n");
        QVERIFY(!help()->showHelpTopic(
            file, QStringLiteral("<b>x</b>"), HelpManager::TopicPrefixTopic));
        // The markup in the topic appears literally in the text, and the box's plain format keeps
        // it from being rendered.
        QCOMPARE(lastMessage(), QStringLiteral("Help not found for [topic <b>x</b>]"));
        QCOMPARE(m_modal->interactions().last().textFormat, Qt::PlainText);
    }

    void debugModeTellsWhatIsLookedUp()
    {
        // Set to an empty value: the cases expect debug boxes while the variable is set at all.
        qputenv("QRV_GUI_HELP_DEBUG", "");
        const QString file = newMap("[topic here]\nfile=here.html\n");
        // In debug mode a box precedes each look-up, naming the section tried; for the miss, that
        // box is followed by the usual not-found message, which makes three interactions in this
        // order.
        QVERIFY(help()->showHelpTopic(file, QStringLiteral("here"), HelpManager::TopicPrefixTopic));
        QVERIFY(
            !help()->showHelpTopic(file, QStringLiteral("there"), HelpManager::TopicPrefixNone));
        QCOMPARE(m_modal->interactions().size(), 3);
        QCOMPARE(m_modal->interactions().at(0).title, QStringLiteral("DEBUG"));
        QCOMPARE(m_modal->interactions().at(0).text,
            QStringLiteral("HelpManager - Topic Found in %1 - [topic here]").arg(file));
        QCOMPARE(m_modal->interactions().at(1).text,
            QStringLiteral("HelpManager - Topic Found in %1 - [there]").arg(file));
        QCOMPARE(m_modal->interactions().at(2).text, QStringLiteral("Help not found for [ there]"));
    }

    // --- results of hosts --------------------------------------------------

    void resultsKeepTheFirstBestMatch()
    {
        HelpResults results;
        QVERIFY(results.getBestMatch().isNull());
        // A result with an empty file or an empty topic is dropped, so after these two there is
        // still no best match.
        results.append(HelpResult(QString(), QStringLiteral("no-file"), 0, true));
        results.append(HelpResult(QStringLiteral("f"), QString(), 0, true));
        QVERIFY(!results.hasBestMatch());
        // Once a result marked best is held, the later results, best or not, are dropped; only
        // "low" and "best" remain, which gives the count of two.
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("low"), 1, false));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("best"), 5, true));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("later-best"), 0, true));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("later"), 0, false));
        QVERIFY(results.hasBestMatch());
        QCOMPARE(results.count(), 2);
        QCOMPARE(results.getBestMatch().getTopic(), QStringLiteral("best"));
    }

    void withoutBestTheLowestPriorityWinsEarliestFirst()
    {
        HelpResults results;
        // With no best match, the lowest priority wins and ties go to the earlier result: -2 beats
        // 1 and 3, and "minus" beats "minus-b".
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("three"), 3, false));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("one-a"), 1, false));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("one-b"), 1, false));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("minus"), -2, false));
        results.append(HelpResult(QStringLiteral("f"), QStringLiteral("minus-b"), -2, false));
        QCOMPARE(results.getBestMatch().getTopic(), QStringLiteral("minus"));
        QVERIFY(!results.hasBestMatch());
        QVERIFY(HelpResult().isNull());
        // A default result is null, but one with empty strings and a nonzero priority is not.
        QVERIFY(!HelpResult(QString(), QString(), 1, false).isNull());
    }

    void aHostsBestResultDecides()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        // Neither result is marked best, so priority 2 beats priority 9, and the host's answer
        // replaces the editor's own "editor" section.
        m_answer = [](HelpResults &results) {
            results.append(HelpResult(QStringLiteral("app"), QStringLiteral("contents"), 9, false));
            results.append(
                HelpResult(QStringLiteral("app"), QStringLiteral("panel-help"), 2, false));
        };
        pressF1(f1.editor, centreOf(f1.editor));
        QCOMPARE(m_started, QList<QStringList> { browserStart(webBase + "panel-help.html") });
    }

    // --- F1 ------------------------------------------------------------------

    void f1FindsTheObjectUnderTheCursor()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        struct Case
        {
            QWidget *receiver;
            QPoint position;
            QObject *expected;
        };
        // widgetForAction gives the tool button or separator widget that represents each action,
        // so the cursor can be placed over it.
        QWidget *firstButton = f1.toolBar->widgetForAction(f1.first);
        QWidget *separator = f1.toolBar->widgetForAction(f1.separator);
        QVERIFY(firstButton && separator);
        // A point five pixels inside the right end of the bar, beyond its two buttons, where no
        // action lies.
        const QPoint emptyToolBarPlace =
            f1.toolBar->mapToGlobal(QPoint(f1.toolBar->width() - 5, f1.toolBar->height() / 2));
        // The key always goes to the editor; only the cursor moves, so the expected object depends
        // on position alone.
        const QList<Case> cases {
            { f1.editor, centreOf(firstButton), f1.first },
            { f1.editor, centreOf(separator), f1.toolBar },
            { f1.editor, emptyToolBarPlace, f1.toolBar },
            { f1.editor, centreOf(f1.editor), f1.editor },
        };
        for (const Case &c : cases) {
            m_queried.clear();
            pressF1(c.receiver, c.position);
            QCOMPARE(m_queried.size(), 1);
            QCOMPARE(m_queried.first().data(), c.expected);
        }
        // The tool bar has no section of its own, so both presses over it fall back to the
        // application's contents page.
        QCOMPARE(m_started,
            (QList<QStringList> { browserStart(webBase + "tool-first.html"),
                browserStart(webBase + "contents.html"), browserStart(webBase + "contents.html"),
                browserStart(webBase + "editor.html") }));
    }

    void f1OverAMenuEntryShowsItsAction()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        // The menu must be on screen before a key sent to it can be resolved to an entry.
        f1.menu.popup(f1.window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(&f1.menu));
        pressF1(&f1.menu, f1.menu.mapToGlobal(f1.menu.actionGeometry(f1.entry).center()));
        pressF1(&f1.menu, f1.menu.mapToGlobal(f1.menu.actionGeometry(f1.menuSeparator).center()));
        QCOMPARE(m_queried.size(), 2);
        QCOMPARE(m_queried.at(0).data(), f1.entry);
        // Over an entry, the queried object is its action; over the separator, it is the menu
        // itself.
        QCOMPARE(m_queried.at(1).data(), &f1.menu);
        QCOMPARE(m_started.first(), browserStart(webBase + "menu-entry.html"));
    }

    void f1WithModifiersOrHeldIsIgnored()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        // Each modified press is expected to be ignored outright: no query, no launch, no box.
        for (Qt::KeyboardModifiers modifiers :
            { Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier })
            pressF1(f1.editor, centreOf(f1.editor), modifiers);
        // The last argument marks the event as an auto-repeat, which must not start a new request.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QCursor::setPos(centreOf(f1.editor));
        QApplication::sendEvent(f1.editor, &repeated);
        // X11 repeats that the toolkit did not recognise: a release and a press at one time.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
        // The release and the press share a timestamp, so the press counts as a repeat and is
        // expected to be ignored.
        release.setTimestamp(1000);
        QKeyEvent unmarked(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        unmarked.setTimestamp(1000);
        QApplication::sendEvent(f1.editor, &release);
        QApplication::sendEvent(f1.editor, &unmarked);
        drainEvents();
        QVERIFY(m_queried.isEmpty());
        QVERIFY(m_started.isEmpty());
        QVERIFY(m_modal->interactions().isEmpty());
        // Pressed again later: a new request.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // 400 ms after the ignored pair; the test expects this press to count as a new request.
        again.setTimestamp(1400);
        QApplication::sendEvent(f1.editor, &again);
        drainEvents();
        QCOMPARE(m_queried.size(), 1);
    }

    void f1AwayFromEveryWindowUsesTheFocusWidget()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        QApplication::setActiveWindow(&f1.window);
        f1.editor->setFocus();
        // Activation and focus can arrive asynchronously, so the test waits until the editor
        // actually holds focus.
        QTRY_COMPARE(QApplication::focusWidget(), f1.editor);
        // A position far beyond the window, presumed to lie over no widget, so the manager falls
        // back to the focus widget.
        pressF1(f1.editor, QPoint(5000, 5000));
        QCOMPARE(m_queried.size(), 1);
        QCOMPARE(m_queried.first().data(), f1.editor);
    }

    void f1DuringAHelpMessageIsRefused()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        ApplicationBase::setHelpFileName(QStringLiteral("absent-application-help"));
        // The callback runs while the missing-file warning for the absent application help is
        // open; captured by reference, which holds because it runs inside this case.
        m_modal->whileMessageBoxIsOpen = [&f1, this] {
            // A person pressing F1 twice while the box is up.
            pressF1(f1.editor, centreOf(f1.editor));
            pressF1(f1.editor, centreOf(f1.editor));
        };
        pressF1(f1.editor, centreOf(f1.editor));
        drainEvents();
        // Only the first press was queried and only one box appeared, so the presses made while
        // the box was open were refused.
        QCOMPARE(m_queried.size(), 1);
        QCOMPARE(messageBoxes(), 1);
    }

    void f1DuringAListAHostOpenedIsRefused()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        // Two files under one section make a direct look-up open the Topics Found list, during
        // which the scripted press arrives.
        const QString file = newMap("[pick]\nfile=one.html\nfile=two.html\ntitle=One\ntitle=Two\n");
        m_modal->answerNextDialog([&f1, this](QDialog *) {
            pressF1(f1.editor, centreOf(f1.editor));
            return int(QDialog::Rejected);
        });
        QVERIFY(!help()->showHelpTopic(file, QStringLiteral("pick"), HelpManager::TopicPrefixNone));
        drainEvents();
        // Calling showHelpTopic directly does not query hosts, and the refused press adds no
        // query; rejecting the list starts nothing.
        QVERIFY(m_queried.isEmpty());
        QVERIFY(m_started.isEmpty());
    }

    // --- registrations -------------------------------------------------------

    void registrationsApplyToChildrenAndAreReplaced()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        help()->setHelpForWidget(f1.panel, "app", "child-help");
        // The second registration replaces the first; the editor, a child of the panel, takes the
        // panel's registration instead of its own "editor" section.
        help()->setHelpForWidget(f1.panel, "app", "panel-help");
        pressF1(f1.editor, centreOf(f1.editor));
        QCOMPARE(m_started, QList<QStringList> { browserStart(webBase + "panel-help.html") });
    }

    void aDeletedWidgetsRegistrationIsGone()
    {
        F1Window f1;
        QVERIFY(QTest::qWaitForWindowExposed(&f1.window));
        help()->setHelpForWidget(f1.panel, "app", "panel-help");
        help()->setHelpForWidget(f1.editor, "app", "child-help");
        // Deleting the editor must remove its registration; otherwise a replacement at the same
        // address would inherit "child-help".
        delete f1.editor;
        // A new widget may well take the address of the old one.
        auto *replacement = new QLineEdit(f1.panel);
        f1.panel->layout()->addWidget(replacement);
        replacement->show();
        QTRY_VERIFY(replacement->isVisible());
        pressF1(replacement, centreOf(replacement));
        // The replacement has no registration of its own and inherits the panel's.
        QCOMPARE(m_started, QList<QStringList> { browserStart(webBase + "panel-help.html") });
    }

    void aRegisteredSlotIsCalled()
    {
        SelfHelpingWidget widget;
        // A registration made of a slot signature alone calls that slot on the widget instead of
        // looking up a document.
        help()->setHelpForWidget(&widget, "showOwnHelp()");
        QVERIFY(help()->showHelp(&widget));
        QCOMPARE(widget.calls, 1);
        QVERIFY(m_started.isEmpty());
        // A slot that does not exist falls back to the registered topic: none here.
        help()->setHelpForWidget(&widget, "1noSuchSlot()");
        QVERIFY(!help()->showHelp(&widget));
        QCOMPARE(widget.calls, 1);
    }

    void showingHelpReportsWhatTheFallbackShowed()
    {
        // No topic, no contents and no "not found" entry: nothing is shown.
        ApplicationBase::setHelpFileName(newMap("[topic unrelated]\nfile=u.html\n"));
        QWidget widget;
        widget.setObjectName(QStringLiteral("named-widget"));
        // With no registration, the host is queried once and the fallback reaches the application
        // map, which has no contents section, so it reports the miss and returns false.
        QVERIFY(!help()->showHelp(&widget));
        QCOMPARE(m_queried.size(), 1);
        QVERIFY(m_started.isEmpty());
        QCOMPARE(lastMessage(), QStringLiteral("Help not found for [topic contents]"));
        // A registration whose topic is in no map also yields false.
        help()->setHelpForWidget(&widget, "app", "no-such-topic-anywhere");
        QVERIFY(!help()->showHelp(&widget));
    }

    // --- Topics Found --------------------------------------------------------

    void severalDocumentsAreOfferedInAList()
    {
        const QString file =
            newMap("[topic pick]\nfile=one.html\nfile=two.html\ntitle=One\ntitle=<b>Two</b>\n");
        // With the topic prefix, a section with two files opens the first one without offering a
        // list.
        QVERIFY(help()->showHelpTopic(file, QStringLiteral("pick"), HelpManager::TopicPrefixTopic));
        QCOMPARE(m_started, QList<QStringList> { browserStart(webBase + "one.html") });
        QVERIFY(m_modal->interactions().isEmpty());

        m_started.clear();
        QStringList offered;
        QString title;
        QString label;
        bool helpButtonVisible = true;
        // The answer records what the list offers, then selects the second row and accepts.
        m_modal->answerNextDialog([&](QDialog *dialog) {
            auto *list = qobject_cast<QueryListDialog *>(dialog);
            title = list->windowTitle();
            label = list->getTopLabelText();
            helpButtonVisible = list->isHelpButtonVisible();
            for (int i = 0; i < list->getItemCount(); ++i)
                offered.append(list->getItemText(i));
            list->clearSelection();
            list->setSelected(1, true);
            return int(QDialog::Accepted);
        });
        // Looking up the full section name with no prefix offers both documents in the list.
        QVERIFY(help()->showHelpTopic(
            file, QStringLiteral("topic pick"), HelpManager::TopicPrefixNone));
        QCOMPARE(title, QStringLiteral("Topics Found"));
        QCOMPARE(label, QStringLiteral("Select a topic"));
        QVERIFY(!helpButtonVisible);
        // Titles are offered verbatim, markup included, in the order they appear in the map.
        QCOMPARE(offered, (QStringList { "One", "<b>Two</b>" }));
        QCOMPARE(m_started, QList<QStringList> { browserStart(webBase + "two.html") });

        m_started.clear();
        // Rejecting the list returns false and starts nothing.
        m_modal->answerNextDialog(QDialog::Rejected);
        QVERIFY(!help()->showHelpTopic(
            file, QStringLiteral("topic pick"), HelpManager::TopicPrefixNone));
        QVERIFY(m_started.isEmpty());
        // Neither "index pick" nor "pick" nor a "not found" entry exists.
        QVERIFY(
            !help()->showHelpTopic(file, QStringLiteral("pick"), HelpManager::TopicPrefixIndex));
        QCOMPARE(lastMessage(), QStringLiteral("Help not found for [index pick]"));
    }

    void documentsWithoutTitlesAreListedByFileName()
    {
        // Titles pair with files by position; "Only A" names only the first file.
        const QString file =
            newMap("[few]\nfile=a.html\nfile=dir/b.html#part\nfile=c.html\ntitle=Only A\n");
        QStringList offered;
        m_modal->answerNextDialog([&](QDialog *dialog) {
            auto *list = qobject_cast<QueryListDialog *>(dialog);
            for (int i = 0; i < list->getItemCount(); ++i)
                offered.append(list->getItemText(i));
            list->clearSelection();
            list->setSelected(2, true);
            return int(QDialog::Accepted);
        });
        QVERIFY(help()->showHelpTopic(file, QStringLiteral("few"), HelpManager::TopicPrefixNone));
        // Files without a title are listed by file name, dropping the folder and the anchor:
        // "dir/b.html#part" gives "b.html".
        QCOMPARE(offered, (QStringList { "Only A", "b.html", "c.html" }));
        QCOMPARE(m_started, QList<QStringList> { browserStart(webBase + "c.html") });
    }

    // --- documents -----------------------------------------------------------

    void installedDocumentsOpenAsFileAddresses()
    {
        // The blank in the document's name exercises address encoding.
        writeFile(documentPath(QStringLiteral("my page.html")), "<html/>");
        // A document placed beside the maps, not in the documents folder.
        writeFile(m_help.filePath(QStringLiteral("data/helpmap/beside.html")), "<html/>");
        const QString file =
            newMap("[topic spaced]\nfile=my page.html#sec 2\n[topic beside]\nfile=beside.html\n");
        QVERIFY(
            help()->showHelpTopic(file, QStringLiteral("spaced"), HelpManager::TopicPrefixTopic));
        QVERIFY(
            help()->showHelpTopic(file, QStringLiteral("beside"), HelpManager::TopicPrefixTopic));
        // The first document is found in the documents folder and the second beside the map; both
        // become fully encoded file addresses, and the anchor "sec 2" is encoded as "sec%202".
        QCOMPARE(m_started,
            (QList<QStringList> {
                browserStart(QUrl::fromLocalFile(documentPath(QStringLiteral("my page.html")))
                                 .toString(QUrl::FullyEncoded)
                    + QStringLiteral("#sec%202")),
                browserStart(
                    QUrl::fromLocalFile(m_help.filePath(QStringLiteral("data/helpmap/beside.html")))
                        .toString(QUrl::FullyEncoded)) }));
        QVERIFY(m_started.first().at(1).contains(QLatin1String("my%20page.html#sec%202")));
    }

    void documentsThatLeaveTheirFolderAreNotInstalled()
    {
        // Both folders exist, so that "../" would lead somewhere from either.
        writeFile(documentPath(QStringLiteral("placeholder.html")), "<html/>");
        // Copies exist where a "../" entry or an absolute entry would lead, so falling back to the
        // web cannot be put down to a missing file.
        writeFile(m_help.filePath(QStringLiteral("doc/secret.html")), "<html/>");
        writeFile(m_help.filePath(QStringLiteral("data/secret.html")), "<html/>");
        const QString file = newMap("[topic a]\nfile=../secret.html\n[topic b]\nfile="
            + m_help.filePath(QStringLiteral("doc/secret.html")).toUtf8() + "\n");
        QVERIFY(help()->showHelpTopic(file, QStringLiteral("a"), HelpManager::TopicPrefixTopic));
        QVERIFY(help()->showHelpTopic(file, QStringLiteral("b"), HelpManager::TopicPrefixTopic));
        QCOMPARE(m_started.size(), 2);
        // Both entries are expected to be treated as not installed and to go to the web prefix
        // instead of opening the local copies.
        for (const QStringList &start : m_started)
            QVERIFY2(start.at(1).startsWith(webBase), qPrintable(start.at(1)));
    }

    void webAddressesOfMapsMustBeWebOrFileAddresses()
    {
        // The type is matched regardless of case ("url" and "URL"); an address with a script
        // scheme and one that looks like a command-line option are both refused.
        const QString file = newMap("[topic script]\ntype=url\nfile=javascript:alert(1)\n"
                                    "[topic option]\ntype=URL\nfile=--new-window\n"
                                    "[topic web]\ntype=url\nfile=https://x.example/a b?q=1#top\n");
        QVERIFY(
            !help()->showHelpTopic(file, QStringLiteral("script"), HelpManager::TopicPrefixTopic));
        QVERIFY(
            !help()->showHelpTopic(file, QStringLiteral("option"), HelpManager::TopicPrefixTopic));
        // Each refused address gives its own box, and nothing is launched.
        QCOMPARE(messageBoxes(), 2);
        QVERIFY(lastMessage().contains(QLatin1String("only http, https and file addresses")));
        QVERIFY(m_started.isEmpty());
        QVERIFY(help()->showHelpTopic(file, QStringLiteral("web"), HelpManager::TopicPrefixTopic));
        // An accepted web address is encoded before launch: the blank becomes %20 while the query
        // and fragment are kept.
        QCOMPARE(m_started,
            QList<QStringList> { browserStart(QStringLiteral("https://x.example/a%20b?q=1#top")) });
    }

    void webDocumentsFollowThePrefixes()
    {
        writeFile(documentPath(QStringLiteral("guide/start.html")), "<html/>");
        // The local copy exists, so a case that does not go to the web opens it as a file address.
        const QByteArray entry = "[topic start]\nfile=guide/start.html#intro\n";
        const QString withPrefix =
            newMap(entry + "[prefix helpurl]\nfile=https://map.example/docs/\n");
        const QString withBadPrefix = newMap(entry + "[prefix helpurl]\nfile=map.example/docs/\n");
        Settings settings("Gui_Tarn");
        // Forces the web even though the document is installed; the settings prefix, which is
        // valid, then wins over the map's prefix section.
        settings.setValue(QStringLiteral("AlwayOnWeb"), true);
        QVERIFY(help()->showHelpTopic(
            withPrefix, QStringLiteral("start"), HelpManager::TopicPrefixTopic));
        // A prefix without a scheme is expected to be skipped, so the map's prefix section is
        // used.
        settings.setValue(
            QStringLiteral("HelpUrlPrefix"), QStringLiteral("docs.example/no-scheme/"));
        QVERIFY(help()->showHelpTopic(
            withPrefix, QStringLiteral("start"), HelpManager::TopicPrefixTopic));
        // With both the settings prefix and the map prefix lacking a scheme, the expected address
        // falls back to a built-in default web location.
        QVERIFY(help()->showHelpTopic(
            withBadPrefix, QStringLiteral("start"), HelpManager::TopicPrefixTopic));
        // The environment's web location is expected to win over the settings prefix, which has no
        // scheme here.
        qputenv("QRV_GUI_HELP_WEB_LOCATION", "https://env.example/");
        QVERIFY(help()->showHelpTopic(
            withPrefix, QStringLiteral("start"), HelpManager::TopicPrefixTopic));
        qunsetenv("QRV_GUI_HELP_WEB_LOCATION");
        // A value that is not a boolean does not force the web, so the installed copy opens as a
        // file address with its anchor appended.
        settings.setValue(QStringLiteral("AlwayOnWeb"), QStringLiteral("not a boolean"));
        QVERIFY(help()->showHelpTopic(
            withPrefix, QStringLiteral("start"), HelpManager::TopicPrefixTopic));
        // The test expects the variable to send the document back to the web even when it is set
        // to "0"; the map prefix is used because the settings prefix is still without a scheme.
        qputenv("QRV_GUI_HELP_ALWAYS_TO_WEB", "0");
        QVERIFY(help()->showHelpTopic(
            withPrefix, QStringLiteral("start"), HelpManager::TopicPrefixTopic));
        QCOMPARE(m_started,
            (QList<QStringList> { browserStart(webBase + "guide/start.html#intro"),
                browserStart(QStringLiteral("https://map.example/docs/guide/start.html#intro")),
                browserStart(QStringLiteral("https://docs.quarva.com/guide/start.html#intro")),
                browserStart(QStringLiteral("https://env.example/guide/start.html#intro")),
                browserStart(QUrl::fromLocalFile(documentPath(QStringLiteral("guide/start.html")))
                                 .toString(QUrl::FullyEncoded)
                    + "#intro"),
                browserStart(QStringLiteral("https://map.example/docs/guide/start.html#intro")) }));
    }

    void pdfDocumentsOpenInThePdfReader()
    {
        // A name starting with a dash; it is passed as a full path, so it cannot be read as an
        // option.
        writeFile(documentPath(QStringLiteral("-manual.pdf")), "%PDF");
        const QString file = newMap("[topic manual]\ntype=Acrobat\nfile=-manual.pdf#page=3\n");
        // The quoted program path keeps its blank, and %1 is replaced by the document path, while
        // the "#page=3" fragment is dropped from the argument.
        help()->writePDFViewerToRegistry(QStringLiteral("\"/opt/pdf reader/reader\" --page 1 %1"));
        QVERIFY(
            help()->showHelpTopic(file, QStringLiteral("manual"), HelpManager::TopicPrefixTopic));
        QCOMPARE(m_started,
            (QList<QStringList> { { "/opt/pdf reader/reader", "--page", "1",
                documentPath(QStringLiteral("-manual.pdf")) } }));

        m_started.clear();
        // Every launch fails and so does the desktop open, exercising the fallback to the
        // installed reader given by the version override.
        m_startResult = false;
        setAssociationWorks(false);
        expectAssociationFailure();
        Port::Version::setOverride("pdfViewer", QStringLiteral("installed-reader"));
        QVERIFY(
            !help()->showHelpTopic(file, QStringLiteral("manual"), HelpManager::TopicPrefixTopic));
        // Two launches were tried: the configured reader and then the installed one, ending in one
        // warning.
        QCOMPARE(m_started.size(), 2);
        QCOMPARE(m_started.at(1),
            (QStringList { "installed-reader", documentPath(QStringLiteral("-manual.pdf")) }));
        QCOMPARE(lastMessage(), QStringLiteral("Could not find the PDF viewer"));
        QCOMPARE(messageBoxes(), 1);
    }

    // --- browsers ------------------------------------------------------------

    void theBrowserCascadeEndsInOneWarning()
    {
        // Each browser source is set and every launch fails, so the whole cascade runs up to a
        // single combined warning.
        help()->writeWebBrowserToRegistry(QStringLiteral("broken-browser --new %1"));
        // Holds two commands; the first replaces %s with the address, and the second, which has no
        // placeholder, is expected to get the address appended.
        qputenv("BROWSER", "env-browser --x %s::second-browser");
        m_startResult = false;
        setAssociationWorks(false);
        expectAssociationFailure();
        QVERIFY(!help()->runWebBrowser(QStringLiteral("https://x.example/page")));
        const QString address = QStringLiteral("https://x.example/page");
        // Only the first three launches are checked, since the cascade may try further browsers
        // after these.
        QCOMPARE(m_started.mid(0, 3),
            (QList<QStringList> { { "broken-browser", "--new", address },
                { "env-browser", "--x", address }, { "second-browser", address } }));
        QCOMPARE(messageBoxes(), 1);
        const QString text = lastMessage();
        // The warning lists each failed attempt with its command as written, placeholders
        // included, plus the hints on where to name a browser.
        for (const char *part : { "broken-browser --new %1: failed.\n",
                 "Please set environment variable QRV_GUI_HELP_BROWSER_PATH",
                 "xdg-open : System default browser failed. Trying $BROWSER and x-www-browser.\n",
                 "env-browser --x %1: failed.\n", "second-browser: failed.\n",
                 "name it in the BROWSER environment variable" })
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
    }

    void theBrowserVariableComesFirst()
    {
        qputenv("QRV_GUI_HELP_BROWSER_PATH", "variable-browser");
        // Blanks around the address and line breaks inside it are removed before launch, which
        // joins "a" and "b".
        QVERIFY(help()->runWebBrowser(QStringLiteral(" https://x.example/a\nb \r\n")));
        QCOMPARE(
            m_started, (QList<QStringList> { { "variable-browser", "https://x.example/ab" } }));
        QCOMPARE(help()->getWebBrowser(), QStringLiteral("variable-browser"));
        // The variable is reported as the browser while the registry value stays untouched.
        QCOMPARE(help()->getWebBrowserFromRegistry(), QStringLiteral("test-browser"));
    }

    void aDocumentIsNeverRunAsAProgram()
    {
        // A browser setting that is only the placeholder would run the address itself as the
        // program.
        help()->writeWebBrowserToRegistry(QStringLiteral("%1"));
        QVERIFY(help()->runWebBrowser(QStringLiteral("file:///tmp/evil.sh")));
        QVERIFY(m_started.isEmpty());
        // Instead of any launch, the address goes to the desktop association, with no box.
        QCOMPARE(m_association.opened, QList<QUrl> { QUrl(QStringLiteral("file:///tmp/evil.sh")) });
        QCOMPARE(messageBoxes(), 0);
    }

    void brokenBrowserSettingsFallThrough_data()
    {
        QTest::addColumn<QString>("setting");
        // Each row is a setting that cannot be split into a program; the browser is skipped and
        // the desktop association opens the address.
        QTest::newRow("unbalanced quotes") << "\"/opt/browser %1";
        QTest::newRow("no program") << "\"\" %1";
        QTest::newRow("only blanks") << "   ";
    }

    void brokenBrowserSettingsFallThrough()
    {
        QFETCH(QString, setting);
        help()->writeWebBrowserToRegistry(setting);
        QVERIFY(help()->runWebBrowser(QStringLiteral("https://x.example/")));
        QVERIFY(m_started.isEmpty());
        QCOMPARE(m_association.opened.size(), 1);
    }

    void aHostsBrowserServiceShowsAddresses()
    {
        BrowserService service;
        // While the service is registered it receives web addresses, encoded, instead of the
        // launcher; it is unregistered before it leaves scope.
        CitP::InstanceTable::RegisterInstance(GuiI::IWebBrowserService::InterfaceID(), &service);
        QVERIFY(help()->openWebBrowser(QStringLiteral("https://x.example/a b")));
        // A script-scheme address is refused even with a service available.
        QVERIFY(!help()->openWebBrowser(QStringLiteral("javascript:alert(1)")));
        CitP::InstanceTable::UnRegisterInstance(&service);
        QCOMPARE(service.shown, QStringList { "https://x.example/a%20b" });
        // After unregistering, opening falls back to the recording browser.
        QVERIFY(help()->openWebBrowser(QStringLiteral("https://x.example/")));
        QCOMPARE(
            m_started, QList<QStringList> { browserStart(QStringLiteral("https://x.example/")) });
    }

    // --- the help viewer -----------------------------------------------------

    void compiledHelpOpensInTheHelpViewer()
    {
        // A contents.hhc beside the page marks it as compiled help, which goes to the help viewer
        // program instead of the browser.
        writeFile(documentPath(QStringLiteral("compiled/contents.hhc")), "");
        writeFile(documentPath(QStringLiteral("compiled/page.html")), "<html/>");
        const QString file = newMap("[topic compiled]\nfile=compiled/page.html\n");
        QTemporaryDir bin;
        // The viewer is placed in an "unwrapped" folder under the only PATH entry, where the test
        // expects the manager to find it.
        writeExecutable(bin.filePath(QStringLiteral("unwrapped/velhelpviewer")), "#!/bin/sh\n");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        QVERIFY(
            help()->showHelpTopic(file, QStringLiteral("compiled"), HelpManager::TopicPrefixTopic));
        qputenv("PATH", path);
        // The viewer gets "-existing" followed by the document's local path.
        QCOMPARE(m_started,
            (QList<QStringList> { { bin.filePath(QStringLiteral("unwrapped/velhelpviewer")),
                "-existing", documentPath(QStringLiteral("compiled/page.html")) } }));
    }

    void aMissingHelpViewerTakesTheBrowserAndLeavesNoProcess()
    {
        writeFile(documentPath(QStringLiteral("compiled2/contents.hhc")), "");
        writeFile(documentPath(QStringLiteral("compiled2/page.html")), "<html/>");
        const QString file = newMap("[topic compiled]\nfile=compiled2/page.html\n");
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        // PATH holds only an empty folder, so no viewer is found and the page opens in the browser
        // as a file address.
        qputenv("PATH", QFile::encodeName(bin.path()));
        QVERIFY(
            help()->showHelpTopic(file, QStringLiteral("compiled"), HelpManager::TopicPrefixTopic));
        const QString address =
            QUrl::fromLocalFile(documentPath(QStringLiteral("compiled2/page.html")))
                .toString(QUrl::FullyEncoded);
        QCOMPARE(m_started, QList<QStringList> { browserStart(address) });

        // A viewer that cannot start, started for real: exec fails, nothing runs.
        writeExecutable(bin.filePath(QStringLiteral("unwrapped/velhelpviewer")),
            "#!/nonexistent/tarn-interpreter\n");
        help()->writeWebBrowserToRegistry(QStringLiteral("tarn-no-such-browser"));
        // The recording launcher is removed so that real processes are attempted; it is
        // reinstalled right after, before any check can return early.
        Port::Launcher::setOverride(nullptr);
        const bool shown =
            help()->showHelpTopic(file, QStringLiteral("compiled"), HelpManager::TopicPrefixTopic);
        Port::Launcher::setOverride([this](const QString &program, const QStringList &arguments) {
            m_started.append(QStringList(program) + arguments);
            return m_startResult;
        });
        qputenv("PATH", path);
        QVERIFY(shown);
        // After the viewer and the configured browser fail, the address reaches the desktop
        // association and the call still reports success.
        QCOMPARE(m_association.opened, QList<QUrl> { QUrl(address) });
        QObject *imp = help()->findChild<QObject *>(QStringLiteral("Imp"));
        QVERIFY(imp);
        // The manager's "Imp" child must end up owning no process objects; QTRY waits for the
        // failed process to be cleaned up.
        QTRY_VERIFY(imp->findChildren<QProcess *>().isEmpty());
    }

    // --- the Help menu -------------------------------------------------------

    void webHelpCommandsOpenTheirPages()
    {
        struct Command
        {
            std::function<QAction *()> make;
            QString address;
        };
        // Each Help menu action is paired with the address its getter reports; triggering the
        // action must open exactly that address.
        const QList<Command> commands {
            { [] { return new HelpHomePageAction(nullptr); }, help()->getQuarvaHomePageUrl() },
            { [] { return new HelpProductPageAction(nullptr); },
                help()->getQuarvaProductPageUrl() },
            { [] { return new HelpReleaseNotesAction(nullptr); },
                help()->getQuarvaReleaseNotesUrl() },
            { [] { return new HelpKnowledgeBaseAction(nullptr); },
                help()->getQuarvaKnowledgeBaseUrl() },
            { [] { return new HelpSupportAction(nullptr); }, help()->getQuarvaSupportUrl() },
            { [] { return new HelpSupportRequestAction(nullptr); },
                help()->getQuarvaSupportRequestUrl() },
            { [] { return new HelpTutorialsAction(nullptr); }, help()->getQuarvaTutorialsUrl() },
            { [] { return new HelpTrainingAction(nullptr); }, help()->getQuarvaTrainingUrl() },
            { [] { return new HelpForumAction(nullptr); }, help()->getQuarvaForumUrl() },
            { [] { return new HelpDownloadsAction(nullptr); }, help()->getQuarvaDownloadsUrl() },
            { [] { return new HelpContactAction(nullptr); }, help()->getQuarvaContactUrl() },
        };
        for (const Command &command : commands) {
            m_started.clear();
            // The actions have no parent, so the unique_ptr deletes each after its check.
            std::unique_ptr<QAction> action(command.make());
            action->trigger();
            // Each address must lie on the vendor's web site.
            QVERIFY2(command.address.startsWith(QLatin1String("https://www.quarva.com/")),
                qPrintable(command.address));
            QCOMPARE(m_started, QList<QStringList> { browserStart(command.address) });
        }
    }

    void installedHelpCommandsOpenNothingWhenNotInstalled()
    {
        QTemporaryDir root;
        // An empty install root: none of the installed documents exist.
        Port::QuarvaPath::setOverride({ root.path() });
        HelpLicensingAction().trigger();
        HelpGettingStartedAction().trigger();
        HelpSearchDocumentationAction().trigger();
        // Commands whose document is missing do nothing and show no box.
        QVERIFY(m_started.isEmpty());
        QVERIFY(m_modal->interactions().isEmpty());
        HelpOnlineDocumentationAction().trigger();
        // The online documentation command falls back to the redirect address with an online-books
        // topic appended.
        QCOMPARE(m_started,
            QList<QStringList> { browserStart(help()->GetRedirectUrl() + "&topic=online-books") });
    }

    void installedHelpCommandsOpenTheirDocuments()
    {
        QTemporaryDir root;
        Port::QuarvaPath::setOverride({ root.path() });
        for (const char *name : { "doc/licensing.html", "doc/getting-started.pdf",
                 "doc/manuals.pdf", "doc/search/collection.pdx" })
            writeFile(root.filePath(QLatin1String(name)), "x");
        // The installed reader opens the PDF files and also the search collection file.
        Port::Version::setOverride("pdfViewer", QStringLiteral("pdf-reader"));
        HelpLicensingAction().trigger();
        HelpGettingStartedAction().trigger();
        HelpOnlineDocumentationAction().trigger();
        HelpSearchDocumentationAction().trigger();
        // Licensing is HTML and opens in the browser as a file address; the other three go to the
        // PDF reader with their plain paths.
        QCOMPARE(m_started,
            (QList<QStringList> { browserStart(QUrl::fromLocalFile(
                                      root.filePath(QStringLiteral("doc/licensing.html")))
                                                   .toString(QUrl::FullyEncoded)),
                { "pdf-reader", root.filePath(QStringLiteral("doc/getting-started.pdf")) },
                { "pdf-reader", root.filePath(QStringLiteral("doc/manuals.pdf")) },
                { "pdf-reader", root.filePath(QStringLiteral("doc/search/collection.pdx")) } }));

        m_started.clear();
        m_startResult = false;
        setAssociationWorks(false);
        // Two desktop opens are expected to fail, one per triggered command, so two warnings are
        // armed.
        expectAssociationFailure(2);
        HelpGettingStartedAction().trigger();
        HelpOnlineDocumentationAction().trigger();
        // Both commands report the missing PDF viewer: getting started as a warning, online
        // documentation as information.
        QCOMPARE(messageBoxes(), 2);
        QCOMPARE(m_modal->interactions().at(0).icon, QMessageBox::Warning);
        QCOMPARE(m_modal->interactions().at(1).icon, QMessageBox::Information);
        QCOMPARE(lastMessage(), QStringLiteral("Could not find the PDF viewer"));
    }

    void systemInformationStartsItsProgram()
    {
        HelpSystemInformationAction action;
        // The system information program is started without arguments.
        action.trigger();
        QCOMPARE(m_started, (QList<QStringList> { { "sysora" } }));
        m_startResult = false;
        action.trigger();
        // When the start fails, the box suggests running the program from a command line.
        QCOMPARE(lastMessage(), QStringLiteral("Please try running sysora from a command line.\n"));
    }

    void helpTopicsShowTheActiveDocumentsTopic()
    {
        // A real main window is needed because the action reads the active document of its central
        // MDI area.
        MainWindow window(false);
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *document = new TopicDocument(window.getCentralMdiArea(), nullptr);
        document->topic = QStringLiteral("document-topic");
        document->show();
        window.getCentralMdiArea()->setActiveSubWindow(document);
        QApplication::setActiveWindow(&window);
        // Activation can be asynchronous, so the test waits until the document is the active
        // subwindow.
        QTRY_COMPARE(window.getCentralMdiArea()->activeSubWindow(), document);
        HelpTopicsAction topics;
        // The document's topic "document-topic" maps to document.html.
        topics.trigger();
        document->topic = QStringLiteral("not-in-the-map");
        // An unmapped topic falls back to the application's contents page.
        topics.trigger();
        QCOMPARE(m_started,
            (QList<QStringList> { browserStart(webBase + "document.html"),
                browserStart(webBase + "contents.html") }));
    }
};

// Runs TestHelpManager with Application as the application type.
TARN_TEST_MAIN_WITH(TestHelpManager, Application)

#include "test_help_manager.moc"
