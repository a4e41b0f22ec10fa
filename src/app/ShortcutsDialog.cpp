/*
 * Shows every named command of a shortcut scheme in a tree grouped by menu path, with columns for
 * the current and the default keys. It lets the person edit a primary and an alternate key of the
 * selected command. ShortcutsDialogImp holds the widgets and helpers, which the public methods and
 * the signal handlers drive. Edits pass through assignShortcuts, which asks before a key replaces
 * a text-field editing key or is taken from another command, and then writes through the scheme.
 * The scheme's change signals rebuild the tree. Reset, reset-all, export and import also act on
 * the scheme.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Settings.h>
#include <gui/tarn/ShortcutScheme.h>
#include <gui/tarn/ShortcutsDialog.h>

#include "CommandText_p.h"
#include "ShortcutSettingsKeys_p.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QKeySequenceEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace Gui {
namespace Tarn {

namespace {

// Joins the sequences with commas in the platform's native text, for display. An empty list gives
// an empty string.
QString keysText(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts.append(key.toString(QKeySequence::NativeText));
    return texts.join(QLatin1String(", "));
}

/** The keys the standard editing fields use, with the command that owns each. */
QList<QPair<QKeySequence, QString>> standardEditingKeys()
{
    // keyBindings returns the platform's bindings for each standard key, so one entry may add
    // several sequences or none.
    const QList<QPair<QKeySequence::StandardKey, const char *>> standard {
        { QKeySequence::Copy, "edit-copy" },
        { QKeySequence::Cut, "edit-cut" },
        { QKeySequence::Paste, "edit-paste" },
        { QKeySequence::Undo, "edit-undo" },
        { QKeySequence::Redo, "edit-redo" },
        { QKeySequence::SelectAll, "edit-select-all" },
    };
    QList<QPair<QKeySequence, QString>> keys;
    for (const auto &[standardKey, owner] : standard) {
        for (const QKeySequence &key : QKeySequence::keyBindings(standardKey))
            keys.append({ key, QString::fromLatin1(owner) });
    }
    return keys;
}

} // namespace

// scheme is a QPointer and may become null, which is why the methods check it before use.
class ShortcutsDialogImp
{
public:
    ShortcutsDialogImp(ShortcutsDialog *owner, ShortcutScheme *shortcutScheme)
        : q(owner)
        , scheme(shortcutScheme)
    {
    }

    void fillTree();
    void applyFilter();
    void showSelected();
    void onKeysEdited();
    QString selectedName() const;
    void selectByName(const QString &name);
    QStringList conflictsOf(const QString &name, const QKeySequence &key) const;
    QString schemeFolder() const;
    void rememberSchemeFolder(const QString &fileName);

    ShortcutsDialog *const q;
    QPointer<ShortcutScheme> scheme;
    QLineEdit *filter = nullptr;
    QTreeWidget *tree = nullptr;
    QLabel *commandLabel = nullptr;
    QKeySequenceEdit *primaryEdit = nullptr;
    QKeySequenceEdit *alternateEdit = nullptr;
    QPushButton *resetButton = nullptr;
    // True while showSelected writes into the key editors, so onKeysEdited returns at once if it
    // is called during that.
    bool showing = false;
};

// Rebuilds the tree from the scheme. Commands without text are skipped, and each of the others
// goes under a top-level item for its menu path, or under "Other Commands". Customised keys are
// shown bold. The command that was current is found again by name, and the filter is reapplied,
// because clearing the tree drops both.
void ShortcutsDialogImp::fillTree()
{
    const QString selected = selectedName();
    tree->clear();
    if (!scheme)
        return;
    QMap<QString, QTreeWidgetItem *> groups;
    const QString otherGroup = ShortcutsDialog::tr("Other Commands");
    for (const QString &name : scheme->commandNames()) {
        const QString text = scheme->text(name);
        if (text.isEmpty())
            continue;
        QString path = scheme->menuPath(name);
        if (path.isEmpty())
            path = otherGroup;
        // A reference into the map, so a group item is created and stored only the first time its
        // path appears.
        QTreeWidgetItem *&group = groups[path];
        if (!group) {
            group = new QTreeWidgetItem(tree, { path });
            // Group rows are enabled but not selectable, so only command rows can be picked with
            // the mouse.
            group->setFlags(Qt::ItemIsEnabled);
            group->setExpanded(true);
        }
        auto *item = new QTreeWidgetItem(group,
            { text, keysText(scheme->shortcuts(name)), keysText(scheme->defaultShortcuts(name)) });
        item->setData(0, Qt::UserRole, name);
        QFont font = item->font(1);
        font.setBold(scheme->isCustomized(name));
        item->setFont(1, font);
        if (name == selected)
            tree->setCurrentItem(item);
    }
    // Sorts the groups, and the commands inside each group, by their first column.
    tree->sortItems(0, Qt::AscendingOrder);
    applyFilter();
}

// Every space-separated word of the folded filter text must appear somewhere in a command's
// searchable text. So one word may match the menu and another the key. A group is hidden when all
// of its commands are hidden.
void ShortcutsDialogImp::applyFilter()
{
    const QStringList words =
        CommandText::folded(filter->text()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        bool anyShown = false;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *item = group->child(c);
            // Both the displayed native key text and the portable text are searched, so a key can
            // be typed in either form.
            const QString haystack = CommandText::folded(item->text(0) + QLatin1Char(' ')
                + group->text(0) + QLatin1Char(' ') + item->text(1) + QLatin1Char(' ')
                + ShortcutScheme::toText(scheme
                        ? scheme->shortcuts(item->data(0, Qt::UserRole).toString())
                        : QList<QKeySequence>()));
            bool shown = true;
            for (const QString &word : words) {
                if (!haystack.contains(word)) {
                    shown = false;
                    break;
                }
            }
            item->setHidden(!shown);
            anyShown = anyShown || shown;
        }
        group->setHidden(!anyShown);
    }
    // Filtering leads to a command, so that its keys can be typed at once.
    QTreeWidgetItem *current = tree->currentItem();
    // The current command stays current while it is visible. Otherwise the first visible command
    // becomes current, and the selection is left alone when nothing is visible.
    if (current && current->parent() && !current->isHidden() && !current->parent()->isHidden())
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->parent() && !(*it)->isHidden() && !(*it)->parent()->isHidden()) {
            tree->setCurrentItem(*it);
            return;
        }
    }
}

// Empty for no selection or a group row, since group rows carry no name in Qt::UserRole.
QString ShortcutsDialogImp::selectedName() const
{
    QTreeWidgetItem *item = tree ? tree->currentItem() : nullptr;
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void ShortcutsDialogImp::selectByName(const QString &name)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == name) {
            tree->setCurrentItem(*it);
            return;
        }
    }
}

// Fills the two editors from the first two effective keys; value() yields an empty sequence past
// the end of the list. Editing and reset are enabled only for a named command while the scheme
// exists.
void ShortcutsDialogImp::showSelected()
{
    const QString name = selectedName();
    const bool editable = !name.isEmpty() && scheme;
    showing = true;
    const QList<QKeySequence> keys = editable ? scheme->shortcuts(name) : QList<QKeySequence>();
    primaryEdit->setKeySequence(keys.value(0));
    alternateEdit->setKeySequence(keys.value(1));
    showing = false;
    primaryEdit->setEnabled(editable);
    alternateEdit->setEnabled(editable);
    resetButton->setEnabled(editable && scheme->isCustomized(name));
    commandLabel->setText(editable ? scheme->text(name) : QString());
}

// Takes the non-empty keys of both editors in order and passes them to assignShortcuts. Whether
// they are accepted or cancelled, the editors are refreshed from the scheme afterwards.
void ShortcutsDialogImp::onKeysEdited()
{
    if (showing)
        return;
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QList<QKeySequence> keys;
    for (const QKeySequenceEdit *edit : { primaryEdit, alternateEdit }) {
        if (!edit->keySequence().isEmpty())
            keys.append(edit->keySequence());
    }
    q->assignShortcuts(name, keys);
    // A cancelled change puts the editors back to what the command has.
    selectByName(name);
    showSelected();
    // Back to the list, where Escape closes the dialog; in the editor it is a key.
    tree->setFocus(Qt::OtherFocusReason);
}

// Joins, without repeats, the conflicts seen from the manager chain of each main window. With no
// main window, the scheme falls back to its first watched manager.
QStringList ShortcutsDialogImp::conflictsOf(const QString &name, const QKeySequence &key) const
{
    QStringList names;
    const QList<MainWindowBase *> windows = MainWindowBase::getMainWindows();
    if (windows.isEmpty())
        return scheme->conflicts(name, key, nullptr);
    for (MainWindowBase *window : windows) {
        for (const QString &other : scheme->conflicts(name, key, window)) {
            if (!names.contains(other))
                names.append(other);
        }
    }
    return names;
}

// Falls back to the home folder when nothing is remembered or there is no application.
QString ShortcutsDialogImp::schemeFolder() const
{
    ApplicationBase *application = ApplicationBase::getInstance();
    const QString folder = application
        ? application->getSettings()->getValue(ShortcutSettingsKeys::schemeFileFolder()).toString()
        : QString();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// Stores the absolute folder of the file, so the next export or import dialog opens there.
void ShortcutsDialogImp::rememberSchemeFolder(const QString &fileName)
{
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        application->getSettings()->setValue(
            ShortcutSettingsKeys::schemeFileFolder(), QFileInfo(fileName).absolutePath());
    }
}

// ---------------------------------------------------------------------------

ShortcutsDialog::ShortcutsDialog(ShortcutScheme *scheme, QWidget *parent)
    : Dialog(parent, nullptr, "ShortcutsDialog", true)
    , d(std::make_unique<ShortcutsDialogImp>(this, scheme))
{
    setCaption(tr("Configure Shortcuts"));
    setHelpButtonVisibility(false);

    d->filter = new QLineEdit(this);
    d->filter->setObjectName(QStringLiteral("ShortcutsFilter"));
    d->filter->setPlaceholderText(tr("Filter by name, menu or key"));
    d->filter->setAccessibleName(tr("Filter"));
    d->filter->setClearButtonEnabled(true);

    d->tree = new QTreeWidget(this);
    d->tree->setObjectName(QStringLiteral("ShortcutsTree"));
    d->tree->setAccessibleName(tr("Commands"));
    // Column 0 holds the command text, with the command name stored under Qt::UserRole. Columns 1
    // and 2 hold the current and the default keys.
    d->tree->setHeaderLabels({ tr("Command"), tr("Shortcuts"), tr("Default") });
    d->tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    d->tree->setUniformRowHeights(true);

    d->commandLabel = new QLabel(this);
    d->primaryEdit = new QKeySequenceEdit(this);
    d->primaryEdit->setObjectName(QStringLiteral("PrimaryShortcutEdit"));
    d->primaryEdit->setAccessibleName(tr("Shortcut"));
    d->alternateEdit = new QKeySequenceEdit(this);
    d->alternateEdit->setObjectName(QStringLiteral("AlternateShortcutEdit"));
    d->alternateEdit->setAccessibleName(tr("Alternate shortcut"));
    d->resetButton = new QPushButton(tr("&Reset"), this);

    auto *editors = new QFormLayout;
    editors->addRow(tr("Command:"), d->commandLabel);
    editors->addRow(tr("&Shortcut:"), d->primaryEdit);
    editors->addRow(tr("&Alternate:"), d->alternateEdit);

    auto *resetAllButton = new QPushButton(tr("Reset &All"), this);
    auto *exportButton = new QPushButton(tr("&Export..."), this);
    auto *importButton = new QPushButton(tr("&Import..."), this);
    auto *schemeButtons = new QHBoxLayout;
    schemeButtons->addWidget(d->resetButton);
    schemeButtons->addWidget(resetAllButton);
    schemeButtons->addStretch();
    schemeButtons->addWidget(exportButton);
    schemeButtons->addWidget(importButton);

    auto *closeButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto *layout = new QVBoxLayout;
    layout->addWidget(d->filter);
    layout->addWidget(d->tree, 1);
    layout->addLayout(editors);
    layout->addLayout(schemeButtons);
    layout->addWidget(closeButtons);
    setLayout(layout);
    resize(640, 520);

    connect(d->filter, &QLineEdit::textChanged, this, [this] { d->applyFilter(); });
    connect(d->tree, &QTreeWidget::currentItemChanged, this, [this] { d->showSelected(); });
    // Finishing an edit in either field reassigns both keys together.
    for (QKeySequenceEdit *edit : { d->primaryEdit, d->alternateEdit })
        connect(edit, &QKeySequenceEdit::editingFinished, this, [this] { d->onKeysEdited(); });
    connect(d->resetButton, &QPushButton::clicked, this, &ShortcutsDialog::resetSelected);
    connect(resetAllButton, &QPushButton::clicked, this, &ShortcutsDialog::resetAll);
    connect(exportButton, &QPushButton::clicked, this, &ShortcutsDialog::exportScheme);
    connect(importButton, &QPushButton::clicked, this, &ShortcutsDialog::importScheme);
    // The Close button has the reject role, so its rejected signal is mapped to accept here.
    connect(closeButtons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    // Every change or new command in the scheme rebuilds the tree, including changes made through
    // this dialog.
    if (scheme) {
        connect(scheme, &ShortcutScheme::shortcutsChanged, this, [this] { d->fillTree(); });
        connect(scheme, &ShortcutScheme::commandAdded, this, [this] { d->fillTree(); });
    }

    // Focus starts in the filter, so typing narrows the list at once.
    d->fillTree();
    d->showSelected();
    d->filter->setFocus(Qt::OtherFocusReason);
}

ShortcutsDialog::~ShortcutsDialog() = default;

void ShortcutsDialog::setFilterText(const QString &text)
{
    d->filter->setText(text);
}

QStringList ShortcutsDialog::visibleCommands() const
{
    QStringList names;
    for (QTreeWidgetItemIterator it(d->tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        // Only commands whose row and group are both visible are counted. Group rows have no
        // parent and are excluded.
        if (!item->isHidden() && item->parent() && !item->parent()->isHidden())
            names.append(item->data(0, Qt::UserRole).toString());
    }
    return names;
}

void ShortcutsDialog::selectCommand(const QString &name)
{
    d->selectByName(name);
}

// Cleans the keys as the scheme does: no empty or repeated keys, and at most
// maximumShortcutsPerCommand. For each key the command does not already have, it asks two
// questions: whether to replace a standard editing key owned by another command, and whether to
// take the key from commands that already use it. Cancelling any question returns false and
// changes nothing.
bool ShortcutsDialog::assignShortcuts(const QString &name, const QList<QKeySequence> &keys)
{
    if (!d->scheme)
        return false;
    QList<QKeySequence> wanted;
    for (const QKeySequence &key : keys) {
        if (!key.isEmpty() && !wanted.contains(key))
            wanted.append(key);
    }
    wanted = wanted.mid(0, ShortcutScheme::maximumShortcutsPerCommand);

    QStringList takenFrom;
    for (const QKeySequence &key : std::as_const(wanted)) {
        // A key the command already has raises no question, so confirming an unchanged binding is
        // silent.
        if (d->scheme->shortcuts(name).contains(key))
            continue;
        for (const auto &[editingKey, owner] : standardEditingKeys()) {
            // The owning command may keep its own standard key, for example edit-copy with the
            // platform's copy key, without a warning.
            if (editingKey != key || owner == name)
                continue;
            const QMessageBox::StandardButton answer =
                ModalDriver::ask(QMessageBox::Warning, this, windowTitle(),
                    tr("%1 is the key that text fields use to edit. Bound to \"%2\", it no longer "
                       "does that in this program's windows.\n\nUse it anyway?")
                        .arg(key.toString(QKeySequence::NativeText), d->scheme->text(name)),
                    QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Yes)
                return false;
            // One warning per key is enough, even when the platform lists the same key under
            // several standard actions.
            break;
        }
        const QStringList others = d->conflictsOf(name, key);
        if (others.isEmpty())
            continue;
        QStringList texts;
        for (const QString &other : others) {
            const QString text = d->scheme->text(other);
            texts.append(QStringLiteral("\"%1\"").arg(text.isEmpty() ? other : text));
        }
        const QMessageBox::StandardButton answer =
            ModalDriver::ask(QMessageBox::Question, this, windowTitle(),
                tr("%1 already runs %2.\n\nTake the key over? The other command loses it.")
                    .arg(key.toString(QKeySequence::NativeText), texts.join(QLatin1String(", "))),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
        // Only the names are collected here. Their keys change after every question is answered,
        // so a later cancel leaves them untouched.
        takenFrom += others;
    }

    // Removes from each other command every sequence that overlaps any new key in either
    // direction, the same test conflicts uses. So Ctrl+K, Ctrl+C is removed when Ctrl+K is
    // assigned.
    for (const QString &other : std::as_const(takenFrom)) {
        QList<QKeySequence> remaining;
        for (const QKeySequence &bound : d->scheme->shortcuts(other)) {
            bool clashes = false;
            for (const QKeySequence &key : std::as_const(wanted)) {
                clashes = clashes || bound.matches(key) != QKeySequence::NoMatch
                    || key.matches(bound) != QKeySequence::NoMatch;
            }
            if (!clashes)
                remaining.append(bound);
        }
        d->scheme->setShortcuts(other, remaining);
    }
    // The command's own keys are stored last, after the other commands have lost them.
    return d->scheme->setShortcuts(name, wanted);
}

void ShortcutsDialog::resetSelected()
{
    const QString name = d->selectedName();
    if (d->scheme && !name.isEmpty())
        d->scheme->reset(name);
    // The editors are refreshed even when nothing was reset, so they always show the scheme's
    // keys.
    d->showSelected();
}

void ShortcutsDialog::resetAll()
{
    if (!d->scheme)
        return;
    // Asks first, because every override is lost at once.
    const QMessageBox::StandardButton answer = ModalDriver::ask(QMessageBox::Question, this,
        windowTitle(), tr("Give every command its default shortcuts again?"),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Yes)
        return;
    d->scheme->resetAll();
    d->showSelected();
}

void ShortcutsDialog::exportScheme()
{
    if (!d->scheme)
        return;
    const QString suffix = QStringLiteral("xml"); // no-tr: a file name suffix
    const QString fileName = ModalDriver::getSaveFileName(this, tr("Export Shortcuts"),
        d->schemeFolder(), tr("Shortcut schemes (*.xml)"), nullptr, {}, suffix);
    if (fileName.isEmpty())
        return;
    // The folder is remembered even when writing afterwards fails.
    d->rememberSchemeFolder(fileName);
    QString error;
    if (!d->scheme->exportScheme(fileName, &error)) {
        ModalDriver::ask(QMessageBox::Warning, this, windowTitle(),
            tr("The shortcuts were not exported.\n%1").arg(error));
    }
}

void ShortcutsDialog::importScheme()
{
    if (!d->scheme)
        return;
    const QString fileName = ModalDriver::getOpenFileName(this, tr("Import Shortcuts"),
        d->schemeFolder(), tr("Shortcut schemes (*.xml);;All files (*)"));
    if (fileName.isEmpty())
        return;
    d->rememberSchemeFolder(fileName);
    QString error;
    // importScheme checks the file completely before changing anything, so a failure leaves every
    // binding as it was.
    if (!d->scheme->importScheme(fileName, &error)) {
        ModalDriver::ask(QMessageBox::Warning, this, windowTitle(),
            tr("The shortcuts were not imported; nothing changed.\n%1").arg(error));
    }
    // The editors are refreshed because the import may have changed the keys of the selected
    // command.
    d->showSelected();
}

} // namespace Tarn
} // namespace Gui
