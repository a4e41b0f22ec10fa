#ifndef GUI_TARN_MDISUBWINDOW_H
#define GUI_TARN_MDISUBWINDOW_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

class ApplicationBase;

/** A document window of a main window's central area. */
class GUI_TARN_EXPORT MdiSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit MdiSubWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MdiSubWindow() override;

protected:
    /**
     * Called when this window gains (@p isActive true) or loses the focus, so that
     * it binds its command handlers while it holds the focus. The base does nothing.
     */
    virtual void updateActions(bool isActive);

    friend class ApplicationBase;
};

} // namespace Tarn
} // namespace Gui

#endif
