#include <gui/tarn/FifHitList.h>
#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <shared_mutex>

namespace Gui {
namespace Tarn {

/*
 * The hits are kept as the batches that brought them: appending a batch shares its list
 * instead of copying every hit, which would touch each hit's shared reference counts
 * while the search thread is touching them too. Row operations other than appending and
 * clearing are rare; they first join the batches into one.
 */
class FifHitsModelImp
{
public:
    mutable std::shared_mutex lock;
    QList<FifHitList> batches; // guarded by lock; never an empty one
    QList<int> batchEnds; // guarded by lock; the row after each batch
    /*
     * The search thread reads the row count for every hit it finds, while the GUI thread
     * inserts rows: an atomic copy of the count, stored under the lock, spares both
     * threads the contention.
     */
    std::atomic<int> rows { 0 };

    int rowCount() const { return batchEnds.isEmpty() ? 0 : batchEnds.constLast(); }

    // The batch holding @p row and the row's place in it.
    std::pair<qsizetype, qsizetype> locate(int row) const
    {
        const qsizetype batch =
            std::upper_bound(batchEnds.cbegin(), batchEnds.cend(), row) - batchEnds.cbegin();
        return { batch, row - (batch > 0 ? batchEnds.at(batch - 1) : 0) };
    }

    const FifHit &at(int row) const
    {
        const auto [batch, offset] = locate(row);
        return batches.at(batch).at(offset);
    }

    void append(const FifHitList &hits)
    {
        batches.append(hits);
        batchEnds.append(rowCount() + int(hits.size()));
        rows.store(rowCount(), std::memory_order_release);
    }

    // All hits as one batch, for the rare changes in the middle of the list.
    FifHitList &joined()
    {
        if (batches.size() > 1) {
            FifHitList all;
            all.reserve(rowCount());
            for (const FifHitList &batch : std::as_const(batches))
                all += batch;
            batches = { all };
            batchEnds = { int(all.size()) };
        } else if (batches.isEmpty()) {
            batches.append(FifHitList());
            batchEnds.append(0);
        }
        return batches.first();
    }

    void storeJoined()
    {
        const int count = int(batches.first().size());
        if (count == 0) {
            batches.clear();
            batchEnds.clear();
        } else {
            batchEnds = { count };
        }
        rows.store(count, std::memory_order_release);
    }
};

FifHitsModel::FifHitsModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<FifHitsModelImp>())
{
}

FifHitsModel::~FifHitsModel() = default;

int FifHitsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return d->rows.load(std::memory_order_acquire);
}

QVariant FifHitsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::StatusTipRole
        && role != Qt::UserRole)
        return QVariant();
    std::shared_lock<std::shared_mutex> reading(d->lock);
    if (index.row() >= d->rowCount())
        return QVariant();
    const FifHit &hit = d->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return hit.toString();
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        return hit.text;
    default:
        return QVariant::fromValue(hit);
    }
}

bool FifHitsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this || index.column() != 0 || role != Qt::EditRole
        || value.metaType() != QMetaType::fromType<FifHit>())
        return false;
    {
        std::unique_lock<std::shared_mutex> writing(d->lock);
        if (index.row() >= d->rowCount())
            return false;
        const auto [batch, offset] = d->locate(index.row());
        d->batches[batch][offset] = value.value<FifHit>();
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

bool FifHitsModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount()
        || count > std::numeric_limits<int>::max() - row)
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    {
        std::unique_lock<std::shared_mutex> writing(d->lock);
        d->joined().insert(row, count, FifHit());
        d->storeJoined();
    }
    endInsertRows();
    return true;
}

bool FifHitsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount() - count)
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    {
        std::unique_lock<std::shared_mutex> writing(d->lock);
        if (count == d->rowCount()) {
            d->batches.clear();
            d->batchEnds.clear();
            d->rows.store(0, std::memory_order_release);
        } else {
            d->joined().remove(row, count);
            d->storeJoined();
        }
    }
    endRemoveRows();
    return true;
}

bool FifHitsModel::appendHits(const FifHitList &hits)
{
    const bool allValid =
        std::all_of(hits.cbegin(), hits.cend(), [](const FifHit &hit) { return hit.isValid(); });
    FifHitList valid;
    if (!allValid)
        std::copy_if(hits.cbegin(), hits.cend(), std::back_inserter(valid),
            [](const FifHit &hit) { return hit.isValid(); });
    const FifHitList &appended = allValid ? hits : valid;
    const int row = rowCount();
    if (appended.isEmpty() || appended.size() > std::numeric_limits<int>::max() - row)
        return false;
    beginInsertRows(QModelIndex(), row, row + int(appended.size()) - 1);
    {
        std::unique_lock<std::shared_mutex> writing(d->lock);
        d->append(appended);
    }
    endInsertRows();
    return true;
}

QVariant FifHitsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QString::number(section);
    QPointer<FifJob> job;
    {
        std::shared_lock<std::shared_mutex> reading(d->lock);
        if (d->rowCount() > 0)
            job = d->at(0).job;
    }
    if (!job)
        return tr("No Search Results");
    return job->getInput().toString();
}

} // namespace Tarn
} // namespace Gui
