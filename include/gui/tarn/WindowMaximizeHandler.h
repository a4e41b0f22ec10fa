#ifndef GUI_TARN_WINDOWMAXIMIZEHANDLER_H
#define GUI_TARN_WINDOWMAXIMIZEHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Shows the active document of its main window maximized. Enabled while there
 * is an active document that is not maximized.
 */
class GUI_TARN_EXPORT WindowMaximizeHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowMaximizeHandler(QObject *parent);
    ~WindowMaximizeHandler() override;

    /** "window-maximize", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
