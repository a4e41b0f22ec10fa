#ifndef GUI_TARN_CHASEWIDGET_H
#define GUI_TARN_CHASEWIDGET_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

namespace Gui {
namespace Tarn {

class ChaseWidgetImp;

/**
 * A 32 x 32 busy indicator: nine dots on a circle whose brightness runs round
 * while it is animated. With the pixmap enabled it shows a fixed picture instead.
 *
 * @code
 * auto *busy = new Gui::Tarn::ChaseWidget(statusBar());
 * statusBar()->addPermanentWidget(busy);
 * busy->setAnimated(true);  // while the work runs
 * @endcode
 *
 * Smaller than 12 pixels either way, it draws nothing.
 */
class GUI_TARN_EXPORT ChaseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChaseWidget(
        QWidget *parent = nullptr, QPixmap pixmap = QPixmap(), bool pixmapEnabled = false);
    ~ChaseWidget() override;

    /** Starts or stops the dots running round (one step each 100 ms). */
    void setAnimated(bool animated);
    bool isAnimated() const;
    /** Shows the picture, when there is one, instead of the dots. */
    void setPixmapEnabled(bool enabled);
    bool isPixmapEnabled() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    std::unique_ptr<ChaseWidgetImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
