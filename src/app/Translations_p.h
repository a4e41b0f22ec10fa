#ifndef GUI_TARN_TRANSLATIONS_P_H
#define GUI_TARN_TRANSLATIONS_P_H

#include <QtCore/QStringList>

class QCoreApplication;

namespace Gui {
namespace Tarn {
namespace Translations {

/**
 * Installs the catalogues of the user's language on @p application: Qt's own
 * ("qtbase"), the library's ("gui-tarn") and the program's own (named after the
 * application). Called once, before any window exists, so that every text is
 * created translated.
 *
 * The library's and the program's catalogues are looked for in folders(); Qt's
 * in Qt's translations folder. A missing or unreadable catalogue leaves its texts
 * in English.
 */
void install(QCoreApplication *application);

/**
 * The folders searched for catalogues, in order: `data/translations` below every
 * installation root, then the installed library's own translations folder.
 */
QStringList folders();

} // namespace Translations
} // namespace Tarn
} // namespace Gui

#endif
