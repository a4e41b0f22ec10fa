/*
 * Shows the preferences property sheet. doAction loads delayed plug-ins and builds a sheet through
 * createPropSheet. It then broadcasts a property-item request so hosts can add pages. The sheet
 * runs modally only if it got at least one root item, with propSheetAboutToShow emitted first. If
 * the sheet still exists at the end, it is released through deletePropSheet.
 */
#include <gui/tarn/ApplicationBase.h>
#include <gui/tarn/DataCollector.h>
#include <gui/tarn/EditPreferencesAction.h>
#include <gui/tarn/EditPreferencesHandler.h>
#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/PropSheet.h>

#include "StandardHandlerLookUp_p.h"
#include "files/FileCommands_p.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>

namespace Gui {
namespace Tarn {

TARN_STANDARD_HANDLER(EditPreferencesHandler, EditPreferencesAction)

void EditPreferencesHandler::updateAction(QAction *action)
{
    if (action)
        action->setEnabled(true);
}

PropSheet *EditPreferencesHandler::createPropSheet(QWidget *parent, Settings *settings)
{
    return new PropSheet(
        PropSheet::getStandardPreferencesText(), parent, false, true, settings, nullptr, true);
}

void EditPreferencesHandler::deletePropSheet(PropSheet *propSheet)
{
    delete propSheet;
}

bool EditPreferencesHandler::doAction()
{
    // Plug-ins named for later loading may have pages to add.
    FileCommands::loadDelayedPlugins();
    ApplicationBase *application = ApplicationBase::getInstance();
    MainWindowBase *window = handlerMainWindow<MainWindowBase>(this);
    if (!application || !window)
        return false;
    // Guarded: the sheet's parent window may close while the sheet runs.
    const QPointer<PropSheet> sheet = createPropSheet(window, application->getSettings());
    if (!sheet)
        return false;
    DataCollector request(DataCollector::PropItemDataType, false, sheet);
    FileCommands::requestData(request);
    bool shown = false;
    if (sheet && sheet->getRootItemCount() > 0) {
        Q_EMIT propSheetAboutToShow(sheet);
        // Checked again because a slot connected to the signal may have deleted the sheet.
        if (sheet) {
            ModalDriver::exec(sheet);
            shown = true;
        }
    }
    if (sheet)
        deletePropSheet(sheet);
    // False when no page was added or the sheet was gone before it could be shown.
    return shown;
}

} // namespace Tarn
} // namespace Gui
