#ifndef GUI_TARN_SHORTCUTSDIALOG_H
#define GUI_TARN_SHORTCUTSDIALOG_H

#include <gui/tarn/Dialog.h>

#include <QtGui/QKeySequence>

#include <memory>

namespace Gui {
namespace Tarn {

class ShortcutScheme;
class ShortcutsDialogImp;

/**
 * The Configure Shortcuts dialog: every command of the application's shortcut
 * scheme in a tree by menu path, with its current and default keys, a filter,
 * and editors for up to two key sequences per command.
 *
 * A key that another command reachable in some main window already uses is not
 * taken silently: the person is asked whether the command takes the key over (the
 * other command loses it). Keys that the standard editing fields use (copy,
 * paste, undo, select all, ...) are warned about. Every question goes through
 * ModalDriver.
 *
 * @code
 * ShortcutsDialog dialog(application->getShortcutScheme(), mainWindow);
 * ModalDriver::exec(&dialog); // what "tools-configure-shortcuts" does
 * @endcode
 */
class GUI_TARN_EXPORT ShortcutsDialog : public Dialog
{
    Q_OBJECT

public:
    explicit ShortcutsDialog(ShortcutScheme *scheme, QWidget *parent = nullptr);
    ~ShortcutsDialog() override;

    /** Shows only the commands whose text, menu path or keys hold every word of @p text. */
    void setFilterText(const QString &text);
    /** The names of the commands the tree shows now, top to bottom. */
    QStringList visibleCommands() const;
    /** Makes @p name the command that the key editors edit. */
    void selectCommand(const QString &name);

    /**
     * Binds @p keys to @p name as the editors do: asks about conflicts and standard
     * editing keys first. False when the person cancelled and nothing changed.
     */
    bool assignShortcuts(const QString &name, const QList<QKeySequence> &keys);

public Q_SLOTS:
    void resetSelected();
    void resetAll();
    void exportScheme();
    void importScheme();

private:
    std::unique_ptr<ShortcutsDialogImp> const d;
    friend class ShortcutsDialogImp;
};

} // namespace Tarn
} // namespace Gui

#endif
