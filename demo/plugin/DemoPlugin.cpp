/*
 * The plug-in hands its text editor manager to the file supervisor when it is built, and answers
 * the application's data requests with File New, Window > New and File Open entries. Those entries
 * name its slots by signature, in the same "1name(args)" form that Qt's SLOT() macro yields, and
 * the library calls them back later. Both newTextFile and openTextFile look up the last active
 * main window's document area, then hand it to createTextWindow or openTextWindow, which build a
 * TextSubWindow. The tool windows are found again by object name across all top-level widgets, so
 * the dock and the Preferences page stay in step without holding pointers.
 */
#include "DemoPlugin.h"

#include "../documents/TextDocument.h"
#include "../documents/TextEditorManager.h"

#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/FileOpenHandler.h>
#include <gui/tarn/FileSupervisor.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/NewFileData.h>
#include <gui/tarn/NewWindowData.h>
#include <gui/tarn/OpenFileData.h>
#include <gui/tarn/PropItem.h>
#include <gui/tarn/PropSheet.h>
#include <gui/tarn/PropSheetEvent.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

/** The document area of the main window the person used last. */
QMdiArea *currentDocumentArea()
{
    // The application may be missing, and the last active window may be null or not a MainWindow;
    // in either case the first main window is used, and null comes back when there is none.
    Gui::Tarn::ApplicationBase *application = Gui::Tarn::ApplicationBase::getInstance();
    auto *window = qobject_cast<Gui::Tarn::MainWindow *>(
        application ? application->getLastActiveMainWindow() : nullptr);
    if (!window) {
        const auto windows = Gui::Tarn::MainWindowBase::getMainWindows();
        window =
            windows.isEmpty() ? nullptr : qobject_cast<Gui::Tarn::MainWindow *>(windows.first());
    }
    return window ? window->getCentralMdiArea() : nullptr;
}

// createDockWidgets gives each dock this object name, and it checks that name so a main window
// never gets a second dock; sampleToolWindows finds the docks by the same name.
const char toolWindowName[] = "SamplePluginDock";

// findChildren searches recursively under each top-level widget, so the list has one dock per main
// window that has one.
QList<QDockWidget *> sampleToolWindows()
{
    QList<QDockWidget *> docks;
    for (QWidget *window : QApplication::topLevelWidgets())
        docks += window->findChildren<QDockWidget *>(QLatin1String(toolWindowName));
    return docks;
}

/** Shows or hides the plug-in's tool windows when the Preferences are applied. */
class ToolWindowPage : public QWidget
{
public:
    ToolWindowPage(QWidget *parent, const QString &text)
        : QWidget(parent)
        , m_show(new QCheckBox(text, this))
    {
        m_show->setObjectName(QStringLiteral("showSampleToolWindow"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_show);
        layout->addStretch(1);
    }

protected:
    // The cast assumes every custom event sent to the page is a PropSheetEvent. On Activate the
    // box is checked when any dock is not hidden: with two main windows, one showing its dock, it
    // is checked. On Apply every dock gets the box's state, so both would then show or both hide.
    void customEvent(QEvent *event) override
    {
        switch (static_cast<Gui::Tarn::PropSheetEvent *>(event)->getPseType()) {
        case Gui::Tarn::PropSheetEvent::Activate: {
            const QList<QDockWidget *> docks = sampleToolWindows();
            m_show->setChecked(std::any_of(docks.cbegin(), docks.cend(),
                [](const QDockWidget *dock) { return !dock->isHidden(); }));
            break;
        }
        case Gui::Tarn::PropSheetEvent::Apply:
            for (QDockWidget *dock : sampleToolWindows())
                dock->setVisible(m_show->isChecked());
            break;
        default:
            break;
        }
    }

private:
    QCheckBox *m_show;
};

} // namespace

// m_fileSupervisor is a QPointer, so the destructor can tell whether the supervisor was already
// destroyed.
DemoPlugin::DemoPlugin()
    : m_textEditorManager(std::make_unique<TextEditorManager>(this))
    , m_fileSupervisor(Gui::Tarn::FileSupervisor::getInstance())
{
    // With a direct connection the handler runs during the emit, so whatever it appends to the
    // request is there when the emitter reads it back.
    if (Gui::Tarn::ApplicationBase *application = Gui::Tarn::ApplicationBase::getInstance())
        connect(application, &Gui::Tarn::ApplicationBase::dataRequested, this,
            &DemoPlugin::onDataRequested, Qt::DirectConnection);
    m_fileSupervisor->RegisterFileEditorManager(
        TextEditorManager::ClassID(), m_textEditorManager.get());
}

DemoPlugin::~DemoPlugin()
{
    // The supervisor may have gone first, with the application.
    if (m_fileSupervisor)
        m_fileSupervisor->UnregisterFileEditorManager(m_textEditorManager.get());
}

// Each kind of data is added only when the request asks for it. The Preferences item is added only
// when the request carries a sheet.
void DemoPlugin::onDataRequested(Gui::Tarn::DataCollector &request)
{
    if (request.wantsNewFileData())
        request.append(Gui::Tarn::NewFileData(this, "1newTextFile()", tr("Text document")));
    if (request.wantsNewWindowData())
        request.append(Gui::Tarn::NewWindowData(this, "1newTextWindow(QMdiArea*)",
            tr("Text document"), QStringLiteral("gui-tarn-file-new")));
    if (request.wantsOpenFileData())
        request.append(Gui::Tarn::OpenFileData(this, "1openTextFile(QString)", tr("Text files"),
            QStringLiteral("*.txt *.text *.log *.md")));
    if (request.wantsPropItemData() && request.getPropSheet())
        request.getPropSheet()->addItem(new Gui::Tarn::PropItem(tr("Sample Plug-in"),
            tr("Sample Plug-in"), tr("This page comes from the demo's sample plug-in."), this,
            SLOT(createPreferencesPage(QWidget *, Gui::Tarn::PropItem *)), "sample-plugin"));
}

// The page is stored as the item's cached page, under the parent that the sheet provides.
void DemoPlugin::createPreferencesPage(QWidget *parent, Gui::Tarn::PropItem *item)
{
    item->setCachedPropPage(new ToolWindowPage(parent, tr("&Show the sample tool window")));
}

// Returns false when no main window with a document area is found.
bool DemoPlugin::newTextFile()
{
    QMdiArea *area = currentDocumentArea();
    return area && createTextWindow(area);
}

bool DemoPlugin::newTextWindow(QMdiArea *area)
{
    return area && createTextWindow(area);
}

// When activateOpenFile finds the file already open it returns true, and no second window is made.
bool DemoPlugin::openTextFile(QString fileName)
{
    // A file that is open already is shown, not opened a second time.
    if (Gui::Tarn::FileOpenHandler::activateOpenFile(fileName))
        return true;
    QMdiArea *area = currentDocumentArea();
    return area && openTextWindow(area, fileName);
}

// Returns early for a null window or one that already has the dock, so calling this twice for the
// same window adds only one dock.
void DemoPlugin::createDockWidgets(Gui::Tarn::MainWindow *mainWindow)
{
    if (!mainWindow || mainWindow->findChild<QDockWidget *>(QLatin1String(toolWindowName)))
        return;
    auto *dock = new Gui::Tarn::DockWidget(tr("Sample Plug-in"), mainWindow);
    dock->setObjectName(QLatin1String(toolWindowName));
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
    // The window exists before the file is read. If its model is not a TextModel, or the file does
    // not open, the window is closed and null is returned.
    TextSubWindow *window = TextSubWindow::create(area);
    auto *model = qobject_cast<TextModel *>(window->getModel());
    if (!model || !model->openFile(fileName)) {
        window->close();
        return nullptr;
    }
    return window;
}
