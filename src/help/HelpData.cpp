/*
 * Holds a help file name and a topic; the pair counts as empty when either one is empty.
 */
#include <gui/tarn/HelpData.h>

namespace Gui {
namespace Tarn {

HelpData::HelpData(const QString &fileName, const QString &topic)
    : m_fileName(fileName)
    , m_topic(topic)
{
}

bool HelpData::isEmpty() const
{
    return m_fileName.isEmpty() || m_topic.isEmpty();
}

} // namespace Tarn
} // namespace Gui
