#ifndef GUI_TARN_MAINWINDOWCLONESTEPS_P_H
#define GUI_TARN_MAINWINDOWCLONESTEPS_P_H

#include <QtCore/QByteArray>

class QMdiSubWindow;
class QObject;

namespace Gui {
namespace Tarn {

class CentralMdiArea;
class MainWindow;

// The steps that cloning, floating and docking a main window's documents share.

/** Whether the main window that @p handler works for holds any document. */
bool hasSubWindows(const QObject *handler);

/**
 * @p layout without the documents of its central area. A floated window holds the
 * one document moved into it; re-creating the others there would show each twice.
 */
QByteArray withoutDocuments(const QByteArray &layout);

/**
 * Moves @p subWindow from @p from into @p target's document area, shown as it was,
 * unless a listener of the clone or dock announcement already moved it elsewhere;
 * models whose every view has moved go along.
 */
void moveDocument(QMdiSubWindow *subWindow, CentralMdiArea *from, MainWindow *target);

} // namespace Tarn
} // namespace Gui

#endif
