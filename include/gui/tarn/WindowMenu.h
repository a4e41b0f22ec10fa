#ifndef GUI_TARN_WINDOWMENU_H
#define GUI_TARN_WINDOWMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "&Window" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT WindowMenu : public QMenu
{
    Q_OBJECT

public:
    explicit WindowMenu(QWidget *parent = nullptr);
    ~WindowMenu() override;

    /** The object name, "WindowMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
