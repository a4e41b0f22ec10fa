/*
 * A host program that the layout restart tests start as a separate process, to see
 * what only a start of a whole program shows: a stored layout restored at the first
 * show, a start that dies on the way, and the start after it.
 *
 * The mode comes from TARN_PROBE_MODE:
 *   layouts <folder>   writes default.layout (the tool bar on the left) and
 *                      stored.layout (the tool bar on the right, and a document
 *                      "Doomed") into the folder
 *   store <file>       stores the file's bytes as the main window's layout
 *   start              starts as a host does; with TARN_PROBE_DEFAULT naming a
 *                      default layout file, and TARN_PROBE_DOOMED set, with a
 *                      document "Doomed" that kills the program when a layout is
 *                      restored into it. Prints what the person would see.
 *
 * Message boxes are answered at once and reported as "BOX: <text>" lines.
 */
#include <gui/tarn/Application.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/Settings.h>

#include "ProbeReporting.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QToolBar>

#include <csignal>
#include <cstdio>

namespace {

using Tarn::Test::ReportingModalDriver;
constexpr auto print = &Tarn::Test::printProbeValue;

class ProbeWindow : public Gui::Tarn::MainWindow
{
public:
    ProbeWindow()
        : MainWindow(false)
    {
    }
    Gui::Tarn::MainWindow *createMainWindow() override { return nullptr; }
    QToolBar *tools() const { return findChild<QToolBar *>(QStringLiteral("ToolsToolBar")); }

protected:
    void initializeToolBars() override
    {
        auto *toolBar = new QToolBar(QStringLiteral("Tools"), this);
        toolBar->setObjectName(QStringLiteral("ToolsToolBar"));
        toolBar->addAction(QStringLiteral("Go"));
        addToolBar(Qt::TopToolBarArea, toolBar);
        MainWindow::initializeToolBars();
    }
};

/** Dies, as a program that crashes does, the moment a layout reaches it. */
class DoomedDocument : public Gui::Tarn::MdiSubWindow
{
public:
    explicit DoomedDocument(QMdiArea *area)
        : MdiSubWindow(area, nullptr)
    {
        setObjectName(QStringLiteral("Doomed"));
    }

protected:
    void restoreExtraState(const QDomElement &) override
    {
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
};

QString areaName(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
        return QStringLiteral("left");
    case Qt::RightToolBarArea:
        return QStringLiteral("right");
    case Qt::TopToolBarArea:
        return QStringLiteral("top");
    case Qt::BottomToolBarArea:
        return QStringLiteral("bottom");
    default:
        return QStringLiteral("none");
    }
}

QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QString presence(bool present)
{
    return present ? QStringLiteral("present") : QStringLiteral("absent");
}

} // namespace

int main(int argc, char **argv)
{
    Gui::Tarn::Application application(argc, argv);
    ReportingModalDriver modal;
    Gui::Tarn::ModalDriver::setCurrent(&modal);
    const QByteArray mode = qgetenv("TARN_PROBE_MODE");
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    Gui::Tarn::Settings *settings = application.getSettings();

    ProbeWindow window;
    if (mode == "start" && qEnvironmentVariableIsSet("TARN_PROBE_DEFAULT"))
        window.setDefaultLayoutState(readFile(qEnvironmentVariable("TARN_PROBE_DEFAULT")));
    window.ensurePolished();

    if (mode == "layouts" && arguments.size() == 1) {
        window.show();
        const QDir folder(arguments.first());
        window.addToolBar(Qt::LeftToolBarArea, window.tools());
        const bool defaultWritten = writeFile(
            folder.filePath(QStringLiteral("default.layout")), window.getCurrentLayoutState());
        auto *document = new Gui::Tarn::MdiSubWindow(window.getCentralMdiArea(), nullptr);
        document->setObjectName(QStringLiteral("Doomed"));
        window.addToolBar(Qt::RightToolBarArea, window.tools());
        const bool storedWritten = writeFile(
            folder.filePath(QStringLiteral("stored.layout")), window.getCurrentLayoutState());
        return defaultWritten && storedWritten ? 0 : 1;
    }
    if (mode == "store" && arguments.size() == 1) {
        settings->setValue(window.getLayoutStateKey(), readFile(arguments.first()));
        settings->sync();
        return settings->getStatus() == QSettings::NoError ? 0 : 1;
    }
    if (mode != "start")
        return 2;

    if (qEnvironmentVariableIsSet("TARN_PROBE_DOOMED"))
        new DoomedDocument(window.getCentralMdiArea());
    // Up to the first turn of the event loop after the window has appeared, when
    // what the start has to say has been said.
    QEventLoop shown;
    QObject::connect(&window, &Gui::Tarn::MainWindowBase::justShownFirstTime, &shown,
        [&shown] { QTimer::singleShot(0, &shown, &QEventLoop::quit); });
    window.show();
    shown.exec();

    const QString key = window.getLayoutStateKey();
    print("toolbar", areaName(window.toolBarArea(window.tools())));
    print("stored", presence(settings->getValue(key).isValid()));
    print("broken", presence(settings->getValue(key + QLatin1String(".broken")).isValid()));
    print("mark",
        presence(QFile::exists(settings->getFileName() + QLatin1String(".layout-restore"))));
    return 0;
}
