#ifndef GUI_TARN_HELPMENU_H
#define GUI_TARN_HELPMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "&Help" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT HelpMenu : public QMenu
{
    Q_OBJECT

public:
    explicit HelpMenu(QWidget *parent = nullptr);
    ~HelpMenu() override;

    /** The object name, "HelpMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
