#ifndef GUI_TARN_TOOLBARLISTMENU_H
#define GUI_TARN_TOOLBARLISTMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

class QMainWindow;

namespace Gui {
namespace Tarn {

class DockWidgetManager;

/**
 * "&Toolbars": rebuilt each time it opens, with the large-icons command and one
 * checkable entry per tool bar of its main window, ticked while the tool bar is
 * shown. The slide-out bars of the tool windows are not listed.
 */
class GUI_TARN_EXPORT ToolBarListMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ToolBarListMenu(QWidget *parent);
    ~ToolBarListMenu() override;

    /** "ToolBarListMenu", the menu's object name. */
    static QString Name();

    /**
     * Adds to @p menu one checkable entry per tool bar that @p mainWindow holds
     * directly, except the slide-out bars of @p dockWidgetManager; triggering an
     * entry shows or hides its tool bar. Returns the number of entries added.
     */
    static int addActions(
        QMenu *menu, QMainWindow *mainWindow, DockWidgetManager *dockWidgetManager);

public Q_SLOTS:
    virtual void onAboutToShow();
};

} // namespace Tarn
} // namespace Gui

#endif
