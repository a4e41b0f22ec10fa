#include <gui/tarn/XmlImWriter.h>

#include "ItemExport_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace Gui {
namespace Tarn {

namespace {

const char itemElement[] = "item";
const QChar replacementCharacter(0xFFFD);

bool isInRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

// The NameStartChar production of XML 1.0 (fifth edition), without ':', which a
// namespace-aware reader takes for a prefix.
bool isNameStartChar(char32_t c)
{
    return isInRange(c, 'A', 'Z') || isInRange(c, 'a', 'z') || c == '_' || isInRange(c, 0xC0, 0xD6)
        || isInRange(c, 0xD8, 0xF6) || isInRange(c, 0xF8, 0x2FF) || isInRange(c, 0x370, 0x37D)
        || isInRange(c, 0x37F, 0x1FFF) || isInRange(c, 0x200C, 0x200D)
        || isInRange(c, 0x2070, 0x218F) || isInRange(c, 0x2C00, 0x2FEF)
        || isInRange(c, 0x3001, 0xD7FF) || isInRange(c, 0xF900, 0xFDCF)
        || isInRange(c, 0xFDF0, 0xFFFD) || isInRange(c, 0x10000, 0xEFFFF);
}

bool isNameChar(char32_t c)
{
    return isNameStartChar(c) || c == '-' || c == '.' || isInRange(c, '0', '9') || c == 0xB7
        || isInRange(c, 0x300, 0x36F) || isInRange(c, 0x203F, 0x2040);
}

// The Char production of XML 1.0.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || isInRange(c, 0x20, 0xD7FF)
        || isInRange(c, 0xE000, 0xFFFD) || isInRange(c, 0x10000, 0x10FFFF);
}

/** Calls @p visit with each code point of @p text; a lone surrogate comes as itself. */
template<typename Visit>
void forEachCodePoint(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            visit(char32_t(c.unicode()));
        }
    }
}

void appendCodePoint(QString &text, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        text.append(QChar(QChar::highSurrogate(c)));
        text.append(QChar(QChar::lowSurrogate(c)));
    } else {
        text.append(QChar(char16_t(c)));
    }
}

} // namespace

class XmlImWriterImp
{
public:
    /**
     * The element of a column titled @p title. A reader takes every element named as
     * the row element for a row, so such a name, and each name it could be confused
     * with ("_item", "__item", ...), gets one more leading "_".
     */
    static QString columnElementName(const QString &title)
    {
        QString name = XmlImWriter::toElementName(title);
        const QLatin1String rowName(itemElement);
        qsizetype underscores = 0;
        while (underscores < name.size() && name.at(underscores) == QLatin1Char('_'))
            ++underscores;
        if (QStringView(name).sliced(underscores) == rowName)
            name.prepend(QLatin1Char('_'));
        return name;
    }

    /** The element names of the exported columns, made once per model written. */
    const QList<QPair<int, QString>> &columnElements(const QAbstractItemModel &model)
    {
        if (elementsModel != &model) {
            elementsModel = &model;
            elements.clear();
            for (int column : ItemExport::exportedColumns(model, headerView)) {
                QString title = ItemExport::columnTitle(model, column);
                title.replace(QLatin1Char(' '), QLatin1Char('_'));
                elements.append({ column, columnElementName(title) });
            }
        }
        return elements;
    }

    QPointer<QHeaderView> headerView;
    const QAbstractItemModel *elementsModel = nullptr; // compared only, never used
    QList<QPair<int, QString>> elements;
};

XmlImWriter::XmlImWriter(QIODevice *device)
    : QXmlStreamWriter(device)
    , d(new XmlImWriterImp)
{
    setAutoFormatting(true);
}

XmlImWriter::~XmlImWriter() = default;

void XmlImWriter::setHeaderView(QHeaderView *headerView)
{
    d->headerView = headerView;
    d->elementsModel = nullptr;
}

QHeaderView *XmlImWriter::getHeaderView() const
{
    return d->headerView;
}

bool XmlImWriter::write(const QAbstractItemModel &model)
{
    if (!device())
        return false;
    writeTree(QModelIndex(), model);
    return !hasError() && ItemExport::flushFileDevice(device());
}

void XmlImWriter::writeSafeComment(const QString &comment)
{
    // A comment may hold neither "--" nor end with "-".
    QString text = toXmlText(comment);
    while (text.contains(QLatin1String("--")))
        text.replace(QLatin1String("--"), QLatin1String("- -"));
    if (text.endsWith(QLatin1Char('-')))
        text.append(QLatin1Char(' '));
    writeComment(text);
}

QString XmlImWriter::toElementName(const QString &title)
{
    QString name;
    bool first = true;
    forEachCodePoint(title, [&name, &first](char32_t c) {
        if (first && !isNameStartChar(c) && isNameChar(c))
            name.append(QLatin1Char('_'));
        first = false;
        if (isNameChar(c))
            appendCodePoint(name, c);
        else
            name.append(QLatin1Char('_'));
    });
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString XmlImWriter::toXmlText(const QString &text)
{
    // Most texts are valid as they are; only those that are not are rebuilt.
    const bool allValid = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t unit = c.unicode();
        return (unit >= 0x20 && unit < 0xD800) || unit == 0x9 || unit == 0xA || unit == 0xD
            || (unit >= 0xE000 && unit <= 0xFFFD);
    });
    if (allValid)
        return text;
    QString valid;
    valid.reserve(text.size());
    forEachCodePoint(text, [&valid](char32_t c) {
        if (isXmlChar(c))
            appendCodePoint(valid, c);
        else
            valid.append(replacementCharacter);
    });
    return valid;
}

void XmlImWriter::writeTree(const QModelIndex &parent, const QAbstractItemModel &model)
{
    const bool atRoot = !parent.isValid();
    if (atRoot) {
        // The titles or the hidden columns may have changed since the last write.
        d->elementsModel = nullptr;
        writeStartElement(QStringLiteral("root"));
        writeAttribute(QStringLiteral("version"), QLatin1String(ItemExport::formatVersion));
        writeAttribute(QStringLiteral("date"), ItemExport::exportDate());
    }
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row)
        writeItem(model.index(row, 0, parent), model);
    if (atRoot)
        writeEndElement();
}

void XmlImWriter::writeItem(const QModelIndex &index, const QAbstractItemModel &model)
{
    writeStartElement(QLatin1String(itemElement));
    writeData(index, model);
    if (model.hasChildren(index))
        writeTree(index, model);
    writeEndElement();
}

void XmlImWriter::writeData(const QModelIndex &index, const QAbstractItemModel &model)
{
    for (const auto &[column, element] : d->columnElements(model)) {
        const QVariant data = model.index(index.row(), column, index.parent()).data();
        if (!data.isValid())
            continue;
        writeStartElement(element);
        const QString text = toXmlText(data.toString());
        if (!text.contains(QLatin1Char('\r'))) {
            writeCharacters(text);
        } else {
            // A reader turns a raw carriage return into a line feed: write it as a reference.
            const QStringList pieces = text.split(QLatin1Char('\r'));
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    writeEntityReference(QStringLiteral("#13"));
                if (!pieces.at(i).isEmpty())
                    writeCharacters(pieces.at(i));
            }
        }
        writeEndElement();
    }
}

XmlImWriter &operator<<(XmlImWriter &writer, const QAbstractItemModel &model)
{
    writer.write(model);
    return writer;
}

} // namespace Tarn
} // namespace Gui
