#ifndef GUI_TARN_SLIDEOUTCONTAINER_P_H
#define GUI_TARN_SLIDEOUTCONTAINER_P_H

#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>

class QDockWidget;
class QMainWindow;

namespace Gui {
namespace Tarn {

class SlideOutResizeHandle;

/**
 * Holds the one dock widget of a bar that is slid out: places it over the
 * workspace next to the bar, gives it a resize handle on the edge facing the
 * workspace, and puts it back as it was when it slides in. It reports the
 * pointer entering and really leaving the dock widget, and the main window
 * moving or resizing; what follows from that is the bar's business.
 */
class SlideOutContainer : public QObject
{
    Q_OBJECT

public:
    SlideOutContainer(QMainWindow *mainWindow, Qt::DockWidgetArea area, QObject *parent);
    ~SlideOutContainer() override;

    /** Whether the bar of @p area stands upright (left and right bars). */
    static bool isVertical(Qt::DockWidgetArea area)
    {
        return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    }

    QDockWidget *getDockWidget() const { return current; }

    /**
     * Slides @p dockWidget out; one that is out already makes room for it and
     * lends it its place.
     */
    void slideOut(QDockWidget *dockWidget);
    /** Slides the dock widget that is out back in, if any. */
    void slideIn();

    /** The rectangle, in the main window's coordinates, where @p dockWidget slides out. */
    QRect slideOutRect(QDockWidget *dockWidget) const;
    /** The workspace a slid-out dock widget may cover, in the main window's coordinates. */
    QRect availableArea() const;

Q_SIGNALS:
    void pointerEntered();
    /** The pointer has left the slid-out dock widget's rectangle. */
    void pointerLeft();
    void mainWindowMovedOrResized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Qt::Edge resizeEdge() const;
    int extentOf(const QRect &rect) const;

    QPointer<QMainWindow> const mainWindow;
    Qt::DockWidgetArea const area;
    QPointer<QDockWidget> current;
    QPointer<SlideOutResizeHandle> handle;
    QSize savedMaximumSize;
    QMargins savedContentsMargins;
    bool savedAutoFillBackground = false;
    // The extent of the last dock widget that was out; 0 until one has been.
    mutable int extent = 0;
};

} // namespace Tarn
} // namespace Gui

#endif
