#ifndef GUI_TARN_FIFFOLDERLIST_P_H
#define GUI_TARN_FIFFOLDERLIST_P_H

#include <QtCore/QStringList>

namespace Gui {
namespace Tarn {

/** Reading a find-in-files folder list ("a;b;Home Directory") the way a search will. */
namespace FifFolderList {

/**
 * The folders of @p where that exist, in order: the parts between the ";", empty ones
 * skipped, standard place names resolved and relative paths taken from the current
 * directory, as the search started now would take them.
 */
QStringList existingFolders(const QString &where);

} // namespace FifFolderList
} // namespace Tarn
} // namespace Gui

#endif
