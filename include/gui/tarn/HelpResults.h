#ifndef GUI_TARN_HELPRESULTS_H
#define GUI_TARN_HELPRESULTS_H

#include <gui/tarn/HelpResult.h>

#include <QtCore/QList>

namespace Gui {
namespace Tarn {

/**
 * The candidate results that hosts collect for one help request
 * (HelpManager::queryHelp()).
 *
 * Results without a file or topic are not kept. The first result appended with
 * the best flag wins: it is kept, and every result appended after it is ignored.
 */
class GUI_TARN_EXPORT HelpResults
{
public:
    void append(const HelpResult &result);

    /**
     * The result marked best; without one, the one with the lowest priority, the
     * earliest appended among equals. A null result when there is none.
     */
    HelpResult getBestMatch() const;

    bool hasBestMatch() const { return m_hasBestMatch; }
    QList<HelpResult> getResults() const { return m_results; }
    int count() const { return int(m_results.size()); }

private:
    QList<HelpResult> m_results;
    bool m_hasBestMatch = false;
};

} // namespace Tarn
} // namespace Gui

#endif
