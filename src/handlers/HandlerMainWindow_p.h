#ifndef GUI_TARN_HANDLERMAINWINDOW_P_H
#define GUI_TARN_HANDLERMAINWINDOW_P_H

#include <QtCore/QObject>

namespace Gui::Tarn {

/**
 * The main window a handler works for: its parent when that is a @p Window (a
 * window's own commands), else the current main window (the application's), as
 * @p Current::getInstance() finds it.
 */
template<class Window, class Current = Window>
Window *handlerMainWindow(const QObject *handler)
{
    if (auto *window = qobject_cast<Window *>(handler->parent()))
        return window;
    return Current::getInstance(nullptr);
}

} // namespace Gui::Tarn

#endif
