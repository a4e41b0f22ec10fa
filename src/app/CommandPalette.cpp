/*
 * Shows the main window's registered commands in a pop-up, filters them as the person types, and
 * triggers the chosen one. Construction collects entries from the window's chain of action
 * managers, ordered by menu position, polls their states and fills the list. Each text change
 * re-ranks through matches, which keeps only enabled, visible entries in which every typed word
 * starts a word of the entry or is a subsequence of its letters. The field's event filter moves
 * the list's current row and triggers on Return. A triggered command is moved to the front of a
 * recent list kept in settings, which lifts it in later rankings.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ActionMediator.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CommandPalette.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/Settings.h>

#include "CommandText_p.h"
#include "ShortcutSettingsKeys_p.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <climits>

namespace Gui {
namespace Tarn {

namespace {

// Enough for any menu a person reads through; the list is rebuilt per keystroke.
constexpr int maximumRows = 300;

// The palette's own command is left out of its list, so it cannot be chosen from inside itself.
const QString paletteCommandName = QStringLiteral("tools-command-palette");

// One listed command. words holds the folded words of its text and menu path, letters those words
// joined with no gap, and menuOrder its position in the menu bar, INT_MAX when it is in no menu.
// The QPointer reads as null once the action is deleted, which matches and fillList both check.
struct PaletteEntry
{
    QString name;
    QPointer<QAction> action;
    QString text;
    QString path;
    QStringList words;
    QString letters;
    int menuOrder = INT_MAX;
};

// WordStart ranks ahead of Subsequence; None drops the entry.
enum class WordMatch { None, WordStart, Subsequence };

// True when the characters of needle occur in haystack in order, though not side by side: "fnd" is
// in "find" at 0, 2 and 3. Each search resumes one past the last hit, so no character is used
// twice. An empty needle is always found.
bool isSubsequence(const QString &needle, const QString &haystack)
{
    // A longer needle cannot fit, so the scan is skipped.
    if (needle.size() > haystack.size())
        return false;
    qsizetype at = 0;
    for (const QChar c : needle) {
        at = haystack.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

// Tries the stronger match first. For "fr" against {find, replace}, no word starts with "fr", but
// "findreplace" holds f and then r, so the result is Subsequence. Because letters runs across word
// boundaries, a subsequence may span two words.
WordMatch matchWord(const QString &word, const PaletteEntry &entry)
{
    for (const QString &candidate : entry.words) {
        if (candidate.startsWith(word))
            return WordMatch::WordStart;
    }
    return isSubsequence(word, entry.letters) ? WordMatch::Subsequence : WordMatch::None;
}

// Splits at every character that is not a letter or digit and drops empty runs: "edit > find..."
// gives {edit, find}. Callers fold the text first, so the words come out lower-cased.
QStringList wordsOf(const QString &foldedText)
{
    QStringList words;
    QString word;
    for (const QChar c : foldedText) {
        if (c.isLetterOrNumber()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    // The last run has no separator after it, so it is flushed here.
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Null without an application instance; the recent list is then neither read nor saved.
Settings *applicationSettings()
{
    ApplicationBase *application = ApplicationBase::getInstance();
    return application ? application->getSettings() : nullptr;
}

} // namespace

// Private state of CommandPalette. field and list are created in the palette's constructor before
// any method here uses them. entries is rebuilt only by collectCommands, and recent holds the
// names of used commands, most recent first.
class CommandPaletteImp
{
public:
    explicit CommandPaletteImp(CommandPalette *owner, MainWindowBase *mainWindow)
        : q(owner)
        , window(mainWindow)
    {
    }

    void collectCommands();
    void refreshEnabledStates();
    void fillList(const QString &query);
    void moveCurrent(int step);
    void rememberUse(const QString &name);
    QAction *reachableAction(const QString &name) const;

    CommandPalette *const q;
    QPointer<MainWindowBase> window;
    QLineEdit *field = nullptr;
    QTreeWidget *list = nullptr;
    QList<PaletteEntry> entries;
    QStringList recent;
};

// Walks the window's action manager and then each next manager in the chain, so the window's own
// registrations come first. Each kept action gets its display text, menu path and folded words.
// The list is then ordered by menu position. With no window the list stays empty.
void CommandPaletteImp::collectCommands()
{
    entries.clear();
    if (!window)
        return;
    const QHash<QString, int> order = CommandText::menuOrder(window->menuBar());
    QSet<QString> seen;
    for (ActionManager *manager = window->getActionManager(); manager;
         manager = manager->getNextActionManager()) {
        for (QAction *action : manager->getRegisteredActions()) {
            const QString name = action->objectName();
            // The window's own command hides one of the same name further down.
            if (seen.contains(name))
                continue;
            // The name counts as seen even if the action is skipped below, so a skipped command
            // still hides same-named ones in later managers.
            seen.insert(name);
            const QString text = CommandText::plainText(action->text());
            if (text.isEmpty() || action->isSeparator() || name == paletteCommandName)
                continue;
            PaletteEntry entry;
            entry.name = name;
            entry.action = action;
            entry.text = text;
            entry.path = CommandText::menuPath(action);
            // Text and path are searched together, so "edit" finds "Find" when it sits under "Edit
            // > Find".
            entry.words = wordsOf(CommandText::folded(text + QLatin1Char(' ') + entry.path));
            entry.letters = entry.words.join(QString());
            entry.menuOrder = order.value(name, INT_MAX);
            entries.append(entry);
        }
    }
    // Commands in no menu follow the menus, by their text.
    std::stable_sort(
        entries.begin(), entries.end(), [](const PaletteEntry &a, const PaletteEntry &b) {
            // Distinct names get distinct menu positions, so ties happen only among INT_MAX
            // entries. Those go by locale-aware text, and stable_sort keeps manager order for
            // equal texts.
            if (a.menuOrder != b.menuOrder)
                return a.menuOrder < b.menuOrder;
            return a.text.localeAwareCompare(b.text) < 0;
        });
}

// Asks the name's mediator, if one exists, to update the action, then returns the action from the
// window's manager. Returns null with no window or an empty name. refreshEnabledStates calls it
// only for the update.
QAction *CommandPaletteImp::reachableAction(const QString &name) const
{
    if (!window || name.isEmpty())
        return nullptr;
    ActionManager *actions = window->getActionManager();
    // States are polled, as for menus: ask the mediator for the state of now.
    if (ActionMediator *mediator = actions->getMediator(name))
        mediator->updateAction();
    return actions->getAction(name);
}

// Runs before the first fill, so that matches, which skips disabled and hidden actions, sees the
// states of now.
void CommandPaletteImp::refreshEnabledStates()
{
    for (const PaletteEntry &entry : std::as_const(entries))
        reachableAction(entry.name);
}

// Rebuilds the list on every call. The ranked names from matches are mapped back to entries and
// cut at maximumRows. Column 0 keeps the name under Qt::UserRole, which both ways of triggering
// read back.
void CommandPaletteImp::fillList(const QString &query)
{
    list->clear();
    const QStringList names = q->matches(query);
    // The pointers stay valid because entries is not changed during the fill.
    QHash<QString, const PaletteEntry *> byName;
    for (const PaletteEntry &entry : std::as_const(entries))
        byName.insert(entry.name, &entry);
    for (const QString &name : names) {
        if (list->topLevelItemCount() == maximumRows)
            break;
        // Every name matches returns comes from entries, so the lookup finds one.
        const PaletteEntry *entry = byName.value(name);
        auto *item = new QTreeWidgetItem(list);
        item->setText(0, entry->text);
        item->setText(1, entry->path);
        // Left empty when the action has been deleted since collection.
        item->setText(2,
            entry->action ? entry->action->shortcut().toString(QKeySequence::NativeText)
                          : QString());
        item->setData(0, Qt::UserRole, name);
    }
    // Selecting the first row lets Return trigger the best match without any arrow key.
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

// Moves the current row by step and clamps at both ends, without wrapping. With 25 rows, current
// 20 and step 10, the target 30 clamps to 24. With no current item the index is -1, so a step of 1
// or of -1 both land on row 0.
void CommandPaletteImp::moveCurrent(int step)
{
    const int count = list->topLevelItemCount();
    if (count == 0)
        return;
    const int current = list->indexOfTopLevelItem(list->currentItem());
    const int next = std::clamp(current + step, 0, count - 1);
    list->setCurrentItem(list->topLevelItem(next));
}

// Moves name to the front without duplicates, trims the list to maximumRecentCommands and saves
// it. For example {b, a, c} becomes {a, b, c} after a is used.
void CommandPaletteImp::rememberUse(const QString &name)
{
    recent.removeAll(name);
    recent.prepend(name);
    while (recent.size() > CommandPalette::maximumRecentCommands)
        recent.removeLast();
    if (Settings *settings = applicationSettings())
        settings->setValue(ShortcutSettingsKeys::recentPaletteCommands(), recent);
}

// ---------------------------------------------------------------------------

CommandPalette::CommandPalette(MainWindowBase *window)
    : QFrame(window, Qt::Popup)
    , d(std::make_unique<CommandPaletteImp>(this, window))
{
    setObjectName(QStringLiteral("CommandPalette"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(tr("Command Palette"));

    d->field = new QLineEdit(this);
    d->field->setObjectName(QStringLiteral("CommandPaletteField"));
    d->field->setPlaceholderText(tr("Type the name of a command"));
    d->field->setAccessibleName(tr("Command name"));
    d->field->setClearButtonEnabled(true);
    // The field keeps focus while this filter turns navigation keys into list moves; the list is
    // given no focus below.
    d->field->installEventFilter(this);

    d->list = new QTreeWidget(this);
    d->list->setObjectName(QStringLiteral("CommandPaletteList"));
    d->list->setAccessibleName(tr("Matching commands"));
    d->list->setColumnCount(3);
    d->list->setHeaderHidden(true);
    d->list->setRootIsDecorated(false);
    d->list->setUniformRowHeights(true);
    d->list->setFocusPolicy(Qt::NoFocus);
    // The name column takes the spare width; path and shortcut fit their contents.
    d->list->header()->setStretchLastSection(false);
    d->list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    d->list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    d->list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(d->field);
    layout->addWidget(d->list);

    // Order matters here. recent must be loaded before the first fill because matches ranks by it,
    // and states must be refreshed after collection so the first list holds only enabled commands.
    d->recent = recentCommands();
    d->collectCommands();
    d->refreshEnabledStates();
    d->fillList(QString());

    connect(d->field, &QLineEdit::textChanged, this,
        [this](const QString &text) { d->fillList(text); });
    connect(d->list, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem *item) { triggerCommand(item->data(0, Qt::UserRole).toString()); });
}

CommandPalette::~CommandPalette() = default;

// Returns null for a null window. Otherwise it makes a palette that deletes itself on close, 3/5
// of the window's width within 320 to 720 and half its height within 200 to 480. The palette is
// centred across the window, 48 pixels below its top. For a window 1000 by 800 the palette is 600
// by 400 at x offset 200.
CommandPalette *CommandPalette::popUp(MainWindowBase *window)
{
    if (!window)
        return nullptr;
    auto *palette = new CommandPalette(window);
    palette->setAttribute(Qt::WA_DeleteOnClose);
    const int width = std::clamp(window->width() * 3 / 5, 320, 720);
    const int height = std::clamp(window->height() / 2, 200, 480);
    // Below a width of 320 the offset turns negative: a window 300 wide gives -10, so the palette
    // overhangs both sides evenly.
    const QPoint topLeft = window->mapToGlobal(QPoint((window->width() - width) / 2, 48));
    palette->setGeometry(QRect(topLeft, QSize(width, height)));
    palette->show();
    palette->activateWindow();
    palette->d->field->setFocus(Qt::PopupFocusReason);
    return palette;
}

// Ranks enabled, visible entries whose every query word matches. Tier 0 means all words start
// entry words, and tier 1 means at least one needed a subsequence. Ties go by place in the recent
// list and then by collection order. An empty query has no words, so all such entries are tier 0,
// ordered by recency and then by menu.
QStringList CommandPalette::matches(const QString &query) const
{
    const QStringList words = wordsOf(CommandText::folded(query));
    // Something typed that holds no letter or digit finds nothing rather than everything.
    if (words.isEmpty() && !query.trimmed().isEmpty())
        return {};

    struct Ranked
    {
        int tier;
        int recency;
        int position;
        const PaletteEntry *entry;
    };
    QList<Ranked> ranked;
    for (int position = 0; position < d->entries.size(); ++position) {
        const PaletteEntry &entry = d->entries.at(position);
        if (!entry.action || !entry.action->isEnabled() || !entry.action->isVisible())
            continue;
        int tier = 0;
        for (const QString &word : words) {
            const WordMatch match = matchWord(word, entry);
            if (match == WordMatch::None) {
                tier = -1;
                break;
            }
            // The tier can only rise from 0 to 1; a later word-start match does not lower it.
            if (match == WordMatch::Subsequence)
                tier = 1;
        }
        if (tier < 0)
            continue;
        const qsizetype recency = d->recent.indexOf(entry.name);
        // Unused commands get INT_MAX and fall behind every recent one.
        ranked.append({ tier, recency < 0 ? INT_MAX : int(recency), position, &entry });
    }
    // position is unique per entry, so the order is total and std::sort gives the same result
    // every time.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        if (a.recency != b.recency)
            return a.recency < b.recency;
        return a.position < b.position;
    });
    QStringList names;
    names.reserve(ranked.size());
    for (const Ranked &entry : std::as_const(ranked))
        names.append(entry.entry->name);
    return names;
}

// Returns false when, after a fresh mediator poll, the action is gone, disabled or hidden.
// Otherwise it records the use, then triggers.
bool CommandPalette::triggerCommand(const QString &name)
{
    // An idle pass may have disabled the command while the palette was open.
    QPointer<QAction> action = d->reachableAction(name);
    if (!action || !action->isEnabled() || !action->isVisible())
        return false;
    d->rememberUse(name);
    // Closed first, so that the command finds the focus where the person left it.
    QPointer<CommandPalette> self(this);
    hide();
    action->trigger();
    // The command may destroy this palette, for instance by closing its window. self is null then,
    // and the signal and close are skipped.
    if (self) {
        Q_EMIT commandTriggered(name);
        // With WA_DeleteOnClose set by popUp, this also deletes the palette.
        close();
    }
    return true;
}

// Accepts a stored single string or list; any other stored type yields an empty list. Empty and
// repeated names are dropped, and at most maximumRecentCommands names are kept.
QStringList CommandPalette::recentCommands()
{
    Settings *settings = applicationSettings();
    if (!settings)
        return {};
    const QVariant stored = settings->getValue(ShortcutSettingsKeys::recentPaletteCommands());
    QStringList names;
    if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QString) {
        for (const QString &name : stored.toStringList()) {
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
            if (names.size() == maximumRecentCommands)
                break;
        }
    }
    return names;
}

// Handles only key presses in the field. Other keys and events go to the base filter. Page keys
// move ten rows at a time.
bool CommandPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
            d->moveCurrent(-1);
            return true;
        case Qt::Key_Down:
            d->moveCurrent(1);
            return true;
        case Qt::Key_PageUp:
            d->moveCurrent(-10);
            return true;
        case Qt::Key_PageDown:
            d->moveCurrent(10);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return with an empty list is consumed and does nothing.
            if (QTreeWidgetItem *item = d->list->currentItem())
                triggerCommand(item->data(0, Qt::UserRole).toString());
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace Tarn
} // namespace Gui
