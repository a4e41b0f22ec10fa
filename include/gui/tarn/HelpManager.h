#ifndef GUI_TARN_HELPMANAGER_H
#define GUI_TARN_HELPMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/HelpResults.h>
#include <gui/tarn/port/StringBase.h>

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>

class QWidget;

namespace Gui {
namespace Tarn {

class HelpManagerImp;

/**
 * Context help for the whole process: F1 over any widget, tool button or menu
 * entry, What's This, the Help menu, and hosts' own requests.
 *
 * Help comes in help files described by help maps: `data/helpmap/<file>.map` below
 * an installation root (or a folder given with appendHelpFilePath()), which map
 * topics to documents, local HTML or PDF files or web addresses. A request names a
 * help file and a topic; the manager finds the documents, lets the person choose
 * when there are several ("Topics Found"), and hands the chosen one to the help
 * viewer, the web browser or the PDF reader.
 *
 * Hosts take part in three ways:
 * @code
 * // answer requests with candidates
 * connect(HelpManager::getInstance(), &HelpManager::queryHelp, this,
 *         [](QPointer<QObject> object, Gui::Tarn::HelpResults &results) {
 *             if (object == myView)
 *                 results.append(Gui::Tarn::HelpResult("mytool", "schematic-view", 0, true));
 *         });
 * // register a widget's topic (its children inherit it)
 * HelpManager::getInstance()->setHelpForWidget(panel, "mytool", "netlist-panel");
 * // or name the widget: its object name is then its topic
 * @endcode
 *
 * Settings (the store "Gui_Tarn") are read each time they are used: "Browser",
 * "PDFViewer", "AnswerRecordLocale", "AlwayOnWeb" and "HelpUrlPrefix". So are the
 * variables QRV_GUI_HELP_BROWSER_PATH, QRV_GUI_HELP_ALWAYS_TO_WEB,
 * QRV_GUI_HELP_WEB_LOCATION and QRV_GUI_HELP_DEBUG.
 *
 * Every question and message goes through ModalDriver, and every program starts
 * through Port::Launcher. One request runs at a time: F1 while a help list or
 * message is open is ignored. GUI thread only.
 */
class GUI_TARN_EXPORT HelpManager : public QObject
{
    Q_OBJECT

public:
    /** How a topic is looked up in a help map: "topic X", "index X" or "X". */
    enum TopicPrefix { TopicPrefixTopic = 0, TopicPrefixIndex = 1, TopicPrefixNone = 2 };
    Q_ENUM(TopicPrefix)

    /** The one help manager, made on first use as a child of the application object. */
    static HelpManager *getInstance();
    ~HelpManager() override;

    /** Adds a folder searched, before the installation roots, for help maps and documents. */
    void appendHelpFilePath(const QString &directory);

    /** Whether a map is known for @p file; nothing is looked up or read. */
    bool hasHelpFile(const QString &file) const;

    /**
     * Makes the map of @p file known without reading it. False, with a warning shown
     * once per file, when its map file is not installed.
     */
    bool addHelpFile(const QString &file);

    /**
     * Whether @p topic has an entry in the map of @p file: "topic X" or "index X"
     * for those prefixes; "X", else the first word of X and "topic_not_found", for
     * TopicPrefixNone.
     */
    bool isHelpTopicAvailable(const QString &file, const QString &topic, TopicPrefix prefix);

    /**
     * Shows @p topic of @p file, with the map's fallbacks ("topic topic_not_found",
     * "topic_not_found", ...). Several documents are offered in a list (not for
     * TopicPrefixTopic, which takes the first). False when nothing was shown.
     */
    bool showHelpTopic(const QString &file, const QString &topic, TopicPrefix prefix);

    /** showHelpTopic(@p file, "contents", TopicPrefixTopic). */
    bool showHelpContents(const QString &file);

    /**
     * Shows the help of @p object as F1 would: asks the hosts (queryHelp()), then
     * the widget's registration (its own or an ancestor's), then the object's name
     * as topic of the application's help file, then that file's contents.
     */
    bool showHelp(QObject *object) const;

    /**
     * Registers help for @p widget and its children: the widget's slot @p slot
     * ("showMyHelp()"), called without arguments. Replaces an earlier registration.
     */
    void setHelpForWidget(QWidget *widget, const char *slot);

    /** Registers the topic @p topic of the help file @p file for @p widget and its children. */
    void setHelpForWidget(
        QWidget *widget, const Port::StringBase<char> &file, const Port::StringBase<char> &topic);

    /** F1 without modifiers, anywhere in the application. */
    bool eventFilter(QObject *watched, QEvent *event) override;

    /**
     * Shows @p url in the browser service a host registered (GuiI::IWebBrowserService),
     * else with runWebBrowser(). Only http, https and file addresses are shown.
     */
    bool openWebBrowser(const QString &url);

    /**
     * Opens the local PDF file @p file: with the "PDFViewer" setting, the
     * installation's reader, then the desktop's association. False when none started.
     */
    bool runPDFReader(const QString &file);

    /** The browser command line that help would try first. */
    QString getWebBrowser();
    /** The "Browser" setting. */
    QString getWebBrowserFromRegistry();
    /** The installation names no browser: empty. */
    QString getWebBrowserFromInstallation();
    /** "xdg-open", the desktop's association, when it is installed. */
    QString getWebBrowserFromExtensionAssociation();
    /** The first of $BROWSER, else x-www-browser when it is installed. */
    QString getWebBrowserFromComputer();
    void writeWebBrowserToRegistry(const QString &commandLine);

    /** The PDF reader command line that help would try first. */
    QString getPDFViewer();
    QString getPDFViewerFromRegistry();
    /** The installation's reader ("pdfViewer" of the version information). */
    QString getPDFViewerFromInstallation();
    QString getPDFViewerFromExtensionAssociation();
    /** No reader is known beyond the association: empty. */
    QString getPDFViewerFromComputer();
    void writePDFViewerToRegistry(const QString &commandLine);

    /** The maker's documentation redirect service, for the language of the locale. */
    QString GetRedirectUrl() const;
    /** "AnswerRecordLocale", else "jp" for a Japanese locale and "en" otherwise. */
    QString GetAnswerRecordLocale();
    void SetAnswerRecordLocale(const QString &locale);
    /**
     * The support site's page for the tool message @p message ("ERROR:Class:12 text"),
     * or empty when it is not a tool message. At most 450 characters.
     */
    Port::StringBase<char> GetAnswerRecordUrl(const Port::StringBase<char> &message);
    /** The message translation page of @p message, or empty when it has no class and number. */
    Port::StringBase<char> GetTranslationUrl(const Port::StringBase<char> &message);

    // The addresses of the web-help commands; empty when a page has none.
    QString getQuarvaHomePageUrl() const;
    QString getQuarvaProductPageUrl() const;
    QString getQuarvaReleaseNotesUrl() const;
    QString getQuarvaKnowledgeBaseUrl() const;
    QString getQuarvaSupportUrl() const;
    QString getQuarvaSupportRequestUrl() const;
    QString getQuarvaTutorialsUrl() const;
    QString getQuarvaTrainingUrl() const;
    QString getQuarvaForumUrl() const;
    QString getQuarvaDownloadsUrl() const;
    QString getQuarvaLicensingUrl() const;
    QString getQuarvaContactUrl() const;

public Q_SLOTS:
    /**
     * Starts a web browser on @p url: QRV_GUI_HELP_BROWSER_PATH or the "Browser"
     * setting, the desktop's association (xdg-open), then $BROWSER and
     * x-www-browser. When all fail, one message tells what was tried.
     */
    bool runWebBrowser(QString url);
    /** The contents of the application's help file. */
    void showApplicationHelpTopics();
    /** The help topic of the active document window, else the application's contents. */
    void showActiveMdiSubWindowHelpTopics() const;
    /** The installed manuals collection, else its page on the web. */
    void showOnlineDocumentation();
    /** The installed search index of the manuals, when there is one. */
    void searchOnlineDocumentation();

    // The web-help commands of the Help menu.
    void showHomePage();
    void showProductPage();
    void showReleaseNotes();
    void showKnowledgeBase();
    void showSupport();
    void showSupportRequest();
    void showTutorials();
    void showTraining();
    void showForum();
    void showDownloads();
    void showLicensing();
    void showContact();
    /** The installed Getting Started guide (PDF). */
    void showGettingStarted();
    /** Starts the system-information program "sysora". */
    void showSystemInformation();

Q_SIGNALS:
    /**
     * Asks the hosts for help results on @p object (which may be null) before help
     * is shown for it. Handlers append to @p results.
     */
    void queryHelp(QPointer<QObject> object, Gui::Tarn::HelpResults &results);

private:
    HelpManager();
    friend class HelpManagerImp;
    std::unique_ptr<HelpManagerImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
