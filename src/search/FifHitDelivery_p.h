#ifndef GUI_TARN_FIFHITDELIVERY_P_H
#define GUI_TARN_FIFHITDELIVERY_P_H

#include <gui/tarn/FifHitList.h>

#include <functional>

namespace Gui {
namespace Tarn {

/**
 * Decides how hits leave the search thread. While the results list is short (under 10
 * rows, or no list at all) each hit goes alone, so that the first results show at once;
 * after that hits wait in a pending batch that is sent when it holds more than twice the
 * list's length, bounded to 10..100. Hits always leave in the order they were found:
 * a hit sent alone first sends what is pending.
 */
class FifHitDelivery
{
public:
    using SendOne = std::function<void(const FifHit &hit)>;
    using SendBatch = std::function<void(const FifHitList &hits)>;

    FifHitDelivery(SendOne sendOne, SendBatch sendBatch);

    /** Delivers @p hit given the list's current length; -1 means there is no list. */
    void deliver(FifHit &&hit, int rowCount);
    /** Sends the pending batch, if any. */
    void flush();

    static int batchThreshold(int rowCount);

private:
    SendOne m_sendOne;
    SendBatch m_sendBatch;
    FifHitList m_pending;
};

} // namespace Tarn
} // namespace Gui

#endif
