#ifndef GUI_TARN_XMLIMWRITER_H
#define GUI_TARN_XMLIMWRITER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QXmlStreamWriter>

#include <memory>

class QAbstractItemModel;
class QHeaderView;
class QModelIndex;

namespace Gui {
namespace Tarn {

class XmlImWriterImp;

/**
 * Writes any item model, flat table or tree, as indented XML that any XML reader
 * accepts, whatever the cells and titles hold.
 *
 * The element "root" (attributes "version" = "11.1" and "date") holds one "item"
 * per top-level row. An item holds one element per column with data, named after
 * the column title, and then the items of its own rows. Titles that are no valid
 * XML name are made into one: invalid characters become "_", and a name that may
 * not start as it does gets a leading "_" (the column title "1" gives "_1"). A
 * column element never takes the name of the row element: the title "item" gives
 * "_item", and "_item" gives "__item". Characters that XML cannot carry become U+FFFD.
 *
 * @code
 * Gui::Tarn::XmlImWriter writer(&file);
 * writer.writeStartDocument();
 * writer.write(model);
 * writer.writeEndDocument();
 * @endcode
 */
class GUI_TARN_EXPORT XmlImWriter : public QXmlStreamWriter
{
public:
    explicit XmlImWriter(QIODevice *device);
    virtual ~XmlImWriter();

    XmlImWriter(const XmlImWriter &) = delete;
    XmlImWriter &operator=(const XmlImWriter &) = delete;

    /** Columns this header view hides are left out. Not owned; null writes every column. */
    void setHeaderView(QHeaderView *headerView);
    QHeaderView *getHeaderView() const;

    /**
     * Writes the whole model and flushes it to the device. False without a device,
     * or when the device did not take everything (a full disk, for instance).
     */
    bool write(const QAbstractItemModel &model);

    /** Writes @p comment as a comment node that keeps the document well-formed. */
    void writeSafeComment(const QString &comment);

    /** @p title made into a valid element name. */
    static QString toElementName(const QString &title);
    /** @p text with each character that XML forbids replaced by U+FFFD. */
    static QString toXmlText(const QString &text);

protected:
    /** At the root, the "root" element around the items of the rows below @p parent. */
    virtual void writeTree(const QModelIndex &parent, const QAbstractItemModel &model);
    /** The "item" of the row of @p index: its column elements, then the items below it. */
    virtual void writeItem(const QModelIndex &index, const QAbstractItemModel &model);
    /** The column elements of the row of @p index. */
    virtual void writeData(const QModelIndex &index, const QAbstractItemModel &model);

private:
    std::unique_ptr<XmlImWriterImp> const d;
};

/** Writes @p model as XmlImWriter::write() does; check the writer's hasError() afterwards. */
GUI_TARN_EXPORT XmlImWriter &operator<<(XmlImWriter &writer, const QAbstractItemModel &model);

} // namespace Tarn
} // namespace Gui

#endif
