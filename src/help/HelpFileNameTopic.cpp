/*
 * Carries one widget's help registration. perform tries the registered slot on the widget through
 * MetaObject::call, and when there is no slot or the call does not succeed it asks the help
 * manager to show the file and topic under the topic prefix. onF1Key runs perform and drops its
 * result.
 */
#include "HelpFileNameTopic_p.h"

#include <gui/tarn/HelpManager.h>
#include <gui/tarn/MetaObject.h>

namespace Gui {
namespace Tarn {

HelpFileNameTopic::HelpFileNameTopic(
    QWidget *widget, const QString &fileName, const QString &topic, const QString &slot)
    : m_widget(widget)
    , m_fileName(fileName)
    , m_topic(topic)
    , m_slot(slot)
{
}

HelpFileNameTopic::~HelpFileNameTopic() = default;

bool HelpFileNameTopic::perform()
{
    // m_widget is a QPointer, so after the widget is destroyed the slot is skipped and the topic
    // is shown instead.
    if (!m_slot.isEmpty() && m_widget
        && MetaObject::call(m_widget, m_slot) == MetaObject::CallSucceeded)
        return true;
    return HelpManager::getInstance()->showHelpTopic(
        m_fileName, m_topic, HelpManager::TopicPrefixTopic);
}

void HelpFileNameTopic::onF1Key()
{
    perform();
}

} // namespace Tarn
} // namespace Gui
