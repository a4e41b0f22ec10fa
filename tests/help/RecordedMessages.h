#ifndef TARN_TEST_RECORDEDMESSAGES_H
#define TARN_TEST_RECORDEDMESSAGES_H

#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManData.h>
#include <gui/tarn/port/Port_MsgManDefault.h>

#include <QtCore/QStringList>

namespace Tarn::Test {

/** Records the platform messages issued while it lives, as "<type>: <text>". */
class RecordedMessages : public Port_MsgManDefault
{
public:
    RecordedMessages() { Port_MsgDispatcher::addMsgMan(this); }
    ~RecordedMessages() override { Port_MsgDispatcher::removeMsgMan(this); }

    void output(const Port_MsgManData &message) override
    {
        lines.append(message.getTypeName() + QLatin1String(": ") + message.getText());
    }

    /** How many recorded lines contain @p text. */
    int count(const QString &text) const
    {
        int found = 0;
        for (const QString &line : lines)
            found += line.contains(text) ? 1 : 0;
        return found;
    }

    QStringList lines;
};

} // namespace Tarn::Test

#endif
