#ifndef GUI_TARN_WINDOWDOCKHANDLER_H
#define GUI_TARN_WINDOWDOCKHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Moves the active document of a floated window back into the first main window
 * (Application::mdiSubWindowDocked) and remembers the floated arrangement. */
class GUI_TARN_EXPORT WindowDockHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit WindowDockHandler(QObject *parent = nullptr);
    ~WindowDockHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
