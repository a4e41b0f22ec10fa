#include "LayoutDocumentGuard_p.h"

#include <QtCore/QXmlStreamReader>

namespace Gui {
namespace Tarn {

namespace {

bool refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

bool LayoutDocumentGuard::isAcceptable(const QByteArray &text, QString *reason)
{
    if (text.isEmpty())
        return refuse(reason, QStringLiteral("the document is empty"));
    if (text.size() > maximumBytes)
        return refuse(reason, QStringLiteral("the document is too large"));
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Reported once the declaration has been read, before any of its
            // entities could be used.
            return refuse(reason, QStringLiteral("a document type declaration"));
        case QXmlStreamReader::EntityReference:
            return refuse(
                reason, QStringLiteral("a reference to the entity %1").arg(reader.name()));
        case QXmlStreamReader::StartElement:
            if (++depth > maximumDepth)
                return refuse(reason, QStringLiteral("elements nested too deeply"));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // Undeclared entities end up here too: without a declaration they are not
    // well-formed.
    if (reader.hasError())
        return refuse(reason, reader.errorString());
    return true;
}

} // namespace Tarn
} // namespace Gui
