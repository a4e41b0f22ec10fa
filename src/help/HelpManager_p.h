#ifndef GUI_TARN_HELPMANAGER_P_H
#define GUI_TARN_HELPMANAGER_P_H

#include "HelpFileNameTopic_p.h"
#include "HelpMap_p.h"

#include <gui/tarn/HelpManager.h>

#include <QtCore/QSet>
#include <QtWidgets/QMessageBox>

#include <map>
#include <memory>

namespace Gui {
namespace Tarn {

/**
 * The help manager's state: its maps, widget registrations and request guard, and
 * the steps that find, choose and open documents.
 */
class HelpManagerImp : public QObject
{
    Q_OBJECT

public:
    /** One document of a map entry, located. */
    struct Document
    {
        QString label; ///< its title, else its file name
        QString location; ///< a local path, or an address when onWeb
        QString anchor; ///< of a local path
        QString type; ///< the entry's type; "url" for every web document
        bool onWeb = false;
    };

    /** The web-help commands, in the order of their slots. */
    enum WebHelpPage {
        HomePage,
        ProductPage,
        ReleaseNotes,
        KnowledgeBase,
        Support,
        SupportRequest,
        Tutorials,
        Training,
        Forum,
        Downloads,
        Licensing,
        Contact,
        GettingStarted,
        SystemInformation,
    };

    explicit HelpManagerImp(HelpManager *manager);
    ~HelpManagerImp() override;

    // Maps and documents (HelpManager.cpp).
    HelpMap *getMap(const QString &file, bool create, bool load);
    QString locateMapFile(const QString &name) const;
    QString locateDocument(const QString &name) const;
    /** Whether the relative path @p name names something inside the folder it is joined to. */
    static bool staysInItsFolder(const QString &name);
    /** The documentation folders to try: the installation language's, then "usenglish". */
    static QStringList documentLanguages();
    void warnMissingFile(const QString &file);
    bool hasEntry(const QString &file, const QString &key);
    const HelpMap::Entry *findEntry(
        const HelpMap &map, const QString &topic, HelpManager::TopicPrefix prefix) const;
    QList<Document> documentsOf(const HelpMap &map, const HelpMap::Entry &entry) const;
    int chooseDocument(const QList<Document> &documents);
    bool showHelpFor(QObject *object, const HelpResults &results);
    HelpFileNameTopic *registrationFor(QWidget *widget) const;
    void registerHelp(QWidget *widget, std::unique_ptr<HelpFileNameTopic> registration);

    // F1.
    QObject *objectUnderCursor() const;
    void queueRequest(QObject *object);
    bool isBusy() const { return requestRunning || openModals > 0; }

    // Messages, through the modal seam; F1 waits while one is open.
    QMessageBox::StandardButton tell(QMessageBox::Icon icon, const QString &text);
    void debugMessage(const QString &text);
    static bool isDebug();

    // Viewers and addresses (HelpManagerViewers.cpp).
    QString localDocument(const HelpMap &map, const QString &value) const;
    QString webDocument(const HelpMap &map, const QString &value) const;
    bool openDocument(const Document &document);
    bool startHelpViewer(const QString &path);
    bool launch(const QString &commandLine, const QString &document) const;
    bool refuseAddress(const QString &address);
    QStringList computerBrowsers() const;
    QString webHelpAddress(WebHelpPage page) const;
    void showWebHelp(WebHelpPage page);
    QString stringSetting(const QString &key) const;
    void setStringSetting(const QString &key, const QString &value);
    bool alwaysOnWeb() const;

    HelpManager *const q;
    std::map<QString, std::unique_ptr<HelpMap>> maps;
    QSet<QString> warnedFiles;
    // Keyed by address only: a destroyed widget is forgotten without calling into it.
    std::map<const QObject *, std::unique_ptr<HelpFileNameTopic>> widgetHelp;
    bool widgetHelpUsed = false;
    QStringList helpFilePaths;
    int openModals = 0;
    bool requestRunning = false;
    quint64 lastF1Release = 0; ///< the time of the last release of F1

public Q_SLOTS:
    void widgetDestroyed(QObject *widget);
    void shiftF1Help(QWidget *widget);
};

} // namespace Tarn
} // namespace Gui

#endif
