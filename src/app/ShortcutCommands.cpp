/*
 * Creates the command that opens a modal shortcuts dialog on the application's shortcut scheme and
 * the command that pops up the command palette, and registers both with an action manager. Each
 * action is owned by the given owner, and each acts on the main window found from the active
 * window.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/CommandPalette.h>
#include <gui/tarn/MainWindowBase.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/ShortcutsDialog.h>
#include <gui/tarn/ToolsCommandPaletteAction.h>
#include <gui/tarn/ToolsConfigureShortcutsAction.h>

#include "ShortcutCommands_p.h"

#include <QtWidgets/QApplication>

namespace Gui {
namespace Tarn {

namespace {

MainWindowBase *currentMainWindow()
{
    // Looked up each time a command fires, not when the command is created, so the window that is
    // active at that moment is used.
    return MainWindowBase::getInstance(QApplication::activeWindow());
}

} // namespace

void addShortcutCommands(ActionManager *actions, QObject *owner)
{
    auto *configure = new ToolsConfigureShortcutsAction(owner);
    QObject::connect(configure, &QAction::triggered, owner, [] {
        ApplicationBase *application = ApplicationBase::getInstance();
        // Without an application there is no scheme to edit, so nothing opens.
        if (!application)
            return;
        ShortcutsDialog dialog(application->getShortcutScheme(), currentMainWindow());
        ModalDriver::exec(&dialog);
    });
    actions->addAction(configure);

    auto *palette = new ToolsCommandPaletteAction(owner);
    QObject::connect(
        palette, &QAction::triggered, owner, [] { CommandPalette::popUp(currentMainWindow()); });
    actions->addAction(palette);
}

} // namespace Tarn
} // namespace Gui
