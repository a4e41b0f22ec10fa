/*
 * Lays out a list of lines as a framed, numbered listing on printer pages. The constructor turns
 * point sizes into device units from the printer's vertical logical resolution, then works out the
 * frame, the text body between a title band and a footer band, and how many lines fit. pageCount
 * uses that layout, and drawPage paints one page: title, rules, right-aligned line numbers, elided
 * lines and a centred "Page n of m".
 */
#include "TextPages.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double marginPoints = 28.0; // about 10 mm
constexpr double pitchPoints = 12.0;
constexpr double fontPoints = 9.0;

QFont listingFont()
{
    // The style hint lets font matching fall back to a monospace family when the named one is
    // missing.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(fontPoints);
    return font;
}

} // namespace

TextPages::TextPages(const QStringList &lines, QPrinter *printer)
    : m_lines(lines)
{
    // At 600 dpi there are about 8.33 dots per point, so the 28-point margin is about 233 dots and
    // the 12-point pitch 100 dots.
    m_dotsPerPoint = printer->logicalDpiY() / 72.0;
    const double margin = marginPoints * m_dotsPerPoint;
    m_pitch = pitchPoints * m_dotsPerPoint;
    m_frame = QRectF(0, 0, printer->width(), printer->height())
                  .adjusted(margin, margin, -margin, -margin);
    // A band for the title above the lines and one for the page number below.
    m_body = m_frame.adjusted(m_pitch / 2, 2 * m_pitch, -m_pitch / 2, -2 * m_pitch);
    // A page holds at least one line even when the body is too short, which also keeps pageCount
    // from dividing by zero. A 6000-dot body at a 100-dot pitch holds 60 lines.
    m_linesPerPage = std::max(1, int(std::floor(m_body.height() / m_pitch)));
}

int TextPages::pageCount() const
{
    // This rounds up: 61 lines at 60 per page give 2 pages, and an empty listing still gives 1.
    return std::max(1, int((m_lines.size() + m_linesPerPage - 1) / m_linesPerPage));
}

void TextPages::drawPage(int index, QPainter *painter, const QString &title) const
{
    painter->save();
    painter->setFont(listingFont());
    // Metrics are taken for the painter's device, so widths are measured at the printer's
    // resolution.
    const QFontMetricsF metrics(painter->font(), painter->device());
    const QPen ink(Qt::black, 0.75 * m_dotsPerPoint);
    painter->setPen(ink);
    painter->drawRect(m_frame);

    const double ascent = metrics.ascent();
    // The title sits about midway in the band above the body, and the two rules lie half a pitch
    // outside the body.
    painter->drawText(QPointF(m_body.left(), m_frame.top() + m_pitch + ascent / 2), title);
    painter->drawLine(QPointF(m_frame.left(), m_body.top() - m_pitch / 2),
        QPointF(m_frame.right(), m_body.top() - m_pitch / 2));
    painter->drawLine(QPointF(m_frame.left(), m_body.bottom() + m_pitch / 2),
        QPointF(m_frame.right(), m_body.bottom() + m_pitch / 2));

    // Room is kept for five-digit numbers. Each number is right-aligned against the gutter by
    // subtracting its own width plus a space.
    const double gutter = metrics.horizontalAdvance(QStringLiteral("00000 "));
    const double textWidth = std::max(1.0, m_body.width() - gutter);
    const int first = index * m_linesPerPage;
    // last is clamped to the line count, so the final page stops early, and an index past the end
    // draws no lines.
    const int last = std::min(int(m_lines.size()), first + m_linesPerPage);
    for (int line = first; line < last; ++line) {
        const double baseline = m_body.top() + (line - first) * m_pitch + ascent;
        painter->setPen(Qt::darkGray);
        const QString number = QString::number(line + 1);
        painter->drawText(
            QPointF(m_body.left() + gutter - metrics.horizontalAdvance(number + QLatin1Char(' ')),
                baseline),
            number);
        painter->setPen(Qt::black);
        painter->drawText(QPointF(m_body.left() + gutter, baseline),
            metrics.elidedText(m_lines.at(line), Qt::ElideRight, textWidth));
    }

    painter->setPen(ink);
    const QString footer =
        QCoreApplication::translate("TextPages", "Page %1 of %2").arg(index + 1).arg(pageCount());
    painter->drawText(QPointF(m_frame.center().x() - metrics.horizontalAdvance(footer) / 2,
                          m_frame.bottom() - m_pitch + ascent / 2),
        footer);
    // Restoring undoes the font and pen changes, leaving the caller's painter as it was.
    painter->restore();
}
