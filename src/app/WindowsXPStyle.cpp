#include <gui/tarn/WindowsXPStyle.h>

#include <QtCore/QHash>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

namespace Gui {
namespace Tarn {

class WindowsXPStyleImp
{
public:
    // By picture and layout direction, which picks the arrows. Theme pictures
    // follow a theme change by themselves.
    mutable QHash<QPair<int, int>, QIcon> standardIcons;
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
    // Dock widgets pass their option whenever they lay out their buttons; of it, only
    // the direction changes the picture. Other options ask the style each time.
    const bool keepable = !option || option->type == QStyleOption::SO_Default
        || option->type == QStyleOption::SO_DockWidget;
    if (!keepable)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    const QPair<int, int> key { int(standardIcon), int(direction) };
    const auto cached = d->standardIcons.constFind(key);
    if (cached != d->standardIcons.cend())
        return cached.value();
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    d->standardIcons.insert(key, icon);
    return icon;
}

} // namespace Tarn
} // namespace Gui
