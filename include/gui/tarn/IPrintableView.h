#ifndef GUI_TARN_IPRINTABLEVIEW_H
#define GUI_TARN_IPRINTABLEVIEW_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QString>

class QPainter;
class QPrinter;

namespace Gui {
namespace Tarn {

/**
 * What File > Print and File > Print Preview ask of the active document: its
 * number of pages and the drawing of one page. The same drawing serves the
 * preview and the printer, so the preview shows exactly what will print.
 *
 * The document's sub-window, or the widget inside it, implements the interface
 * and names it with Q_INTERFACES; the commands are enabled while such a document
 * is the active one.
 *
 * @code
 * class ListingWindow : public Gui::Tarn::MdiSubWindow, public Gui::Tarn::IPrintableView
 * {
 *     Q_OBJECT
 *     Q_INTERFACES(Gui::Tarn::IPrintableView)
 *
 * public:
 *     int getPrintPageCount(QPrinter *printer) override
 *     {
 *         return (lineCount() + linesPerPage(printer) - 1) / linesPerPage(printer);
 *     }
 *     void printPage(int pageIndex, QPainter *painter, QPrinter *printer) override
 *     {
 *         // Printer coordinates: (0, 0) to (printer->width(), printer->height()).
 *         const int first = pageIndex * linesPerPage(printer);
 *         for (int line = first; line < first + linesPerPage(printer); ++line)
 *             painter->drawText(0, baselineOf(line, printer), lineText(line));
 *     }
 * };
 * @endcode
 *
 * Both functions are called on the GUI thread. printPage() draws in the
 * printer's own coordinates with the painter it is given, which the preview has
 * already scaled; it must neither end that painter nor process events.
 */
class GUI_TARN_EXPORT IPrintableView
{
public:
    virtual ~IPrintableView();

    /** The number of pages the document fills on @p printer's paper; at least 1. */
    virtual int getPrintPageCount(QPrinter *printer) = 0;
    /** Draws page @p pageIndex (0-based) with @p painter in @p printer's coordinates. */
    virtual void printPage(int pageIndex, QPainter *painter, QPrinter *printer) = 0;
    /** The name of the print job; empty gives the document window's title. */
    virtual QString getPrintDocumentName() const;
};

} // namespace Tarn
} // namespace Gui

Q_DECLARE_INTERFACE(Gui::Tarn::IPrintableView, "Gui.Tarn.IPrintableView/1.0")

#endif
