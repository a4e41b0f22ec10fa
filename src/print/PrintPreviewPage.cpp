#include "PreviewPixels_p.h"
#include "PrintPreviewPage_p.h"

#include <gui/tarn/PrintPreviewDialog.h>

#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Gui {
namespace Tarn {

PrintPreviewPage::PrintPreviewPage(PrintPreviewDialog *dialog, int slotIndex, QWidget *parent)
    : QWidget(parent)
    , m_dialog(dialog)
    , m_slotIndex(slotIndex)
{
    setObjectName(QStringLiteral("page %1").arg(slotIndex));
    // The page paints every pixel of its page itself; the shadow's corners show the area.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

PrintPreviewPage::~PrintPreviewPage() = default;

bool PrintPreviewPage::allocateImage(
    const QSize &logicalSize, const QSize &pixels, const QPoint &dotsPerMeter)
{
    // The old image goes first, so that a large page is never held twice.
    releaseImage();
    m_logicalSize = logicalSize;
    if (!pixels.isEmpty()) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_allocationFailed = m_image.isNull();
    }
    if (!m_image.isNull()) {
        m_image.setDevicePixelRatio(
            logicalSize.width() > 0 ? double(pixels.width()) / logicalSize.width() : 1.0);
        if (dotsPerMeter.x() > 0 && dotsPerMeter.y() > 0) {
            m_image.setDotsPerMeterX(dotsPerMeter.x());
            m_image.setDotsPerMeterY(dotsPerMeter.y());
        }
    }
    markForDrawing();
    return !m_allocationFailed;
}

void PrintPreviewPage::releaseImage()
{
    m_image = QImage();
    m_smoothedCopy = QImage();
    m_smoothedCopyReady = false;
    m_allocationFailed = false;
}

void PrintPreviewPage::markForDrawing()
{
    m_needsDrawing = true;
    m_smoothedCopyReady = false;
    m_smoothedCopy = QImage();
    update();
}

void PrintPreviewPage::setZoomFactor(double factor)
{
    if (factor != m_zoomFactor) {
        m_zoomFactor = factor;
        m_smoothedCopyReady = false;
        m_smoothedCopy = QImage();
    }
}

int PrintPreviewPage::shadowWidth(double factor)
{
    return std::max(2, boundedPixels(factor * 10));
}

QSize PrintPreviewPage::shownSize() const
{
    return QSize(boundedPixels(m_logicalSize.width() * m_zoomFactor),
        boundedPixels(m_logicalSize.height() * m_zoomFactor));
}

QSize PrintPreviewPage::sizeAtFactor() const
{
    const int shadow = shadowWidth(m_zoomFactor);
    return QSize(boundedPixels(m_logicalSize.width() * m_zoomFactor + shadow),
        boundedPixels(m_logicalSize.height() * m_zoomFactor + shadow));
}

void PrintPreviewPage::swapContents(PrintPreviewPage *other)
{
    std::swap(m_image, other->m_image);
    std::swap(m_smoothedCopy, other->m_smoothedCopy);
    std::swap(m_smoothedCopyReady, other->m_smoothedCopyReady);
    // The mark travels with the image: an image that was never drawn for its old
    // slot must still be drawn for its new one.
    std::swap(m_needsDrawing, other->m_needsDrawing);
    std::swap(m_allocationFailed, other->m_allocationFailed);
    update();
    other->update();
}

bool PrintPreviewPage::isShownReduced() const
{
    if (m_image.isNull())
        return false;
    const double shownPixels = shownSize().width() * devicePixelRatioF();
    return shownPixels < m_image.width() - 0.5;
}

bool PrintPreviewPage::wantsSmoothedCopy() const
{
    return !m_needsDrawing && !m_drawing && !m_smoothedCopyReady && isShownReduced()
        && !shownSize().isEmpty();
}

void PrintPreviewPage::buildSmoothedCopy()
{
    const double ratio = devicePixelRatioF();
    const QSize shown = shownSize();
    const QSize pixels(std::max(1, boundedPixels(std::round(shown.width() * ratio))),
        std::max(1, boundedPixels(std::round(shown.height() * ratio))));
    m_smoothedCopy = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_smoothedCopy.setDevicePixelRatio(ratio);
    m_smoothedCopyReady = !m_smoothedCopy.isNull();
    update();
}

void PrintPreviewPage::paintEvent(QPaintEvent *)
{
    if (m_needsDrawing && !m_drawing) {
        QPointer<PrintPreviewPage> self(this);
        m_dialog->drawPage(this);
        if (!self) // the client broke its contract and destroyed the preview
            return;
    }

    QPainter painter(this);
    const QSize shown = shownSize();
    const QRect page(QPoint(0, 0), shown);
    if (m_image.isNull() || m_drawing) {
        painter.fillRect(page, Qt::white);
    } else if (m_smoothedCopyReady) {
        painter.drawImage(QPointF(0, 0), m_smoothedCopy);
    } else {
        // Enlarged pages are filtered as they are drawn; reduced ones wait for the
        // smoothed copy, which the timer makes after this fast drawing has shown.
        if (!isShownReduced())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(page), m_image);
    }

    // The frame and its shadow along the right and bottom edges.
    const int shadow = shadowWidth(m_zoomFactor);
    const QRect grown = page.adjusted(0, 0, 1, 1);
    painter.fillRect(
        QRect(grown.right() + 1, grown.top() + shadow, shadow, grown.height() - 1), Qt::black);
    painter.fillRect(
        QRect(grown.left() + shadow, grown.bottom() + 1, grown.width() - 1, shadow), Qt::black);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grown.adjusted(0, 0, -1, -1));
}

} // namespace Tarn
} // namespace Gui
