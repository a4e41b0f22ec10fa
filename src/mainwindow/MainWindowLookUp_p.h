#ifndef GUI_TARN_MAINWINDOWLOOKUP_P_H
#define GUI_TARN_MAINWINDOWLOOKUP_P_H

#include <gui/tarn/MainWindowBase.h>

#include "core/ApplicationServices_p.h"
#include "core/NearestAncestor_p.h"

#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

/**
 * The main window that is deciding whether it may close (MainWindowBase::closeEvent()
 * runs its close handler), or null. While it decides, it is the current main window:
 * the handler settles that window's documents, which need not be the active one's.
 */
MainWindowBase *mainWindowDecidingItsClose();

/**
 * The current main window of class T for @p widget, as every look-up finds it: the
 * widget's own, else a window deciding whether it may close, else the active
 * window, else the application's last active one, else the first of @p live (the
 * live windows of class T in construction order).
 */
template<typename T>
T *findMainWindow(const QWidget *widget, const QList<T *> &live)
{
    if (T *mainWindow = nearestAncestor<T>(widget))
        return mainWindow;
    if (auto *closing = qobject_cast<T *>(mainWindowDecidingItsClose()))
        return closing;
    if (auto *active = qobject_cast<T *>(QApplication::activeWindow()))
        return active;
    if (live.isEmpty())
        return nullptr;
    if (auto *lastActive = qobject_cast<T *>(ApplicationServices::instance()->lastActiveMainWindow()))
        return lastActive;
    return live.first();
}

} // namespace Tarn
} // namespace Gui

#endif
