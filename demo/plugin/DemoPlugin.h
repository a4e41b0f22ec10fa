#ifndef TARN_DEMO_DEMOPLUGIN_H
#define TARN_DEMO_DEMOPLUGIN_H

#include <gui/tarn/CPlugin.h>

/** The demo's sample plug-in: adds a tool window to each main window. */
class DemoPlugin : public Gui::Tarn::CPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.tarn.DemoPlugin")

public:
    DemoPlugin();

public Q_SLOTS:
    void createDockWidgets(Gui::Tarn::MainWindow *mainWindow) override;
};

#endif
