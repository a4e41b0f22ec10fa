#ifndef GUI_TARN_HELPMANAGER_H
#define GUI_TARN_HELPMANAGER_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>

namespace Gui {
namespace Tarn {

/**
 * The process's context-help service (F1 and What's This). One per process,
 * created by the first getInstance() as a child of the application object.
 */
class GUI_TARN_EXPORT HelpManager : public QObject
{
    Q_OBJECT

public:
    /** How a topic is looked up in a help map: "topic X", "index X" or "X". */
    enum TopicPrefix { TopicPrefixTopic = 0, TopicPrefixIndex = 1, TopicPrefixNone = 2 };
    Q_ENUM(TopicPrefix)

    static HelpManager *getInstance();
    ~HelpManager() override;

    /** Shows @p topic of the help file @p file. False when nothing could be shown. */
    bool showHelpTopic(const QString &file, const QString &topic, TopicPrefix prefix);

private:
    HelpManager();
};

} // namespace Tarn
} // namespace Gui

#endif
