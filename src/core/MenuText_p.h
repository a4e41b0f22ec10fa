#ifndef GUI_TARN_MENUTEXT_P_H
#define GUI_TARN_MENUTEXT_P_H

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/** A window title or file name as a menu shows it: "&" is not a mnemonic there. */
inline QString menuSafe(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace Tarn
} // namespace Gui

#endif
