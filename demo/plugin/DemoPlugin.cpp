#include "DemoPlugin.h"

#include "../documents/TextDocument.h"
#include "../documents/TextEditorManager.h"

#include <gui/tarn/DockWidget.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/MainWindow.h>

#include <QtWidgets/QLabel>

DemoPlugin::DemoPlugin()
    : m_textEditorManager(std::make_unique<TextEditorManager>(this))
    , m_fileSupervisor(Gui::Tarn::FileSupervisor::getInstance())
{
    m_fileSupervisor->RegisterFileEditorManager(
        TextEditorManager::ClassID(), m_textEditorManager.get());
}

DemoPlugin::~DemoPlugin()
{
    // The supervisor may have gone first, with the application.
    if (m_fileSupervisor)
        m_fileSupervisor->UnregisterFileEditorManager(m_textEditorManager.get());
}

void DemoPlugin::createDockWidgets(Gui::Tarn::MainWindow *mainWindow)
{
    if (!mainWindow || mainWindow->findChild<QDockWidget *>(QStringLiteral("SamplePluginDock")))
        return;
    auto *dock = new Gui::Tarn::DockWidget(tr("Sample Plug-in"), mainWindow);
    dock->setObjectName(QStringLiteral("SamplePluginDock"));
    auto *label = new QLabel(tr("This tool window comes from the demo's sample plug-in, "
                                "which also provides the text documents."),
        dock);
    label->setWordWrap(true);
    label->setMargin(8);
    dock->setWidget(label);
    mainWindow->addDockWidget(Qt::RightDockWidgetArea, dock);
}

Gui::Tarn::MdiSubWindow *DemoPlugin::createTextWindow(QMdiArea *area)
{
    return TextSubWindow::create(area);
}

Gui::Tarn::MdiSubWindow *DemoPlugin::openTextWindow(QMdiArea *area, const QString &fileName)
{
    TextSubWindow *window = TextSubWindow::create(area);
    auto *model = qobject_cast<TextModel *>(window->getModel());
    if (!model || !model->openFile(fileName)) {
        window->close();
        return nullptr;
    }
    return window;
}
