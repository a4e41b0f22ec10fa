#ifndef GUI_TARN_WINDOWTILEHANDLER_H
#define GUI_TARN_WINDOWTILEHANDLER_H

#include <gui/tarn/ActionHandler.h>

namespace Gui {
namespace Tarn {

/**
 * Arranges the documents of its main window as tiles. Enabled while the area
 * holds a document.
 */
class GUI_TARN_EXPORT WindowTileHandler : public ActionHandler
{
    Q_OBJECT

public:
    explicit WindowTileHandler(QObject *parent);
    ~WindowTileHandler() override;

    /** "window-tile", the name of the command it serves. */
    static QString Name();

    void updateAction(QAction *action) override;

public Q_SLOTS:
    bool doAction() override;
};

} // namespace Tarn
} // namespace Gui

#endif
