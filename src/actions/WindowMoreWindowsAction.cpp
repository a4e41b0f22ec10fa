/*
 * The command that lists the current MDI area's sub-windows in a selection dialog. The action is
 * set up from its catalogue row and connects its own triggered() to onTriggered(), which does
 * nothing when there is no area or the area has no sub-windows.
 */
#include <gui/tarn/WindowMoreWindowsAction.h>

#include <gui/tarn/ModalDriver.h>
#include <gui/tarn/SelectWindowDialog.h>

#include "StandardActionTable_p.h"
#include "core/ApplicationServices_p.h"

#include <QtWidgets/QMdiArea>

namespace Gui {
namespace Tarn {

namespace {

void showWindowSelection(QMdiArea *area)
{
    // The dialog is parented to the area's top-level window and runs modally only when
    // initializeContents() reports at least one entry.
    SelectWindowDialog dialog(area ? area->window() : nullptr, nullptr);
    if (dialog.initializeContents(area) > 0)
        ModalDriver::exec(&dialog);
}

} // namespace

WindowMoreWindowsAction::WindowMoreWindowsAction(QObject *parent)
    : QAction(parent)
{
    setUpStandardAction(this, "WindowMoreWindowsAction");
    connect(this, &QAction::triggered, this, &WindowMoreWindowsAction::onTriggered);
}

WindowMoreWindowsAction::~WindowMoreWindowsAction() = default;

QString WindowMoreWindowsAction::Name()
{
    static const QString name = QLatin1String(findStandardAction("WindowMoreWindowsAction")->name);
    return name;
}

void WindowMoreWindowsAction::onTriggered()
{
    QMdiArea *area = ApplicationServices::instance()->currentMdiArea();
    // With no area or no sub-windows, there is nothing to choose from, so no dialog appears.
    if (!area || area->subWindowList().isEmpty())
        return;
    showWindowSelection(area);
}

} // namespace Tarn
} // namespace Gui
