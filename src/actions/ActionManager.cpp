#include <gui/tarn/ActionManager.h>

namespace Gui {
namespace Tarn {

ActionManager::ActionManager()
{
    setObjectName(QStringLiteral("ActionManager"));
}

ActionManager::~ActionManager() = default;

// Nothing is placed in menus, menu bars or tool bars yet, so there is nothing to refresh.
void ActionManager::updateMenuActionMediators()
{
}

void ActionManager::updateMenuBarActionMediators()
{
}

void ActionManager::updateToolBarActionMediators()
{
}

} // namespace Tarn
} // namespace Gui
