/*
 * Quit closes the current main window's documents by running that window's Close All handler. It
 * is enabled while the window has at least one document, and returns false without a window, a
 * document area or that handler.
 */
#include <gui/tarn/ActionManager.h>
#include <gui/tarn/FileQuitAction.h>
#include <gui/tarn/FileQuitHandler.h>
#include <gui/tarn/WindowCloseAllAction.h>

#include "StandardHandlerLookUp_p.h"

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

TARN_STANDARD_HANDLER(FileQuitHandler, FileQuitAction)

void FileQuitHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(
            documentCount(documentAreaOf(MainWindowBase::getInstance(nullptr))) >= 1);
}

bool FileQuitHandler::doAction()
{
    MainWindowBase *window = MainWindowBase::getInstance(nullptr);
    if (!window || !documentAreaOf(window))
        return false;
    ActionHandler *closeAll = window->getActionManager()->getHandler(WindowCloseAllAction::Name());
    return closeAll && closeAll->doAction();
}

} // namespace Tarn
} // namespace Gui
