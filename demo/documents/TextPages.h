#ifndef TARN_DEMO_TEXTPAGES_H
#define TARN_DEMO_TEXTPAGES_H

#include <QtCore/QRectF>
#include <QtCore/QStringList>

class QPainter;
class QPrinter;

/**
 * A plain text laid out on a printer's pages as a listing: numbered lines in a
 * frame, the document's title above and "Page n of m" below. Lines are 12 points
 * apart whatever the printer, so a page holds the same lines in the preview and
 * on paper; a line too long for the page is cut short with an ellipsis.
 */
class TextPages
{
public:
    TextPages(const QStringList &lines, QPrinter *printer);

    int linesPerPage() const { return m_linesPerPage; }
    int pageCount() const;
    /** Draws page @p index in the printer's coordinates. */
    void drawPage(int index, QPainter *painter, const QString &title) const;

private:
    QStringList m_lines;
    QRectF m_frame;
    QRectF m_body;
    double m_pitch = 1.0;
    double m_dotsPerPoint = 1.0;
    int m_linesPerPage = 1;
};

#endif
