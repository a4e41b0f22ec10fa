#ifndef GUI_TARN_WINDOWTILEVERTICALLYHANDLER_H
#define GUI_TARN_WINDOWTILEVERTICALLYHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Arranges the documents of its main window side by side, each as high as the
 * area, the topmost leftmost. A single document is maximized instead.
 */
class GUI_TARN_EXPORT WindowTileVerticallyHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowTileVerticallyHandler(QObject *parent);
    ~WindowTileVerticallyHandler() override;

    /** "window-tile-vertically", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
