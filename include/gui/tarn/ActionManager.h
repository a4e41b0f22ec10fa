#ifndef GUI_TARN_ACTIONMANAGER_H
#define GUI_TARN_ACTIONMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

/**
 * The registry of a scope's commands (the application's, or one main window's).
 * It refreshes the enabled state of the commands it placed in menu bars and tool
 * bars when the application starts an idle pass.
 */
class GUI_TARN_EXPORT ActionManager : public QObject
{
    Q_OBJECT

public:
    ActionManager();
    ~ActionManager() override;

public Q_SLOTS:
    void updateMenuActionMediators();
    void updateMenuBarActionMediators();
    void updateToolBarActionMediators();
};

} // namespace Tarn
} // namespace Gui

#endif
