/*
 * A menu that rebuilds its entries each time it is about to open: one entry for each dock widget
 * whose parent is the main window found for the menu. Triggering an entry shows or hides the dock
 * widget whose object name equals the entry's, and raises it when it is shown.
 */
#include <gui/tarn/DockWidgetListMenu.h>
#include <gui/tarn/DockWidgetManager.h>

#include "ListMenuSupport_p.h"

#include <QtWidgets/QDockWidget>

namespace Gui {
namespace Tarn {

DockWidgetListMenu::DockWidgetListMenu(QWidget *parent)
    : QMenu(tr("T&abs"), parent)
{
    setObjectName(Name());
    connect(this, &QMenu::aboutToShow, this, &DockWidgetListMenu::onAboutToShow);
}

DockWidgetListMenu::~DockWidgetListMenu() = default;

QString DockWidgetListMenu::Name()
{
    return QStringLiteral("DockWidgetListMenu");
}

void DockWidgetListMenu::onAboutToShow()
{
    MainWindowBase *window = mainWindowOf(this);
    if (!window)
        return;
    // Entries from the previous opening are dropped, so they do not pile up.
    clear();
    for (QDockWidget *dock : window->findChildren<QDockWidget *>()) {
        // Dock widgets nested deeper than a direct child of the window get no entry.
        if (dock->parentWidget() != window)
            continue;
        QAction *entry = addVisibilityEntry(this, dock);
        connect(entry, &QAction::triggered, this, &DockWidgetListMenu::onMenuTriggered);
    }
    refreshMediators(window, this);
}

void DockWidgetListMenu::onMenuTriggered(bool on)
{
    const auto *entry = qobject_cast<const QAction *>(sender());
    MainWindowBase *window = mainWindowOf(this);
    // An entry with an empty object name matches nothing and does nothing.
    if (!entry || entry->objectName().isEmpty() || !window)
        return;
    for (QDockWidget *dock : window->findChildren<QDockWidget *>()) {
        if (dock->objectName() != entry->objectName())
            continue;
        dock->setVisible(on);
        if (on)
            dock->raise();
        // Only the first dock widget with that name is changed.
        return;
    }
}

} // namespace Tarn
} // namespace Gui
