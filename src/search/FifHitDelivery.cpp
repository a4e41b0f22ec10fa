#include "FifHitDelivery_p.h"

namespace Gui {
namespace Tarn {

namespace {

constexpr int rowsBeforeBatching = 10;
constexpr int smallestBatchThreshold = 10;
constexpr int largestBatchThreshold = 100;

} // namespace

FifHitDelivery::FifHitDelivery(SendOne sendOne, SendBatch sendBatch)
    : m_sendOne(std::move(sendOne))
    , m_sendBatch(std::move(sendBatch))
{
}

int FifHitDelivery::batchThreshold(int rowCount)
{
    return qBound(
        smallestBatchThreshold, qMin(rowCount, largestBatchThreshold) * 2, largestBatchThreshold);
}

void FifHitDelivery::deliver(FifHit &&hit, int rowCount)
{
    if (rowCount < rowsBeforeBatching) {
        // The list may have shrunk (cleared during the run) while hits were pending.
        flush();
        m_sendOne(hit);
        return;
    }
    if (m_pending.size() > batchThreshold(rowCount))
        flush();
    m_pending.append(std::move(hit));
}

void FifHitDelivery::flush()
{
    if (m_pending.isEmpty())
        return;
    // The hits model keeps the batch as it is: give back the room the list grew into
    // (hits move in memory, so this is one copy of bytes).
    m_pending.squeeze();
    m_sendBatch(m_pending);
    // Not clear(), which on a list shared with the queued call would allocate a new one
    // of the same capacity.
    m_pending = FifHitList();
}

} // namespace Tarn
} // namespace Gui
