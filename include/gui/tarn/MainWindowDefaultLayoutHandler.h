#ifndef GUI_TARN_MAINWINDOWDEFAULTLAYOUTHANDLER_H
#define GUI_TARN_MAINWINDOWDEFAULTLAYOUTHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Restores the main window's default layout; enabled while there is one. */
class GUI_TARN_EXPORT MainWindowDefaultLayoutHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit MainWindowDefaultLayoutHandler(QObject *parent = nullptr);
    ~MainWindowDefaultLayoutHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
