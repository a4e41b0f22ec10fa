/*
 * Handles the large toolbar icons action. Triggering it flips the application's icon size between
 * the normal and large sizes. Updating it shows the action checked whenever the size is not the
 * normal one.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/IconSizeHandler.h>
#include <gui/tarn/ViewToolBarLargeIconsAction.h>

#include "actions/StandardCommands_p.h"

#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

TARN_REGISTER_STANDARD_HANDLER(IconSizeHandler)

IconSizeHandler::IconSizeHandler(QObject *parent)
    : ActionHandler(parent)
{
    setObjectName(Name());
}

IconSizeHandler::~IconSizeHandler() = default;

QString IconSizeHandler::Name()
{
    return ViewToolBarLargeIconsAction::Name();
}

bool IconSizeHandler::doAction()
{
    if (ApplicationBase *application = ApplicationBase::getInstance()) {
        // Any size other than normal counts as not normal, so a custom size switches back to
        // normal rather than to large.
        const bool normal = application->getIconSize() == ApplicationBase::getNormalIconSize();
        application->setIconSize(
            normal ? ApplicationBase::getLargeIconSize() : ApplicationBase::getNormalIconSize());
    }
    return true;
}

void IconSizeHandler::updateAction(QAction *action)
{
    ApplicationBase *application = ApplicationBase::getInstance();
    action->setEnabled(true);
    action->setCheckable(true);
    // Without an application instance the action shows unchecked.
    action->setChecked(
        application && application->getIconSize() != ApplicationBase::getNormalIconSize());
}

} // namespace Tarn
} // namespace Gui
