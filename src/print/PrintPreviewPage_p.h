#ifndef GUI_TARN_PRINTPREVIEWPAGE_P_H
#define GUI_TARN_PRINTPREVIEWPAGE_P_H

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace Gui {
namespace Tarn {

class PrintPreviewDialog;

/**
 * One page slot of the preview. It keeps the image the client drew, shows it at
 * the area's zoom factor with a frame and a shadow, and, once the smoothing
 * timer has made it, a smoothly scaled copy instead of the fast scaled drawing.
 *
 * The image is drawn (through the dialog) in the first paint after the page was
 * marked for drawing, never on every paint.
 */
class PrintPreviewPage : public QWidget
{
    Q_OBJECT
    // Read by tests and tools through the meta-object; the class itself is internal.
    Q_PROPERTY(int slotIndex READ slotIndex)
    Q_PROPERTY(bool needsDrawing READ needsDrawing)
    Q_PROPERTY(bool smoothedCopyReady READ isSmoothedCopyReady)
    Q_PROPERTY(double zoomFactor READ zoomFactor)
    Q_PROPERTY(QSize imageSize READ imageSize)

public:
    PrintPreviewPage(PrintPreviewDialog *dialog, int slotIndex, QWidget *parent);
    ~PrintPreviewPage() override;

    int slotIndex() const { return m_slotIndex; }
    bool needsDrawing() const { return m_needsDrawing; }
    bool isSmoothedCopyReady() const { return m_smoothedCopyReady; }
    double zoomFactor() const { return m_zoomFactor; }
    /** The image's size in pixels; empty while the page has no image. */
    QSize imageSize() const { return m_image.size(); }

    /**
     * Gives the page a fresh image of @p pixels for a page of @p logicalSize
     * screen pixels, at @p dotsPerMeter (the printer's resolution, so that point
     * sizes come out as on paper), and marks it for drawing. Returns false when
     * the image could not be allocated.
     */
    bool allocateImage(const QSize &logicalSize, const QSize &pixels, const QPoint &dotsPerMeter);
    void releaseImage();
    /** Whether a non-empty image was asked for and could not be allocated. */
    bool allocationFailed() const { return m_allocationFailed; }

    /** The client draws the page again in the next paint. */
    void markForDrawing();
    /** Shows the image at @p factor; the smoothed copy is dropped when the factor changes. */
    void setZoomFactor(double factor);
    /** The widget's size at the current factor: the page and its shadow. */
    QSize sizeAtFactor() const;
    /** Takes over the image, the smoothed copy and the drawing marks of @p other, and gives it
     * ours. */
    void swapContents(PrintPreviewPage *other);

    /** Whether a smoothed copy would show the image better than the fast drawing. */
    bool wantsSmoothedCopy() const;
    /** Whether the image is shown smaller than its pixels, so that smoothing pays. */
    bool isShownReduced() const;
    void buildSmoothedCopy();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class PrintPreviewDialog;

    /** The shown page's extent in screen pixels at the current factor. */
    QSize shownSize() const;
    static int shadowWidth(double factor);

    double m_zoomFactor = 1.0;
    PrintPreviewDialog *const m_dialog;
    QImage m_image;
    QImage m_smoothedCopy;
    QSize m_logicalSize;
    const int m_slotIndex;
    bool m_smoothedCopyReady = false;
    bool m_needsDrawing = false;
    bool m_allocationFailed = false;
    // Set while the client draws: the image is lent to the painter then.
    bool m_drawing = false;
};

} // namespace Tarn
} // namespace Gui

#endif
