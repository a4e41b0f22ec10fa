#ifndef GUI_TARN_VIEWMENU_H
#define GUI_TARN_VIEWMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "&View" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT ViewMenu : public QMenu
{
    Q_OBJECT

public:
    explicit ViewMenu(QWidget *parent = nullptr);
    ~ViewMenu() override;

    /** The object name, "ViewMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
