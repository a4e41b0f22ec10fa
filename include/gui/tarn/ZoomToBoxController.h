#ifndef GUI_TARN_ZOOMTOBOXCONTROLLER_H
#define GUI_TARN_ZOOMTOBOXCONTROLLER_H

#include <gui/tarn/ZoomController.h>

namespace Gui {
namespace Tarn {

/**
 * A ZoomController for which every drag means zooming to the dragged box, whatever
 * its direction. Dragging back near the start cancels; a click reports pointClicked().
 */
class GUI_TARN_EXPORT ZoomToBoxController : public ZoomController
{
    Q_OBJECT

public:
    explicit ZoomToBoxController(QObject *parent = nullptr, GraphicsView *view = nullptr,
        bool connectToView = true, DetachingPolicy detachingPolicy = StayAttached);
    ~ZoomToBoxController() override;

    /** "ZoomToBoxController", also the object name. */
    static QString Name();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace Tarn
} // namespace Gui

#endif
