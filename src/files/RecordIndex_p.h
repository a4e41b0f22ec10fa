#ifndef GUI_TARN_RECORDINDEX_P_H
#define GUI_TARN_RECORDINDEX_P_H

#include <QtCore/QList>

namespace Gui {
namespace Tarn {

/** Index of the first record of @p list for which @p matches is true; -1 for none or
 *  a null list (the records' look-ups take their lists by pointer). */
template<class Record, class Predicate>
int indexOfFirst(const QList<Record> *list, Predicate matches)
{
    if (!list)
        return -1;
    for (int i = 0; i < list->size(); ++i) {
        if (matches(list->at(i)))
            return i;
    }
    return -1;
}

} // namespace Tarn
} // namespace Gui

#endif
