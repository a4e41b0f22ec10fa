#ifndef GUI_TARN_SUBWINDOWLAYOUTELEMENT_P_H
#define GUI_TARN_SUBWINDOWLAYOUTELEMENT_P_H

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <optional>

class QDomDocument;
class QDomElement;

namespace Gui {
namespace Tarn {

/** What a document window keeps about itself in its "MdiSubWindow" element. */
struct SubWindowLayout
{
    /** Only the minimised, maximised, full-screen and active flags are kept. */
    Qt::WindowStates state;
    /** The toolkit's saved geometry; empty when absent or not hex text. */
    QByteArray geometry;
    /**
     * The title of an untitled document, kept so that it comes back under the
     * same number; empty for a document with a file and in layouts written before
     * it was kept. It is stored text: the document takes it back only in the form
     * it gives itself (see Model::restoreUntitledTitle()).
     */
    QString untitledTitle;
    bool hasCreator = false;
    QString creatorName;
    QString creatorPlugin;
    QString creatorSlot;
};

/**
 * Reads and writes the document window's own part of a layout document: the
 * "state" attribute and the "Geometry" and "Creator" children. The main window's
 * layout reader and writer handle everything around it.
 */
class SubWindowLayoutElement
{
public:
    static SubWindowLayout read(const QDomElement &element);
    static void write(QDomDocument &document, QDomElement &element, const SubWindowLayout &layout);

    /**
     * The place a document window had in its area, from the toolkit's saved
     * geometry; nothing when @p geometry is not of the form the toolkit writes.
     *
     * QWidget::restoreGeometry() is made for top-level windows: it keeps them on
     * the screen and below a title bar, and so moves a document window near its
     * area's top edge down by a title bar's height.
     */
    static std::optional<QRect> placeInArea(const QByteArray &geometry);
};

} // namespace Tarn
} // namespace Gui

#endif
