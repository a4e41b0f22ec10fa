#ifndef GUI_TARN_MAINWINDOWIMPORTLAYOUTHANDLER_H
#define GUI_TARN_MAINWINDOWIMPORTLAYOUTHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Applies the layout of a workspace layout file (".wsl"), after checking that it is one. */
class GUI_TARN_EXPORT MainWindowImportLayoutHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit MainWindowImportLayoutHandler(QObject *parent = nullptr);
    ~MainWindowImportLayoutHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
