#ifndef GUI_TARN_MAINWINDOWEXPORTLAYOUTHANDLER_H
#define GUI_TARN_MAINWINDOWEXPORTLAYOUTHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Writes the layout of the main window to a workspace layout file (".wsl") the person chooses. */
class GUI_TARN_EXPORT MainWindowExportLayoutHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit MainWindowExportLayoutHandler(QObject *parent = nullptr);
    ~MainWindowExportLayoutHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
