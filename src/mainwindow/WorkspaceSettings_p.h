#ifndef GUI_TARN_WORKSPACESETTINGS_P_H
#define GUI_TARN_WORKSPACESETTINGS_P_H

#include <QtCore/QString>
#include <QtCore/QVariant>

/*
 * The settings keys of the workspace: slide-out bars and layout files.
 */
namespace Gui::Tarn::WorkspaceSettings {

inline QString hoverSlideOutBehaviorKey(const QString &barName)
{
    return QLatin1String("Settings/") + barName + QLatin1String("HoverSlideOutBehavior");
}

inline QString layoutDirectoryKey()
{
    return QStringLiteral("MainWindowLayoutDirectory");
}

/**
 * A stored flag, or @p fallback when the value is not a flag. Text settings files
 * hand booleans back as the words "true" and "false".
 */
inline bool toFlag(const QVariant &value, bool fallback)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString word = value.toString().trimmed().toLower();
        if (word == QLatin1String("true"))
            return true;
        if (word == QLatin1String("false"))
            return false;
    }
    return fallback;
}

} // namespace Gui::Tarn::WorkspaceSettings

#endif
