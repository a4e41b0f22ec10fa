#ifndef GUI_TARN_FILEMENU_H
#define GUI_TARN_FILEMENU_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtWidgets/QMenu>

namespace Gui {
namespace Tarn {

/**
 * The standard "&File" menu, empty: hosts fill it by command name with
 * ActionManager::addToMenu(), which also refreshes the entries each time the
 * menu opens.
 */
class GUI_TARN_EXPORT FileMenu : public QMenu
{
    Q_OBJECT

public:
    explicit FileMenu(QWidget *parent = nullptr);
    ~FileMenu() override;

    /** The object name, "FileMenu". */
    static QString Name();
};

} // namespace Tarn
} // namespace Gui

#endif
