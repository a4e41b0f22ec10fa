#ifndef GUI_TARN_MAINWINDOW_H
#define GUI_TARN_MAINWINDOW_H

#include <gui/tarn/MainWindowBase.h>

namespace Gui {
namespace Tarn {

/** The standard main window: a MainWindowBase with the standard commands. */
class GUI_TARN_EXPORT MainWindow : public MainWindowBase
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;
};

} // namespace Tarn
} // namespace Gui

#endif
