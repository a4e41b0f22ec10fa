#ifndef GUI_TARN_LAYOUTDOCUMENT_P_H
#define GUI_TARN_LAYOUTDOCUMENT_P_H

#include "files/SubWindowLayoutElement_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <optional>

namespace Gui {
namespace Tarn {

/** The names the layout document is written in; its reader and writer use them. */
namespace LayoutNames {
inline constexpr char root[] = "layout";
inline constexpr char version[] = "version";
inline constexpr char name[] = "name";
inline constexpr char dockWidgetManager[] = "DockWidgetManager";
inline constexpr char slideOutBar[] = "SlideOutBar";
inline constexpr char dockWidget[] = "DockWidget";
inline constexpr char maximizedDockWidget[] = "MaximizedDockWidget";
inline constexpr char centralArea[] = "CentralMdiArea";
inline constexpr char subWindow[] = "MdiSubWindow";
inline constexpr char mainWindow[] = "QMainWindow";
} // namespace LayoutNames

/**
 * A main window's layout document as the reader found it, or as the writer is
 * to put it down: tool windows on slide-out bars and in full-window mode, the
 * document windows of the central area, and the toolkit's own state of tool bars
 * and docked tool windows.
 *
 * The root's "version" attribute says which form of the document this is.
 * Documents written before it existed have none and are of version 1. The
 * version rises only when a reader of an older one would misread a newer
 * document; elements and attributes that are only added do not raise it.
 */
struct LayoutDocument
{
    static constexpr int currentVersion = 1;

    struct SlideOutBarPart
    {
        QString name;
        QStringList dockWidgets;
    };

    struct DockWidgetManagerPart
    {
        /** False when the document has no "DockWidgetManager" element. */
        bool present = false;
        QList<SlideOutBarPart> bars;
        /** The tool window in full-window mode, when one is. */
        std::optional<QString> maximizedDockWidget;
    };

    struct SubWindowPart
    {
        QString name;
        SubWindowLayout layout;
        /** For the window's own hooks: re-creating it and its extra state. */
        QDomElement element;
    };

    struct CentralAreaPart
    {
        /** False when the document has no "CentralMdiArea" element. */
        bool present = false;
        QList<SubWindowPart> subWindows;
    };

    int version = currentVersion;
    DockWidgetManagerPart dockWidgetManager;
    CentralAreaPart centralArea;
    /** The toolkit's main-window state; empty leaves the arrangement as it is. */
    QByteArray mainWindowState;
    /** The parsed text, which the sub-window elements belong to. */
    QDomDocument document;
};

} // namespace Tarn
} // namespace Gui

#endif
