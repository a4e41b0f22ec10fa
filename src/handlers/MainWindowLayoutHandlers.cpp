/*
 * Three handlers for a main window's layout. Export writes the current layout state to a .wsl
 * file, import reads one back, and default restores the window's default layout. Export and import
 * share the dialog caption and filter, the folder remembered in the application settings, and the
 * rule that adds the .wsl suffix. Every doAction returns true, also on cancel or failure; failures
 * are reported to the user in a message box.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/MainWindowDefaultLayoutAction.h>
#include <gui/tarn/MainWindowDefaultLayoutHandler.h>
#include <gui/tarn/MainWindowExportLayoutAction.h>
#include <gui/tarn/MainWindowExportLayoutHandler.h>
#include <gui/tarn/MainWindowImportLayoutAction.h>
#include <gui/tarn/MainWindowImportLayoutHandler.h>
#include <gui/tarn/MessageBox.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/SafeFileWriter.h>
#include <gui/tarn/Settings.h>

#include "HandlerMainWindow_p.h"
#include "actions/StandardCommands_p.h"
#include "mainwindow/WorkspaceSettings_p.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

// The suffix, without its dot, is compared case-insensitively.
const char layoutSuffix[] = "wsl";

// Null when there is no application instance, and each caller checks for that.
Settings *applicationSettings()
{
    ApplicationBase *application = ApplicationBase::getInstance();
    return application ? application->getSettings() : nullptr;
}

QString layoutFilesCaption()
{
    return MainWindowExportLayoutHandler::tr("Workspace Layout Files");
}

QString layoutFilesFilter()
{
    // For example "Workspace Layout Files (*.wsl)".
    return layoutFilesCaption() + QLatin1String(" (*.wsl)");
}

QString rememberedDirectory()
{
    Settings *settings = applicationSettings();
    // An empty string when there are no settings or no folder has been stored.
    return settings ? settings->getValue(WorkspaceSettings::layoutDirectoryKey()).toString()
                    : QString();
}

/** Remembers the folder of @p fileName and returns the name with the ".wsl" suffix. */
QString rememberAndComplete(const QString &fileName)
{
    const QFileInfo info(fileName);
    // The absolute folder is stored before anything else, so it is remembered even when the user
    // then declines to replace the file or the write fails.
    if (Settings *settings = applicationSettings())
        settings->setValue(WorkspaceSettings::layoutDirectoryKey(), info.absolutePath());
    // For example "a.WSL" stays as it is, while "a" and "a.xml" become "a.wsl" and "a.xml.wsl".
    if (info.suffix().compare(QLatin1String(layoutSuffix), Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + QLatin1Char('.') + QLatin1String(layoutSuffix);
}

QString cannotOpenText(const QString &fileName)
{
    return MainWindowExportLayoutHandler::tr("The file named '%1'\ncould not be opened.")
        .arg(fileName);
}

} // namespace

TARN_REGISTER_STANDARD_HANDLER(MainWindowExportLayoutHandler)

MainWindowExportLayoutHandler::MainWindowExportLayoutHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

MainWindowExportLayoutHandler::~MainWindowExportLayoutHandler() = default;

QString MainWindowExportLayoutHandler::Name()
{
    return MainWindowExportLayoutAction::Name();
}

bool MainWindowExportLayoutHandler::doAction()
{
    MainWindowBase *window = handlerMainWindow<MainWindowBase>(this);
    if (!window)
        return true;
    const QString chosen = ModalDriver::getSaveFileName(
        window, layoutFilesCaption(), rememberedDirectory(), layoutFilesFilter());
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return true;
    const QString fileName = rememberAndComplete(chosen);
    // The file dialog asked about the name it was given, not about the one with
    // the suffix added.
    if (fileName != chosen && QFileInfo::exists(fileName)) {
        const QMessageBox::StandardButton answer = MessageBox::question(
            tr("The file named '%1'\nalready exists. Do you want to replace it?").arg(fileName),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return true;
    }
    QString error;
    // The writer's error text is added on its own line below the general message.
    if (!SafeFileWriter::write(fileName, window->getCurrentLayoutState(), &error))
        MessageBox::warning(cannotOpenText(fileName) + QLatin1Char('\n') + error);
    return true;
}

void MainWindowExportLayoutHandler::updateAction(QAction *action)
{
    action->setEnabled(true);
}

// ---------------------------------------------------------------------------

TARN_REGISTER_STANDARD_HANDLER(MainWindowImportLayoutHandler)

MainWindowImportLayoutHandler::MainWindowImportLayoutHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

MainWindowImportLayoutHandler::~MainWindowImportLayoutHandler() = default;

QString MainWindowImportLayoutHandler::Name()
{
    return MainWindowImportLayoutAction::Name();
}

bool MainWindowImportLayoutHandler::doAction()
{
    MainWindowBase *window = handlerMainWindow<MainWindowBase>(this);
    if (!window)
        return true;
    const QString chosen = ModalDriver::getOpenFileName(
        window, layoutFilesCaption(), rememberedDirectory(), layoutFilesFilter());
    if (chosen.isEmpty())
        return true;
    // The suffix is added on import too, so picking "a" opens "a.wsl".
    const QString fileName = rememberAndComplete(chosen);
    // A pipe would block the opening until something writes to it, and a device
    // reads without end: the name is opened without waiting, and only a regular
    // file is read.
    const int handle =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0) {
        MessageBox::warning(cannotOpenText(fileName));
        return true;
    }
    struct stat status = {};
    // fstat runs on the opened descriptor, so the check applies to exactly the file that was
    // opened, not to the name looked up again.
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        MessageBox::warning(tr("The file named '%1'\nis not a regular file.").arg(fileName));
        return true;
    }
    QFile file;
    // After a successful open QFile owns the descriptor and closes it; on failure it is closed
    // here instead.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        MessageBox::warning(cannotOpenText(fileName));
        return true;
    }
    // Raw bytes, so that the XML reader honours a byte-order mark or a declared
    // encoding; one byte past the limit is enough to refuse an oversized file.
    const QByteArray contents = file.read(qint64(MainWindowBase::maximumLayoutStateSize()) + 1);
    const bool readFailed = file.error() != QFileDevice::NoError;
    // A read error and a layout the window refuses get the same message.
    if (readFailed || !window->setCurrentLayoutState(contents)) {
        MessageBox::warning(
            tr("The layout could not be set using the contents\nof the file named '%1'")
                .arg(fileName));
    }
    return true;
}

void MainWindowImportLayoutHandler::updateAction(QAction *action)
{
    action->setEnabled(true);
}

// ---------------------------------------------------------------------------

TARN_REGISTER_STANDARD_HANDLER(MainWindowDefaultLayoutHandler)

MainWindowDefaultLayoutHandler::MainWindowDefaultLayoutHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

MainWindowDefaultLayoutHandler::~MainWindowDefaultLayoutHandler() = default;

QString MainWindowDefaultLayoutHandler::Name()
{
    return MainWindowDefaultLayoutAction::Name();
}

bool MainWindowDefaultLayoutHandler::doAction()
{
    if (MainWindowBase *window = handlerMainWindow<MainWindowBase>(this))
        window->restoreLayoutStateFromDefault();
    return true;
}

void MainWindowDefaultLayoutHandler::updateAction(QAction *action)
{
    MainWindowBase *window = handlerMainWindow<MainWindowBase>(this);
    // Enabled only when there is a window that has a default layout.
    action->setEnabled(window && window->hasDefaultLayout());
}

} // namespace Tarn
} // namespace Gui
