#include "LayoutDocumentReader_p.h"

#include "LayoutDocumentGuard_p.h"
#include "core/HexText_p.h"

namespace Gui {
namespace Tarn {

namespace {

QString tag(const char *name)
{
    return QString::fromLatin1(name);
}

bool refuse(QString *refusal, const QString &why)
{
    if (refusal)
        *refusal = why;
    return false;
}

/** The children named @p name of @p parent, in document order. */
template<typename Visit>
void forEachChild(const QDomElement &parent, const char *name, Visit visit)
{
    for (QDomElement element = parent.firstChildElement(tag(name)); !element.isNull();
         element = element.nextSiblingElement(tag(name)))
        visit(element);
}

QString nameOf(const QDomElement &element)
{
    return element.attribute(tag(LayoutNames::name));
}

bool readVersion(const QDomElement &root, int *version, QString *refusal)
{
    if (!root.hasAttribute(tag(LayoutNames::version))) {
        // Written before documents carried their version.
        *version = 1;
        return true;
    }
    bool isNumber = false;
    const QString text = root.attribute(tag(LayoutNames::version));
    *version = text.toInt(&isNumber);
    if (!isNumber || *version < 1)
        return refuse(refusal, QStringLiteral("the version '%1' is not a version").arg(text));
    if (*version > LayoutDocument::currentVersion) {
        return refuse(refusal,
            QStringLiteral("the document is of version %1; this program reads up to version %2")
                .arg(*version)
                .arg(LayoutDocument::currentVersion));
    }
    return true;
}

bool checkSubWindows(const LayoutDocument::CentralAreaPart &area, QString *refusal)
{
    for (const LayoutDocument::SubWindowPart &subWindow : area.subWindows) {
        // Bytes that are not the toolkit's own geometry mean a damaged document.
        const QByteArray &geometry = subWindow.layout.geometry;
        if (!geometry.isEmpty() && !SubWindowLayoutElement::placeInArea(geometry)) {
            return refuse(refusal,
                QStringLiteral("the geometry of the document window '%1' is unsound")
                    .arg(subWindow.name));
        }
    }
    return true;
}

bool checkMainWindowState(
    const QByteArray &state, const MainWindowStateCheck::Window &window, QString *refusal)
{
    // Bad hex text gives no state: the arrangement is left as it is.
    if (state.isEmpty())
        return true;
    // The toolkit's reader trusts its bytes (it indexes and loops with numbers
    // taken from them), so they are read here first. Bytes its own writer could
    // not have produced mean a damaged or hostile document.
    QString unsound;
    if (MainWindowStateCheck::isSound(state, window, &unsound))
        return true;
    return refuse(
        refusal, QStringLiteral("its tool-bar and dock state is unsound (%1)").arg(unsound));
}

} // namespace

std::optional<LayoutDocument> LayoutDocumentReader::read(
    const QByteArray &text, const MainWindowStateCheck::Window &window, QString *refusal)
{
    // Layout documents come from the settings and from files people exchange.
    if (!LayoutDocumentGuard::isAcceptable(text, refusal))
        return std::nullopt;
    LayoutDocument layout;
    QString parseError;
    if (!layout.document.setContent(text, &parseError)) {
        refuse(refusal, parseError);
        return std::nullopt;
    }
    const QDomElement root = layout.document.documentElement();
    // Well-formed XML of another kind must not be half applied.
    if (root.tagName() != tag(LayoutNames::root)) {
        refuse(refusal, QStringLiteral("the root element is '%1'").arg(root.tagName()));
        return std::nullopt;
    }
    if (!readVersion(root, &layout.version, refusal))
        return std::nullopt;
    layout.dockWidgetManager = readDockWidgetManager(layout.document);
    layout.centralArea = readCentralArea(layout.document);
    layout.mainWindowState =
        bytesFromHexText(root.firstChildElement(tag(LayoutNames::mainWindow)).text());
    if (!checkSubWindows(layout.centralArea, refusal)
        || !checkMainWindowState(layout.mainWindowState, window, refusal))
        return std::nullopt;
    return layout;
}

LayoutDocument::DockWidgetManagerPart LayoutDocumentReader::readDockWidgetManager(
    const QDomDocument &document)
{
    LayoutDocument::DockWidgetManagerPart part;
    const QDomElement manager =
        document.documentElement().firstChildElement(tag(LayoutNames::dockWidgetManager));
    if (manager.isNull())
        return part;
    part.present = true;
    forEachChild(manager, LayoutNames::slideOutBar, [&part](const QDomElement &barElement) {
        LayoutDocument::SlideOutBarPart bar;
        bar.name = nameOf(barElement);
        forEachChild(barElement, LayoutNames::dockWidget, [&bar](const QDomElement &dockElement) {
            bar.dockWidgets.append(nameOf(dockElement));
        });
        part.bars.append(bar);
    });
    const QDomElement maximized = manager.firstChildElement(tag(LayoutNames::maximizedDockWidget));
    if (!maximized.isNull())
        part.maximizedDockWidget = nameOf(maximized);
    return part;
}

LayoutDocument::CentralAreaPart LayoutDocumentReader::readCentralArea(const QDomDocument &document)
{
    LayoutDocument::CentralAreaPart part;
    const QDomElement area =
        document.documentElement().firstChildElement(tag(LayoutNames::centralArea));
    if (area.isNull())
        return part;
    part.present = true;
    forEachChild(area, LayoutNames::subWindow, [&part](const QDomElement &element) {
        part.subWindows.append({ nameOf(element), SubWindowLayoutElement::read(element), element });
    });
    return part;
}

} // namespace Tarn
} // namespace Gui
