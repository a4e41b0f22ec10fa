#include <gui/tarn/FifHitList.h>
#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifJob.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <shared_mutex>
#include <vector>

namespace Gui {
namespace Tarn {

namespace {

// Records and texts are kept in blocks of these sizes, so that the list grows without
// ever copying what it holds, and without the slack of a doubling array.
constexpr qsizetype recordsPerBlock = 4096;
constexpr qsizetype textBlockBytes = 256 * 1024;

} // namespace

/*
 * The hits are kept compactly: a fixed-size record per hit (numbers, the place of its
 * text, and the index of its job and file, which consecutive hits share), the texts in
 * large blocks, as Latin-1 where every character allows it (one byte each) and as UTF-16
 * otherwise. data() builds the FifHit a caller asks for. Appending, the common change,
 * adds to the last blocks; other row changes are rare and rebuild the list.
 */
class FifHitsModelImp
{
public:
    struct Origin
    {
        QPointer<FifJob> job;
        QString file;
        QByteArray encodedFile;
    };

    struct Record
    {
        qint64 line = -1;
        qint64 position = -1;
        qint64 rawPosition = -1;
        quint32 textBlock = 0;
        quint32 textOffset = 0;
        quint32 textUnits : 30;
        quint32 wideText : 1;
        quint32 binary : 1;
        qint32 origin = -1; // -1: a default hit
        Record()
            : textUnits(0)
            , wideText(0)
            , binary(0)
        {
        }
    };

    mutable std::shared_mutex lock;
    std::vector<std::vector<Record>> records; // guarded by lock; full blocks but the last
    qsizetype count = 0; // guarded by lock
    std::vector<QByteArray> texts; // guarded by lock
    QList<Origin> origins; // guarded by lock
    /*
     * The search thread reads the row count for every hit it finds, while the GUI thread
     * inserts rows: an atomic copy of the count, stored under the lock, spares both
     * threads the contention.
     */
    std::atomic<int> rows { 0 };

    int rowCount() const { return int(count); }

    const Record &at(qsizetype row) const
    {
        return records[size_t(row / recordsPerBlock)][size_t(row % recordsPerBlock)];
    }
    Record &at(qsizetype row)
    {
        return records[size_t(row / recordsPerBlock)][size_t(row % recordsPerBlock)];
    }

    qint32 originOf(const FifHit &hit)
    {
        // Consecutive hits mostly come from one file of one job.
        if (!origins.isEmpty()) {
            const Origin &last = origins.constLast();
            if (last.job == hit.job && last.file == hit.file && last.encodedFile == hit.encodedFile)
                return qint32(origins.size() - 1);
        }
        origins.append({ hit.job, hit.file, hit.encodedFile });
        return qint32(origins.size() - 1);
    }

    void storeText(Record &record, const QString &text)
    {
        bool latin1 = true;
        for (const QChar c : text)
            latin1 = latin1 && c.unicode() < 0x100;
        const qsizetype bytes = latin1 ? text.size() : 2 * text.size();
        if (texts.empty() || texts.back().size() + bytes > texts.back().capacity()) {
            texts.emplace_back();
            texts.back().reserve(qMax(textBlockBytes, bytes));
        }
        QByteArray &block = texts.back();
        record.textBlock = quint32(texts.size() - 1);
        record.textOffset = quint32(block.size());
        record.textUnits = quint32(text.size());
        record.wideText = latin1 ? 0 : 1;
        if (latin1) {
            block.resize(block.size() + bytes);
            char *to = block.data() + record.textOffset;
            for (const QChar c : text)
                *to++ = char(c.unicode());
        } else {
            block.append(reinterpret_cast<const char *>(text.utf16()), bytes);
        }
    }

    QString textOf(const Record &record) const
    {
        if (record.origin < 0 && record.textUnits == 0)
            return QString();
        const char *data = texts[record.textBlock].constData() + record.textOffset;
        if (!record.wideText)
            return QString::fromLatin1(data, record.textUnits);
        return QString(reinterpret_cast<const QChar *>(data), record.textUnits);
    }

    Record recordOf(const FifHit &hit)
    {
        Record record;
        if (hit.line < 0 && !hit.job && hit.file.isEmpty() && hit.text.isEmpty()
            && hit.encodedFile.isEmpty() && hit.position < 0 && hit.rawPosition < 0)
            return record; // a default hit takes no origin and no text
        record.line = hit.line;
        record.position = hit.position;
        record.rawPosition = hit.rawPosition;
        record.origin = originOf(hit);
        record.binary = hit.binary ? 1 : 0;
        storeText(record, hit.text);
        return record;
    }

    FifHit hitAt(qsizetype row) const
    {
        const Record &record = at(row);
        if (record.origin < 0)
            return FifHit();
        const Origin &origin = origins.at(record.origin);
        FifHit hit(origin.file, record.line, textOf(record), record.position, record.rawPosition,
            origin.job);
        hit.encodedFile = origin.encodedFile;
        hit.binary = record.binary;
        return hit;
    }

    void append(Record record)
    {
        if (records.empty() || qsizetype(records.back().size()) == recordsPerBlock) {
            records.emplace_back();
            records.back().reserve(size_t(recordsPerBlock));
        }
        records.back().push_back(record);
        ++count;
    }

    // The records as one list and back, for the rare changes in the middle.
    std::vector<Record> flat() const
    {
        std::vector<Record> all;
        all.reserve(size_t(count));
        for (const std::vector<Record> &block : records)
            all.insert(all.end(), block.begin(), block.end());
        return all;
    }

    void rebuild(const std::vector<Record> &all)
    {
        records.clear();
        count = 0;
        for (const Record &record : all)
            append(record);
        if (count == 0)
            clear();
        rows.store(int(count), std::memory_order_release);
    }

    void clear()
    {
        records.clear();
        texts.clear();
        origins.clear();
        count = 0;
        rows.store(0, std::memory_order_release);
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
    const FifHit hit = d->hitAt(index.row());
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
        d->at(index.row()) = d->recordOf(value.value<FifHit>());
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
        std::vector<FifHitsModelImp::Record> all = d->flat();
        all.insert(all.begin() + row, size_t(count), FifHitsModelImp::Record());
        d->rebuild(all);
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
            d->clear();
        } else {
            std::vector<FifHitsModelImp::Record> all = d->flat();
            all.erase(all.begin() + row, all.begin() + row + count);
            d->rebuild(all);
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
        for (const FifHit &hit : appended)
            d->append(d->recordOf(hit));
        d->rows.store(d->rowCount(), std::memory_order_release);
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
            job = d->hitAt(0).job;
    }
    if (!job)
        return tr("No Search Results");
    return job->getInput().toString();
}

} // namespace Tarn
} // namespace Gui
