#ifndef GUI_TARN_CSVIMWRITER_H
#define GUI_TARN_CSVIMWRITER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QTextStream>

#include <memory>

class QAbstractItemModel;
class QHeaderView;
class QModelIndex;

namespace Gui {
namespace Tarn {

class CsvImWriterImp;

/**
 * Writes any item model, flat table or tree, as comma-separated text (UTF-8) that
 * spreadsheets and scripts read back cell for cell.
 *
 * The text opens with two comment lines ("# version: 11.1", "# date: ..."), then
 * the title line: "Path" and the column titles. Each row follows on its own line,
 * depth-first, after its parent; its first field is the path of its ancestors'
 * first-column texts joined by "/" (empty for a top-level row). Inside each text of
 * the path, "/" and "\" are written with a "\" before them, so that a path splits
 * back into the texts it was made of: the row "a/b" gives the path "a\/b", the row b
 * below a gives "a/b". Fields holding a comma, a quote or a line break, and fields
 * that start with "#" (which would read as a comment line), are quoted as RFC 4180
 * says; all other fields are written exactly as they are, a leading "=" included.
 *
 * @code
 * QFile file(fileName);
 * file.open(QIODevice::WriteOnly);
 * Gui::Tarn::CsvImWriter writer(&file);
 * writer.setHeaderView(view->horizontalHeader()); // leave out the hidden columns
 * if (!writer.write(*view->model()))
 *     ...
 * @endcode
 */
class GUI_TARN_EXPORT CsvImWriter : public QTextStream
{
public:
    explicit CsvImWriter(QIODevice *device);
    ~CsvImWriter() override;

    CsvImWriter(const CsvImWriter &) = delete;
    CsvImWriter &operator=(const CsvImWriter &) = delete;

    /** Columns this header view hides are left out. Not owned; null writes every column. */
    void setHeaderView(QHeaderView *headerView);
    QHeaderView *getHeaderView() const;

    /**
     * Writes the whole model and flushes it to the device. False without a device,
     * or when the device did not take everything (a full disk, for instance).
     */
    bool write(const QAbstractItemModel &model);

    /** Writes each line of @p comment as a comment line, "# " followed by the line. */
    void writeComment(const QString &comment);

    /** @p field as one CSV field: quoted, with its quotes doubled, only when it needs it. */
    static QString toField(const QString &field);
    /** @p text as one element of a path field: "/" and "\" get a "\" before them. */
    static QString toPathElement(const QString &text);

protected:
    /** At the root, the head; then the rows below @p parent, each before its own rows. */
    virtual void writeTree(const QModelIndex &parent, const QAbstractItemModel &model);
    /** The line of the row of @p index: its path field and its cells. */
    virtual void writeItem(const QModelIndex &index, const QAbstractItemModel &model);

private:
    std::unique_ptr<CsvImWriterImp> const d;
};

/** Writes @p model as CsvImWriter::write() does; check the writer's status() afterwards. */
GUI_TARN_EXPORT CsvImWriter &operator<<(CsvImWriter &writer, const QAbstractItemModel &model);

} // namespace Tarn
} // namespace Gui

#endif
