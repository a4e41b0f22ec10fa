#ifndef GUI_TARN_WINDOWSXPSTYLE_H
#define GUI_TARN_WINDOWSXPSTYLE_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QProxyStyle>

#include <memory>

namespace Gui {
namespace Tarn {

class WindowsXPStyleImp;

/**
 * The application style: the Fusion style, with dock-widget resize handles and
 * splitters drawn so that they stand out between tool windows. Its standard pictures
 * are read once for each layout direction and kept (each tool bar, dock and document
 * window asks for them, and the toolkit reads the files again at every request).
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
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    std::unique_ptr<WindowsXPStyleImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
