#include "DemoWindow.h"
#include "diagram/DiagramWindow.h"

#include <gui/tarn/Application.h>
#include <gui/tarn/PluginManager.h>

#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStatusBar>

DemoWindow::DemoWindow()
{
    setWindowTitle(tr("Tarn Demo"));
    resize(900, 600);

    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("DemoText"));
    text->setPlainText(
        tr("Welcome to the Tarn demo host.\n\n"
           "Tools > Load Delayed Plug-ins reads this program's host configuration and loads "
           "the sample plug-in, which adds a tool window.\n"));
    setCentralWidget(text);

    auto *application = Gui::Tarn::Application::getInstance();
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(tr("E&xit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu *toolsMenu = menuBar()->addMenu(tr("&Tools"));
    toolsMenu->addAction(tr("Load Delayed Plug-ins"), this,
        [] { Gui::Tarn::PluginManager::getInstance()->loadHostConfiguration(); });
    toolsMenu->addAction(tr("&Diagram Window"), this, [] { DiagramWindow::showNew(); });

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    if (application)
        helpMenu->addAction(
            tr("&About"), application, &Gui::Tarn::ApplicationBase::showAboutDialog);

    connect(Gui::Tarn::PluginManager::getInstance(), &Gui::Tarn::PluginManager::pluginLoaded, this,
        [this](const QString &name) {
            statusBar()->showMessage(tr("Loaded plug-in %1").arg(name), 5000);
        });
    statusBar()->showMessage(tr("Ready"));
}
