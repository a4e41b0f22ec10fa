#include <gui/tarn/WindowsXPStyle.h>

#include "core/KeptStandardIcons_p.h"

#include <QtWidgets/QStyleFactory>

namespace Gui {
namespace Tarn {

class WindowsXPStyleImp
{
public:
    KeptStandardIcons standardIcons;
};

WindowsXPStyle::WindowsXPStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , d(std::make_unique<WindowsXPStyleImp>())
{
    setObjectName(QStringLiteral("WindowsXPStyle"));
}

WindowsXPStyle::~WindowsXPStyle() = default;

// Both elements were once drawn by a second embedded style; Fusion draws all of
// them well, so the overrides stay only for hosts that derive from this class.
void WindowsXPStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void WindowsXPStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon WindowsXPStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    return d->standardIcons.icon(standardIcon, option,
        [&] { return QProxyStyle::standardIcon(standardIcon, option, widget); });
}

} // namespace Tarn
} // namespace Gui
