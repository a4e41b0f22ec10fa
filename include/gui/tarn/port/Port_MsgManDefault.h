#ifndef GUI_TARN_PORT_PORT_MSGMANDEFAULT_H
#define GUI_TARN_PORT_PORT_MSGMANDEFAULT_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QStringList>

class Port_MsgManData;

/**
 * A message manager: receives every message issued while it is registered with
 * Port_MsgDispatcher. The default output writes the formatted lines to stderr;
 * derived managers replace output() to show messages elsewhere.
 *
 * A manager may be called from any thread that issues a message.
 */
class GUI_TARN_EXPORT Port_MsgManDefault
{
public:
    Port_MsgManDefault();
    virtual ~Port_MsgManDefault();

    Port_MsgManDefault(const Port_MsgManDefault &) = delete;
    Port_MsgManDefault &operator=(const Port_MsgManDefault &) = delete;

    /** The per-message output hook. */
    virtual void output(const Port_MsgManData &message);

    /**
     * The message as lines: a heading with the type, module and code unless the
     * manager is clean, then the text, wrapped at the maximum line width when
     * that is above zero.
     */
    QStringList formatLines(const Port_MsgManData &message) const;

    bool isClean() const { return m_clean; }
    void setClean(bool clean) { m_clean = clean; }
    int getMaxLineWidth() const { return m_maxLineWidth; }
    void setMaxLineWidth(int width) { m_maxLineWidth = width; }

private:
    bool m_clean = false;
    int m_maxLineWidth = 0;
};

#endif
