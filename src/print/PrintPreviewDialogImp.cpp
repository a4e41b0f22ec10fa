#include "PrintPreviewDialogImp_p.h"

#include "PrintPreviewButtonArea_p.h"
#include "PrintPreviewImages_p.h"
#include "PrintPreviewPageArea_p.h"

#include <gui/tarn/MessageBox.h>
#include <gui/tarn/PrintPreviewDialog.h>

#include <QtCore/QTimer>
#include <QtGui/QPageSize>
#include <QtGui/QScreen>
#include <QtGui/QShortcut>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

// Once per process: a preview that cannot make its pages says so once, not at
// every paint.
bool resourceWarningArmed = true;

// A page longer than this many screen pixels is not a page: it is kept to it so
// that the layout arithmetic stays far from overflow.
constexpr double largestPageExtent = 1000000.0;

template<typename Slot>
void addShortcut(PrintPreviewDialog *dialog, const QKeySequence &keys, Slot slot)
{
    new QShortcut(keys, dialog, dialog, slot, Qt::WindowShortcut);
}

void addShortcuts(PrintPreviewDialog *dialog)
{
    using D = PrintPreviewDialog;
    addShortcut(dialog, QKeySequence(Qt::Key_F5), &D::onRefresh);
    addShortcut(dialog, QKeySequence(Qt::Key_F6), &D::onZoomFull);
    addShortcut(dialog, QKeySequence(Qt::Key_F7), &D::onZoomOut);
    addShortcut(dialog, QKeySequence(Qt::Key_F8), &D::onZoomIn);
    addShortcut(dialog, QKeySequence(Qt::Key_F12), &D::onZoomDetailed);
    addShortcut(dialog, QKeySequence(Qt::Key_Home), &D::onPanTop);
    addShortcut(dialog, QKeySequence(Qt::CTRL | Qt::Key_Up), &D::onPanTop);
    addShortcut(dialog, QKeySequence(Qt::Key_End), &D::onPanBottom);
    addShortcut(dialog, QKeySequence(Qt::CTRL | Qt::Key_Down), &D::onPanBottom);
    addShortcut(dialog, QKeySequence(Qt::CTRL | Qt::Key_Home), &D::onPanTopLeft);
    addShortcut(dialog, QKeySequence(Qt::CTRL | Qt::Key_End), &D::onPanBottomLeft);
    addShortcut(dialog, QKeySequence(Qt::CTRL | Qt::Key_Left), &D::onPanLeftEdge);
    addShortcut(dialog, QKeySequence(Qt::CTRL | Qt::Key_Right), &D::onPanRightEdge);
    addShortcut(dialog, QKeySequence(Qt::Key_PageUp), &D::onPanUpLarge);
    addShortcut(dialog, QKeySequence(Qt::Key_PageDown), &D::onPanDownLarge);
    addShortcut(dialog, QKeySequence(Qt::SHIFT | Qt::Key_PageUp), &D::onPanLeftLarge);
    addShortcut(dialog, QKeySequence(Qt::SHIFT | Qt::Key_PageDown), &D::onPanRightLarge);
    addShortcut(dialog, QKeySequence(Qt::Key_Left), &D::onPanLeftSmall);
    addShortcut(dialog, QKeySequence(Qt::Key_Right), &D::onPanRightSmall);
    addShortcut(dialog, QKeySequence(Qt::Key_Up), &D::onPanUpSmall);
    addShortcut(dialog, QKeySequence(Qt::Key_Down), &D::onPanDownSmall);
    addShortcut(dialog, QKeySequence(Qt::ALT | Qt::Key_Home), &D::onFirstPage);
    addShortcut(dialog, QKeySequence(Qt::ALT | Qt::Key_End), &D::onLastPage);
    addShortcut(dialog, QKeySequence(Qt::ALT | Qt::Key_PageDown), &D::onNextPage);
    addShortcut(dialog, QKeySequence(Qt::ALT | Qt::Key_PageUp), &D::onPreviousPage);
    // The only bindings of these keys: the Print and Setup buttons show their
    // mnemonics but do not claim them, or the keys would be ambiguous.
    addShortcut(dialog, QKeySequence(PrintPreviewDialog::tr("Alt+P")), &D::onPrint);
    addShortcut(dialog, QKeySequence(PrintPreviewDialog::tr("Alt+S")), &D::onSetup);
    addShortcut(dialog, QKeySequence(PrintPreviewDialog::tr("Alt+H")), &D::help);
}

} // namespace

PrintPreviewDialogImp::PrintPreviewDialogImp(PrintPreviewDialog *dialog, QPrinter *printer)
    : QWidget(dialog)
    , dialog(dialog)
    , printer(printer)
    , buttonArea(new PrintPreviewButtonArea(this))
    , pageArea(new PrintPreviewPageArea(dialog, printer, this))
{
    setObjectName(QStringLiteral("imp"));
    addShortcuts(dialog);
    zoomInCursor = PrintPreviewImages::magnifierCursor(true);
    zoomOutCursor = PrintPreviewImages::magnifierCursor(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buttonArea);
    layout->addWidget(pageArea, 1);
}

PrintPreviewDialogImp::~PrintPreviewDialogImp() = default;

QSize PrintPreviewDialogImp::computePageSize() const
{
    QSizeF millimetres;
    if (printer)
        millimetres = printer->pageRect(QPrinter::Millimeter).size();
    else // a blank sheet of the library's default paper
        millimetres = QPageSize(QPageSize::Letter).size(QPageSize::Millimeter);
    // The screen is taken anew each time: the dialog may have moved to another one.
    const QScreen *screen = dialog->screen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double width = millimetres.width() * pageSizeMultiplier * dpiX / 25.4;
    const double height = millimetres.height() * pageSizeMultiplier * dpiY / 25.4;
    return QSize(int(std::clamp(width, 0.0, largestPageExtent)),
        int(std::clamp(height, 0.0, largestPageExtent)));
}

void PrintPreviewDialogImp::applyCurrentPageSize(bool force)
{
    pageArea->applyPageSize(computePageSize(), force);
}

void PrintPreviewDialogImp::postResourceWarning()
{
    if (!resourceWarningArmed)
        return;
    resourceWarningArmed = false;
    // Never from inside the paint that found the missing image: a modal box there
    // would run an event loop in the middle of painting.
    QTimer::singleShot(0, dialog, [] {
        MessageBox::warning(PrintPreviewDialog::tr(
            "There is not enough system resource to correctly display all pages. "
            "Please reduce the number of pages to be shown."));
    });
}

void PrintPreviewDialogImp::rearmResourceWarning()
{
    resourceWarningArmed = true;
}

void PrintPreviewDialogImp::updatePrintAreaTransform()
{
    pageArea->stopSmoothing();
    pageArea->relayout(false, 0.0, 1000.0);
    transformUpdatePending = false;
}

void PrintPreviewDialogImp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isVisible()) {
        pageArea->relayout(false, 0.0, 1000.0);
        return;
    }
    // A burst of resizes (a window manager drags the edge) costs one re-layout.
    if (!transformUpdatePending) {
        transformUpdatePending = true;
        QTimer::singleShot(0, this, &PrintPreviewDialogImp::updatePrintAreaTransform);
    }
}

void PrintPreviewDialogImp::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QSize pageSize = computePageSize();
    if (pageSize != pageArea->pageSize())
        pageArea->applyPageSize(pageSize, false);
    pageArea->relayout(false, 0.0, 1000.0);
    if (!pageArea->hasPages())
        dialog->onPreviewLayoutChange();
    pageArea->setLayoutSuspended(false);
    pageArea->relayout(false, 0.0, 1000.0);
    pageArea->startSmoothing(0);
}

} // namespace Tarn
} // namespace Gui
