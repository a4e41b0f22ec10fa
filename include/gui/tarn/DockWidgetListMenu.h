#ifndef GUI_TARN_DOCKWIDGETLISTMENU_H
#define GUI_TARN_DOCKWIDGETLISTMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * "T&abs": rebuilt each time it opens, with one checkable entry per tool window
 * (dock widget) of its main window, ticked while it is shown. Ticking an entry
 * shows and raises its tool window; unticking hides it.
 */
class GUI_TARN_EXPORT DockWidgetListMenu : public QMenu
{
    Q_OBJECT

public:
    explicit DockWidgetListMenu(QWidget *parent);
    ~DockWidgetListMenu() override;

    /** "DockWidgetListMenu", the menu's object name. */
    static QString Name();

public Q_SLOTS:
    virtual void onAboutToShow();
    /** Shows (@p on) or hides the tool window named like the triggering entry. */
    virtual void onMenuTriggered(bool on);
};

} // namespace Tarn
} // namespace Gui

#endif
