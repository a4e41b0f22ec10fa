#ifndef GUI_TARN_SHORTCUTSETTINGSKEYS_P_H
#define GUI_TARN_SHORTCUTSETTINGSKEYS_P_H

#include <QtCore/QString>

/*
 * The settings keys of the user's shortcuts and of the command palette, named once.
 */
namespace Gui::Tarn::ShortcutSettingsKeys {

/** The group of user shortcuts, one key per command name. */
inline QString schemeGroup()
{
    return QStringLiteral("Shortcuts");
}

/** The names of the commands last run from the palette, most recent first. */
inline QString recentPaletteCommands()
{
    return QStringLiteral("Command Palette/Recent Commands");
}

/** The folder of the last scheme file exported or imported. */
inline QString schemeFileFolder()
{
    return QStringLiteral("Shortcut Scheme Folder");
}

} // namespace Gui::Tarn::ShortcutSettingsKeys

#endif
