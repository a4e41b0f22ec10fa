/*
 * Turns menu entries into text for searching and display. plainText strips mnemonic marks, a
 * shortcut hint and a trailing ellipsis. menuPath climbs from an action through the menus that
 * hold it, and folded removes case and accents. menuOrder numbers commands by a depth-first walk
 * of a menu bar.
 */
#include "CommandText_p.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace Gui {
namespace Tarn {
namespace CommandText {

namespace {

// Returns the first QMenu among the action's associated objects, so when an action sits in several
// menus, the first one listed wins.
const QMenu *menuHolding(const QAction *action)
{
    for (QObject *object : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(object))
            return menu;
    }
    return nullptr;
}

// Depth-first, so a submenu's commands are numbered where the submenu stands: File {New, Recent
// {A}, Quit} gives New 0, A 1, Quit 2. A repeated name keeps its first number, and unnamed actions
// get none.
void collect(const QList<QAction *> &actions, QHash<QString, int> *order, int depth)
{
    // A menu that lists itself somewhere below must not loop forever.
    if (depth > 16)
        return;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            continue;
        if (const QMenu *submenu = action->menu<QMenu *>()) {
            collect(submenu->actions(), order, depth + 1);
            continue;
        }
        const QString name = action->objectName();
        if (!name.isEmpty() && !order->contains(name))
            order->insert(name, int(order->size()));
    }
}

} // namespace

QString plainText(const QString &menuText)
{
    // Only the part before the first tab is kept: "&Save\tCtrl+S" gives "&Save" and then "Save".
    QString text = menuText.section(QLatin1Char('\t'), 0, 0);
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // "&&" is a literal ampersand; a single one marks the mnemonic.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                result.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        result.append(text.at(i));
    }
    // "Save As..." becomes "Save As".
    if (result.endsWith(QLatin1String("...")))
        result.chop(3);
    return result.trimmed();
}

QString menuPath(const QAction *action)
{
    QStringList path;
    const QMenu *menu = action ? menuHolding(action) : nullptr;
    // A menu may also be listed in an untitled one (a tool bar's drop-down); that adds no step.
    for (int depth = 0; menu && depth < 16; ++depth) {
        const QString title = plainText(menu->title());
        if (!title.isEmpty())
            path.prepend(title);
        menu = menuHolding(menu->menuAction());
    }
    return path.join(QLatin1String(" > "));
}

QString folded(const QString &text)
{
    // KD decomposition splits an accented letter into its base and a combining mark; the mark is
    // non-spacing and is dropped below.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        result.append(c.toCaseFolded());
    }
    return result;
}

// A null menu bar gives an empty hash.
QHash<QString, int> menuOrder(const QMenuBar *menuBar)
{
    QHash<QString, int> order;
    if (menuBar)
        collect(menuBar->actions(), &order, 0);
    return order;
}

} // namespace CommandText
} // namespace Tarn
} // namespace Gui
