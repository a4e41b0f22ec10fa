/*
 * Walks a main window's containers after a focus change, so that the focused one binds its command
 * handlers last. Each dock widget that is a direct child, and then each MdiSubWindow in the
 * central area, gets a fresh connectActions() and a bind call with isActive false. Finally the
 * sub-window holding the focus, or else the dock widget holding it, goes last, with the focus
 * widget passed as the announced one.
 */
#include "ContainerActions_p.h"

#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/DockWidget.h>
#include <gui/tarn/MainWindow.h>
#include <gui/tarn/MdiSubWindow.h>

#include "core/NearestAncestor_p.h"

#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

void rebindContainerActions(MainWindow *window, QWidget *focus,
                            const std::function<void(QWidget *, QWidget *, bool)> &bind)
{
    // Either lookup may be null when the focus is outside such a container; if both are found, the
    // sub-window wins below.
    MdiSubWindow *activeSubWindow = nearestAncestor<MdiSubWindow>(focus);
    DockWidget *activeDockWidget = nearestAncestor<DockWidget>(focus);

    // Containers may close while their handlers are released: each is looked at
    // through a guard.
    const QList<DockWidget *> dockWidgets =
        window->findChildren<DockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The list is copied into guarded pointers before any bind runs, so a container destroyed by
    // an earlier bind reads as null and is skipped.
    for (const QPointer<DockWidget> &dockWidget :
        QList<QPointer<DockWidget>>(dockWidgets.cbegin(), dockWidgets.cend())) {
        if (!dockWidget || dockWidget == activeDockWidget)
            continue;
        window->connectActions();
        bind(dockWidget, dockWidget, false);
    }
    QList<QPointer<MdiSubWindow>> subWindows;
    if (CentralMdiArea *area = window->getCentralMdiArea()) {
        for (QMdiSubWindow *subWindow : area->subWindowList()) {
            if (auto *mdiSubWindow = qobject_cast<MdiSubWindow *>(subWindow))
                subWindows.append(mdiSubWindow);
        }
    }
    for (const QPointer<MdiSubWindow> &subWindow : std::as_const(subWindows)) {
        if (!subWindow || subWindow == activeSubWindow)
            continue;
        window->connectActions();
        bind(subWindow, subWindow, false);
    }

    if (activeSubWindow) {
        window->connectActions();
        bind(activeSubWindow, focus, true);
    } else if (activeDockWidget) {
        window->connectActions();
        bind(activeDockWidget, focus, true);
    }
}

} // namespace Tarn
} // namespace Gui
