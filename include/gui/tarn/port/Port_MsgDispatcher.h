#ifndef GUI_TARN_PORT_PORT_MSGDISPATCHER_H
#define GUI_TARN_PORT_PORT_MSGDISPATCHER_H

#include <gui/tarn/GuiTarnGlobal.h>

class Port_MsgManData;
class Port_MsgManDefault;

/**
 * The process-wide message channel. Issuing is synchronous: every registered
 * manager has handled a message when issuing returns. With no manager
 * registered, messages go to stderr.
 *
 * Thread-safe. removeMsgMan() waits until no other thread is inside the manager,
 * so a removed manager may be destroyed at once.
 */
class GUI_TARN_EXPORT Port_MsgDispatcher
{
public:
    static void addMsgMan(Port_MsgManDefault *manager);
    static void removeMsgMan(Port_MsgManDefault *manager);
    static void dispatch(const Port_MsgManData &message);
};

#endif
