#ifndef GUI_TARN_WINDOWMINIMIZEALLHANDLER_H
#define GUI_TARN_WINDOWMINIMIZEALLHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Minimizes every document of its main window (a maximized active one is first
 * shown normal). Enabled while some document is not minimized.
 */
class GUI_TARN_EXPORT WindowMinimizeAllHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowMinimizeAllHandler(QObject *parent);
    ~WindowMinimizeAllHandler() override;

    /** "window-minimize-all", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
