#ifndef GUI_TARN_SETTINGSKEYS_P_H
#define GUI_TARN_SETTINGSKEYS_P_H

#include <QtCore/QString>

/*
 * The keys of the application's settings store, named once.
 */
namespace Gui::Tarn::SettingsKeys {

inline QString recentFileList()
{
    return QStringLiteral("Recent File List");
}

inline QString recentFileListCapacity()
{
    return QStringLiteral("Recent File List Capacity");
}

inline QString iconSize()
{
    return QStringLiteral("Icon Size");
}

} // namespace Gui::Tarn::SettingsKeys

#endif
