/*
 * Converts a document window's layout between a SubWindowLayout and the attributes and children of
 * its layout element. It also recovers the window's place in its area from the toolkit's saved
 * geometry bytes. read() accepts anything: a missing or non-numeric state becomes no flags, and a
 * missing Creator element gives hasCreator false with empty strings. write() emits only what
 * read() takes back and leaves out empty values.
 */
#include "SubWindowLayoutElement_p.h"

#include "core/HexText_p.h"

#include <QtCore/QDataStream>
#include <QtWidgets/QWidget>
#include <QtXml/QDomDocument>

namespace Gui {
namespace Tarn {

namespace {

const char stateAttribute[] = "state";
const char untitledAttribute[] = "untitled";
const char geometryElementName[] = "Geometry";
const char creatorElementName[] = "Creator";
const char creatorNameAttribute[] = "name";
const char creatorPluginAttribute[] = "plugin";
const char creatorSlotAttribute[] = "slot";

// Any other flag in a stored state is dropped on read, so a layout cannot ask for other window
// states.
const Qt::WindowStates keptWindowStates =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowActive;

} // namespace

SubWindowLayout SubWindowLayoutElement::read(const QDomElement &element)
{
    SubWindowLayout layout;
    bool isNumber = false;
    // A state of "abc" fails toInt and reads as no flags at all.
    const int state = element.attribute(QLatin1String(stateAttribute)).toInt(&isNumber);
    layout.state = Qt::WindowStates::fromInt(isNumber ? state : 0) & keptWindowStates;
    // Model::restoreUntitledTitle() takes only a title of the form it gives itself.
    layout.untitledTitle = element.attribute(QLatin1String(untitledAttribute));
    layout.geometry =
        bytesFromHexText(element.firstChildElement(QLatin1String(geometryElementName)).text());
    const QDomElement creator = element.firstChildElement(QLatin1String(creatorElementName));
    layout.hasCreator = !creator.isNull();
    // Attributes of a null element read as empty strings, so these stay empty when there is no
    // Creator.
    layout.creatorName = creator.attribute(QLatin1String(creatorNameAttribute));
    layout.creatorPlugin = creator.attribute(QLatin1String(creatorPluginAttribute));
    layout.creatorSlot = creator.attribute(QLatin1String(creatorSlotAttribute));
    return layout;
}

void SubWindowLayoutElement::write(
    QDomDocument &document, QDomElement &element, const SubWindowLayout &layout)
{
    element.setAttribute(QLatin1String(stateAttribute), QString::number(layout.state.toInt()));
    if (!layout.untitledTitle.isEmpty())
        element.setAttribute(QLatin1String(untitledAttribute), layout.untitledTitle);
    QDomElement geometry = document.createElement(QLatin1String(geometryElementName));
    geometry.appendChild(document.createTextNode(hexTextFromBytes(layout.geometry)));
    element.appendChild(geometry);
    if (!layout.hasCreator)
        return;
    QDomElement creator = document.createElement(QLatin1String(creatorElementName));
    if (!layout.creatorName.isEmpty())
        creator.setAttribute(QLatin1String(creatorNameAttribute), layout.creatorName);
    // Plugin and slot are written as a pair, so a layout from this writer never has one without
    // the other.
    if (!layout.creatorPlugin.isEmpty() || !layout.creatorSlot.isEmpty()) {
        creator.setAttribute(QLatin1String(creatorPluginAttribute), layout.creatorPlugin);
        creator.setAttribute(QLatin1String(creatorSlotAttribute), layout.creatorSlot);
    }
    element.appendChild(creator);
}

std::optional<QRect> SubWindowLayoutElement::placeInArea(const QByteArray &geometry)
{
    // The form QWidget::saveGeometry() writes: a magic number, a version, the
    // frame and normal geometries, screen details and, from version 3 on, the
    // geometry itself.
    const quint32 magicNumber = 0x1D9D0CB;
    const quint16 newestMajorVersion = 3;
    QDataStream stream(geometry);
    // A fixed stream version keeps the decoding of the QRect and integer fields independent of the
    // library's default version.
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 majorVersion = 0;
    quint16 minorVersion = 0;
    stream >> magic >> majorVersion >> minorVersion;
    // A newer major version may lay out its fields differently, so it is refused rather than
    // misread.
    if (magic != magicNumber || majorVersion > newestMajorVersion)
        return std::nullopt;
    QRect frameGeometry;
    QRect normalGeometry;
    qint32 screenNumber = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    QRect widgetGeometry;
    stream >> frameGeometry >> normalGeometry >> screenNumber >> maximized >> fullScreen;
    // The fields that a version lacks are read only from versions that have them.
    if (majorVersion > 1)
        stream >> screenWidth;
    if (majorVersion > 2)
        stream >> widgetGeometry;
    // Bytes that end early leave the stream in a failed status, which ends here.
    if (stream.status() != QDataStream::Ok)
        return std::nullopt;
    // A document window has no frame of its own: before version 3 its frame
    // geometry is its geometry.
    const QRect place = majorVersion > 2 ? widgetGeometry : frameGeometry;
    const QRect reachable(
        -QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX, 2 * QWIDGETSIZE_MAX);
    // Refuses an empty or inverted rect and any rect outside twice the largest widget size around
    // the origin; a place of (10, 20, 300, 200) passes.
    if (!place.isValid() || !reachable.contains(place))
        return std::nullopt;
    return place;
}

} // namespace Tarn
} // namespace Gui
