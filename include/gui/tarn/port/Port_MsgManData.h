#ifndef GUI_TARN_PORT_PORT_MSGMANDATA_H
#define GUI_TARN_PORT_PORT_MSGMANDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

/**
 * One message of the platform message channel: a type, the issuing module's
 * name, a numeric code and the text.
 *
 * @code
 * Port_MsgManData::issueError("GuiUtilities", 0, QStringLiteral("Failed to create a printer.\n"));
 * @endcode
 */
class GUI_TARN_EXPORT Port_MsgManData
{
public:
    enum Type {
        Info = 1,
        Warning = 2,
        Error = 3,
        Internal = 4,
        Fatal = 5,
        InternalFatal = 6,
    };

    static Port_MsgManData createObject(
        int type, const QString &module, int code, const QString &text);

    /** Hands the message to every registered manager, or to stderr when there is none. */
    void issue() const;

    static void issueFatal(const QString &module, int code, const QString &text);
    static void issueError(const QString &module, int code, const QString &text);
    static void issueInternal(const QString &module, int code, const QString &text);

    int getType() const { return m_type; }
    QString getModule() const { return m_module; }
    int getCode() const { return m_code; }
    QString getText() const { return m_text; }
    bool isFatal() const { return m_type == Fatal || m_type == InternalFatal; }

    /** "Information", "Warning", "Error", "Internal error" or "Fatal error". */
    QString getTypeName() const;

private:
    int m_type = Info;
    QString m_module;
    int m_code = 0;
    QString m_text;
};

#endif
