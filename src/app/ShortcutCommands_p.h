#ifndef GUI_TARN_SHORTCUTCOMMANDS_P_H
#define GUI_TARN_SHORTCUTCOMMANDS_P_H

class QObject;

namespace Gui {
namespace Tarn {

class ActionManager;

/**
 * Registers "tools-configure-shortcuts" and "tools-command-palette" in @p actions as
 * plain actions owned by @p owner; each acts on the current main window.
 */
void addShortcutCommands(ActionManager *actions, QObject *owner);

} // namespace Tarn
} // namespace Gui

#endif
