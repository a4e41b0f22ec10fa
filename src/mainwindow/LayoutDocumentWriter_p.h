#ifndef GUI_TARN_LAYOUTDOCUMENTWRITER_P_H
#define GUI_TARN_LAYOUTDOCUMENTWRITER_P_H

#include "LayoutDocument_p.h"

class QMdiSubWindow;

namespace Gui {
namespace Tarn {

/**
 * Writes a main window's layout document, the one place that knows its elements
 * on the way out. Each part replaces an element of its name already in the
 * document, so that every part occurs once.
 */
class LayoutDocumentWriter
{
public:
    /** An empty document: the root, with the version of the form written. */
    static QDomDocument newDocument();
    static void writeDockWidgetManager(
        QDomDocument &document, const LayoutDocument::DockWidgetManagerPart &part);
    /**
     * The "CentralMdiArea" element with one element per document window of ours,
     * in the order given; each window fills its own (MdiSubWindow::saveState()).
     */
    static void writeCentralArea(QDomDocument &document, const QList<QMdiSubWindow *> &subWindows);
    /**
     * Takes the document windows out of the "CentralMdiArea" element and leaves
     * the rest of the document as it is: an arrangement kept for a window that is
     * to receive other documents.
     */
    static void removeSubWindows(QDomDocument &document);
    /** The toolkit's main-window state; it always goes last. */
    static void writeMainWindowState(QDomDocument &document, const QByteArray &state);
};

} // namespace Tarn
} // namespace Gui

#endif
