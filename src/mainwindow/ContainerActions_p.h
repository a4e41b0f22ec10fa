#ifndef GUI_TARN_CONTAINERACTIONS_P_H
#define GUI_TARN_CONTAINERACTIONS_P_H

#include <functional>

class QWidget;

namespace Gui {
namespace Tarn {

class MainWindow;

/**
 * Re-binds @p window's commands after the focus moved to @p focus: every dock widget
 * and sub-window of the window that does not hold the focus releases its handlers
 * after the window's own are bound, and the container holding the focus binds last,
 * so that it wins. For each container, after the window's connectActions(),
 * @p bind(container, announced, isActive) lets it bind or release its handlers;
 * @p announced is the container, or @p focus for the active one.
 */
void rebindContainerActions(MainWindow *window, QWidget *focus,
                            const std::function<void(QWidget *, QWidget *, bool)> &bind);

} // namespace Tarn
} // namespace Gui

#endif
