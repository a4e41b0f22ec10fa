#ifndef GUI_TARN_WINDOWMOREWINDOWSACTION_H
#define GUI_TARN_WINDOWMOREWINDOWSACTION_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

/**
 * The standard command "window-more-windows": the last entry of a window list
 * menu that holds more windows than it lists. Triggering it shows every
 * sub-window of the current document area in a selection dialog.
 */
class GUI_TARN_EXPORT WindowMoreWindowsAction : public QAction
{
    Q_OBJECT

public:
    explicit WindowMoreWindowsAction(QObject *parent = nullptr);
    ~WindowMoreWindowsAction() override;

    /** The action name, "window-more-windows", under which the command is registered. */
    static QString Name();

public Q_SLOTS:
    /** Shows the window-selection dialog when the current document area has windows. */
    void onTriggered();
};

} // namespace Tarn
} // namespace Gui

#endif
