/*
 * Implements context help. HelpManager is a singleton created on first use and parented to the
 * application; it filters every key event for F1. HelpManagerImp holds the maps, search folders
 * and widget registrations, plus the state of the running request. An F1 press becomes one queued
 * request for the object under the cursor. That request emits queryHelp, then showHelpFor takes
 * the file and topic from the best result, a widget registration or the object's name.
 * showHelpTopic looks the topic up, lets the user choose among several documents and opens one.
 */
#include "HelpManager_p.h"

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/QueryListDialog.h>
#include <gui/tarn/String.h>
#include <gui/tarn/port/Port_Env.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace Gui {
namespace Tarn {

namespace {

// Guarded, so getInstance makes a new manager if the previous one has been destroyed.
QPointer<HelpManager> managerInstance;

const QLatin1String topicWord("topic");
const QLatin1String indexWord("index");
const QLatin1String notFoundWord("topic_not_found");
const QLatin1String contentsTopic("contents");
const QLatin1String mapFolder("data/helpmap/");
const QLatin1String mapSuffix(".map");
const QLatin1String documentFolder("doc/");
// The fallback language for document look-ups.
const QLatin1String defaultLanguage("usenglish");

QString prefixText(HelpManager::TopicPrefix prefix)
{
    switch (prefix) {
    case HelpManager::TopicPrefixTopic:
        return topicWord;
    case HelpManager::TopicPrefixIndex:
        return indexWord;
    default:
        return QString();
    }
}

QString firstWord(const QString &text)
{
    // The first word of makeKey's unprefixed key for the text. It is used to look up that word's
    // not-found entry.
    return HelpMap::makeKey(QString(), text).section(QLatin1Char(' '), 0, 0);
}

QWidget *activeWindow()
{
    // Null when the application is not a QApplication, as with a core application that has no
    // widgets.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) ? QApplication::activeWindow()
                                                                      : nullptr;
}

/** Counts an open box or list, so that F1 waits until it is closed. */
class ModalScope
{
public:
    explicit ModalScope(int &openModals)
        : m_openModals(openModals)
    {
        ++m_openModals;
    }
    ~ModalScope() { --m_openModals; }
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

private:
    int &m_openModals;
};

/**
 * The help object of @p widget at @p position: the action of a tool button or menu
 * entry, the tool bar or menu itself over a separator or an empty place.
 */
QObject *helpObjectAt(QWidget *widget, const QPoint &position)
{
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        QAction *action = menu->actionAt(menu->mapFromGlobal(position));
        // A separator, or a place with no action, falls back to the menu itself.
        return action && !action->isSeparator() ? static_cast<QObject *>(action) : menu;
    }
    auto *toolBar = qobject_cast<QToolBar *>(widget);
    // A tool button or tool bar separator stands in for its parent tool bar, so the action under
    // the cursor is found there.
    if (!toolBar && (qobject_cast<QToolButton *>(widget) || widget->inherits("QToolBarSeparator")))
        toolBar = qobject_cast<QToolBar *>(widget->parentWidget());
    if (toolBar) {
        QAction *action = toolBar->actionAt(toolBar->mapFromGlobal(position));
        return action && !action->isSeparator() ? static_cast<QObject *>(action) : toolBar;
    }
    return widget;
}

} // namespace

// ---------------------------------------------------------------------------
// HelpManagerImp: maps, look-ups and requests

HelpManagerImp::HelpManagerImp(HelpManager *manager)
    : QObject(manager)
    , q(manager)
{
    setObjectName(QStringLiteral("Imp"));
}

HelpManagerImp::~HelpManagerImp() = default;

// "data/helpmap/<name>.map" in the extra folders, then below the installation roots.
QString HelpManagerImp::locateMapFile(const QString &name) const
{
    // A name without a dot gets ".map": "viewer" becomes "viewer.map", while "viewer.v2" stays as
    // it is.
    const QString fileName = name.contains(QLatin1Char('.')) ? name : name + mapSuffix;
    for (const QString &folder : helpFilePaths) {
        const QString candidate = folder + QLatin1Char('/') + mapFolder + fileName;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // Empty when no installed map is found either; getMap treats that as a missing file.
    return Port_Env::GetDataFileName(QLatin1String("helpmap/") + fileName);
}

// "doc/<language>/<name>", then "doc/usenglish/<name>", in the extra folders and
// below the installation roots. Names that could leave those folders find nothing.
QString HelpManagerImp::locateDocument(const QString &name) const
{
    if (!staysInItsFolder(name))
        return QString();
    // Languages form the outer loop and folders the inner one. The user's language is searched in
    // every folder and the installation before English is tried anywhere.
    for (const QString &language : documentLanguages()) {
        const QString relative = language + QLatin1Char('/') + name;
        for (const QString &folder : helpFilePaths) {
            const QString candidate = folder + QLatin1Char('/') + documentFolder + relative;
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
        const QString installed = Port_Env::GetDocFileName(relative);
        if (!installed.isEmpty())
            return installed;
    }
    return QString();
}

bool HelpManagerImp::staysInItsFolder(const QString &name)
{
    // Refuses empty names, absolute names, names with a backslash or NUL, and any name with a ".."
    // part. "a/../b" is refused, but "a..b" passes because only whole parts are compared.
    return !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0)) && !name.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

QStringList HelpManagerImp::documentLanguages()
{
    QStringList languages { Port_Env::GetLang() };
    // Avoids a duplicate entry when the user's language already is the default.
    if (languages.first() != defaultLanguage)
        languages.append(defaultLanguage);
    return languages;
}

void HelpManagerImp::warnMissingFile(const QString &file)
{
    // Each file is warned about once per manager, so repeated F1 presses on a missing map show one
    // box.
    if (warnedFiles.contains(file))
        return;
    warnedFiles.insert(file);
    tell(QMessageBox::Warning,
        file + QLatin1String(": ")
            + HelpManager::tr("The help file for this package was not installed or does not have "
                              "read permission.\n")
            + HelpManager::tr("Context sensitive help will be unavailable. Please check if help "
                              "files are installed and are readable."));
}

HelpMap *HelpManagerImp::getMap(const QString &file, bool create, bool load)
{
    // A file with a folder is its own key and map path; otherwise the base name
    // names the map below the help folders.
    const bool hasFolder = file.contains(QLatin1Char('/'));
    // Example: "app.map" and "app" share the key "app", while "help/app.map" is keyed by its whole
    // path.
    const QString key = hasFolder ? file : QFileInfo(file).baseName();
    if (key.isEmpty())
        return nullptr;
    auto found = maps.find(key);
    if (found == maps.end()) {
        // hasHelpFile passes create=false, so it never adds a map.
        if (!create)
            return nullptr;
        const QString path = hasFolder ? file : locateMapFile(key);
        if (path.isEmpty()) {
            warnMissingFile(file);
            return nullptr;
        }
        // The map is stored before it is loaded, so a failed load leaves it cached, and later
        // calls with load try again while it is not loaded.
        found = maps.emplace(key, std::make_unique<HelpMap>(path)).first;
    }
    HelpMap *map = found->second.get();
    // With load=false a map is only created; addHelpFile uses this to register a map without
    // reading it.
    if (load && !map->isLoaded() && !map->load()) {
        warnMissingFile(file);
        return nullptr;
    }
    return map;
}

bool HelpManagerImp::hasEntry(const QString &file, const QString &key)
{
    if (file.isEmpty())
        return false;
    HelpMap *map = getMap(file, true, true);
    return map && map->findEntry(key);
}

const HelpMap::Entry *HelpManagerImp::findEntry(
    const HelpMap &map, const QString &topic, HelpManager::TopicPrefix prefix) const
{
    QStringList keys;
    switch (prefix) {
    case HelpManager::TopicPrefixTopic:
        // The topic's own prefixed key comes first, then the prefixed not-found key, then the bare
        // not-found word. The first entry found wins.
        keys = { HelpMap::makeKey(topicWord, topic), HelpMap::makeKey(topicWord, notFoundWord),
            notFoundWord };
        break;
    case HelpManager::TopicPrefixIndex:
        // Index look-ups also accept the unprefixed key before falling back to the not-found
        // entries.
        keys = { HelpMap::makeKey(indexWord, topic), HelpMap::makeKey(QString(), topic),
            HelpMap::makeKey(indexWord, notFoundWord), notFoundWord };
        break;
    default:
        // Unprefixed topics fall back to the not-found entry of their first word, so related
        // topics can share one page.
        keys = { HelpMap::makeKey(QString(), topic),
            HelpMap::makeKey(firstWord(topic), notFoundWord), notFoundWord };
        break;
    }
    for (const QString &key : keys) {
        if (const HelpMap::Entry *entry = map.findEntry(key))
            return entry;
    }
    return nullptr;
}

QList<HelpManagerImp::Document> HelpManagerImp::documentsOf(
    const HelpMap &map, const HelpMap::Entry &entry) const
{
    QList<Document> documents;
    // The comparison ignores case, so "URL" and "url" both mark web entries.
    const bool isUrl = entry.type.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0;
    for (qsizetype i = 0; i < entry.files.size(); ++i) {
        const QString &value = entry.files.at(i);
        Document document;
        document.type = entry.type;
        if (i < entry.titles.size()) {
            document.label = entry.titles.at(i);
        } else {
            // Fewer titles than documents: the rest are known by their file names.
            const QString fileName = QFileInfo(value.section(QLatin1Char('#'), 0, 0)).fileName();
            document.label = fileName.isEmpty() ? value : fileName;
        }
        // A local file is tried first. A value with no installed file goes to the web instead, and
        // its type becomes "url".
        const QString local = isUrl ? QString() : localDocument(map, value);
        if (isUrl) {
            document.location = value;
            document.onWeb = true;
        } else if (!local.isEmpty()) {
            document.location = local;
            const qsizetype hash = value.lastIndexOf(QLatin1Char('#'));
            // The text after the last "#" becomes the anchor, while the location is the file that
            // was found.
            if (hash >= 0)
                document.anchor = value.mid(hash + 1);
        } else {
            document.location = webDocument(map, value);
            document.type = QStringLiteral("url");
            document.onWeb = true;
        }
        documents.append(document);
    }
    return documents;
}

int HelpManagerImp::chooseDocument(const QList<Document> &documents)
{
    // On the heap and guarded: the active window may close while the list is open.
    QPointer<QueryListDialog> dialog = new QueryListDialog(
        QueryListDialog::ListWidget, activeWindow(), nullptr, "TopicsFoundDialog", true);
    dialog->setCaption(HelpManager::tr("Topics Found"));
    dialog->setTopLabelText(HelpManager::tr("Select a topic"));
    dialog->disableF1Help();
    dialog->setHelpButtonVisibility(false);
    for (const Document &document : documents)
        dialog->addItem(document.label);
    // Starts as Rejected, so unless the dialog returns Accepted nothing is chosen.
    int result = QDialog::Rejected;
    {
        ModalScope scope(openModals);
        result = ModalDriver::exec(dialog);
    }
    // The dialog was destroyed while it was open, so nothing was chosen.
    if (!dialog)
        return -1;
    // The index is not checked here; showHelpTopic checks it against the list.
    const int chosen = result == QDialog::Accepted ? dialog->getSelectedIndex() : -1;
    delete dialog;
    return chosen;
}

HelpFileNameTopic *HelpManagerImp::registrationFor(QWidget *widget) const
{
    // widgetHelpUsed skips the walk until something has been registered. The nearest registered
    // ancestor answers, so one registration covers every child that has none of its own.
    for (QWidget *current = widget; current && widgetHelpUsed; current = current->parentWidget()) {
        const auto found = widgetHelp.find(current);
        if (found != widgetHelp.end())
            return found->second.get();
    }
    return nullptr;
}

void HelpManagerImp::registerHelp(QWidget *widget, std::unique_ptr<HelpFileNameTopic> registration)
{
    if (!widget)
        return;
    // destroyed is connected only on the first registration, so registering again adds no second
    // connection.
    const bool known = widgetHelp.count(widget) > 0;
    // Replacing frees the earlier registration.
    widgetHelp[widget] = std::move(registration);
    widgetHelpUsed = true;
    if (!known)
        connect(widget, &QObject::destroyed, this, &HelpManagerImp::widgetDestroyed);
}

void HelpManagerImp::widgetDestroyed(QObject *widget)
{
    // Frees the registration. The pointer is used only as a map key here, never dereferenced.
    widgetHelp.erase(widget);
}

void HelpManagerImp::shiftF1Help(QWidget *widget)
{
    if (HelpFileNameTopic *registration = registrationFor(widget))
        registration->perform();
}

// Each step ends in what was shown: a fallback that shows nothing reports false.
bool HelpManagerImp::showHelpFor(QObject *object, const HelpResults &results)
{
    // The application's help file is the default whenever no result names a file.
    QString file = ApplicationBase::getHelpFileName();
    QString topic;
    const HelpResult best = results.getBestMatch();
    if (!best.isNull()) {
        file = best.getFileName();
        topic = best.getTopic();
    }
    if (topic.isEmpty() && object) {
        // A widget registration answers only when no query result gave a topic, and it takes
        // precedence over the object's name.
        if (HelpFileNameTopic *registration = registrationFor(qobject_cast<QWidget *>(object)))
            return registration->perform();
        topic = object->objectName();
    }
    if (file.isEmpty())
        return false;
    // Only a topic with its own prefixed entry is shown directly; anything else opens the contents
    // topic.
    if (!topic.isEmpty() && hasEntry(file, HelpMap::makeKey(topicWord, topic)))
        return q->showHelpTopic(file, topic, HelpManager::TopicPrefixTopic);
    if (isDebug()) {
        debugMessage(QLatin1String("HelpManager - ") + QLatin1String("Topic Not Found in ") + file
            + QLatin1String(" - [") + topicWord + QLatin1Char(' ') + topic + QLatin1Char(']'));
    }
    return q->showHelpTopic(file, contentsTopic, HelpManager::TopicPrefixTopic);
}

QObject *HelpManagerImp::objectUnderCursor() const
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    // On Wayland the cursor position may be unknown; the focus widget stands in.
    const QPoint position = QCursor::pos();
    // Over a menu or tool bar, the action under the cursor is returned instead of the widget.
    if (QWidget *widget = QApplication::widgetAt(position))
        return helpObjectAt(widget, position);
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    // As a last resort the active window is used, which may be null.
    return QApplication::activeWindow();
}

// The request runs after the event filter has returned, and one at a time: a
// second F1 while a list or message of the first is open would nest another.
void HelpManagerImp::queueRequest(QObject *object)
{
    // Set now and cleared only at the end of the queued lambda, so this request stays marked as
    // running until it has finished.
    requestRunning = true;
    const QPointer<QObject> target(object);
    const bool hadObject = object != nullptr;
    QTimer::singleShot(0, this, [this, target, hadObject] {
        // An object destroyed before the timer fires drops the request. A request that never had
        // an object still goes on and can show the application's contents.
        if (!hadObject || target) {
            HelpResults results;
            // queryHelp lets receivers fill in results before the manager falls back on its own
            // sources.
            if (target)
                emit q->queryHelp(target, results);
            showHelpFor(target, results);
        }
        requestRunning = false;
    });
}

QMessageBox::StandardButton HelpManagerImp::tell(QMessageBox::Icon icon, const QString &text)
{
    ModalDriver::MessageBoxRequest request;
    request.icon = icon;
    request.parent = activeWindow();
    request.title =
        ApplicationBase::getInstance() ? ApplicationBase::getApplicationName() : QString();
    request.text = text;
    request.buttons = QMessageBox::Ok;
    // Names, topics and addresses come from maps and hosts: never markup.
    request.textFormat = Qt::PlainText;
    ModalScope scope(openModals);
    return ModalDriver::current()->messageBox(request);
}

void HelpManagerImp::debugMessage(const QString &text)
{
    ModalDriver::MessageBoxRequest request;
    request.icon = QMessageBox::Information;
    request.parent = activeWindow();
    request.title = QStringLiteral("DEBUG"); // no-tr: a developer's box
    request.text = text;
    request.textFormat = Qt::PlainText;
    ModalScope scope(openModals);
    ModalDriver::current()->messageBox(request);
}

bool HelpManagerImp::isDebug()
{
    return !Port_Env::GetEnv("QRV_GUI_HELP_DEBUG").isNull();
}

// ---------------------------------------------------------------------------
// HelpManager: topics and F1

HelpManager::HelpManager()
    : QObject(QCoreApplication::instance())
    , d(std::make_unique<HelpManagerImp>(this))
{
    setObjectName(QStringLiteral("HelpManager"));
    // An application-wide event filter sees key events before the widgets they are sent to.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

HelpManager::~HelpManager() = default;

HelpManager *HelpManager::getInstance()
{
    // Created on the first call and parented to the application.
    if (!managerInstance)
        managerInstance = new HelpManager;
    return managerInstance;
}

void HelpManager::appendHelpFilePath(const QString &directory)
{
    QString folder = directory;
    // Backslashes become "/" and blanks and tabs at both ends are trimmed; a folder that ends up
    // empty is ignored.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.startsWith(QLatin1Char(' ')) || folder.startsWith(QLatin1Char('\t')))
        folder.remove(0, 1);
    while (folder.endsWith(QLatin1Char(' ')) || folder.endsWith(QLatin1Char('\t')))
        folder.chop(1);
    if (!folder.isEmpty())
        d->helpFilePaths.append(folder);
}

bool HelpManager::hasHelpFile(const QString &file) const
{
    // Only asks whether a map is already known: nothing is created or loaded.
    return d->getMap(file, false, false) != nullptr;
}

bool HelpManager::addHelpFile(const QString &file)
{
    return d->getMap(file, true, false) != nullptr;
}

bool HelpManager::isHelpTopicAvailable(
    const QString &file, const QString &topic, TopicPrefix prefix)
{
    if (file.isEmpty() || topic.isEmpty())
        return false;
    HelpMap *map = d->getMap(file, true, true);
    if (!map)
        return false;
    // With a prefix only the exact prefixed key counts, without the not-found fallbacks that
    // findEntry adds when showing.
    if (prefix != TopicPrefixNone)
        return map->findEntry(HelpMap::makeKey(prefixText(prefix), topic));
    // Without a prefix, the first word's not-found entry also counts as available.
    return map->findEntry(HelpMap::makeKey(QString(), topic))
        || map->findEntry(HelpMap::makeKey(firstWord(topic), notFoundWord));
}

bool HelpManager::showHelpTopic(const QString &file, const QString &topic, TopicPrefix prefix)
{
    HelpMap *map = d->getMap(file, true, true);
    // The map is created and loaded before an empty topic is refused.
    if (!map || topic.isEmpty())
        return false;
    const QString prefixName = prefixText(prefix);
    if (HelpManagerImp::isDebug()) {
        d->debugMessage(QLatin1String("HelpManager - ") + QLatin1String("Topic Found in ") + file
            + QLatin1String(" - [")
            + (prefixName.isEmpty() ? QString() : prefixName + QLatin1Char(' ')) + topic
            + QLatin1Char(']'));
    }
    const HelpMap::Entry *entry = d->findEntry(*map, topic, prefix);
    QList<HelpManagerImp::Document> documents;
    if (entry)
        documents = d->documentsOf(*map, *entry);
    if (documents.isEmpty()) {
        d->tell(QMessageBox::Information, tr("Help not found for [%1 %2]").arg(prefixName, topic));
        return false;
    }
    int chosen = 0;
    // Topic look-ups always open the first document. Only index and unprefixed look-ups with
    // several documents ask the user to choose.
    if (prefix != TopicPrefixTopic && documents.size() > 1) {
        chosen = d->chooseDocument(documents);
        // Cancelling the dialog, or its destruction, gives -1.
        if (chosen < 0 || chosen >= documents.size())
            return false;
    }
    return d->openDocument(documents.at(chosen));
}

bool HelpManager::showHelpContents(const QString &file)
{
    return showHelpTopic(file, contentsTopic, TopicPrefixTopic);
}

bool HelpManager::showHelp(QObject *object) const
{
    HelpResults results;
    // A request in its own right: it emits as F1 does.
    emit const_cast<HelpManager *>(this)->queryHelp(QPointer<QObject>(object), results);
    return d->showHelpFor(object, results);
}

void HelpManager::setHelpForWidget(QWidget *widget, const char *slot)
{
    d->registerHelp(widget,
        std::make_unique<HelpFileNameTopic>(
            widget, QString(), QString(), slot ? QString::fromLatin1(slot) : QString()));
}

void HelpManager::setHelpForWidget(
    QWidget *widget, const Port::StringBase<char> &file, const Port::StringBase<char> &topic)
{
    d->registerHelp(widget,
        std::make_unique<HelpFileNameTopic>(
            widget, String::convert(file), String::convert(topic), QString()));
}

bool HelpManager::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only key presses and releases are examined; every other event goes to the base filter.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Keys other than F1 pass through untouched.
    if (key->key() != Qt::Key_F1)
        return false;
    if (type == QEvent::KeyRelease) {
        // The release time is kept so that a following press with the same time can be recognised
        // as a repeat.
        d->lastF1Release = key->timestamp();
        return false;
    }
    // The keypad flag is ignored, so F1 on its own counts; Shift+F1 and other combinations pass
    // through.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Holding F1 would start a viewer per repeat. X11 does not always mark repeats:
    // a repeat's press has the time of the release just before it.
    const bool repeated =
        key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == d->lastF1Release);
    // F1 during a request would nest another.
    if (repeated || d->isBusy())
        return true;
    d->queueRequest(d->objectUnderCursor());
    // The press is consumed even though the help is shown later, from the queued request.
    return true;
}

void HelpManager::showApplicationHelpTopics()
{
    if (!ApplicationBase::getInstance())
        return;
    const QString file = ApplicationBase::getHelpFileName();
    if (!file.isEmpty())
        showHelpContents(file);
}

void HelpManager::showActiveMdiSubWindowHelpTopics() const
{
    auto *self = const_cast<HelpManager *>(this);
    if (!ApplicationBase::getInstance())
        return;
    CentralMdiArea *area = CentralMdiArea::getInstance(nullptr);
    // A window without documents still has the application's contents.
    const auto *document =
        area ? qobject_cast<const MdiSubWindow *>(area->activeSubWindow()) : nullptr;
    // A document that is not an MdiSubWindow has no topics, so the application's contents are
    // shown.
    const QString topic = document ? document->getHelpTopics() : QString();
    const QString file = ApplicationBase::getHelpFileName();
    if (!topic.isEmpty() && !file.isEmpty()
        && d->hasEntry(file, HelpMap::makeKey(topicWord, topic))) {
        self->showHelpTopic(file, topic, TopicPrefixTopic);
        return;
    }
    // The debug box appears only when an area exists.
    if (area && HelpManagerImp::isDebug()) {
        d->debugMessage(QLatin1String("HelpManager - ") + QLatin1String("Topic Not Found in ")
            + file + QLatin1String(" - [") + topicWord + QLatin1Char(' ') + topic
            + QLatin1Char(']'));
    }
    // Falls back to the application's contents, which does nothing when there is no help file.
    self->showApplicationHelpTopics();
}

} // namespace Tarn
} // namespace Gui
