#ifndef GUI_TARN_DIALOGSETTINGSKEYS_P_H
#define GUI_TARN_DIALOGSETTINGSKEYS_P_H

#include <QtCore/QString>

/*
 * The keys the dialogs keep in the application's settings store, named once.
 */
namespace Gui::Tarn::DialogSettingsKeys {

/** One geometry entry per dialog class, shared by all its instances. */
inline QString geometry(const QString &className)
{
    return QStringLiteral("Settings/%1Geometry").arg(className);
}

/** The group of the remembered "do not show this again" answers. */
inline QString dontShowMeAgainDialogs()
{
    return QStringLiteral("Dont Show Me Again Dialogs");
}

} // namespace Gui::Tarn::DialogSettingsKeys

#endif
