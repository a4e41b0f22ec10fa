/*
 * Writes an item model as comma-separated text through a QTextStream. The head is made of "#"
 * lines and a title row, followed by one row per item in depth-first order. Each row begins with
 * the slash-joined first-column texts of the item's ancestors. An optional header view keeps its
 * hidden columns out of both the titles and the cells. write starts at the root and flushes the
 * stream and then the file device, so either a stream error or a failed disk write yields false;
 * writeComment lines go before it.
 */
#include <gui/tarn/CsvImWriter.h>

#include "ItemExport_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QHeaderView>

namespace Gui {
namespace Tarn {

class CsvImWriterImp
{
public:
    // A QPointer, so a destroyed header view reads null and every root column is then exported.
    QPointer<QHeaderView> headerView;
};

CsvImWriter::CsvImWriter(QIODevice *device)
    : QTextStream(device)
    , d(new CsvImWriterImp)
{
}

CsvImWriter::~CsvImWriter() = default;

void CsvImWriter::setHeaderView(QHeaderView *headerView)
{
    d->headerView = headerView;
}

QHeaderView *CsvImWriter::getHeaderView() const
{
    return d->headerView;
}

bool CsvImWriter::write(const QAbstractItemModel &model)
{
    if (!device())
        return false;
    writeTree(QModelIndex(), model);
    flush();
    return status() == QTextStream::Ok && ItemExport::flushFileDevice(device());
}

void CsvImWriter::writeComment(const QString &comment)
{
    // Any of the three line-break forms splits the comment.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Every line is marked, so that a line break in the comment cannot start a row.
    for (const QString &line : comment.split(lineBreak))
        *this << "# " << line << '\n';
}

// Example: a"b,c has a comma and a quote, so it becomes "a""b,c" with the quote doubled and the
// whole field quoted.
QString CsvImWriter::toField(const QString &field)
{
    // A line that starts with "#" reads as a comment line.
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
        || field.startsWith(QLatin1Char('#'));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvImWriter::toPathElement(const QString &text)
{
    // Each slash or backslash gets a leading backslash, so a/b becomes a\/b and cannot be read as
    // two path levels.
    if (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\')))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

void CsvImWriter::writeTree(const QModelIndex &parent, const QAbstractItemModel &model)
{
    // Only the root call writes the head; the recursive calls for children write rows alone.
    if (!parent.isValid()) {
        *this << "# version: " << ItemExport::formatVersion << '\n';
        *this << "# date: " << ItemExport::exportDate() << '\n';
        *this << toField(QCoreApplication::translate("Gui::Tarn::CsvImWriter", "Path"));
        for (int column : ItemExport::exportedColumns(model, d->headerView))
            *this << ',' << toField(ItemExport::columnTitle(model, column));
        *this << '\n';
    }
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex item = model.index(row, 0, parent);
        writeItem(item, model);
        if (model.hasChildren(item))
            writeTree(item, model);
    }
}

void CsvImWriter::writeItem(const QModelIndex &index, const QAbstractItemModel &model)
{
    // The path leaves out the item itself and uses column 0 of each ancestor: an item under B
    // under A gets "A/B", and a top-level item gets an empty path.
    QStringList ancestors;
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        ancestors.prepend(toPathElement(ancestor.sibling(ancestor.row(), 0).data().toString()));
    *this << toField(ancestors.join(QLatin1Char('/')));
    for (int column : ItemExport::exportedColumns(model, d->headerView))
        *this << ',' << toField(ItemExport::cellText(model, index, column));
    *this << '\n';
}

// The result of write is dropped; callers who need it call write directly.
CsvImWriter &operator<<(CsvImWriter &writer, const QAbstractItemModel &model)
{
    writer.write(model);
    return writer;
}

} // namespace Tarn
} // namespace Gui
