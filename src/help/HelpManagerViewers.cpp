// The help manager's ways out of the program: viewers, browsers, PDF readers and
// the addresses of web help.
#include "HelpAddresses_p.h"
#include "HelpCommandLine_p.h"
#include "HelpManager_p.h"

#include <gui/tarn/IWebBrowserService.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/String.h>
#include <gui/tarn/port/InstanceTable.h>
#include <gui/tarn/port/Launcher.h>
#include <gui/tarn/port/Port_Env.h>
#include <gui/tarn/port/Version.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>

namespace Gui {
namespace Tarn {

namespace {

// Finds and starts the programs that show help, and builds the web and file addresses they are
// given: a web browser, a PDF reader, the compiled-help viewer or a named program. Viewers are
// looked up in a fixed order. Environment variables come first, then the settings kept under one
// store name, then the installation, the desktop association and the computer's browsers. The
// webHelpPages table drives the web-help commands, and showWebHelp and webHelpAddress index it by
// HelpManagerImp::WebHelpPage, so its rows must stay in that enum's order. HelpManager reaches
// HelpManagerImp through d, HelpManagerImp calls back through q, and failures reach the user
// through tell().
const char settingsStore[] = "Gui_Tarn";
const QLatin1String browserKey("Browser");
const QLatin1String pdfViewerKey("PDFViewer");
const QLatin1String answerRecordLocaleKey("AnswerRecordLocale");
const QLatin1String alwaysOnWebKey("AlwayOnWeb");
const QLatin1String helpUrlPrefixKey("HelpUrlPrefix");

// Environment variables outrank the stored settings. A set QRV_GUI_HELP_ALWAYS_TO_WEB turns
// web-only help on. The browser variable replaces the Browser setting only when it is not blank.
// The web location replaces HelpUrlPrefix whenever it is set.
const char browserVariable[] = "QRV_GUI_HELP_BROWSER_PATH";
const char alwaysOnWebVariable[] = "QRV_GUI_HELP_ALWAYS_TO_WEB";
const char webLocationVariable[] = "QRV_GUI_HELP_WEB_LOCATION";

// Last fallback base for web documents, used when no earlier base is a showable address.
const QLatin1String defaultDocumentationLocation("https://docs.quarva.com/");
// The desktop association command. When it is on the path, it is also what the browser and
// PDF-viewer association lookups report.
const QLatin1String association("xdg-open");
// Appended after the $BROWSER entries, and only when it is found on the path.
const QLatin1String computerBrowser("x-www-browser");
const QLatin1String helpViewer("velhelpviewer");
// startHelpViewer tries this path before the plain viewer name.
const QLatin1String unwrappedHelpViewer("unwrapped/velhelpviewer");

// Decides how showWebHelp and webHelpAddress treat a row. webHelpAddress returns an empty string
// for PdfDocument and Program rows.
enum class PageKind {
    SitePage, ///< the redirect service's topic
    InstalledPage, ///< a page of the installed documentation, else the redirect service
    InstalledDocument, ///< a file of the installed documentation, else nothing
    PdfDocument, ///< an installed PDF document, opened with the PDF reader
    Program, ///< a program to start
};
// Adds a query parameter to a SitePage address. Version adds &ver= with the first two sections of
// the release version, and Product adds &product= with the installation's product value.
enum class PageExtra { None, Version, Product };

// One row of webHelpPages, whose data is read as Latin-1.
struct WebHelpPageData
{
    PageKind kind;
    const char *data; ///< topic words joined by "+", a relative path, or a program
    PageExtra extra;
};

// In the order of HelpManagerImp::WebHelpPage.
const WebHelpPageData webHelpPages[] = {
    { PageKind::SitePage, "home", PageExtra::None },
    { PageKind::SitePage, "product", PageExtra::Product },
    { PageKind::SitePage, "release+notes", PageExtra::Version },
    { PageKind::SitePage, "knowledge+base", PageExtra::None },
    { PageKind::SitePage, "support", PageExtra::None },
    { PageKind::SitePage, "support+request", PageExtra::None },
    { PageKind::InstalledPage, "tutorials/index.html", PageExtra::None },
    { PageKind::SitePage, "training", PageExtra::None },
    { PageKind::SitePage, "forum", PageExtra::None },
    { PageKind::SitePage, "downloads", PageExtra::None },
    { PageKind::InstalledDocument, "licensing.html", PageExtra::None },
    { PageKind::SitePage, "contact", PageExtra::None },
    { PageKind::PdfDocument, "getting-started.pdf", PageExtra::None },
    { PageKind::Program, "sysora", PageExtra::None },
};
// Breaks the build if a row is added or removed without a matching enum value. It checks the count
// only, not the order, and assumes the pages are numbered from zero with SystemInformation last.
static_assert(
    sizeof(webHelpPages) / sizeof(webHelpPages[0]) == HelpManagerImp::SystemInformation + 1,
    "one row per web-help command");

// The installation's version string. With "4.2.1", ReleaseNotes keeps "4.2", while answer-record
// and translation addresses get the whole string.
QString releaseVersion()
{
    return Port::Version::getValue("version");
}

// The browser variable is trimmed before the test, so a value of only spaces falls through to the
// stored Browser setting.
QString userBrowser(const HelpManagerImp &imp)
{
    const QString fromEnvironment = Port_Env::GetEnv(browserVariable).trimmed();
    return fromEnvironment.isEmpty() ? imp.stringSetting(browserKey) : fromEnvironment;
}

/** The first of @p sources that is not empty: how every viewer is discovered. */
QString firstNonEmpty(std::initializer_list<QString> sources)
{
    for (const QString &source : sources) {
        if (!source.isEmpty())
            return source;
    }
    // With all sources empty, or none given, the result is a null string, which callers read as no
    // viewer.
    return QString();
}

// Returns false without trying when the application object is missing or is not a GUI application.
bool openWithAssociation(const QUrl &url)
{
    // The desktop's association needs the GUI; hosts and tests see it through
    // QDesktopServices::setUrlHandler().
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QDesktopServices::openUrl(url);
}

} // namespace

// ---------------------------------------------------------------------------
// HelpManagerImp: documents and viewers

QString HelpManagerImp::stringSetting(const QString &key) const
{
    // A missing key gives an invalid QVariant, whose text is empty. A hand-edited "a,b" comes back
    // as the list a, b and is returned as "a, b".
    const QVariant value = Settings(settingsStore).getValue(key);
    // A hand-edited value with commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", ")).trimmed();
    return value.toString().trimmed();
}

void HelpManagerImp::setStringSetting(const QString &key, const QString &value)
{
    // The value is written exactly as given, and stringSetting trims it on the way back.
    Settings(settingsStore).setValue(key, value);
}

bool HelpManagerImp::alwaysOnWeb() const
{
    // Only the variable's presence is tested, so even "0" or "false" turns web-only help on.
    if (!Port_Env::GetEnv(alwaysOnWebVariable).isNull())
        return true;
    const QVariant value = Settings(settingsStore).getValue(alwaysOnWebKey);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Stored as text; anything but a clear yes means no.
    const QString text = value.toString().trimmed();
    // For example, " TRUE " and "1" mean yes, while "yes", "0" or a missing key mean no.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text == QLatin1String("1");
}

// The document of the map value @p value (with an optional "#anchor"): in the
// documentation folders, else beside the map. A value that leaves its folder is
// not installed.
QString HelpManagerImp::localDocument(const HelpMap &map, const QString &value) const
{
    // Web-only help means nothing counts as installed, and the empty result says so.
    if (alwaysOnWeb())
        return QString();
    // Only the last '#' starts the anchor. "guide/a.html#sec" looks up "guide/a.html", and the
    // anchor is not part of the returned path.
    const qsizetype hash = value.lastIndexOf(QLatin1Char('#'));
    const QString name = hash < 0 ? value : value.left(hash);
    const QString installed = locateDocument(name);
    if (!installed.isEmpty())
        return installed;
    // A name that staysInItsFolder rejects is refused before the map's directory is joined, so
    // only files under that directory are found there.
    if (!staysInItsFolder(name))
        return QString();
    const QFileInfo besideMap(map.getDirectory() + name);
    // Only a readable regular file counts; a folder of that name gives an empty result.
    return besideMap.isFile() && besideMap.isReadable() ? besideMap.filePath() : QString();
}

// The web address of a map value: below QRV_GUI_HELP_WEB_LOCATION or
// "HelpUrlPrefix", else the map's "prefix helpurl", else the maker's site. A base
// that is no http, https or file address is passed over.
QString HelpManagerImp::webDocument(const HelpMap &map, const QString &value) const
{
    QStringList bases;
    const QString fromEnvironment = Port_Env::GetEnv(webLocationVariable);
    // Because isNull rather than isEmpty is tested, a set but blank variable still displaces the
    // stored prefix. The blank base is then judged by showableUrl like any other.
    bases.append(
        fromEnvironment.isNull() ? stringSetting(helpUrlPrefixKey) : fromEnvironment.trimmed());
    if (const HelpMap::Entry *prefix = map.findEntry(QStringLiteral("prefix helpurl")))
        bases.append(prefix->files.value(0));
    bases.append(defaultDocumentationLocation);
    for (const QString &base : bases) {
        if (HelpAddresses::showableUrl(base).isValid())
            return HelpAddresses::webDocumentUrl(base, value);
    }
    // Reached only when even the default base is rejected, in which case the default is used
    // anyway.
    return HelpAddresses::webDocumentUrl(defaultDocumentationLocation, value);
}

bool HelpManagerImp::openDocument(const Document &document)
{
    // A local document of type "acrobat", in any letter case, goes only to the PDF reader and
    // never falls back to the browser. A web PDF goes to the browser like any other web document.
    if (document.type.compare(QLatin1String("acrobat"), Qt::CaseInsensitive) == 0
        && !document.onWeb) {
        if (q->runPDFReader(document.location))
            return true;
        tell(QMessageBox::Warning, HelpManager::tr("Could not find the PDF viewer"));
        return false;
    }
    if (document.onWeb)
        return q->runWebBrowser(document.location);
    // A folder of compiled help belongs to the help viewer; without one the browser shows it.
    const QFileInfo file(document.location);
    // Any *.hhc file in the document's own folder sends the document to the help viewer. If that
    // viewer is not found or fails to start, the browser gets a file address with the anchor.
    if (!file.dir().entryList({ QStringLiteral("*.hhc") }, QDir::Files).isEmpty()
        && startHelpViewer(file.absoluteFilePath()))
        return true;
    return q->runWebBrowser(HelpAddresses::fileUrl(file.absoluteFilePath(), document.anchor));
}

bool HelpManagerImp::startHelpViewer(const QString &path)
{
    QString program = Port::Launcher::findExecutable(unwrappedHelpViewer);
    if (program.isEmpty())
        program = Port::Launcher::findExecutable(helpViewer);
    // "-existing" and the absolute path are passed as separate arguments. The result is false when
    // no viewer is found or the start fails.
    return !program.isEmpty()
        && Port::Launcher::startChild(program, { QStringLiteral("-existing"), path }, this);
}

bool HelpManagerImp::launch(const QString &commandLine, const QString &document) const
{
    // An empty word list counts as failure, and nothing is started.
    const QStringList words = HelpCommandLine::withDocument(commandLine, document);
    return !words.isEmpty() && Port::Launcher::startDetached(words.first(), words.mid(1));
}

// Always returns false, so callers can return its result straight after the warning.
bool HelpManagerImp::refuseAddress(const QString &address)
{
    tell(QMessageBox::Warning,
        HelpManager::tr("The help address \"%1\" was not opened: help opens only http, https and "
                        "file addresses.")
            .arg(address));
    return false;
}

// $BROWSER is a list of commands separated by ":", where "%s" marks the address.
QStringList HelpManagerImp::computerBrowsers() const
{
    QStringList browsers;
    const QString fromEnvironment = Port_Env::GetEnv("BROWSER");
    // For example, BROWSER="web %s: :text" gives "web %1" and "text". The blank middle entry is
    // dropped after trimming, and x-www-browser follows last when it is on the path.
    for (QString entry : fromEnvironment.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (!entry.isEmpty())
            browsers.append(entry.replace(QLatin1String("%s"), QLatin1String("%1")));
    }
    if (!Port::Launcher::findExecutable(computerBrowser).isEmpty())
        browsers.append(computerBrowser);
    return browsers;
}

QString HelpManagerImp::webHelpAddress(WebHelpPage page) const
{
    // page indexes the table unchecked, so it must be a valid WebHelpPage.
    const WebHelpPageData &data = webHelpPages[page];
    const QString redirect = q->GetRedirectUrl();
    switch (data.kind) {
    case PageKind::SitePage: {
        // With redirect R, ReleaseNotes and version 4.2.1, the result is
        // R&topic=release+notes&ver= followed by the encoded "4.2". The redirect must already
        // carry a query, because "&" is appended.
        QString address = redirect + QLatin1String("&topic=") + QLatin1String(data.data);
        if (data.extra == PageExtra::Version) {
            const QString version = releaseVersion().section(QLatin1Char('.'), 0, 1);
            address +=
                QLatin1String("&ver=") + QString::fromLatin1(HelpAddresses::encoded(version));
        } else if (data.extra == PageExtra::Product) {
            address += QLatin1String("&product=")
                + QString::fromLatin1(HelpAddresses::encoded(Port::Version::getValue("product")));
        }
        return address;
    }
    case PageKind::InstalledPage: {
        // Languages are tried in documentLanguages() order and the first installed copy wins. If
        // none is found, the bare redirect address is returned.
        for (const QString &language : documentLanguages()) {
            const QString file =
                Port_Env::GetDocFileName(language + QLatin1Char('/') + QLatin1String(data.data));
            if (!file.isEmpty())
                return HelpAddresses::fileUrl(file);
        }
        return redirect;
    }
    case PageKind::InstalledDocument: {
        const QString file = Port_Env::GetDocFileName(QLatin1String(data.data));
        // A document that is not installed gives an empty address, which showWebHelp skips without
        // any message.
        return file.isEmpty() ? QString() : HelpAddresses::fileUrl(file);
    }
    // PdfDocument and Program rows have no address.
    default:
        return QString();
    }
}

void HelpManagerImp::showWebHelp(WebHelpPage page)
{
    const WebHelpPageData &data = webHelpPages[page];
    switch (data.kind) {
    case PageKind::PdfDocument: {
        const QString file = Port_Env::GetDocFileName(QLatin1String(data.data));
        // A missing PDF file is skipped silently; only a found file that no reader opens gets a
        // warning.
        if (!file.isEmpty() && !q->runPDFReader(file))
            tell(QMessageBox::Warning, HelpManager::tr("Could not find the PDF viewer"));
        break;
    }
    case PageKind::Program:
        // The program is started by its bare name with no arguments. On failure, the user is asked
        // to run it by hand.
        if (!Port::Launcher::startDetached(QLatin1String(data.data), {}))
            tell(QMessageBox::Warning,
                HelpManager::tr("Please try running %1 from a command line.\n")
                    .arg(QLatin1String(data.data)));
        break;
    default: {
        // Covers the SitePage, InstalledPage and InstalledDocument rows. openWebBrowser prefers an
        // in-program browser service when one is registered.
        const QString address = webHelpAddress(page);
        if (!address.isEmpty())
            q->openWebBrowser(address);
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// HelpManager: viewers

bool HelpManager::runWebBrowser(QString url)
{
    const QString document = HelpCommandLine::cleanDocument(url);
    const QUrl address = HelpAddresses::showableUrl(document);
    // Addresses other than http, https or file are refused with a warning before any program is
    // tried.
    if (!address.isValid())
        return d->refuseAddress(document);
    // Every launched browser receives this fully encoded form.
    const QString text = address.toString(QUrl::FullyEncoded);
    // Collects one line per failed attempt and is shown in a single warning only if every attempt
    // fails.
    QString messages;

    // The order of attempts is the user's browser, then the desktop association, then the
    // computer's browsers.
    const QString chosen = userBrowser(*d);
    if (!chosen.isEmpty()) {
        if (d->launch(chosen, text))
            return true;
        messages += tr("%1: failed.\n").arg(chosen)
            + tr("Please set environment variable QRV_GUI_HELP_BROWSER_PATH and run the program "
                 "again. Trying system default browser.\n");
    }
    // The installation names no browser (getWebBrowserFromInstallation()).
    if (openWithAssociation(address))
        return true;
    messages += tr("%1 : System default browser failed. Trying $BROWSER and x-www-browser.\n")
                    .arg(association);
    // Each $BROWSER entry is tried, then x-www-browser, in computerBrowsers order.
    for (const QString &browser : d->computerBrowsers()) {
        if (d->launch(browser, text))
            return true;
        messages += tr("%1: failed.\n").arg(browser);
    }
    messages += tr("Please install a web browser and make it the system default browser, or name "
                   "it in the BROWSER environment variable.\n");
    d->tell(QMessageBox::Warning, messages);
    return false;
}

bool HelpManager::openWebBrowser(const QString &url)
{
    const QString document = HelpCommandLine::cleanDocument(url);
    const QUrl address = HelpAddresses::showableUrl(document);
    if (!address.isValid())
        return d->refuseAddress(document);
    // A web browser service in the instance table is preferred. It returns true once Show is
    // called, without knowing whether the page appeared. With no instance, or no interface from
    // it, the external chain in runWebBrowser is used.
    if (CitI::IInterface *instance =
            CitP::InstanceTable::GetInstance(GuiI::IWebBrowserService::InterfaceID())) {
        if (auto *service = static_cast<GuiI::IWebBrowserService *>(
                instance->GetInterface(GuiI::IWebBrowserService::InterfaceID()))) {
            service->Show(String::convert(address.toString(QUrl::FullyEncoded)));
            return true;
        }
    }
    // The cleaned text, not the encoded address, is passed, so runWebBrowser repeats its own
    // checks.
    return runWebBrowser(document);
}

bool HelpManager::runPDFReader(const QString &file)
{
    // An empty name starts nothing and reports failure, and callers show their own message.
    if (file.isEmpty())
        return false;
    // Absolute, so that a name starting with "-" cannot pass for an option.
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // Tries the stored PDFViewer setting, then the installation's pdfViewer value. The other
    // sources of getPDFViewer are not consulted here, and only the desktop association is tried at
    // the end.
    for (const QString &commandLine :
        { getPDFViewerFromRegistry(), getPDFViewerFromInstallation() }) {
        if (commandLine.isEmpty())
            continue;
        QStringList words = HelpCommandLine::withDocument(commandLine, path);
        // A command line that yields no argument after the program is skipped.
        if (words.size() < 2)
            continue;
        // Only the arguments get native separators, not the program.
        for (qsizetype i = 1; i < words.size(); ++i)
            words[i] = QDir::toNativeSeparators(words.at(i));
        if (Port::Launcher::startDetached(words.first(), words.mid(1)))
            return true;
    }
    // Last resort: the desktop association, given a file URL for the absolute path.
    return openWithAssociation(QUrl::fromLocalFile(path));
}

QString HelpManager::getWebBrowser()
{
    // Only reports the first non-empty source and starts nothing. The user's choice here includes
    // QRV_GUI_HELP_BROWSER_PATH, just as runWebBrowser does.
    return firstNonEmpty({ userBrowser(*d), getWebBrowserFromInstallation(),
        getWebBrowserFromExtensionAssociation(), getWebBrowserFromComputer() });
}

QString HelpManager::getWebBrowserFromRegistry()
{
    // Reads the stored setting only and ignores QRV_GUI_HELP_BROWSER_PATH, unlike userBrowser.
    return d->stringSetting(browserKey);
}

QString HelpManager::getWebBrowserFromInstallation()
{
    return QString();
}

QString HelpManager::getWebBrowserFromExtensionAssociation()
{
    // Returns the association command's name, not its found path, and only when it is on the path.
    return Port::Launcher::findExecutable(association).isEmpty() ? QString() : QString(association);
}

QString HelpManager::getWebBrowserFromComputer()
{
    // value(0) gives an empty string when neither $BROWSER nor x-www-browser yields an entry.
    return d->computerBrowsers().value(0);
}

void HelpManager::writeWebBrowserToRegistry(const QString &commandLine)
{
    // runWebBrowser uses this only while QRV_GUI_HELP_BROWSER_PATH is unset or blank.
    d->setStringSetting(browserKey, commandLine);
}

QString HelpManager::getPDFViewer()
{
    return firstNonEmpty({ getPDFViewerFromRegistry(), getPDFViewerFromInstallation(),
        getPDFViewerFromExtensionAssociation(), getPDFViewerFromComputer() });
}

QString HelpManager::getPDFViewerFromRegistry()
{
    return d->stringSetting(pdfViewerKey);
}

QString HelpManager::getPDFViewerFromInstallation()
{
    // Trimmed, so a value of only spaces counts as none.
    return Port::Version::getValue("pdfViewer").trimmed();
}

QString HelpManager::getPDFViewerFromExtensionAssociation()
{
    return getWebBrowserFromExtensionAssociation();
}

QString HelpManager::getPDFViewerFromComputer()
{
    return QString();
}

void HelpManager::writePDFViewerToRegistry(const QString &commandLine)
{
    d->setStringSetting(pdfViewerKey, commandLine);
}

// ---------------------------------------------------------------------------
// HelpManager: addresses

QString HelpManager::GetRedirectUrl() const
{
    // Built from the default locale on each call. SitePage addresses append &-parameters to it.
    return HelpAddresses::redirectUrl(QLocale());
}

QString HelpManager::GetAnswerRecordLocale()
{
    const QString stored = d->stringSetting(answerRecordLocaleKey);
    if (!stored.isEmpty())
        return stored;
    // Without a stored value, only a Japanese default locale gives "jp", and every other language
    // gives "en".
    return QLocale().language() == QLocale::Japanese ? QStringLiteral("jp") : QStringLiteral("en");
}

void HelpManager::SetAnswerRecordLocale(const QString &locale)
{
    d->setStringSetting(answerRecordLocaleKey, locale);
}

Port::StringBase<char> HelpManager::GetAnswerRecordUrl(const Port::StringBase<char> &message)
{
    // The length comes from the string, so every byte is kept. An empty message returns an empty
    // result without building an address.
    const QByteArray bytes(message.data(), qsizetype(message.length()));
    if (bytes.isEmpty())
        return Port::StringBase<char>();
    return String::convert(
        HelpAddresses::answerRecordUrl(bytes, GetAnswerRecordLocale(), releaseVersion()));
}

Port::StringBase<char> HelpManager::GetTranslationUrl(const Port::StringBase<char> &message)
{
    const QByteArray bytes(message.data(), qsizetype(message.length()));
    // Unlike GetAnswerRecordUrl, an empty message still builds an address.
    return String::convert(HelpAddresses::translationUrl(bytes, releaseVersion()));
}

void HelpManager::showOnlineDocumentation()
{
    // An installed manuals.pdf opens in the PDF reader. Without it, the browser gets the
    // redirect's online-books topic, and a reader failure is shown as information rather than a
    // warning.
    const QString manuals = Port_Env::GetDocFileName(QStringLiteral("manuals.pdf"));
    if (manuals.isEmpty()) {
        runWebBrowser(GetRedirectUrl() + QLatin1String("&topic=online-books"));
        return;
    }
    if (!runPDFReader(manuals))
        d->tell(QMessageBox::Information, tr("Could not find the PDF viewer"));
}

void HelpManager::searchOnlineDocumentation()
{
    const QString index = Port_Env::GetDocFileName(QStringLiteral("search/collection.pdx"));
    // A missing index does nothing at all; only a reader failure is reported.
    if (!index.isEmpty() && !runPDFReader(index))
        d->tell(QMessageBox::Information, tr("Could not find the PDF viewer"));
}

// Each show<Page>() forwards to showWebHelp with the enum value of the same name, so every name
// used below must exist in HelpManagerImp.
#define TARN_WEB_HELP_PAGE(Page)                                                                   \
    void HelpManager::show##Page()                                                                 \
    {                                                                                              \
        d->showWebHelp(HelpManagerImp::Page);                                                      \
    }
// get<Page>Url() returns webHelpAddress for the page and opens nothing.
#define TARN_WEB_HELP_ADDRESS(Page)                                                                \
    QString HelpManager::getQuarva##Page##Url() const                                              \
    {                                                                                              \
        return d->webHelpAddress(HelpManagerImp::Page);                                            \
    }
#define TARN_WEB_HELP_PAGE_WITH_ADDRESS(Page)                                                      \
    TARN_WEB_HELP_PAGE(Page)                                                                       \
    TARN_WEB_HELP_ADDRESS(Page)

// GettingStarted and SystemInformation get no address getter. Their rows are a PDF and a program,
// for which webHelpAddress returns an empty string.
TARN_WEB_HELP_PAGE_WITH_ADDRESS(HomePage)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(ProductPage)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(ReleaseNotes)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(KnowledgeBase)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Support)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(SupportRequest)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Tutorials)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Training)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Forum)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Downloads)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Licensing)
TARN_WEB_HELP_PAGE_WITH_ADDRESS(Contact)
TARN_WEB_HELP_PAGE(GettingStarted)
TARN_WEB_HELP_PAGE(SystemInformation)

#undef TARN_WEB_HELP_PAGE_WITH_ADDRESS
#undef TARN_WEB_HELP_ADDRESS
#undef TARN_WEB_HELP_PAGE

} // namespace Tarn
} // namespace Gui
