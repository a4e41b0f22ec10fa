/*
 * Builds the demo's two tool windows and docks them: a file browser on the left and a timestamped
 * output log at the bottom. When TARN_DEMO_LAYOUT_SNAPSHOTS names a folder and the window is the
 * first one, a handler on the window's first showing writes three layout files into that folder.
 * Each file is taken after switching one dock into a display mode, and that mode is switched back
 * off before the next step.
 */
#include "ToolWindows.h"
#include "../help/HelpDemo.h"

#include <gui/tarn/DockWidget.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/PluginManager.h>
#include <gui/tarn/SafeFileWriter.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTreeView>

namespace {

// Shows only the name column of the home folder's tree: every column from index 1 up is hidden,
// and so is the header.
Gui::Tarn::DockWidget *fileBrowser(Gui::Tarn::MainWindow *window)
{
    auto *dock = new Gui::Tarn::DockWidget(QObject::tr("Files"), window, "FileBrowserDock");
    auto *model = new QFileSystemModel(dock);
    model->setRootPath(QDir::homePath());
    auto *view = new QTreeView;
    view->setModel(model);
    // setRootPath only starts the model watching; without setRootIndex the view would still show
    // the file system from its top.
    view->setRootIndex(model->index(QDir::homePath()));
    for (int column = 1; column < model->columnCount(); ++column)
        view->hideColumn(column);
    view->header()->hide();
    view->setMinimumWidth(180);
    dock->setWidget(view);
    return dock;
}

Gui::Tarn::DockWidget *outputLog(Gui::Tarn::MainWindow *window)
{
    auto *dock = new Gui::Tarn::DockWidget(QObject::tr("Output"), window, "OutputLogDock");
    auto *log = new QPlainTextEdit;
    log->setReadOnly(true);
    log->setMinimumHeight(80);
    // Prefixes each line with the local time, for example "14:03:07  Loaded plug-in X". The
    // connections below use the log as their context, so they end when the log is destroyed.
    auto append = [log](const QString &line) {
        log->appendPlainText(
            QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss  ")) + line);
    };
    dock->setWidget(HelpDemo::withMessageLookUp(log, append));
    append(QObject::tr("%1 opened").arg(window->objectName()));
    QObject::connect(Gui::Tarn::PluginManager::getInstance(),
        &Gui::Tarn::PluginManager::pluginLoaded, log,
        [append](const QString &name) { append(QObject::tr("Loaded plug-in %1").arg(name)); });
    QObject::connect(dock, &Gui::Tarn::DockWidget::fullWindowModeChanged, log, [append](bool on) {
        append(on ? QObject::tr("Output maximised") : QObject::tr("Output back to normal"));
    });
    return dock;
}

void writeSnapshots(Gui::Tarn::MainWindow *window, Gui::Tarn::DockWidget *files,
    Gui::Tarn::DockWidget *log, const QString &folder)
{
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(folder);
    auto snapshot = [window, &folder](const char *name) {
        Gui::Tarn::SafeFileWriter::write(
            QDir(folder).filePath(QLatin1String(name)), window->getCurrentLayoutState());
    };
    // getCurrentLayoutState() records the layout as it is at that moment, so each mode must be
    // switched on before its snapshot and off before the next one.
    snapshot("layout-plain.wsl");
    files->setFullWindowMode(true);
    snapshot("layout-full-window.wsl");
    files->setFullWindowMode(false);
    log->setSlideOutMode(true);
    snapshot("layout-slide-out.wsl");
    log->setSlideOutMode(false);
}

} // namespace

void addToolWindows(Gui::Tarn::MainWindow *window)
{
    Gui::Tarn::DockWidget *files = fileBrowser(window);
    Gui::Tarn::DockWidget *log = outputLog(window);
    window->addDockWidget(Qt::LeftDockWidgetArea, files);
    window->addDockWidget(Qt::BottomDockWidgetArea, log);

    const QString folder = qEnvironmentVariable("TARN_DEMO_LAYOUT_SNAPSHOTS");
    // Only the first window writes snapshots, so later windows never overwrite the files.
    if (folder.isEmpty() || !window->isFirst())
        return;
    // The docks may be destroyed before the window is first shown; the guards turn the snapshot
    // step into a no-op in that case.
    const QPointer<Gui::Tarn::DockWidget> guardedFiles(files);
    const QPointer<Gui::Tarn::DockWidget> guardedLog(log);
    QObject::connect(window, &Gui::Tarn::MainWindow::justShownFirstTime, window,
        [window, guardedFiles, guardedLog, folder] {
            if (guardedFiles && guardedLog)
                writeSnapshots(window, guardedFiles, guardedLog, folder);
        });
}
