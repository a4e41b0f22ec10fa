#ifndef GUI_TARN_TOOLSMENU_H
#define GUI_TARN_TOOLSMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "&Tools" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT ToolsMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ToolsMenu(QWidget *parent = nullptr);
    ~ToolsMenu() override;

    /** The object name, "ToolsMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
