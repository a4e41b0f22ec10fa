#ifndef GUI_TARN_EDITMENU_H
#define GUI_TARN_EDITMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "&Edit" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT EditMenu : public QMenu
{
    Q_OBJECT

public:
    explicit EditMenu(QWidget *parent = nullptr);
    ~EditMenu() override;

    /** The object name, "EditMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
