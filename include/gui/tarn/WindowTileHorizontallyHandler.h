#ifndef GUI_TARN_WINDOWTILEHORIZONTALLYHANDLER_H
#define GUI_TARN_WINDOWTILEHORIZONTALLYHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Arranges the documents of its main window one above the other, each as wide
 * as the area, the topmost first. A single document is maximized instead.
 */
class GUI_TARN_EXPORT WindowTileHorizontallyHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowTileHorizontallyHandler(QObject *parent);
    ~WindowTileHorizontallyHandler() override;

    /** "window-tile-horizontally", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
