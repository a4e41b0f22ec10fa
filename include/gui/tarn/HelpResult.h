#ifndef GUI_TARN_HELPRESULT_H
#define GUI_TARN_HELPRESULT_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QString>

namespace Gui {
namespace Tarn {

/**
 * One candidate answer to a help request: a help file, a topic in it, a priority
 * (lower comes first) and whether it is the best match, which ends the search.
 * Hosts append results in their HelpManager::queryHelp() handler:
 *
 * @code
 * results.append(Gui::Tarn::HelpResult("mytool", "schematic-editor", 10, false));
 * @endcode
 */
class GUI_TARN_EXPORT HelpResult
{
public:
    HelpResult() = default;
    HelpResult(const QString &fileName, const QString &topic, int priority, bool best);

    QString getFileName() const { return m_fileName; }
    QString getTopic() const { return m_topic; }
    int getPriority() const { return m_priority; }
    bool isBest() const { return m_best; }

    /** True for a result with no file, no topic, priority 0 and not best. */
    bool isNull() const;

private:
    QString m_fileName;
    QString m_topic;
    int m_priority = 0;
    bool m_best = false;
};

} // namespace Tarn
} // namespace Gui

#endif
