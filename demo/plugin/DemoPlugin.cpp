#include "DemoPlugin.h"

#include <gui/tarn/DockWidget.h>
#include <gui/tarn/MainWindow.h>

#include <QtWidgets/QLabel>

DemoPlugin::DemoPlugin() = default;

void DemoPlugin::createDockWidgets(Gui::Tarn::MainWindow *mainWindow)
{
    if (!mainWindow)
        return;
    auto *dock = new Gui::Tarn::DockWidget(tr("Sample Plug-in"), mainWindow);
    dock->setObjectName(QStringLiteral("SamplePluginDock"));
    auto *label = new QLabel(tr("This tool window comes from the demo's sample plug-in."), dock);
    label->setWordWrap(true);
    label->setMargin(8);
    dock->setWidget(label);
    mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock);
}
