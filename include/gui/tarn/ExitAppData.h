#ifndef GUI_TARN_EXITAPPDATA_H
#define GUI_TARN_EXITAPPDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

namespace Gui {
namespace Tarn {

/**
 * A listener's vote on whether the application may exit. The exit command
 * collects these through ApplicationBase::dataRequested; any vote of false vetoes.
 */
class GUI_TARN_EXPORT ExitAppData
{
public:
    explicit ExitAppData(bool canExit = true)
        : m_canExit(canExit)
    {
    }

    bool canExit() const { return m_canExit; }
    void setCanExit(bool canExit) { m_canExit = canExit; }

private:
    bool m_canExit;
};

} // namespace Tarn
} // namespace Gui

#endif
