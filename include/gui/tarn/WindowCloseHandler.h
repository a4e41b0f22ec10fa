#ifndef GUI_TARN_WINDOWCLOSEHANDLER_H
#define GUI_TARN_WINDOWCLOSEHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Closes the active document of its main window. Enabled while the window's
 * document area holds a document.
 */
class GUI_TARN_EXPORT WindowCloseHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowCloseHandler(QObject *parent);
    ~WindowCloseHandler() override;

    /** "window-close", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
