#ifndef GUI_TARN_COMMANDTEXT_P_H
#define GUI_TARN_COMMANDTEXT_P_H

#include <QtCore/QHash>
#include <QtCore/QString>

class QAction;
class QMenuBar;

namespace Gui {
namespace Tarn {

/** How commands are named to a person outside their menus. */
namespace CommandText {

/** A menu text without mnemonic marks and without a shortcut hint after a tab. */
QString plainText(const QString &menuText);

/** Where @p action stands in the menus: "Edit > Find"; empty when in no menu. */
QString menuPath(const QAction *action);

/** @p text lower-cased, with accents folded ("Étude" gives "etude"). */
QString folded(const QString &text);

/** The position of every command placed below @p menuBar, by name, top to bottom. */
QHash<QString, int> menuOrder(const QMenuBar *menuBar);

} // namespace CommandText

} // namespace Tarn
} // namespace Gui

#endif
