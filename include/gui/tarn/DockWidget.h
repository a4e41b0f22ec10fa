#ifndef GUI_TARN_DOCKWIDGET_H
#define GUI_TARN_DOCKWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QDockWidget>

namespace Gui {
namespace Tarn {

/** A tool window of a main window. */
class GUI_TARN_EXPORT DockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit DockWidget(
        const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~DockWidget() override;

    /**
     * Called when this dock widget gains (@p isActive true) or loses the focus, so
     * that it binds its command handlers while it holds the focus. The base does nothing.
     */
    virtual void updateActions(bool isActive);
};

} // namespace Tarn
} // namespace Gui

#endif
