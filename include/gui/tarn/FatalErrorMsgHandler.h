#ifndef GUI_TARN_FATALERRORMSGHANDLER_H
#define GUI_TARN_FATALERRORMSGHANDLER_H

#include <gui/tarn/GuiTarnGlobal.h>
#include <gui/tarn/port/Port_MsgManDefault.h>

namespace Gui {
namespace Tarn {

/**
 * The message manager that the application registers while its event loop runs.
 * A fatal message issued on the GUI thread is shown in a critical message box;
 * every other message, and fatal ones from other threads, go to stderr.
 */
class GUI_TARN_EXPORT FatalErrorMsgHandler : public Port_MsgManDefault
{
public:
    FatalErrorMsgHandler();
    ~FatalErrorMsgHandler() override;

    void output(const Port_MsgManData &message) override;
};

} // namespace Tarn
} // namespace Gui

#endif
