/*
 * Holds an exception's message and module; what() gives the message to standard handlers, and
 * report() issues both as an error with code 0.
 */
#include <gui/tarn/port/Exception.h>
#include <gui/tarn/port/Port_MsgManData.h>

namespace Port {

Exception::Exception(std::string message, std::string module)
    : m_message(std::move(message))
    , m_module(std::move(module))
{
}

Exception::~Exception() = default;

const char *Exception::what() const noexcept
{
    return m_message.c_str();
}

void Exception::report() const
{
    Port_MsgManData::issueError(
        QString::fromStdString(m_module), 0, QString::fromStdString(m_message));
}

} // namespace Port
