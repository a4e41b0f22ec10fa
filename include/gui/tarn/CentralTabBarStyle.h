#ifndef GUI_TARN_CENTRALTABBARSTYLE_H
#define GUI_TARN_CENTRALTABBARSTYLE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QProxyStyle>

#include <memory>

namespace Gui {
namespace Tarn {

class CentralTabBar;

/**
 * The style of the CentralTabBar: Fusion, with highlighted tabs, and flashing
 * tabs in their on phase, drawn in the palette's highlight colour.
 */
class GUI_TARN_EXPORT CentralTabBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit CentralTabBarStyle(CentralTabBar *tabBar);
    ~CentralTabBarStyle() override;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    /** The base style's icons, loaded once: every tab's close button draws one. */
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    std::unique_ptr<class CentralTabBarStyleImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
