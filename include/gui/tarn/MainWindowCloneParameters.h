#ifndef GUI_TARN_MAINWINDOWCLONEPARAMETERS_H
#define GUI_TARN_MAINWINDOWCLONEPARAMETERS_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

class MainWindow;

/** What Application::mainWindowCloned() tells listeners about a clone of a main window. */
class GUI_TARN_EXPORT MainWindowCloneParameters
{
public:
    MainWindowCloneParameters(MainWindow *source = nullptr, MainWindow *clone = nullptr);

    MainWindow *getSource() const;
    MainWindow *getClone() const;

private:
    QPointer<MainWindow> m_source;
    QPointer<MainWindow> m_clone;
};

} // namespace Tarn
} // namespace Gui

#endif
