/*
 * Shows a grid of PrintPreviewPage widgets (rows by columns) on a canvas inside a scroll area,
 * sizing and placing them for a zoom factor derived from a zoom level and the view size.
 * applyLayout and applyPageSize give each shown page an image from an equal share of a byte budget
 * and then call relayout. relayout keeps the point at the viewport centre fixed across zooms and
 * does nothing while layout is suspended. Paging by one page swaps page images along the slots, so
 * only the newly exposed slot is drawn again. One timer then builds a smoothed copy for one page
 * per tick, starting from a given slot.
 */
#include "PrintPreviewPageArea_p.h"

#include "PreviewPixels_p.h"
#include "PrintPreviewDialogImp_p.h"
#include "PrintPreviewPage_p.h"

#include <gui/tarn/PrintPreviewDialog.h>

#include <QtGui/QWheelEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Gui {
namespace Tarn {

namespace {

// A page's cell is the page with 50 pixels around it at factor 1.
constexpr int cellMargin = 100;
// The area keeps this much room around the pages when it fits them.
constexpr int areaMargin = 10;
// The smallest factor: a viewport of a few pixels (hidden, or at the first layout)
// gives zero or less, and the point kept at the centre is divided by the factor.
constexpr double minimumZoomFactor = 1.0 / 1024;
// Milliseconds between two smoothing ticks of m_smoothingTimer.
constexpr int smoothingInterval = 20;
// One notch of a mouse wheel; touchpads send fractions of it.
constexpr int wheelNotch = 120;
// Matches the RGB32 images the pages allocate, and turns the byte budget into a pixel count.
constexpr int bytesPerPixel = 4;

} // namespace

PrintPreviewPageArea::PrintPreviewPageArea(
    PrintPreviewDialog *dialog, QPrinter *printer, QWidget *parent)
    : QScrollArea(parent)
    , m_dialog(dialog)
    , m_printer(printer)
{
    setObjectName(QStringLiteral("previewArea"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    // relayout sets the canvas size itself; a resizable widget would be stretched to the viewport
    // instead.
    setWidgetResizable(false);
    auto *canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("previewCanvas"));
    setWidget(canvas);
}

PrintPreviewPageArea::~PrintPreviewPageArea() = default;

int PrintPreviewPageArea::visiblePageCount() const
{
    // Slots that have no page yet are not counted; the product is taken in qsizetype.
    return int(std::min<qsizetype>(m_pages.size(), qsizetype(m_rows) * m_columns));
}

// Level 0 fits the whole grid, level 1 fits one cell, level 2 fills the view with one cell along
// its longer fit, and any other level gives factor 1. Example: a 1010 x 810 area gives 1000 x 800;
// a 900 x 1100 page gives a 1000 x 1200 cell; a 1 x 2 grid gives 0.5, 0.667, 1.0 and 1.0.
double PrintPreviewPageArea::factorOfLevel(int level) const
{
    const double viewWidth = std::max(1, width() - areaMargin);
    const double viewHeight = std::max(1, height() - areaMargin);
    const double cellWidth = m_pageSize.width() + cellMargin;
    const double cellHeight = m_pageSize.height() + cellMargin;
    switch (level) {
    case 0:
        return std::min(viewWidth / (cellWidth * m_columns), viewHeight / (cellHeight * m_rows));
    case 1:
        return std::min(viewWidth / cellWidth, viewHeight / cellHeight);
    case 2:
        return std::max(viewWidth / cellWidth, viewHeight / cellHeight);
    default:
        return 1.0;
    }
}

// The bounds clamp the level's factor, so zoomIn never shrinks and zoomOut never grows; force
// moves the pages even when the factor is unchanged.
void PrintPreviewPageArea::relayout(bool force, double lowerBound, double upperBound)
{
    if (m_layoutSuspended)
        return;
    const bool shown = isVisible();
    QPointF centre;
    // The point now at the viewport centre, in canvas units at factor 1.
    if (shown)
        centre = (QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0)
                     - QPointF(widget()->pos()))
            / m_zoomFactor;

    double factor = factorOfLevel(m_zoomLevel);
    factor = std::min(std::max(factor, lowerBound), upperBound);
    // The negated comparison also catches NaN.
    if (!(factor >= minimumZoomFactor))
        factor = minimumZoomFactor;

    const double cellWidth = m_pageSize.width() + cellMargin;
    const double cellHeight = m_pageSize.height() + cellMargin;
    widget()->resize(
        boundedPixels(cellWidth * m_columns * factor), boundedPixels(cellHeight * m_rows * factor));
    // A page step scrolls one cell and a single step scrolls a quarter cell.
    horizontalScrollBar()->setPageStep(std::max(1, boundedPixels(cellWidth * factor)));
    horizontalScrollBar()->setSingleStep(std::max(1, boundedPixels(cellWidth * factor * 0.25)));
    verticalScrollBar()->setPageStep(std::max(1, boundedPixels(cellHeight * factor)));
    verticalScrollBar()->setSingleStep(std::max(1, boundedPixels(cellHeight * factor * 0.25)));

    // Pages hidden while the layout was held back come back even at the same factor.
    if (factor != m_zoomFactor || force || m_pagesHeldBack) {
        m_pagesHeldBack = false;
        m_zoomFactor = factor;
        repositionPages(factor);
        // The smoothed copies were made for the old factor.
        startSmoothing(0);
    }

    // Example: a 800 x 600 viewport, canvas at (-200, -100) and factor 0.5 give a centre of (1200,
    // 800); at factor 1 the bars go to (800, 500).
    if (shown) {
        horizontalScrollBar()->setValue(
            std::max(0, boundedPixels(centre.x() * factor - viewport()->width() / 2.0)));
        verticalScrollBar()->setValue(
            std::max(0, boundedPixels(centre.y() * factor - viewport()->height() / 2.0)));
    }

    // At level 0 clicks zoom in, and at the top level they zoom out; in between the previous
    // direction stays.
    updateMaximumLevel();
    if (m_zoomLevel == 0)
        m_clickZoomDirection = 1;
    else if (m_zoomLevel == m_maximumZoomLevel)
        m_clickZoomDirection = -1;
    m_dialog->updateToolBarWidgets();
}

// Shown slots are hidden while they move and are shown again at the end. Every page, hidden ones
// too, takes the new factor. Slot 3 in two columns lands in column 1, row 1, offset by half a cell
// margin.
void PrintPreviewPageArea::repositionPages(double factor)
{
    const int visible = visiblePageCount();
    const double cellWidth = m_pageSize.width() + cellMargin;
    const double cellHeight = m_pageSize.height() + cellMargin;
    for (int slot = 0; slot < visible; ++slot)
        m_pages.at(slot)->hide();
    for (PrintPreviewPage *page : std::as_const(m_pages)) {
        page->setZoomFactor(factor);
        page->resize(page->sizeAtFactor());
    }
    for (int slot = 0; slot < visible; ++slot) {
        PrintPreviewPage *page = m_pages.at(slot);
        page->move(boundedPixels((cellWidth * (slot % m_columns) + cellMargin / 2) * factor),
            boundedPixels((cellHeight * (slot / m_columns) + cellMargin / 2) * factor));
        page->show();
    }
}

// Counts levels while the factor does not fall. Example: 0.5, 0.667, 1.0, 1.0 gives 3; a page
// needing factor 1.2 at level 2 stops at 2, because level 3 is 1.0.
void PrintPreviewPageArea::updateMaximumLevel()
{
    double previous = factorOfLevel(0);
    m_maximumZoomLevel = 0;
    for (int level = 1; level <= 3; ++level) {
        const double factor = factorOfLevel(level);
        if (factor < previous)
            break;
        m_maximumZoomLevel = level;
        previous = factor;
    }
}

// Example: a 1000 x 1400 page at ratio 2 needs 2.8 million pixels; with a 0.7 million share, the
// scale is 0.5, giving 1000 x 1400 pixels.
QSize PrintPreviewPageArea::imagePixelSize() const
{
    if (m_pageSize.isEmpty())
        return QSize();
    const double ratio = std::max(1.0, devicePixelRatioF());
    double width = m_pageSize.width() * ratio;
    double height = m_pageSize.height() * ratio;
    // Every shown page gets an equal share of the budget; larger pages are kept
    // at a lower resolution, not refused.
    const double pixelsPerPage =
        double(PrintPreviewDialog::PageImageBudget) / bytesPerPixel / (double(m_rows) * m_columns);
    if (width * height > pixelsPerPage) {
        const double scale = std::sqrt(pixelsPerPage / (width * height));
        width *= scale;
        height *= scale;
    }
    return QSize(std::max(1, int(width)), std::max(1, int(height)));
}

QPoint PrintPreviewPageArea::imageDotsPerMeter() const
{
    if (!m_printer)
        return QPoint();
    // Logical printer DPI over metres per inch: 600 dpi gives 23622. With no printer the point is
    // empty, and allocateImage then leaves the image's default density.
    return QPoint(int(std::lround(m_printer->logicalDpiX() / 0.0254)),
        int(std::lround(m_printer->logicalDpiY() / 0.0254)));
}

bool PrintPreviewPageArea::allocatePageImage(PrintPreviewPage *page)
{
    return page->allocateImage(m_pageSize, imagePixelSize(), imageDotsPerMeter());
}

// Both extents are clamped to at least 1. Pages past the new slot count are hidden and lose their
// images but are kept; new pages are created hidden.
void PrintPreviewPageArea::applyLayout(int rows, int columns)
{
    const int previousSlotCount = m_rows * m_columns;
    m_rows = std::clamp(rows, 1, PrintPreviewDialog::MaximumLayoutExtent);
    m_columns = std::clamp(columns, 1, PrintPreviewDialog::MaximumLayoutExtent);
    const int slotCount = m_rows * m_columns;
    if (slotCount != previousSlotCount)
        PrintPreviewDialogImp::rearmResourceWarning();

    for (qsizetype slot = slotCount; slot < m_pages.size(); ++slot) {
        m_pages.at(slot)->hide();
        m_pages.at(slot)->releaseImage();
    }
    while (m_pages.size() < slotCount) {
        auto *page = new PrintPreviewPage(m_dialog, int(m_pages.size()), widget());
        page->hide();
        m_pages.append(page);
    }
    // The share of the budget changes with the number of slots, so every shown
    // page takes an image of the new size.
    for (int slot = 0; slot < slotCount; ++slot)
        allocatePageImage(m_pages.at(slot));

    // Forced, because the grid changed even if the factor did not.
    relayout(true, 0.0, 1000.0);
    const int visible = visiblePageCount();
    // Keeps the last screen full. Example: 10 printable pages, 4 shown and first 8 give first 6.
    const int first =
        std::clamp(m_firstVisiblePage, 0, std::max(0, m_printablePageCount - visible));
    const bool moved = first != m_firstVisiblePage;
    m_firstVisiblePage = first;
    markShownPagesForDrawing();
    startSmoothing(0);
    m_dialog->updateToolBarWidgets();
    if (moved)
        Q_EMIT m_dialog->pageIndexChanged();
}

// Images are remade for the new size before the pages are laid out with it.
void PrintPreviewPageArea::applyPageSize(const QSize &size, bool force)
{
    m_pageSize = size;
    const int visible = visiblePageCount();
    for (int slot = 0; slot < visible; ++slot)
        allocatePageImage(m_pages.at(slot));
    relayout(force, 0.0, 1000.0);
}

void PrintPreviewPageArea::markShownPagesForDrawing()
{
    const int visible = visiblePageCount();
    for (int slot = 0; slot < visible; ++slot)
        m_pages.at(slot)->markForDrawing();
}

// A one-page step shifts contents so only the newly exposed slot is drawn. Moving forward, slot i
// takes slot i+1's image and the last slot is redrawn, and smoothing starts there because the
// others keep their copies. Moving back, slot 0 is redrawn.
void PrintPreviewPageArea::goToPage(int index, bool incremental)
{
    const int visible = visiblePageCount();
    const int target = std::clamp(index, 0, std::max(0, m_printablePageCount - visible));
    const int previous = m_firstVisiblePage;
    // A non-incremental call redraws every slot even when the target is the same.
    if (incremental && target == previous)
        return;

    int smoothFrom = 0;
    if (incremental && visible > 0 && target == previous + 1) {
        for (int slot = 0; slot + 1 < visible; ++slot)
            m_pages.at(slot)->swapContents(m_pages.at(slot + 1));
        m_pages.at(visible - 1)->markForDrawing();
        smoothFrom = visible - 1;
    } else if (incremental && visible > 0 && target == previous - 1) {
        for (int slot = visible - 1; slot > 0; --slot)
            m_pages.at(slot)->swapContents(m_pages.at(slot - 1));
        m_pages.at(0)->markForDrawing();
    } else {
        markShownPagesForDrawing();
    }
    m_firstVisiblePage = target;
    m_dialog->updateToolBarWidgets();
    startSmoothing(smoothFrom);
    if (target != previous)
        Q_EMIT m_dialog->pageIndexChanged();
}

void PrintPreviewPageArea::setPrintablePageCount(int count)
{
    m_printablePageCount = std::max(1, count);
    const int previous = m_firstVisiblePage;
    // Example: 5 pages, 4 shown and first 3 would leave empty slots, so first becomes 0, not 1.
    if (m_firstVisiblePage > m_printablePageCount - visiblePageCount())
        m_firstVisiblePage = 0;
    // The pages shown may have come or gone: every slot is drawn again.
    markShownPagesForDrawing();
    m_dialog->updateToolBarWidgets();
    startSmoothing(0);
    if (m_firstVisiblePage != previous)
        Q_EMIT m_dialog->pageIndexChanged();
}

void PrintPreviewPageArea::zoomIn()
{
    // Zooming always keeps the current factor as a lower bound.
    if (visiblePageCount() == 1 && m_zoomLevel == 0)
        m_zoomLevel = 2; // levels 0 and 1 coincide for one page
    else if (m_zoomLevel >= 3)
        return;
    else
        ++m_zoomLevel;
    relayout(false, m_zoomFactor, 1000.0);
}

void PrintPreviewPageArea::zoomOut()
{
    if (visiblePageCount() == 1 && m_zoomLevel == 2)
        m_zoomLevel = 0;
    else if (m_zoomLevel == 0)
        return;
    else
        --m_zoomLevel;
    relayout(false, 0.0, m_zoomFactor);
}

void PrintPreviewPageArea::zoomToLevel(int level)
{
    m_zoomLevel = level;
    relayout(false, 0.0, 1000.0);
}

// While suspended, relayout returns early; the held-back mark makes the next relayout reposition
// and show the pages even at the same factor.
void PrintPreviewPageArea::setLayoutSuspended(bool suspended)
{
    m_layoutSuspended = suspended;
    if (suspended) {
        m_pagesHeldBack = true;
        const int visible = visiblePageCount();
        for (int slot = 0; slot < visible; ++slot)
            m_pages.at(slot)->hide();
    }
}

void PrintPreviewPageArea::startSmoothing(int slot)
{
    m_nextPageToSmooth = slot;
    if (!m_smoothingTimer.isActive())
        m_smoothingTimer.start(smoothingInterval, this);
}

void PrintPreviewPageArea::stopSmoothing()
{
    m_smoothingTimer.stop();
}

void PrintPreviewPageArea::requestSmoothing(int slot)
{
    // A running timer only moves its start back, so an earlier slot is not skipped.
    if (m_smoothingTimer.isActive())
        m_nextPageToSmooth = std::min(m_nextPageToSmooth, slot);
    else
        startSmoothing(slot);
}

void PrintPreviewPageArea::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_smoothingTimer.timerId()) {
        QScrollArea::timerEvent(event);
        return;
    }
    // Stopped at each tick and restarted only after a copy is built, so the timer stays off once
    // no page wants one.
    m_smoothingTimer.stop();
    const int visible = visiblePageCount();
    // One page per tick; pages that need no copy (or are not drawn yet, and will
    // ask again once they are) cost nothing and are passed over.
    while (m_nextPageToSmooth < visible) {
        PrintPreviewPage *page = m_pages.at(m_nextPageToSmooth++);
        if (page->wantsSmoothedCopy()) {
            page->buildSmoothedCopy();
            m_smoothingTimer.start(smoothingInterval, this);
            return;
        }
    }
}

void PrintPreviewPageArea::mousePressEvent(QMouseEvent *event)
{
    if (m_clickZoomDirection > 0)
        m_dialog->onZoomIn();
    else
        m_dialog->onZoomOut();
    event->accept();
}

// Partial deltas add up and are reset when the direction flips; division truncates toward zero, so
// the remainder keeps its sign. Example: 40, 40, 40 give 0, 0, 1; then -200 gives -1 and leaves
// -80.
int PrintPreviewPageArea::takeWheelSteps(int delta)
{
    if ((delta > 0 && m_wheelRemainder < 0) || (delta < 0 && m_wheelRemainder > 0))
        m_wheelRemainder = 0;
    m_wheelRemainder += delta;
    const int steps = m_wheelRemainder / wheelNotch;
    m_wheelRemainder -= steps * wheelNotch;
    return steps;
}

void PrintPreviewPageArea::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // Vertical delta first; horizontal otherwise.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier) {
        const int steps = takeWheelSteps(delta);
        for (int step = 0; step < std::abs(steps); ++step) {
            if (steps > 0)
                m_dialog->onZoomIn();
            else
                m_dialog->onZoomOut();
        }
        event->accept();
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        const int steps = takeWheelSteps(delta);
        QScrollBar *bar = horizontalScrollBar();
        // A fifth of the scroll range per step; positive steps move left.
        const int stride = (bar->maximum() - bar->minimum()) / 5;
        bar->setValue(bar->value() - steps * stride);
        event->accept();
        return;
    }
    // Plain scrolling drops any partial zoom or pan step.
    m_wheelRemainder = 0;
    QScrollArea::wheelEvent(event);
}

} // namespace Tarn
} // namespace Gui
