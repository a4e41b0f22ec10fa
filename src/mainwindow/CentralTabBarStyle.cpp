/*
 * Paints the central tab bar's tabs over the Fusion style. A tab is drawn in the palette's
 * highlight colour when its sub-window is highlighted, or when it is flashing while the blink
 * phase is on. Every other control is passed through unchanged. Standard icons are asked of a
 * kept-icon store, which is handed the base style's lookup to call.
 */
#include <gui/tarn/CentralTabBar.h>
#include <gui/tarn/CentralTabBarStyle.h>

#include "core/KeptStandardIcons_p.h"

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOptionTab>

namespace Gui {
namespace Tarn {

class CentralTabBarStyleImp
{
public:
    // A guarded pointer: once the tab bar is destroyed it reads as null, and drawControl then
    // draws every control plainly.
    QPointer<CentralTabBar> tabBar;
    KeptStandardIcons standardIcons;
};

CentralTabBarStyle::CentralTabBarStyle(CentralTabBar *tabBar)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , d(std::make_unique<CentralTabBarStyleImp>())
{
    d->tabBar = tabBar;
}

CentralTabBarStyle::~CentralTabBarStyle() = default;

void CentralTabBarStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    const bool isTab = element == CE_TabBarTab || element == CE_TabBarTabShape;
    CentralTabBar *tabBar = d->tabBar;
    // Only tab shapes drawn for this style's own tab bar are candidates; any other element or
    // widget goes straight to the base style.
    if (!isTab || !tabBar || widget != tabBar) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    bool marked = false;
    // The option carries no tab index, so the tab is found by matching its rect's left edge
    // against each tab's rect. The first match decides, and if none matches the tab is drawn
    // unmarked.
    for (int i = 0; i < tabBar->count(); ++i) {
        if (tabBar->tabRect(i).left() != option->rect.left())
            continue;
        const QMdiSubWindow *subWindow = tabBar->getMdiSubWindow(i);
        marked = tabBar->isTabHighlighted(subWindow)
            || (tabBar->isTabFlashing(subWindow) && tabBar->isBlinkPhaseOn());
        break;
    }
    if (!marked) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Only for this one drawing: the tab's background takes the highlight colour.
    QStyleOptionTab tabOption;
    // A QStyleOptionTab copy keeps its tab fields such as text and position; for a plain option
    // only the base part is filled.
    if (const auto *original = qstyleoption_cast<const QStyleOptionTab *>(option))
        tabOption = *original;
    else
        tabOption.QStyleOption::operator=(*option);
    const QBrush highlight(option->palette.color(QPalette::Active, QPalette::Highlight));
    // Both the active and inactive groups get the brush, so the marking shows whether or not the
    // window is active.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        tabOption.palette.setBrush(group, QPalette::Window, highlight);
        tabOption.palette.setBrush(group, QPalette::Button, highlight);
    }
    QProxyStyle::drawControl(element, &tabOption, painter, widget);
}

QIcon CentralTabBarStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    return d->standardIcons.icon(standardIcon, option,
        [&] { return QProxyStyle::standardIcon(standardIcon, option, widget); });
}

} // namespace Tarn
} // namespace Gui
