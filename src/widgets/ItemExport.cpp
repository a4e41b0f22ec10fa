/*
 * Provides helpers shared by both writers: which columns to export, their titles, the text of each
 * cell, the date for the head, and a final flush of a file device.
 */
#include "ItemExport_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QDateTime>
#include <QtCore/QFileDevice>
#include <QtWidgets/QHeaderView>

namespace Gui {
namespace Tarn {
namespace ItemExport {

QList<int> exportedColumns(const QAbstractItemModel &model, const QHeaderView *headerView)
{
    QList<int> columns;
    const int count = model.columnCount(QModelIndex());
    for (int column = 0; column < count; ++column) {
        // Without a header view every column of the root is exported; child levels use the root's
        // column list.
        if (!headerView || !headerView->isSectionHidden(column))
            columns.append(column);
    }
    return columns;
}

QString columnTitle(const QAbstractItemModel &model, int column)
{
    const QVariant title = model.headerData(column, Qt::Horizontal, Qt::DisplayRole);
    // A column without header data is titled by its number, e.g. "2".
    return title.isValid() ? title.toString() : QString::number(column);
}

QString cellText(const QAbstractItemModel &model, const QModelIndex &item, int column)
{
    // Uses the item's parent, so it reads the same row's cell in the given column; an invalid
    // index gives an empty string.
    return model.index(item.row(), column, item.parent()).data(Qt::DisplayRole).toString();
}

QString exportDate()
{
    return QDateTime::currentDateTime().toString(Qt::TextDate);
}

bool flushFileDevice(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    // Devices that are not files, such as a QBuffer, count as flushed.
    if (!file)
        return true;
    return file->flush() && file->error() == QFileDevice::NoError;
}

} // namespace ItemExport
} // namespace Tarn
} // namespace Gui
