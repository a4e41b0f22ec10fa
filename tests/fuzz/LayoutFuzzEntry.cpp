/*
 * Drives one fuzz input through the layout reader of a single long-lived offscreen main window.
 * The harness is built on the first call. It selects the offscreen platform before creating the
 * QApplication. It installs its modal driver so that the import command's file dialog returns the
 * temporary input.wsl path and every message box is counted and answered Ok. It then adds three
 * named documents and records the resulting layout as a baseline. Each call writes the input to
 * that file, runs the import action, applies the same bytes directly to the window, and restores
 * the baseline.
 */
#include "LayoutFuzzEntry.h"

#include "../mainwindow/DockTestWindow.h"

#include <gui/tarn/ActionHandler.h>
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindowImportLayoutHandler.h>
#include <gui/tarn/MdiSubWindow.h>
#include <gui/tarn/ModalDriver.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

namespace Tarn::Test {

namespace {

/** Picks the fuzzed file in the import dialog and dismisses every warning. */
class FuzzModalDriver : public Gui::Tarn::ModalDriver
{
public:
    // Set once by the harness to input.wsl in its temporary folder; every file dialog answers with
    // this one path.
    QString fileName;
    // Reset before each import, so a count above zero means that import warned at least once.
    int messageBoxes = 0;

    QMessageBox::StandardButton messageBox(const MessageBoxRequest &) override
    {
        ++messageBoxes;
        return QMessageBox::Ok;
    }
    FileDialogAnswer fileDialog(const FileDialogRequest &) override
    {
        FileDialogAnswer answer;
        answer.files << fileName;
        return answer;
    }
    // Answers 0, the value of QDialog::Rejected, for any other dialog the import opens.
    int execDialog(QDialog *) override { return 0; }
};

struct FuzzHarness
{
    FuzzHarness()
    {
        // Must be set before the QApplication is constructed, or the platform plugin is already
        // chosen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps the argc reference and argv for its whole life, which
        // here lasts to process exit.
        static int argc = 1;
        static char name[] = "tarn-layout-fuzz";
        static char *argv[] = { name, nullptr };
        application = new QApplication(argc, argv);
        // The driver lives inside the never-destroyed harness, so the pointer handed over stays
        // valid.
        Gui::Tarn::ModalDriver::setCurrent(&modal);
        modal.fileName = folder.filePath(QStringLiteral("input.wsl"));

        window = new DockTestWindow;
        window->showAndDiscover();
        for (const char *name : { "FirstDocument", "SecondDocument", "ThirdDocument" }) {
            auto *document = new Gui::Tarn::MdiSubWindow(window->getCentralMdiArea(), nullptr);
            document->setObjectName(QLatin1String(name));
        }
        window->files->setSlideOutMode(true);
        // Pending events are handled first so that the baseline is read from the settled window.
        QCoreApplication::processEvents();
        baseline = window->getCurrentLayoutState();
    }

    QApplication *application = nullptr;
    FuzzModalDriver modal;
    QTemporaryDir folder;
    DockTestWindow *window = nullptr;
    QByteArray baseline;
};

FuzzHarness &harness()
{
    // Never destroyed: the fuzzer ends the process from inside a run.
    static FuzzHarness *instance = new FuzzHarness;
    return *instance;
}

} // namespace

LayoutVerdict feedLayout(const std::uint8_t *data, std::size_t size)
{
    FuzzHarness &fuzz = harness();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    LayoutVerdict verdict;

    // Every call truncates the same file, so no bytes of a longer earlier input remain behind the
    // new ones.
    QFile file(fuzz.modal.fileName);
    // If the file cannot be opened the import is skipped and importRefused stays false.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        fuzz.modal.messageBoxes = 0;
        // Without an import handler the action is skipped, and the count just reset keeps
        // importRefused false.
        if (Gui::Tarn::ActionHandler *import = fuzz.window->getActionManager()->getHandler(
                Gui::Tarn::MainWindowImportLayoutHandler::Name()))
            import->doAction();
        verdict.importRefused = fuzz.modal.messageBoxes > 0;
    }
    QCoreApplication::processEvents();

    // The raw bytes are applied directly whatever the import made of them.
    verdict.applied = fuzz.window->setCurrentLayoutState(bytes);
    QCoreApplication::processEvents();

    // Restoring the baseline makes the next input start from the same layout; whether this
    // succeeds is not checked.
    fuzz.window->setCurrentLayoutState(fuzz.baseline);
    QCoreApplication::processEvents();
    return verdict;
}

} // namespace Tarn::Test
