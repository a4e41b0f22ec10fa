#ifndef GUI_TARN_SHORTCUTSCHEME_H
#define GUI_TARN_SHORTCUTSCHEME_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtGui/QKeySequence>

#include <memory>

class QAction;

namespace Gui {
namespace Tarn {

class ActionManager;
class MainWindowBase;
class Settings;
class ShortcutSchemeImp;

/**
 * The user's key bindings of every command, one scheme per application
 * (ApplicationBase::getShortcutScheme()).
 *
 * The scheme follows the commands registered in the application's action manager
 * and in every main window's manager, by their stable names. A person's change
 * applies at once to every live action of that name, in every window, and to
 * actions of that name created later (a plug-in loaded late, a new window).
 *
 * Only what differs from a command's default is kept, in the settings group
 * "Shortcuts" keyed by the command name; entries naming a command that is not
 * registered (yet) are kept as they are.
 *
 * @code
 * ShortcutScheme *scheme = ApplicationBase::getInstance()->getShortcutScheme();
 * const QKeySequence key(QStringLiteral("Ctrl+Alt+S"));
 * if (scheme->conflicts(QStringLiteral("file-save-all"), key, window).isEmpty())
 *     scheme->setShortcuts(QStringLiteral("file-save-all"), { key });
 * @endcode
 *
 * GUI thread only.
 */
class GUI_TARN_EXPORT ShortcutScheme : public QObject
{
    Q_OBJECT

public:
    /** The most key sequences a person binds to one command. */
    static constexpr int maximumShortcutsPerCommand = 2;
    /** The largest scheme file importScheme() reads. */
    static constexpr qint64 maximumFileSize = 1024 * 1024;

    /** Keeps its user bindings in @p settings (group "Shortcuts"); null keeps none. */
    explicit ShortcutScheme(Settings *settings, QObject *parent = nullptr);
    ~ShortcutScheme() override;

    /**
     * Follows the commands of @p manager: those registered now and later. A manager
     * followed already is not followed twice.
     */
    void watchActionManager(ActionManager *manager);

    /** The names of the commands known, in name order. */
    QStringList commandNames() const;
    /** Whether a command of that name has been registered in a followed manager. */
    bool isKnown(const QString &name) const;
    /** The command's text as its menu shows it, without mnemonic marks. */
    QString text(const QString &name) const;
    /** Where the command is placed: "Edit > Find", empty when in no menu. */
    QString menuPath(const QString &name) const;

    QList<QKeySequence> shortcuts(const QString &name) const;
    /** What the catalogue or the host gave the command, before the person changed it. */
    QList<QKeySequence> defaultShortcuts(const QString &name) const;
    /** Whether the person's binding differs from the default. */
    bool isCustomized(const QString &name) const;

    /**
     * Binds @p keys (at most maximumShortcutsPerCommand, empty sequences
     * dropped) to the command @p name, in every window now and later. Returns false
     * for an empty name. Binding the default again forgets the user entry.
     */
    bool setShortcuts(const QString &name, const QList<QKeySequence> &keys);
    void reset(const QString &name);
    void resetAll();

    /**
     * The names of the other commands that @p key already triggers in @p window: in
     * its own manager and down the chain to the application's (the application's
     * alone for a null window). A key that starts another command's multi-key
     * sequence, or that another command's key starts, counts too.
     */
    QStringList conflicts(
        const QString &name, const QKeySequence &key, MainWindowBase *window) const;

    /**
     * Writes the user bindings (those that differ from the defaults, and kept
     * entries of unknown commands) to @p fileName as XML. False with a reason in
     * @p error when the file could not be written; an existing file then stays.
     */
    bool exportScheme(const QString &fileName, QString *error = nullptr) const;
    /**
     * Replaces the user bindings with those of the scheme file @p fileName. The
     * whole file is checked first: one that is not well-formed, has the wrong root,
     * is larger than maximumFileSize or holds a key that cannot be read changes
     * nothing, and @p error says why.
     */
    bool importScheme(const QString &fileName, QString *error = nullptr);

    /** Key sequences as the settings and scheme files write them ("Ctrl+S; F2"). */
    static QString toText(const QList<QKeySequence> &keys);
    /**
     * Reads what toText() writes; "none" is no key. False, leaving @p keys alone,
     * for text that names no key or a key that does not exist.
     */
    static bool fromText(const QString &text, QList<QKeySequence> *keys);

Q_SIGNALS:
    /** The shortcuts of @p name changed (also by reset or import). */
    void shortcutsChanged(const QString &name);
    /** A command was seen for the first time. */
    void commandAdded(const QString &name);

private:
    std::unique_ptr<ShortcutSchemeImp> const d;
    friend class ShortcutSchemeImp;
};

} // namespace Tarn
} // namespace Gui

#endif
