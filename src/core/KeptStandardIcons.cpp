/*
 * Serves a style's standard icons from a cache keyed by icon value and layout direction. The
 * supplied callback asks the style only on a cache miss, or every time for an option type whose
 * icons are not kept.
 */
#include "KeptStandardIcons_p.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QStyleOption>

namespace Gui {
namespace Tarn {

QIcon KeptStandardIcons::icon(
    QStyle::StandardPixmap standardIcon, const QStyleOption *option, const Ask &ask)
{
    const bool keepable = !option || option->type == QStyleOption::SO_Default
        || option->type == QStyleOption::SO_DockWidget;
    if (!keepable)
        return ask();
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    const QPair<int, int> key { int(standardIcon), int(direction) };
    const auto kept = m_icons.constFind(key);
    if (kept != m_icons.cend())
        return kept.value();
    const QIcon icon = ask();
    m_icons.insert(key, icon);
    return icon;
}

} // namespace Tarn
} // namespace Gui
