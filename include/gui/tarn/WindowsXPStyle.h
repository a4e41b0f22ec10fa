#ifndef GUI_TARN_WINDOWSXPSTYLE_H
#define GUI_TARN_WINDOWSXPSTYLE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QProxyStyle>

namespace Gui {
namespace Tarn {

/**
 * The application style: the Fusion style, with dock-widget resize handles and
 * splitters drawn so that they stand out between tool windows.
 */
class GUI_TARN_EXPORT WindowsXPStyle : public QProxyStyle
{
    Q_OBJECT

public:
    WindowsXPStyle();
    ~WindowsXPStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

} // namespace Tarn
} // namespace Gui

#endif
