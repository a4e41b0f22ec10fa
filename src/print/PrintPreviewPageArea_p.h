#ifndef GUI_TARN_PRINTPREVIEWPAGEAREA_P_H
#define GUI_TARN_PRINTPREVIEWPAGEAREA_P_H

#include <QtCore/QBasicTimer>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtWidgets/QScrollArea>

class QPrinter;

namespace Gui {
namespace Tarn {

class PrintPreviewDialog;
class PrintPreviewPage;

/**
 * The scrolling area that holds the page slots of the current layout. It lays
 * the pages out at the zoom factor of its level, moves through the document
 * with as little drawing as possible, and smooths one page per timer tick.
 *
 * Zoom levels: 0 shows every slot, 1 fits one page, 2 fills the area with one
 * page, 3 shows one page-image pixel per screen pixel.
 */
class PrintPreviewPageArea : public QScrollArea
{
    Q_OBJECT
    // Read by tests and tools through the meta-object; the class itself is internal.
    Q_PROPERTY(int zoomLevel READ zoomLevel)
    Q_PROPERTY(int maximumZoomLevel READ maximumZoomLevel)
    Q_PROPERTY(double zoomFactor READ zoomFactor)
    Q_PROPERTY(int clickZoomDirection READ clickZoomDirection)

public:
    PrintPreviewPageArea(PrintPreviewDialog *dialog, QPrinter *printer, QWidget *parent);
    ~PrintPreviewPageArea() override;

    int zoomLevel() const { return m_zoomLevel; }
    int maximumZoomLevel() const { return m_maximumZoomLevel; }
    double zoomFactor() const { return m_zoomFactor; }
    int clickZoomDirection() const { return m_clickZoomDirection; }

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int firstVisiblePage() const { return m_firstVisiblePage; }
    int printablePageCount() const { return m_printablePageCount; }
    QSize pageSize() const { return m_pageSize; }
    bool hasPages() const { return !m_pages.isEmpty(); }
    /** The slots in use: min(page widgets, rows x columns). */
    int visiblePageCount() const;
    PrintPreviewPage *page(int slot) const { return m_pages.value(slot); }

    /**
     * Lays the pages out at the factor of the current level, kept within
     * [@p lowerBound, @p upperBound]; the pages move and resize only when the
     * factor changed or @p force is set. The point at the centre stays there.
     */
    void relayout(bool force, double lowerBound, double upperBound);
    /** Shows @p rows by @p columns slots, each clamped to [1, MaximumLayoutExtent]. */
    void applyLayout(int rows, int columns);
    /** Gives every shown page a new image of @p size, then lays out. */
    void applyPageSize(const QSize &size, bool force);
    /**
     * Shows the pages from @p index on. With @p incremental a step of one page
     * moves the cached images along, so that the client draws one page only.
     */
    void goToPage(int index, bool incremental);
    /** Stores @p count (at least 1) and has every shown page drawn again. */
    void setPrintablePageCount(int count);
    void markShownPagesForDrawing();

    void zoomIn();
    void zoomOut();
    void zoomToLevel(int level);

    /** While suspended, re-layouts are held back and the pages are hidden. */
    void setLayoutSuspended(bool suspended);
    bool isLayoutSuspended() const { return m_layoutSuspended; }

    /** Smooths the shown pages from @p slot on, one per tick. */
    void startSmoothing(int slot);
    void stopSmoothing();
    /** Smooths @p slot soon, and the pages after it, unless earlier pages still wait. */
    void requestSmoothing(int slot);

    /** The factor that level @p level gives in the area's current size. */
    double factorOfLevel(int level) const;

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    /** The pixels of a page image: the page at the screen's pixel ratio, within the budget. */
    QSize imagePixelSize() const;
    QPoint imageDotsPerMeter() const;
    bool allocatePageImage(PrintPreviewPage *page);
    void repositionPages(double factor);
    void updateMaximumLevel();
    /** Whole steps of 120 eighths of a degree from @p delta, the rest kept for later. */
    int takeWheelSteps(int delta);

    double m_zoomFactor = 1.0;
    PrintPreviewDialog *const m_dialog;
    QPrinter *const m_printer;
    int m_zoomLevel = 0;
    int m_maximumZoomLevel = 0;
    int m_firstVisiblePage = 0;
    int m_printablePageCount = 1;
    int m_rows = 1;
    int m_columns = 1;
    QList<PrintPreviewPage *> m_pages;
    QSize m_pageSize;
    int m_nextPageToSmooth = 0;
    QBasicTimer m_smoothingTimer;
    int m_clickZoomDirection = 1;
    bool m_layoutSuspended = false;
    bool m_pagesHeldBack = false;
    int m_wheelRemainder = 0;
};

} // namespace Tarn
} // namespace Gui

#endif
