#ifndef GUI_TARN_ITEMEXPORT_P_H
#define GUI_TARN_ITEMEXPORT_P_H

#include <QtCore/QList>
#include <QtCore/QString>

class QAbstractItemModel;
class QHeaderView;
class QIODevice;
class QModelIndex;

namespace Gui {
namespace Tarn {
namespace ItemExport {

/** The format version both writers put in their head. */
inline constexpr char formatVersion[] = "11.1";

/** The root's columns that the header view, when there is one, does not hide. */
QList<int> exportedColumns(const QAbstractItemModel &model, const QHeaderView *headerView);

/** The horizontal header's display text of @p column, or its number when it has none. */
QString columnTitle(const QAbstractItemModel &model, int column);

/** The display text of the cell in @p column of the row of @p item; empty without data. */
QString cellText(const QAbstractItemModel &model, const QModelIndex &item, int column);

/** The current local date and time as both heads show it. */
QString exportDate();

/**
 * Pushes what a file device still buffers to the disk. A full disk shows only
 * here: buffered writes succeed. True for devices that buffer nothing.
 */
bool flushFileDevice(QIODevice *device);

} // namespace ItemExport
} // namespace Tarn
} // namespace Gui

#endif
