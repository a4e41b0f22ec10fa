#ifndef GUI_TARN_SUBWINDOWS_P_H
#define GUI_TARN_SUBWINDOWS_P_H

#include <QtCore/QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace Gui {
namespace Tarn {

/** @p widget's window title without the "[*]" modified marker; empty for null. */
QString cleanWindowTitle(const QWidget *widget);

/**
 * Activates @p subWindow of @p area and shows it as its neighbours are shown:
 * maximized when the window it replaces was (or when no other window is shown
 * normal), else normal. Nothing happens when @p subWindow is not in @p area.
 */
void activateSubWindowShown(QMdiArea *area, QMdiSubWindow *subWindow);

} // namespace Tarn
} // namespace Gui

#endif
