#include <gui/tarn/HelpResult.h>
#include <gui/tarn/HelpResults.h>

// The help manager's answers to a search, as hosts receive them.

namespace Gui {
namespace Tarn {

HelpResult::HelpResult(const QString &fileName, const QString &topic, int priority, bool best)
    : m_fileName(fileName)
    , m_topic(topic)
    , m_priority(priority)
    , m_best(best)
{
}

bool HelpResult::isNull() const
{
    return m_fileName.isEmpty() && m_topic.isEmpty() && m_priority == 0 && !m_best;
}

void HelpResults::append(const HelpResult &result)
{
    if (m_hasBestMatch || result.getFileName().isEmpty() || result.getTopic().isEmpty())
        return;
    m_results.append(result);
    if (result.isBest())
        m_hasBestMatch = true;
}

HelpResult HelpResults::getBestMatch() const
{
    const HelpResult *chosen = nullptr;
    for (const HelpResult &result : m_results) {
        // Strictly better only, so that the earliest of equals stays.
        if (!chosen || (result.isBest() && !chosen->isBest())
            || (result.isBest() == chosen->isBest()
                && result.getPriority() < chosen->getPriority()))
            chosen = &result;
    }
    return chosen ? *chosen : HelpResult();
}

} // namespace Tarn
} // namespace Gui
