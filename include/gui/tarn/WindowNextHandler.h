#ifndef GUI_TARN_WINDOWNEXTHANDLER_H
#define GUI_TARN_WINDOWNEXTHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Activates the next document of its main window, in the area's activation
 * order. Enabled while the area holds two documents or more.
 */
class GUI_TARN_EXPORT WindowNextHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowNextHandler(QObject *parent);
    ~WindowNextHandler() override;

    /** "window-next", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
