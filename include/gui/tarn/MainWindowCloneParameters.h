#ifndef GUI_TARN_MAINWINDOWCLONEPARAMETERS_H
#define GUI_TARN_MAINWINDOWCLONEPARAMETERS_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QMdiSubWindow>

namespace Gui {
namespace Tarn {

class MainWindow;

/**
 * What Application::mainWindowCloned() tells listeners about a clone of a main
 * window. It is emitted twice: with stage 0 before the new window takes its
 * layout, and with stage 1 once it is shown. A listener moves documents into the
 * new window and may set its icon, its title and a workspace whose layout becomes
 * its default.
 */
class GUI_TARN_EXPORT MainWindowCloneParameters
{
public:
    MainWindowCloneParameters(MainWindow *source = nullptr, MainWindow *target = nullptr,
        bool floating = false, QMdiSubWindow *subWindow = nullptr);

    MainWindow *getSource() const;
    /** The new window. */
    MainWindow *getClone() const;

    QPointer<MainWindow> source; ///< the window that was cloned
    QPointer<MainWindow> target; ///< the new window
    int stage = 0; ///< 0 before the layout is applied, 1 after the window is shown
    bool floating = false; ///< a document is being floated, not a plain clone
    QIcon icon; ///< set by a listener: the new window's icon
    QString title; ///< set by a listener: the new window's title
    QString workspace; ///< set by a listener: a workspace whose layout becomes the default
    QPointer<QMdiSubWindow> subWindow; ///< the source's active document, null once destroyed
};

} // namespace Tarn
} // namespace Gui

#endif
