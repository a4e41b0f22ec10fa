#ifndef GUI_TARN_PORT_EXCEPTION_H
#define GUI_TARN_PORT_EXCEPTION_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <exception>
#include <string>

namespace Port {

/**
 * The exception of the platform layer. It carries a UTF-8 message and can
 * report itself through the message dispatcher.
 */
class GUI_TARN_EXPORT Exception : public std::exception
{
public:
    explicit Exception(std::string message, std::string module = "GuiUtilities");
    ~Exception() override;

    const char *what() const noexcept override;
    const std::string &getMessage() const { return m_message; }
    const std::string &getModule() const { return m_module; }

    /** Issues the message as an error through Port_MsgDispatcher. */
    virtual void report() const;

private:
    std::string m_message;
    std::string m_module;
};

} // namespace Port

#endif
