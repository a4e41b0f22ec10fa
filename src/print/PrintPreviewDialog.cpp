/*
 * Runs a print preview: a tool bar of print, setup, orientation, layout, zoom and page controls
 * above a scrolling page area, with each visible page drawn by emitting printPage. The private
 * object d holds the printer, the button area and the page area, and most public methods pass
 * their work on to the page area. The tool bar is built on the first Polish event, so a subclass
 * can veto or append widgets through okToCreateToolBarWidget. Layout settings made before that are
 * kept in the button area and copied into the combo when it is made. updateToolBarWidgets then
 * derives enabled states, the page label and the cursor from the page area and the printer.
 */
#include <gui/tarn/ImageManager.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/PrintPreviewDialog.h>

#include "PrintPreviewButtonArea_p.h"
#include "PrintPreviewDialogImp_p.h"
#include "PrintPreviewImages_p.h"
#include "PrintPreviewPageArea_p.h"
#include "PrintPreviewPage_p.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Gui {
namespace Tarn {

namespace {

// The window of the preview: a title, a system menu, maximise and, for X11
// window managers, which do not imply it, a close button.
constexpr Qt::WindowFlags previewWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Pictures of the tool bar, by image name (the catalogue's commands for the
// print and zoom buttons).
const char printImage[] = "gui-tarn-file-print";
const char setupImage[] = "gui-tarn-properties";
const char zoomInImage[] = "gui-tarn-view-zoom-in";
const char zoomOutImage[] = "gui-tarn-view-zoom-out";
const char zoomFullImage[] = "gui-tarn-view-zoom-full";
const char firstPageImage[] = "gui-tarn-go-to-first";
const char previousPageImage[] = "gui-tarn-back";
const char nextPageImage[] = "gui-tarn-forward";
const char lastPageImage[] = "gui-tarn-go-to-last";

/** A size for a preview that has no window to cover: most of the screen. */
QSize defaultPreviewSize(const QWidget *dialog)
{
    // A dialog may have no screen yet; a 1024 x 768 area is assumed then.
    const QScreen *screen = dialog->screen();
    const QSize available = screen ? screen->availableSize() : QSize(1024, 768);
    // Integer arithmetic: an available 1920 x 1040 area gives 1440 x 780.
    return QSize(available.width() * 3 / 4, available.height() * 3 / 4);
}

/** Gives @p button a text of its own, shown beside its icon. */
void setOwnText(QToolButton *button, const QString &text)
{
    button->setText(text);
    // Without this style, a button that has an icon would show the icon alone.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

} // namespace

PrintPreviewDialog::PrintPreviewDialog(
    QPrinter *printer, int pageCount, QWidget *parent, const char *name)
    : Dialog(parent, nullptr, name, true, previewWindowFlags)
    , d(std::make_unique<PrintPreviewDialogImp>(this, printer))
{
    QLayout *layout = createLayout(d.get(), QLayout::SetMinimumSize, HBoxLayout);
    layout->setContentsMargins(0, 0, 0, 0);
    // With geometry saving off, coverParentPlacementFlag() reads true, so the first show lays the
    // preview over its parent's window.
    setSaveAndRestoreGeometryFlag(false);
    d->pageArea->setPrintablePageCount(pageCount);
    // Known from the start, so that pages made before the first show (a layout
    // set early) get their images at once.
    d->pageArea->applyPageSize(d->computePageSize(), false);
    setWindowTitle(tr("Print Preview"));
    setHelpTopic(QStringLiteral("print-preview-dialog"));
    // This size holds unless showEvent replaces it with the parent window's geometry.
    resize(defaultPreviewSize(this));
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

// --- Layouts ---------------------------------------------------------------

void PrintPreviewDialog::getPreviewLayout(int &rows, int &columns) const
{
    rows = d->pageArea->rows();
    columns = d->pageArea->columns();
}

void PrintPreviewDialog::setPreviewLayout(int rows, int columns)
{
    // Out-of-range requests are clamped: 0 rows becomes 1, and anything above MaximumLayoutExtent
    // becomes that maximum.
    rows = std::clamp(rows, 1, MaximumLayoutExtent);
    columns = std::clamp(columns, 1, MaximumLayoutExtent);
    PrintPreviewButtonArea *bar = d->buttonArea;
    // A listed layout with the same shape is reused, so a custom label given through
    // addPreviewLayout shows instead of the default one.
    const auto listed = std::find_if(bar->layouts.cbegin(), bar->layouts.cend(),
        [rows, columns](const PreviewLayoutEntry &entry) {
            return entry.rows == rows && entry.columns == columns;
        });
    const PreviewLayoutEntry entry = listed != bar->layouts.cend()
        ? *listed
        : PreviewLayoutEntry::withDefaultLabel(rows, columns);
    // Stored so that a combo built later, in createToolBarWidgets, selects this layout.
    bar->currentLayout = entry;
    // With a combo but no pages yet, only the selection is recorded and the page area keeps its
    // layout.
    if (bar->previewLayoutCombo) {
        bar->previewLayoutCombo->selectLayout(entry);
        // Once pages are shown, selecting the item must show the layout too.
        if (!d->pageArea->hasPages())
            return;
    }
    d->pageArea->applyLayout(rows, columns);
}

void PrintPreviewDialog::removeAllPreviewLayouts()
{
    // Clears both the list and the combo. currentLayout is kept, so the next selection adds it
    // back as the only item.
    d->buttonArea->layouts.clear();
    if (d->buttonArea->previewLayoutCombo)
        d->buttonArea->previewLayoutCombo->removeAllLayouts();
}

void PrintPreviewDialog::addPreviewLayout(int rows, int columns, const QString &label)
{
    // The label is taken as given. A duplicate label is still appended to the list, but the combo
    // keeps only the first entry with it.
    const PreviewLayoutEntry entry { label, std::clamp(rows, 1, MaximumLayoutExtent),
        std::clamp(columns, 1, MaximumLayoutExtent) };
    d->buttonArea->layouts.append(entry);
    if (d->buttonArea->previewLayoutCombo)
        d->buttonArea->previewLayoutCombo->addLayout(entry);
}

void PrintPreviewDialog::addPreviewLayout(int rows, int columns)
{
    rows = std::clamp(rows, 1, MaximumLayoutExtent);
    columns = std::clamp(columns, 1, MaximumLayoutExtent);
    // Clamped before labelling so the label matches the stored shape: (0, 3) becomes "3 Pages
    // (1x3)".
    addPreviewLayout(rows, columns, PreviewLayoutEntry::defaultLabel(rows, columns));
}

void PrintPreviewDialog::setPreviewLayoutComboEnabled(bool enabled)
{
    // Remembered so that a combo built later starts in the same state.
    d->buttonArea->comboEnabled = enabled;
    if (d->buttonArea->previewLayoutCombo)
        d->buttonArea->previewLayoutCombo->setEnabled(enabled);
}

void PrintPreviewDialog::onPreviewLayoutChange()
{
    PrintPreviewButtonArea *bar = d->buttonArea;
    PreviewLayoutEntry entry;
    // The combo's current item decides the layout; without a combo the page area's own shape is
    // applied again.
    if (bar->previewLayoutCombo) {
        entry = bar->previewLayoutCombo->currentLayout();
        bar->currentLayout = entry;
    } else {
        entry.rows = d->pageArea->rows();
        entry.columns = d->pageArea->columns();
    }
    d->pageArea->applyLayout(entry.rows, entry.columns);
}

// --- Tool bar ----------------------------------------------------------------

QString PrintPreviewDialog::getPrintButtonToolTip() const
{
    // The tip names where printing goes: a PDF file when the output is PDF and a file name is set,
    // otherwise the printer.
    const QPrinter *printer = d->printer;
    if (!printer)
        return tr("No printer is available");
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return tr("Print the Document to %1")
            .arg(QDir::toNativeSeparators(printer->outputFileName()));
    return tr("Print the Document on %1").arg(printer->printerName());
}

QString PrintPreviewDialog::getPageMofNString(int firstIndex, int count, int total) const
{
    // The last page shown is never past the document's end: three pages in a
    // 2 x 2 layout read "Pages 1-3 of 3".
    const int last = std::min(firstIndex + count, total);
    // One page is named alone when the layout shows one page or only one page is left: firstIndex
    // 2, count 4 and total 3 give "Page 3 of 3".
    if (count <= 1 || last <= firstIndex + 1)
        return tr("Page %1 of %2").arg(firstIndex + 1).arg(total);
    return tr("Pages %1-%2 of %3").arg(firstIndex + 1).arg(last).arg(total);
}

// The base class allows every widget. A subclass may refuse one by name, and the last name asked,
// "end", is where it can append its own.
bool PrintPreviewDialog::okToCreateToolBarWidget(const char *)
{
    return true;
}

void PrintPreviewDialog::createToolBarWidgets()
{
    PrintPreviewButtonArea *bar = d->buttonArea;
    ImageManager *images = ImageManager::getInstance();
    // Icons come from the image catalogue by the names above.
    auto icon = [images](const char *name) { return images->getIcon(QLatin1String(name)); };

    // A refused widget leaves its pointer null, and every later use of the bar's pointers checks
    // for that.
    if (okToCreateToolBarWidget("printButton")) {
        QToolButton *button = bar->addButton(icon(printImage), getPrintButtonToolTip());
        connect(button, &QToolButton::clicked, this, &PrintPreviewDialog::onPrint);
        setOwnText(button, tr("&Print"));
        // The dialog's own Alt+P prints; a mnemonic shortcut beside it would make
        // the key ambiguous, and an ambiguous key only moves the focus.
        button->setShortcut(QKeySequence());
        bar->printButton = button;
    }
    if (okToCreateToolBarWidget("setupButton")) {
        QToolButton *button = bar->addButton(icon(setupImage), tr("View/Edit Printer Properties"));
        connect(button, &QToolButton::clicked, this, &PrintPreviewDialog::onSetup);
        setOwnText(button, tr("&Setup"));
        button->setShortcut(QKeySequence()); // Alt+S is the dialog's, as Alt+P above
        bar->setupButton = button;
    }
    if (okToCreateToolBarWidget("pageOrientationButton")) {
        QToolButton *button =
            bar->addButton(PrintPreviewImages::pageOrientationIcon(), tr("Page Orientation"));
        connect(button, &QToolButton::clicked, this, &PrintPreviewDialog::onPageOrientation);
        bar->pageOrientationButton = button;
    }
    if (okToCreateToolBarWidget("sep1"))
        bar->addSpacedSeparator();
    if (okToCreateToolBarWidget("previewLayoutCombo")) {
        // The combo is filled from the kept list, then shows the kept current layout (added if
        // missing), then takes the kept enabled state.
        auto *combo = new PreviewLayoutCombo(bar);
        combo->setToolTip(tr("Number of Preview Pages Displayed"));
        for (const PreviewLayoutEntry &entry : std::as_const(bar->layouts))
            combo->addLayout(entry);
        combo->selectLayout(bar->currentLayout);
        combo->setEnabled(bar->comboEnabled);
        // activated is emitted only for the user's choices, so the selectLayout calls made by the
        // dialog do not re-enter onPreviewLayoutChange.
        connect(combo, &QComboBox::activated, this, &PrintPreviewDialog::onPreviewLayoutChange);
        bar->addWidget(combo);
        bar->previewLayoutCombo = combo;
    }
    if (okToCreateToolBarWidget("sep2"))
        bar->addSpacedSeparator();
    if (okToCreateToolBarWidget("zoomInButton")) {
        bar->zoomInButton = bar->addButton(icon(zoomInImage), tr("Zoom In - F8"));
        connect(bar->zoomInButton, &QToolButton::clicked, this, &PrintPreviewDialog::onZoomIn);
    }
    if (okToCreateToolBarWidget("zoomOutButton")) {
        bar->zoomOutButton = bar->addButton(icon(zoomOutImage), tr("Zoom Out - F7"));
        connect(bar->zoomOutButton, &QToolButton::clicked, this, &PrintPreviewDialog::onZoomOut);
    }
    if (okToCreateToolBarWidget("zoomFullButton")) {
        bar->zoomFullButton = bar->addButton(icon(zoomFullImage), tr("Zoom Full - F6"));
        connect(bar->zoomFullButton, &QToolButton::clicked, this, &PrintPreviewDialog::onZoomFull);
    }
    if (okToCreateToolBarWidget("sep3"))
        bar->addSpacedSeparator();
    if (okToCreateToolBarWidget("pageMofNLabel")) {
        // Only initial text; updateToolBarWidgets replaces it at the end of building.
        auto *label = new QLabel(tr("Page 1 of 1"), bar);
        label->setObjectName(QStringLiteral("pageMofNLabel"));
        label->setToolTip(tr("Preview Pages Currently Displayed"));
        bar->addWidget(label);
        bar->pageMofNLabel = label;
    }
    if (okToCreateToolBarWidget("sep4"))
        bar->addSpacedSeparator();
    if (okToCreateToolBarWidget("firstButton")) {
        bar->firstButton = bar->addButton(icon(firstPageImage), tr("First Page - Alt+Home"));
        connect(bar->firstButton, &QToolButton::clicked, this, &PrintPreviewDialog::onFirstPage);
    }
    if (okToCreateToolBarWidget("previousButton")) {
        bar->previousButton =
            bar->addButton(icon(previousPageImage), tr("Previous Page - Alt+PageUp"));
        connect(
            bar->previousButton, &QToolButton::clicked, this, &PrintPreviewDialog::onPreviousPage);
    }
    if (okToCreateToolBarWidget("nextButton")) {
        bar->nextButton = bar->addButton(icon(nextPageImage), tr("Next Page - Alt+PageDn"));
        connect(bar->nextButton, &QToolButton::clicked, this, &PrintPreviewDialog::onNextPage);
    }
    if (okToCreateToolBarWidget("lastButton")) {
        bar->lastButton = bar->addButton(icon(lastPageImage), tr("Last Page - Alt+End"));
        connect(bar->lastButton, &QToolButton::clicked, this, &PrintPreviewDialog::onLastPage);
    }
    if (okToCreateToolBarWidget("sep5"))
        bar->addSpacedSeparator();
    if (okToCreateToolBarWidget("spacerWidget")) {
        auto *spacer = new QWidget(bar);
        // The expanding spacer pushes the Help and Close buttons to the far end of the bar.
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        bar->addWidget(spacer);
    }
    if (okToCreateToolBarWidget("helpButton")) {
        QToolButton *button = bar->addButton(QIcon(), QString());
        setOwnText(button, tr("Help"));
        // addButton copied the empty text into the tool tip; it is cleared again after setOwnText.
        button->setToolTip(QString());
        button->setShortcut(QKeySequence(tr("F1")));
        connect(button, &QToolButton::clicked, this, &Dialog::help);
        bar->helpButton = button;
    }
    if (okToCreateToolBarWidget("closeButton")) {
        QToolButton *button = bar->addButton(QIcon(), QString());
        setOwnText(button, tr("Close"));
        button->setToolTip(QString());
        // Close rejects the dialog, so its result is QDialog::Rejected.
        connect(button, &QToolButton::clicked, this, &QDialog::reject);
        bar->closeButton = button;
    }
    // Asked last: a subclass appends its own widgets here.
    okToCreateToolBarWidget("end");
    // Gives the new widgets the current printer and page state at once.
    updateToolBarWidgets();
}

void PrintPreviewDialog::updateToolBarWidgets()
{
    PrintPreviewButtonArea *bar = d->buttonArea;
    PrintPreviewPageArea *area = d->pageArea;
    // Without a printer, print, setup and orientation are all disabled.
    const bool hasPrinter = d->printer != nullptr;
    if (bar->printButton) {
        bar->printButton->setToolTip(getPrintButtonToolTip());
        bar->printButton->setEnabled(hasPrinter);
    }
    if (bar->setupButton)
        bar->setupButton->setEnabled(hasPrinter);
    if (bar->pageOrientationButton)
        bar->pageOrientationButton->setEnabled(hasPrinter);
    if (bar->zoomInButton)
        bar->zoomInButton->setEnabled(area->zoomLevel() < area->maximumZoomLevel());
    if (bar->zoomOutButton)
        bar->zoomOutButton->setEnabled(area->zoomLevel() >= 1);

    const int first = area->firstVisiblePage();
    const int visible = area->visiblePageCount();
    const int total = area->printablePageCount();
    // For 10 pages in a 2 x 2 layout, forward stays possible while the first page is below 6; at
    // 6, pages 7-10 are shown and next and last are disabled.
    const bool forward = first < total - visible;
    const bool backward = first >= 1;
    if (bar->nextButton)
        bar->nextButton->setEnabled(forward);
    if (bar->lastButton)
        bar->lastButton->setEnabled(forward);
    if (bar->previousButton)
        bar->previousButton->setEnabled(backward);
    if (bar->firstButton)
        bar->firstButton->setEnabled(backward);
    if (bar->pageMofNLabel)
        bar->pageMofNLabel->setText(getPageMofNString(first, visible, total));
    // A click-zoom direction below 1 shows the zoom-out cursor, otherwise the zoom-in cursor.
    area->viewport()->setCursor(
        area->clickZoomDirection() < 1 ? d->zoomOutCursor : d->zoomInCursor);
}

void PrintPreviewDialog::setUpdatesEnabled(bool enable)
{
    PrintPreviewPageArea *area = d->pageArea;
    if (!enable) {
        // Painting and layout are turned off together. A repeated disable changes nothing once
        // both are off, so a single enable undoes any number of them.
        if (updatesEnabled() || !area->isLayoutSuspended()) {
            QWidget::setUpdatesEnabled(false);
            area->setLayoutSuspended(true);
        }
        return;
    }
    // Nothing to do when both are already on; otherwise layout resumes and runs once before
    // painting is allowed again.
    if (updatesEnabled() && !area->isLayoutSuspended())
        return;
    area->setLayoutSuspended(false);
    area->relayout(true, 0.0, 1000.0);
    QWidget::setUpdatesEnabled(true);
}

QToolBar *PrintPreviewDialog::getButtonArea() const
{
    return d->buttonArea;
}

// Each getter returns null when its widget was refused or has since been destroyed, because the
// bar keeps QPointers.
QToolButton *PrintPreviewDialog::getPrintButton() const
{
    return d->buttonArea->printButton;
}

QToolButton *PrintPreviewDialog::getSetupButton() const
{
    return d->buttonArea->setupButton;
}

QToolButton *PrintPreviewDialog::getPageOrientationButton() const
{
    return d->buttonArea->pageOrientationButton;
}

QComboBox *PrintPreviewDialog::getPreviewLayoutCombo() const
{
    return d->buttonArea->previewLayoutCombo;
}

QToolButton *PrintPreviewDialog::getZoomInButton() const
{
    return d->buttonArea->zoomInButton;
}

QToolButton *PrintPreviewDialog::getZoomOutButton() const
{
    return d->buttonArea->zoomOutButton;
}

QToolButton *PrintPreviewDialog::getZoomFullButton() const
{
    return d->buttonArea->zoomFullButton;
}

QLabel *PrintPreviewDialog::getPageMofNLabel() const
{
    return d->buttonArea->pageMofNLabel;
}

QToolButton *PrintPreviewDialog::getFirstPageButton() const
{
    return d->buttonArea->firstButton;
}

QToolButton *PrintPreviewDialog::getPreviousPageButton() const
{
    return d->buttonArea->previousButton;
}

QToolButton *PrintPreviewDialog::getNextPageButton() const
{
    return d->buttonArea->nextButton;
}

QToolButton *PrintPreviewDialog::getLastPageButton() const
{
    return d->buttonArea->lastButton;
}

QToolButton *PrintPreviewDialog::getHelpButton() const
{
    return d->buttonArea->helpButton;
}

QToolButton *PrintPreviewDialog::getCloseButton() const
{
    return d->buttonArea->closeButton;
}

// --- Pages -------------------------------------------------------------------

QPrinter *PrintPreviewDialog::getPrinter() const
{
    return d->printer;
}

int PrintPreviewDialog::getPrintablePageCount() const
{
    return d->pageArea->printablePageCount();
}

void PrintPreviewDialog::setPrintablePageCount(int count)
{
    d->pageArea->setPrintablePageCount(count);
}

int PrintPreviewDialog::getFirstVisiblePageIndex() const
{
    return d->pageArea->firstVisiblePage();
}

void PrintPreviewDialog::setFirstVisiblePageIndex(int index)
{
    // Out-of-range indexes are left to goToPage.
    d->pageArea->goToPage(index, true);
}

int PrintPreviewDialog::getPreviewPageCount() const
{
    return d->pageArea->visiblePageCount();
}

double PrintPreviewDialog::getPageSizeMultiplier() const
{
    return d->pageSizeMultiplier;
}

void PrintPreviewDialog::setPageSizeMultiplier(double multiplier)
{
    // Non-finite, zero and negative values become 2.0; others are kept within 0.1 to 4.0. For
    // example, -1 gives 2.0, 0.05 gives 0.1, and 10 gives 4.0.
    if (!std::isfinite(multiplier) || multiplier <= 0.0)
        multiplier = 2.0;
    else if (multiplier <= 0.1)
        multiplier = 0.1;
    else if (multiplier >= 4.0)
        multiplier = 4.0;
    // The page size is computed before and after the change, and the pages are resized only when
    // it differs.
    const QSize before = d->computePageSize();
    d->pageSizeMultiplier = multiplier;
    const QSize after = d->computePageSize();
    // Forced: at level 3 the factor stays 1.0, and the pages must still take the
    // new size and places.
    if (after != before)
        d->pageArea->applyPageSize(after, true);
}

QSize PrintPreviewDialog::getPageSize() const
{
    return d->computePageSize();
}

bool PrintPreviewDialog::coverParentPlacementFlag() const
{
    // Covering the parent and restoring saved geometry are one setting read two ways.
    return !saveAndRestoreGeometry();
}

void PrintPreviewDialog::setCoverParentPlacementFlag(bool cover)
{
    setSaveAndRestoreGeometryFlag(!cover);
}

void PrintPreviewDialog::updatePageAttributes(bool isForced)
{
    const QSize size = d->computePageSize();
    // Unforced calls do nothing while the page area already has this size.
    if (size == d->pageArea->pageSize() && !isForced)
        return;
    d->pageArea->applyPageSize(size, isForced);
}

void PrintPreviewDialog::updatePageAttributes()
{
    updatePageAttributes(false);
}

void PrintPreviewDialog::drawPage(PrintPreviewPage *page)
{
    if (!page)
        return;
    // The flags are reset first, so a page left blank below still counts as drawn, and any
    // smoothed copy from before is dropped.
    page->m_needsDrawing = false;
    page->m_smoothedCopyReady = false;
    page->m_smoothedCopy = QImage();
    if (page->m_image.isNull()) {
        // An image that could not be allocated gets a resource warning; a page with no image is
        // left undrawn.
        if (page->allocationFailed())
            d->postResourceWarning();
        return;
    }
    // Slots past the document's end, and every page when there is no printer, stay plain white.
    page->m_image.fill(Qt::white);
    // Slot numbers count from the first visible page: slot 2 with first page 4 draws document page
    // index 6.
    const int pageIndex = page->slotIndex() + d->pageArea->firstVisiblePage();
    QPrinter *printer = d->printer;
    if (pageIndex >= d->pageArea->printablePageCount() || !printer)
        return;
    const int printerWidth = printer->width();
    const int printerHeight = printer->height();
    if (printerWidth <= 0 || printerHeight <= 0)
        return;

    // The image is lent to the painter: should the client break the rules and
    // destroy the page, the painter still has an image to finish on.
    QPointer<PrintPreviewPage> guard(page);
    QPointer<PrintPreviewDialog> self(this);
    QImage image = std::move(page->m_image);
    page->m_drawing = true;
    bool drawn = true;
    {
        QPainter painter(&image);
        // The painter works in the image's device-independent pixels.
        const double ratio = image.devicePixelRatio();
        // Maps printer device units onto the image: an 850-pixel-wide image at ratio 1 and a
        // printer width of 4960 scale x by about 0.171.
        painter.scale(image.width() / ratio / printerWidth, image.height() / ratio / printerHeight);
        // An exception from a connected slot is caught, so one page that fails to draw is blanked
        // instead of ending the preview.
        try {
            Q_EMIT printPage(pageIndex, &painter, printer, this);
        } catch (...) {
            drawn = false;
        }
        // The painter is ended before the image is filled or handed back.
        if (painter.isActive())
            painter.end();
    }
    if (!drawn) {
        image.fill(Qt::white);
        qWarning("Print preview: drawing page %d failed; the page is left blank", pageIndex + 1);
    }
    // If the page or the dialog was destroyed during the signal, the drawn image is dropped and
    // neither is touched.
    if (!guard || !self)
        return;
    page->m_image = std::move(image);
    page->m_drawing = false;
    // Smoothing is asked for only after the image is back in the page and drawing has ended.
    d->pageArea->requestSmoothing(page->slotIndex());
}

// --- Printer -------------------------------------------------------------------

void PrintPreviewDialog::onPrint()
{
    QPrinter *printer = d->printer;
    if (!printer)
        return;
    // The preview is hidden while the print dialog runs, and that dialog's result becomes the
    // preview's result, unless the preview was destroyed meanwhile.
    hide();
    QPointer<PrintPreviewDialog> self(this);
    QPointer<QPrintDialog> printDialog = new QPrintDialog(printer, this);
    const int result = ModalDriver::exec(printDialog);
    // The QPointer turns this delete into a no-op if the print dialog was already destroyed during
    // exec.
    delete printDialog;
    if (self)
        done(result);
}

void PrintPreviewDialog::onSetup()
{
    QPrinter *printer = d->printer;
    if (!printer)
        return;
    QPointer<PrintPreviewDialog> self(this);
    QPointer<QPageSetupDialog> setupDialog = new QPageSetupDialog(printer, this);
    const int result = ModalDriver::exec(setupDialog);
    delete setupDialog;
    // Only an accepted setup resizes the pages, forced, and reports printerSetupChanged.
    if (!self || result != QDialog::Accepted)
        return;
    d->applyCurrentPageSize(true);
    Q_EMIT printerSetupChanged();
}

void PrintPreviewDialog::onPageOrientation()
{
    QPrinter *printer = d->printer;
    if (!printer)
        return;
    // Any orientation other than portrait counts as landscape here, so the toggle goes to
    // portrait.
    const bool portrait = printer->pageLayout().orientation() == QPageLayout::Portrait;
    printer->setPageOrientation(portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Always drawn again: a square page keeps its size and still turns.
    d->applyCurrentPageSize(true);
    Q_EMIT printerSetupChanged();
}

// --- Navigation ----------------------------------------------------------------

void PrintPreviewDialog::onFirstPage()
{
    d->pageArea->goToPage(0, true);
}

void PrintPreviewDialog::onPreviousPage()
{
    // Previous and next move by one page, not by a screenful; the bounds are left to goToPage.
    d->pageArea->goToPage(d->pageArea->firstVisiblePage() - 1, true);
}

void PrintPreviewDialog::onNextPage()
{
    d->pageArea->goToPage(d->pageArea->firstVisiblePage() + 1, true);
}

void PrintPreviewDialog::onLastPage()
{
    PrintPreviewPageArea *area = d->pageArea;
    // Shows the last screenful: 10 pages in a 2 x 2 layout go to index 6, showing pages 7-10.
    area->goToPage(area->printablePageCount() - area->visiblePageCount(), true);
}

// --- Zoom and pan --------------------------------------------------------------

void PrintPreviewDialog::onZoomIn()
{
    d->pageArea->zoomIn();
}

void PrintPreviewDialog::onZoomOut()
{
    d->pageArea->zoomOut();
}

void PrintPreviewDialog::onZoomFull()
{
    // Level 0 is the lowest zoom; the detailed view below uses level 3.
    d->pageArea->zoomToLevel(0);
}

void PrintPreviewDialog::onZoomDetailed()
{
    d->pageArea->zoomToLevel(3);
}

namespace {

void toMinimum(QScrollBar *bar)
{
    bar->setValue(bar->minimum());
}

void toMaximum(QScrollBar *bar)
{
    bar->setValue(bar->maximum());
}

void moveBy(QScrollBar *bar, int steps, bool large)
{
    // QScrollBar::setValue keeps the value within the bar's range, so moves past either end stop
    // there.
    bar->setValue(bar->value() + steps * (large ? bar->pageStep() : bar->singleStep()));
}

} // namespace

void PrintPreviewDialog::onPanTop()
{
    toMinimum(d->pageArea->verticalScrollBar());
}

void PrintPreviewDialog::onPanBottom()
{
    toMaximum(d->pageArea->verticalScrollBar());
}

void PrintPreviewDialog::onPanTopLeft()
{
    // The vertical and horizontal bars are set one after the other, with no combined move.
    toMinimum(d->pageArea->verticalScrollBar());
    toMinimum(d->pageArea->horizontalScrollBar());
}

void PrintPreviewDialog::onPanBottomLeft()
{
    toMaximum(d->pageArea->verticalScrollBar());
    toMinimum(d->pageArea->horizontalScrollBar());
}

void PrintPreviewDialog::onPanLeftEdge()
{
    toMinimum(d->pageArea->horizontalScrollBar());
}

void PrintPreviewDialog::onPanRightEdge()
{
    toMaximum(d->pageArea->horizontalScrollBar());
}

void PrintPreviewDialog::onPanUpLarge()
{
    moveBy(d->pageArea->verticalScrollBar(), -1, true);
}

void PrintPreviewDialog::onPanDownLarge()
{
    moveBy(d->pageArea->verticalScrollBar(), 1, true);
}

void PrintPreviewDialog::onPanLeftLarge()
{
    moveBy(d->pageArea->horizontalScrollBar(), -1, true);
}

void PrintPreviewDialog::onPanRightLarge()
{
    moveBy(d->pageArea->horizontalScrollBar(), 1, true);
}

void PrintPreviewDialog::onPanUpSmall()
{
    moveBy(d->pageArea->verticalScrollBar(), -1, false);
}

void PrintPreviewDialog::onPanDownSmall()
{
    moveBy(d->pageArea->verticalScrollBar(), 1, false);
}

void PrintPreviewDialog::onPanLeftSmall()
{
    moveBy(d->pageArea->horizontalScrollBar(), -1, false);
}

void PrintPreviewDialog::onPanRightSmall()
{
    moveBy(d->pageArea->horizontalScrollBar(), 1, false);
}

void PrintPreviewDialog::onRefresh()
{
    // Only the visible area is scheduled for repainting; no page is drawn again here.
    d->pageArea->viewport()->update();
}

// --- Events --------------------------------------------------------------------

bool PrintPreviewDialog::event(QEvent *event)
{
    // Only the first Polish builds the tool bar. The flag is set before building, so a Polish that
    // arrives during createToolBarWidgets does not build a second one.
    if (event->type() == QEvent::Polish && !d->toolBarBuilt) {
        const bool handled = Dialog::event(event);
        // Built once construction is complete, so that a subclass's
        // okToCreateToolBarWidget() is the one asked.
        d->toolBarBuilt = true;
        createToolBarWidgets();
        return handled;
    }
    return Dialog::event(event);
}

void PrintPreviewDialog::showEvent(QShowEvent *event)
{
    // Done once, at the first show: later shows keep whatever geometry the user has given the
    // window.
    if (d->coverParentPending) {
        d->coverParentPending = false;
        // The window this preview belongs to; the caller passes the main window.
        const QWidget *parent = parentWidget();
        if (coverParentPlacementFlag() && parent)
            setGeometry(parent->window()->geometry());
    }
    Dialog::showEvent(event);
}

} // namespace Tarn
} // namespace Gui
