#ifndef GUI_TARN_NEARESTANCESTOR_P_H
#define GUI_TARN_NEARESTANCESTOR_P_H

#include <QtWidgets/QWidget>

namespace Gui {
namespace Tarn {

/** @p widget itself or its nearest parent widget of class T; null when there is none. */
template<typename T>
T *nearestAncestor(const QWidget *widget)
{
    for (QWidget *w = const_cast<QWidget *>(widget); w; w = w->parentWidget()) {
        if (T *match = qobject_cast<T *>(w))
            return match;
    }
    return nullptr;
}

} // namespace Tarn
} // namespace Gui

#endif
