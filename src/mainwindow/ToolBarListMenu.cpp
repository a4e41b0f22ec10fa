/*
 * Builds the Toolbars menu again each time it is about to open. It holds the large-icons action, a
 * separator, and then one checkable entry for each tool bar that is a direct child of the main
 * window. Triggering an entry shows or hides that tool bar.
 */
#include <gui/tarn/ToolBarListMenu.h>
#include <gui/tarn/ViewToolBarLargeIconsAction.h>

#include "ListMenuSupport_p.h"

#include <QtCore/QPointer>

namespace Gui {
namespace Tarn {

ToolBarListMenu::ToolBarListMenu(QWidget *parent)
    : QMenu(tr("&Toolbars"), parent)
{
    setObjectName(Name());
    connect(this, &QMenu::aboutToShow, this, &ToolBarListMenu::onAboutToShow);
}

ToolBarListMenu::~ToolBarListMenu() = default;

QString ToolBarListMenu::Name()
{
    return QStringLiteral("ToolBarListMenu");
}

int ToolBarListMenu::addActions(
    QMenu *menu, QMainWindow *mainWindow, DockWidgetManager *dockWidgetManager)
{
    if (!menu || !mainWindow)
        return 0;
    Q_UNUSED(dockWidgetManager)
    int added = 0;
    for (QToolBar *toolBar : mainWindow->findChildren<QToolBar *>()) {
        // findChildren searches all descendants, so nested tool bars are skipped here, as are the
        // four slide-out edge bars.
        if (toolBar->parentWidget() != mainWindow || isSlideOutBar(toolBar))
            continue;
        QAction *entry = addVisibilityEntry(menu, toolBar);
        // A tool bar destroyed while the menu still lists it leaves the pointer null, and its
        // entry then does nothing.
        QPointer<QToolBar> guarded(toolBar);
        connect(entry, &QAction::triggered, menu, [guarded](bool on) {
            if (guarded)
                guarded->setVisible(on);
        });
        ++added;
    }
    return added;
}

void ToolBarListMenu::onAboutToShow()
{
    MainWindowBase *window = mainWindowOf(this);
    if (!window)
        return;
    // The old entries are cleared first so that each opening does not add a second set.
    clear();
    window->getActionManager()->addToMenu(this, ViewToolBarLargeIconsAction::Name());
    addSeparator();
    addActions(this, window, window->getDockWidgetManager());
    refreshMediators(window, this);
}

} // namespace Tarn
} // namespace Gui
