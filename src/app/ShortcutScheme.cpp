/*
 * Keeps the keyboard shortcuts of each command and pushes them onto the actions. A command's
 * defaults come from the first registered action of its name, and the person's overrides are read
 * from settings. The effective list is applied to every live action that has that name. Watching
 * an action manager sends its present and later actions through onActionRegistered, which records
 * the defaults, applies any override and announces new commands. setShortcuts and reset update the
 * override map, write or remove the settings key, apply the keys to the actions and emit
 * shortcutsChanged. Overrides can also be exported to an XML scheme file, imported from one, and
 * converted to and from a portable text form.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/Debug.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/SafeFileWriter.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ShortcutScheme.h>

#include "CommandText_p.h"
#include "ShortcutSettingsKeys_p.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

namespace {

// Export and import use the same element and attribute constants, so a file that is written can be
// read back.
const QLatin1String schemeRoot("shortcut-scheme");
const QLatin1String commandElement("command");
const QLatin1String keyElement("key");
const QLatin1String nameAttribute("name");
// Stored for an override that is an empty list, so "no keys" is kept apart from "not customised",
// which has no settings key at all.
const QLatin1String noKeyText("none");

// Names become settings keys: a separator would open a group, a control
// character would not survive the settings file.
bool isUsableCommandName(const QString &name)
{
    // The 256-character cap bounds names read from settings or from an imported file.
    if (name.isEmpty() || name.size() > 256)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A sequence is readable only if it is non-empty and none of its chords holds Key_unknown, which
// is the key QKeySequence gives to text it cannot parse.
bool isReadableSequence(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return false;
    for (int i = 0; i < sequence.count(); ++i) {
        if (sequence[i].key() == Qt::Key_unknown)
            return false;
    }
    return true;
}

// Drops empty and repeated sequences, keeps the order in which they first appear, and stops at
// maximumShortcutsPerCommand. Example: [Ctrl+S, empty, Ctrl+S, F2] gives [Ctrl+S, F2] when the cap
// is two or more.
QList<QKeySequence> bounded(const QList<QKeySequence> &keys)
{
    QList<QKeySequence> result;
    for (const QKeySequence &key : keys) {
        if (key.isEmpty() || result.contains(key))
            continue;
        result.append(key);
        if (result.size() == ShortcutScheme::maximumShortcutsPerCommand)
            break;
    }
    return result;
}

} // namespace

// Private state of ShortcutScheme: the registered commands keyed by action object name, the
// overrides and the watched managers. q points back to the public object so that signals can be
// emitted.
class ShortcutSchemeImp
{
public:
    // One registered command. Its actions are held by QPointer, so a destroyed action becomes null
    // instead of dangling.
    struct Command
    {
        QList<QKeySequence> defaults;
        QList<QPointer<QAction>> actions;
    };

    explicit ShortcutSchemeImp(ShortcutScheme *owner, Settings *store)
        : q(owner)
        , settings(store)
    {
    }

    void load();
    void onActionRegistered(QAction *action);
    QList<QKeySequence> effective(const QString &name) const;
    void apply(const QString &name);
    void store(const QString &name);
    /** The live actions of @p name; drops the destroyed ones. */
    QList<QAction *> liveActions(const QString &name);
    QAction *firstLiveAction(const QString &name) const;
    bool parseScheme(const QByteArray &contents, QMap<QString, QList<QKeySequence>> *entries,
        QString *error) const;

    ShortcutScheme *const q;
    Settings *const settings;
    // Managers already watched, so watching one again adds no second connection. conflicts starts
    // from the first of them when it is given no window.
    QList<QPointer<ActionManager>> managers;
    // An entry appears only when an action of that name registers. An override alone does not
    // create one.
    QMap<QString, Command> commands;
    /** The person's bindings, also of commands not registered (yet). */
    QMap<QString, QList<QKeySequence>> userKeys;
};

// Called once from the constructor, before any manager is watched. Values that are not text, are
// blank or cannot be parsed are skipped with a trace, and unusable names are skipped silently. In
// each of these cases the command keeps its defaults.
void ShortcutSchemeImp::load()
{
    if (!settings)
        return;
    const QString group = ShortcutSettingsKeys::schemeGroup();
    for (const QString &name : settings->getChildKeys(group)) {
        const QVariant value = settings->getValue(group + QLatin1Char('/') + name);
        QList<QKeySequence> keys;
        if (value.typeId() != QMetaType::QString) {
            Debug::trace("shortcut of %s ignored: the stored value is not text", qPrintable(name));
        } else if (value.toString().trimmed().isEmpty()) {
            Debug::trace("shortcut of %s ignored: the stored value is empty", qPrintable(name));
        } else if (!ShortcutScheme::fromText(value.toString(), &keys)) {
            Debug::trace("shortcut of %s ignored: '%s' is no key", qPrintable(name),
                qPrintable(value.toString()));
        } else if (isUsableCommandName(name)) {
            // Bounded like keys from any other source, so repeats or extra sequences in the stored
            // text are dropped.
            userKeys.insert(name, bounded(keys));
        }
    }
}

// An override wins over the defaults, even when the override is an empty list. A name with no
// override and no registration yields an empty list.
QList<QKeySequence> ShortcutSchemeImp::effective(const QString &name) const
{
    const auto user = userKeys.constFind(name);
    if (user != userKeys.cend())
        return user.value();
    return commands.value(name).defaults;
}

// Removes destroyed actions from the stored list as it goes, which is why this method is not
// const.
QList<QAction *> ShortcutSchemeImp::liveActions(const QString &name)
{
    QList<QAction *> result;
    const auto command = commands.find(name);
    if (command == commands.end())
        return result;
    command->actions.removeIf([](const QPointer<QAction> &action) { return action.isNull(); });
    for (const QPointer<QAction> &action : std::as_const(command->actions))
        result.append(action);
    return result;
}

// Skips null pointers without removing them, so it can stay const.
QAction *ShortcutSchemeImp::firstLiveAction(const QString &name) const
{
    for (const QPointer<QAction> &action : commands.value(name).actions) {
        if (action)
            return action;
    }
    return nullptr;
}

void ShortcutSchemeImp::apply(const QString &name)
{
    const QList<QKeySequence> keys = effective(name);
    for (QAction *action : liveActions(name)) {
        // Only actions whose current shortcuts differ are updated.
        if (action->shortcuts() != keys)
            action->setShortcuts(keys);
    }
}

// Mirrors userKeys into settings. An override is written as text, an empty list as the no-key
// word, and a missing override removes the key, so the defaults apply on the next start.
void ShortcutSchemeImp::store(const QString &name)
{
    if (!settings)
        return;
    const QString key = ShortcutSettingsKeys::schemeGroup() + QLatin1Char('/') + name;
    const auto user = userKeys.constFind(name);
    if (user == userKeys.cend())
        settings->remove(key);
    else
        settings->setValue(key, ShortcutScheme::toText(user.value()));
}

// Runs for each action a watched manager registers or already holds. Actions with no object name
// are ignored, because the name is the command key.
void ShortcutSchemeImp::onActionRegistered(QAction *action)
{
    const QString name = action ? action->objectName() : QString();
    if (name.isEmpty())
        return;
    auto command = commands.find(name);
    const bool firstSeen = command == commands.end();
    if (firstSeen) {
        // What the catalogue or the host gave the first action of the name is the
        // default; the person's binding has not touched it yet.
        command = commands.insert(name, Command { action->shortcuts(), {} });
    }
    // The contains check keeps an action that arrives more than once, for example from two
    // managers, listed a single time.
    if (!command->actions.contains(action))
        command->actions.append(action);
    // An override loaded from settings, or set before any action of the name existed, takes effect
    // as soon as the action appears.
    if (userKeys.contains(name) && action->shortcuts() != userKeys.value(name))
        action->setShortcuts(userKeys.value(name));
    // Emitted only after the command and its action are stored, so listeners can already query the
    // new name.
    if (firstSeen)
        Q_EMIT q->commandAdded(name);
}

// Checks the whole file before the caller changes anything. The root must be shortcut-scheme,
// holding only command elements, each with a usable name and key children in portable text. Any
// problem returns false and puts a message with the line number in error. entries may then hold
// earlier commands, but the caller discards them.
bool ShortcutSchemeImp::parseScheme(
    const QByteArray &contents, QMap<QString, QList<QKeySequence>> *entries, QString *error) const
{
    QXmlStreamReader reader(contents);
    const auto fail = [&reader, error](const QString &reason) {
        if (error) {
            *error = ShortcutScheme::tr("Line %1: %2").arg(reader.lineNumber()).arg(reason);
        }
        return false;
    };

    bool rootSeen = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return fail(ShortcutScheme::tr("the file declares a document type, which a shortcut "
                                           "scheme never has."));
        if (reader.tokenType() != QXmlStreamReader::StartElement)
            continue;
        // The first start element must be the root. After it, only command elements may start at
        // this level, because the inner loop below consumes each command's key children.
        if (!rootSeen) {
            if (reader.name() != schemeRoot) {
                return fail(ShortcutScheme::tr("the file is not a shortcut scheme (its root "
                                               "element is \"%1\").")
                                .arg(reader.name().toString()));
            }
            rootSeen = true;
            continue;
        }
        if (reader.name() != commandElement) {
            return fail(
                ShortcutScheme::tr("unexpected element \"%1\".").arg(reader.name().toString()));
        }
        const QString name = reader.attributes().value(nameAttribute).toString();
        if (!isUsableCommandName(name))
            return fail(ShortcutScheme::tr("a command has no usable name."));
        QList<QKeySequence> keys;
        // readNextStartElement returns false at the command's end element, so the outer loop
        // resumes at the next sibling.
        while (reader.readNextStartElement()) {
            if (reader.name() != keyElement) {
                return fail(
                    ShortcutScheme::tr("unexpected element \"%1\".").arg(reader.name().toString()));
            }
            const QString text = reader.readElementText().trimmed();
            // Stops at once on an XML error. The check after the loops reports it with the
            // reader's own message.
            if (reader.hasError())
                break;
            const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
            if (!isReadableSequence(key)) {
                return fail(ShortcutScheme::tr("\"%1\" of the command \"%2\" is not a key.")
                                .arg(text, name));
            }
            keys.append(key);
        }
        if (reader.hasError())
            break;
        // A later entry of the same command wins; extra sequences are dropped.
        entries->insert(name, bounded(keys));
    }
    if (reader.hasError())
        return fail(
            ShortcutScheme::tr("the file is not well-formed XML: %1").arg(reader.errorString()));
    if (!rootSeen)
        return fail(ShortcutScheme::tr("the file holds no shortcut scheme."));
    return true;
}

// ---------------------------------------------------------------------------

ShortcutScheme::ShortcutScheme(Settings *settings, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ShortcutSchemeImp>(this, settings))
{
    setObjectName(QStringLiteral("ShortcutScheme"));
    // Overrides are loaded before any manager can be watched, so every action finds its override
    // when it registers.
    d->load();
}

ShortcutScheme::~ShortcutScheme() = default;

// Null and already watched managers are ignored. The connection is made before the manager's
// present actions are replayed, so no action registered before or after this call is missed.
void ShortcutScheme::watchActionManager(ActionManager *manager)
{
    if (!manager || d->managers.contains(manager))
        return;
    d->managers.removeIf([](const QPointer<ActionManager> &known) { return known.isNull(); });
    d->managers.append(manager);
    connect(manager, &ActionManager::actionRegistered, this,
        [this](QAction *action) { d->onActionRegistered(action); });
    for (QAction *action : manager->getRegisteredActions())
        d->onActionRegistered(action);
}

QStringList ShortcutScheme::commandNames() const
{
    // Sorted by name, as QMap keys are. Overrides of names that are not registered are not listed.
    return d->commands.keys();
}

bool ShortcutScheme::isKnown(const QString &name) const
{
    return d->commands.contains(name);
}

QString ShortcutScheme::text(const QString &name) const
{
    const QAction *action = d->firstLiveAction(name);
    // Empty when no live action of the name exists.
    return action ? CommandText::plainText(action->text()) : QString();
}

QString ShortcutScheme::menuPath(const QString &name) const
{
    // The first live action whose menu path is non-empty decides. Without one, the result is
    // empty.
    for (const QPointer<QAction> &action : d->commands.value(name).actions) {
        if (!action)
            continue;
        const QString path = CommandText::menuPath(action);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

QList<QKeySequence> ShortcutScheme::shortcuts(const QString &name) const
{
    return d->effective(name);
}

QList<QKeySequence> ShortcutScheme::defaultShortcuts(const QString &name) const
{
    return d->commands.value(name).defaults;
}

// Also true when the override is an empty list or belongs to a command that is not registered yet.
bool ShortcutScheme::isCustomized(const QString &name) const
{
    return d->userKeys.contains(name);
}

// Returns false only for an unusable name. For a registered command, keys equal to its defaults
// remove the override instead of storing a copy. For a name that is not registered, the list is
// always kept as an override, since there are no defaults to compare with. shortcutsChanged fires
// when the effective keys differ from those before the call.
bool ShortcutScheme::setShortcuts(const QString &name, const QList<QKeySequence> &keys)
{
    if (!isUsableCommandName(name))
        return false;
    const QList<QKeySequence> wanted = bounded(keys);
    const QList<QKeySequence> before = d->effective(name);
    const bool wasCustomized = d->userKeys.contains(name);
    if (d->commands.contains(name) && wanted == d->commands.value(name).defaults)
        d->userKeys.remove(name);
    else
        d->userKeys.insert(name, wanted);
    // Settings are written only when an override existed before or exists now, so giving defaults
    // to a command that was never customised writes nothing.
    if (wasCustomized || d->userKeys.contains(name))
        d->store(name);
    d->apply(name);
    if (before != wanted)
        Q_EMIT shortcutsChanged(name);
    return true;
}

// Does nothing for a command without an override. Otherwise the signal fires only when the
// defaults differ from the removed override.
void ShortcutScheme::reset(const QString &name)
{
    if (!d->userKeys.contains(name))
        return;
    const QList<QKeySequence> before = d->effective(name);
    d->userKeys.remove(name);
    d->store(name);
    d->apply(name);
    if (before != d->effective(name))
        Q_EMIT shortcutsChanged(name);
}

void ShortcutScheme::resetAll()
{
    // The names are copied first because reset removes entries from userKeys during the loop.
    const QStringList names = d->userKeys.keys();
    for (const QString &name : names)
        reset(name);
}

// Walks the chain of action managers that starts at the window's own manager, or at the first
// watched one when there is no window. It lists the names of actions whose live shortcuts overlap
// key. Seeding seen with name leaves the command itself out. Overlap is tested in both directions,
// so a prefix counts: Ctrl+K conflicts with Ctrl+K, Ctrl+C. An empty key conflicts with nothing.
QStringList ShortcutScheme::conflicts(
    const QString &name, const QKeySequence &key, MainWindowBase *window) const
{
    QStringList result;
    if (key.isEmpty())
        return result;
    ActionManager *first = nullptr;
    if (window)
        first = window->getActionManager();
    else if (!d->managers.isEmpty())
        first = d->managers.constFirst();
    QSet<QString> seen { name };
    for (ActionManager *manager = first; manager; manager = manager->getNextActionManager()) {
        for (QAction *action : manager->getRegisteredActions()) {
            const QString other = action->objectName();
            // A name the window already found nearer hides the same name further down.
            if (seen.contains(other))
                continue;
            seen.insert(other);
            for (const QKeySequence &bound : action->shortcuts()) {
                if (bound.matches(key) != QKeySequence::NoMatch
                    || key.matches(bound) != QKeySequence::NoMatch) {
                    result.append(other);
                    break;
                }
            }
        }
    }
    return result;
}

// Writes only the overrides, one key element per sequence in portable text, so defaults are never
// copied into the file. An empty override produces a command element with no key children, which
// import reads back as an empty list.
bool ShortcutScheme::exportScheme(const QString &fileName, QString *error) const
{
    QByteArray contents;
    QXmlStreamWriter writer(&contents);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(schemeRoot);
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    for (auto entry = d->userKeys.cbegin(); entry != d->userKeys.cend(); ++entry) {
        writer.writeStartElement(commandElement);
        writer.writeAttribute(nameAttribute, entry.key());
        for (const QKeySequence &key : entry.value())
            writer.writeTextElement(keyElement, key.toString(QKeySequence::PortableText));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // The document is built in memory and passed to SafeFileWriter in one piece. Its result and
    // error text are returned unchanged.
    return SafeFileWriter::write(fileName, contents, error);
}

bool ShortcutScheme::importScheme(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The file %1 cannot be read: %2").arg(fileName, file.errorString());
        return false;
    }
    // Read one byte past the limit: a device may not know its size.
    const QByteArray contents = file.read(maximumFileSize + 1);
    if (contents.size() > maximumFileSize) {
        if (error)
            *error = tr("The file %1 is larger than 1 MiB, more than any shortcut scheme.")
                         .arg(fileName);
        return false;
    }
    QMap<QString, QList<QKeySequence>> entries;
    QString reason;
    // Parsing into a local map finishes before any override is touched, so a file that fails
    // leaves the scheme as it was.
    if (!d->parseScheme(contents, &entries, &reason)) {
        if (error)
            *error = tr("The file %1 was not imported. %2").arg(fileName, reason);
        return false;
    }

    // The file replaces the scheme: overrides the file does not mention are reset before its
    // entries are applied.
    const QStringList dropped = d->userKeys.keys();
    for (const QString &name : dropped) {
        if (!entries.contains(name))
            reset(name);
    }
    // Each entry goes through setShortcuts, so an entry equal to a command's defaults ends up as
    // no override. Settings, actions and signals then follow as they do for a change made by hand.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        setShortcuts(entry.key(), entry.value());
    return true;
}

// An empty list becomes the no-key word rather than empty text, because load ignores empty text.
QString ShortcutScheme::toText(const QList<QKeySequence> &keys)
{
    if (keys.isEmpty())
        return noKeyText;
    return QKeySequence::listToString(keys, QKeySequence::PortableText);
}

// Accepts the no-key word in any letter case and returns it as an empty list. Any other text must
// parse to readable sequences only. On failure, keys is left untouched.
bool ShortcutScheme::fromText(const QString &text, QList<QKeySequence> *keys)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(noKeyText, Qt::CaseInsensitive) == 0) {
        keys->clear();
        return true;
    }
    if (trimmed.isEmpty())
        return false;
    const QList<QKeySequence> parsed =
        QKeySequence::listFromString(trimmed, QKeySequence::PortableText);
    if (parsed.isEmpty())
        return false;
    for (const QKeySequence &key : parsed) {
        if (!isReadableSequence(key))
            return false;
    }
    *keys = parsed;
    return true;
}

} // namespace Tarn
} // namespace Gui
