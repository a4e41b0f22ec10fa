#ifndef GUI_TARN_LISTMENUSUPPORT_P_H
#define GUI_TARN_LISTMENUSUPPORT_P_H

#include <gui/tarn/ActionManager.h>
#include <gui/tarn/CentralMdiArea.h>
#include <gui/tarn/MainWindow.h>

#include "core/MenuText_p.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

// What the menus that list a main window's tool bars, tool windows and documents share.

namespace Gui {
namespace Tarn {

/** The main window a list menu shows: its parent when that is one, else the current one. */
inline MainWindowBase *mainWindowOf(const QMenu *menu)
{
    if (auto *window = qobject_cast<MainWindowBase *>(menu->parentWidget()))
        return window;
    if (MainWindow *window = MainWindow::getInstance(nullptr))
        return window;
    return MainWindowBase::getInstance(nullptr);
}

inline CentralMdiArea *documentAreaOf(const MainWindowBase *window)
{
    auto *standard = qobject_cast<const MainWindow *>(window);
    return standard ? standard->getCentralMdiArea() : nullptr;
}

inline QString numbered(int position, const QString &text)
{
    return QStringLiteral("&%1 - ").arg(position) + text;
}

inline void refreshMediators(MainWindowBase *window, QMenu *menu)
{
    window->getActionManager()->updateMenuActionMediators(menu, true);
}

// The tool-window manager's four edge bars carry these names, which layouts store.
inline bool isSlideOutBar(const QToolBar *toolBar)
{
    static const QStringList names = { QStringLiteral("LeftSlideOutBar"),
        QStringLiteral("RightSlideOutBar"), QStringLiteral("TopSlideOutBar"),
        QStringLiteral("BottomSlideOutBar") };
    return names.contains(toolBar->objectName());
}

inline QAction *addVisibilityEntry(QMenu *menu, QWidget *widget)
{
    QAction *entry = menu->addAction(menuSafe(widget->windowTitle()));
    entry->setObjectName(widget->objectName());
    entry->setCheckable(true);
    entry->setChecked(widget->isVisible());
    return entry;
}

} // namespace Tarn
} // namespace Gui

#endif
