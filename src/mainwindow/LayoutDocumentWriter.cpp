/*
 * Builds a main window's layout document as a DOM tree, under the root that newDocument() creates
 * with the current version. Each write function replaces its one element under the root and
 * refills it, so the order of the calls decides the order of the elements; writeMainWindowState()
 * goes last. removeSubWindows() empties the central area's element and leaves its other content
 * and every other part as they are.
 */
#include "LayoutDocumentWriter_p.h"

#include <gui/tarn/MdiSubWindow.h>

#include "core/HexText_p.h"

namespace Gui {
namespace Tarn {

namespace {

QString tag(const char *name)
{
    return QString::fromLatin1(name);
}

/** A new element named @p name in the root, in place of one already there. */
QDomElement replaceRootElement(QDomDocument &document, const char *name)
{
    QDomElement root = document.documentElement();
    // Taking out the old element before appending means each part occurs once and moves to the end
    // of the root, after parts written earlier.
    root.removeChild(root.firstChildElement(tag(name)));
    QDomElement element = document.createElement(tag(name));
    root.appendChild(element);
    return element;
}

QDomElement appendNamed(
    QDomDocument &document, QDomElement &parent, const char *name, const QString &objectName)
{
    QDomElement element = document.createElement(tag(name));
    element.setAttribute(tag(LayoutNames::name), objectName);
    parent.appendChild(element);
    return element;
}

} // namespace

QDomDocument LayoutDocumentWriter::newDocument()
{
    QDomDocument document;
    QDomElement root = document.createElement(tag(LayoutNames::root));
    root.setAttribute(tag(LayoutNames::version), LayoutDocument::currentVersion);
    document.appendChild(root);
    return document;
}

void LayoutDocumentWriter::writeDockWidgetManager(
    QDomDocument &document, const LayoutDocument::DockWidgetManagerPart &part)
{
    // A default-constructed document has no root, so nothing is written until newDocument() has
    // supplied one.
    if (document.documentElement().isNull())
        return;
    QDomElement manager = replaceRootElement(document, LayoutNames::dockWidgetManager);
    for (const LayoutDocument::SlideOutBarPart &bar : part.bars) {
        QDomElement barElement = appendNamed(document, manager, LayoutNames::slideOutBar, bar.name);
        for (const QString &dockWidget : bar.dockWidgets)
            appendNamed(document, barElement, LayoutNames::dockWidget, dockWidget);
    }
    if (part.maximizedDockWidget)
        appendNamed(document, manager, LayoutNames::maximizedDockWidget, *part.maximizedDockWidget);
}

void LayoutDocumentWriter::writeCentralArea(
    QDomDocument &document, const QList<QMdiSubWindow *> &subWindows)
{
    if (document.documentElement().isNull())
        return;
    QDomElement area = replaceRootElement(document, LayoutNames::centralArea);
    for (QMdiSubWindow *subWindow : subWindows) {
        // Windows that are not MdiSubWindow are skipped, so the area can hold fewer elements than
        // the list has windows.
        auto *mdiSubWindow = qobject_cast<MdiSubWindow *>(subWindow);
        if (!mdiSubWindow)
            continue;
        QDomElement element =
            appendNamed(document, area, LayoutNames::subWindow, mdiSubWindow->objectName());
        mdiSubWindow->saveState(document, element);
    }
}

void LayoutDocumentWriter::removeSubWindows(QDomDocument &document)
{
    QDomElement area = document.documentElement().firstChildElement(tag(LayoutNames::centralArea));
    const QString subWindow = tag(LayoutNames::subWindow);
    // The loop asks for the first child again after each removal instead of following the next
    // sibling, which would start from an element already taken out. With no area element it finds
    // nothing and does nothing.
    for (QDomElement element = area.firstChildElement(subWindow); !element.isNull();
         element = area.firstChildElement(subWindow))
        area.removeChild(element);
}

void LayoutDocumentWriter::writeMainWindowState(QDomDocument &document, const QByteArray &state)
{
    if (document.documentElement().isNull())
        return;
    QDomElement element = replaceRootElement(document, LayoutNames::mainWindow);
    // The bytes go in as hex text, which the reader turns back with bytesFromHexText().
    element.appendChild(document.createTextNode(hexTextFromBytes(state)));
}

} // namespace Tarn
} // namespace Gui
