/*
 * Builds messages from a type, module, code and text and hands them to Port_MsgDispatcher. The
 * dispatcher passes each one to every registered manager, or to standard error when none is
 * registered. issueFatal, issueError and issueInternal differ only in the type they set.
 */
#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManData.h>

Port_MsgManData Port_MsgManData::createObject(
    int type, const QString &module, int code, const QString &text)
{
    Port_MsgManData message;
    message.m_type = type;
    message.m_module = module;
    message.m_code = code;
    message.m_text = text;
    return message;
}

void Port_MsgManData::issue() const
{
    Port_MsgDispatcher::dispatch(*this);
}

void Port_MsgManData::issueFatal(const QString &module, int code, const QString &text)
{
    createObject(Fatal, module, code, text).issue();
}

void Port_MsgManData::issueError(const QString &module, int code, const QString &text)
{
    createObject(Error, module, code, text).issue();
}

void Port_MsgManData::issueInternal(const QString &module, int code, const QString &text)
{
    createObject(Internal, module, code, text).issue();
}

QString Port_MsgManData::getTypeName() const
{
    switch (m_type) {
    case Info:
        return QStringLiteral("Information");
    case Warning:
        return QStringLiteral("Warning");
    case Error:
        return QStringLiteral("Error");
    case Internal:
        return QStringLiteral("Internal error");
    // Both fatal types share one name, and a type outside the switch gets "Message".
    case Fatal:
    case InternalFatal:
        return QStringLiteral("Fatal error");
    }
    return QStringLiteral("Message");
}
