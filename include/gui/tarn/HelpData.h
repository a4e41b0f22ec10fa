#ifndef GUI_TARN_HELPDATA_H
#define GUI_TARN_HELPDATA_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * A help file and a topic in it, as hosts hand them to the help manager.
 */
class GUI_TARN_EXPORT HelpData
{
public:
    HelpData() = default;
    HelpData(const QString &fileName, const QString &topic);

    QString getFileName() const { return m_fileName; }
    QString getTopic() const { return m_topic; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    void setTopic(const QString &topic) { m_topic = topic; }

    /** True when the file name or the topic is empty. */
    bool isEmpty() const;

private:
    QString m_fileName;
    QString m_topic;
};

} // namespace Tarn
} // namespace Gui

#endif
