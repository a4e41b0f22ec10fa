#ifndef TARN_DEMO_DEMOWINDOW_H
#define TARN_DEMO_DEMOWINDOW_H

#include <gui/tarn/MainWindow.h>

/** The demo's main window: a text area and a few commands that show the framework at work. */
class DemoWindow : public Gui::Tarn::MainWindow
{
    Q_OBJECT

public:
    DemoWindow();
};

#endif
