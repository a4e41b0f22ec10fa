#ifndef GUI_TARN_HANDLERMAINWINDOW_P_H
#define GUI_TARN_HANDLERMAINWINDOW_P_H

#include <QtCore/QObject>

namespace Gui::Tarn {

/**
 * The main window a handler works for: its parent when that is a main window (a
 * window's own commands), else the current main window (the application's).
 */
template<class Window>
Window *handlerMainWindow(const QObject *handler)
{
    if (auto *window = qobject_cast<Window *>(handler->parent()))
        return window;
    return Window::getInstance(nullptr);
}

} // namespace Gui::Tarn

#endif
