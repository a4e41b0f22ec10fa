/*
 * Handler for the float command, built on MainWindowCloneHandler. It registers under the float
 * action's name, enables its action from hasSubWindows, and answers isFloating with true so that
 * the base class's cloning takes the floating path.
 */
#include <gui/tarn/WindowFloatAction.h>
#include <gui/tarn/WindowFloatHandler.h>

#include "MainWindowCloneSteps_p.h"
#include "actions/StandardCommands_p.h"

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

TARN_REGISTER_STANDARD_HANDLER(WindowFloatHandler)

WindowFloatHandler::WindowFloatHandler(QObject *parent)
    : MainWindowCloneHandler(parent)
{
    setObjectName(Name());
}

WindowFloatHandler::~WindowFloatHandler() = default;

QString WindowFloatHandler::Name()
{
    return WindowFloatAction::Name();
}

void WindowFloatHandler::updateAction(QAction *action)
{
    action->setEnabled(hasSubWindows(this));
}

bool WindowFloatHandler::isFloating() const
{
    return true;
}

} // namespace Tarn
} // namespace Gui
