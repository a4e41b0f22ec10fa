#ifndef GUI_TARN_WORKSPACEMENU_H
#define GUI_TARN_WORKSPACEMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "W&orkspace" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT WorkspaceMenu : public QMenu
{
    Q_OBJECT

public:
    explicit WorkspaceMenu(QWidget *parent = nullptr);
    ~WorkspaceMenu() override;

    /** The object name, "WorkspaceMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
