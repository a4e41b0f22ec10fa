#ifndef GUI_TARN_VIEWSTATUSBARHANDLER_H
#define GUI_TARN_VIEWSTATUSBARHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/** Shows or hides the main window's status bar; a window without one is left without one. */
class GUI_TARN_EXPORT ViewStatusBarHandler : public ActionHandler
{
    Q_OBJECT

public:
    /** Acts on @p parent when it is a main window, else on the current main window. */
    explicit ViewStatusBarHandler(QObject *parent = nullptr);
    ~ViewStatusBarHandler() override;

    /** The name of the action it serves. */
    static QString Name();

    bool doAction() override;
    void updateAction(QAction *action) override;
};

} // namespace Tarn
} // namespace Gui

#endif
