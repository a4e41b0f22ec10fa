/*
 * Keeps a bounded list of recently used file names and emits contentsChanged on changes. Pushed
 * names are stored in absolute, cleaned form, and every lookup compares normalized forms, so
 * "docs/../one.txt" and its absolute path are one entry. Capacity is clamped to maximumCapacity.
 * Inserting past the capacity drops the entry at the opposite end.
 */
#include <gui/tarn/RecentFileList.h>

#include "OpenDocuments_p.h"

namespace Gui {
namespace Tarn {

class RecentFileListImp
{
public:
    QStringList files;
    // Only a starting value; every constructor replaces it with its clamped capacity.
    size_t capacity = 4;

    // Linear search over normalized forms, so entries stored unnormalized by the string-list
    // assignment are still found.
    qsizetype indexOf(const QString &fileName) const
    {
        const QString wanted = RecentFileList::normalizedFileName(fileName);
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (RecentFileList::normalizedFileName(files.at(i)) == wanted)
                return i;
        }
        return -1;
    }

    /**
     * Puts @p fileName first or last, dropping an older entry for the same file
     * and, when the list is too long, the entry at the other end.
     */
    bool insert(const QString &fileName, bool atFront)
    {
        if (!isAcceptable(fileName))
            return false;
        const qsizetype index = indexOf(fileName);
        if (index >= 0)
            files.removeAt(index);
        const QString normalized = RecentFileList::normalizedFileName(fileName);
        files.insert(atFront ? 0 : files.size(), normalized);
        // Example: with capacity 4 holding a,b,c,d, push_front(e) first gives e,a,b,c,d, then
        // drops d. push_back(e) instead gives a,b,c,d,e and drops a.
        while (size_t(files.size()) > capacity)
            files.removeAt(atFront ? files.size() - 1 : 0);
        return true;
    }

    static bool isAcceptable(const QString &fileName)
    {
        return !fileName.trimmed().isEmpty() && !fileName.contains(QLatin1String("file:///"));
    }
};

namespace {

size_t clampedCapacity(size_t capacity)
{
    return qMin(capacity, RecentFileList::maximumCapacity);
}

} // namespace

RecentFileList::RecentFileList(size_t capacity, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<RecentFileListImp>())
{
    setObjectName(QStringLiteral("RecentFileList"));
    d->capacity = clampedCapacity(capacity);
}

// The capacity is at least 4 and grows to fit every given name before clamping; a six-name list
// gets capacity 6 unless maximumCapacity is smaller.
RecentFileList::RecentFileList(const QStringList &files, QObject *parent)
    : RecentFileList(qMax(size_t(files.size()), size_t(4)), parent)
{
    *this = files;
}

// The copy gets no parent and emits nothing, unlike copy-assignment, which signals.
RecentFileList::RecentFileList(const RecentFileList &other)
    : RecentFileList(other.d->capacity, nullptr)
{
    d->files = other.d->files;
}

RecentFileList::~RecentFileList() = default;

RecentFileList &RecentFileList::operator=(const RecentFileList &other)
{
    if (this != &other) {
        d->capacity = other.d->capacity;
        d->files = other.d->files;
        Q_EMIT contentsChanged();
    }
    return *this;
}

RecentFileList &RecentFileList::operator=(const QStringList &files)
{
    clear();
    for (const QString &fileName : files) {
        // Names keep their given order and are stored as given, not normalized. The first
        // occurrence of a file wins, and the loop stops once the list is full. clear() has already
        // emitted contentsChanged, so listeners see two signals.
        if (size_t(d->files.size()) >= d->capacity)
            break;
        if (RecentFileListImp::isAcceptable(fileName) && d->indexOf(fileName) < 0)
            d->files.append(fileName);
    }
    Q_EMIT contentsChanged();
    return *this;
}

size_t RecentFileList::capacity() const
{
    return d->capacity;
}

void RecentFileList::setCapacity(size_t capacity)
{
    capacity = clampedCapacity(capacity);
    // Drops entries from the end without emitting contentsChanged.
    while (size_t(d->files.size()) > capacity)
        d->files.removeLast();
    d->capacity = capacity;
}

size_t RecentFileList::size() const
{
    return size_t(d->files.size());
}

RecentFileList::const_iterator RecentFileList::begin() const
{
    return d->files.cbegin();
}

RecentFileList::const_iterator RecentFileList::end() const
{
    return d->files.cend();
}

RecentFileList::const_iterator RecentFileList::at(size_t index) const
{
    // An index past the end gives end() instead of failing.
    return index < size() ? d->files.cbegin() + qsizetype(index) : d->files.cend();
}

void RecentFileList::clear()
{
    d->files.clear();
    Q_EMIT contentsChanged();
}

bool RecentFileList::contains(const QString &fileName) const
{
    return RecentFileListImp::isAcceptable(fileName) && d->indexOf(fileName) >= 0;
}

void RecentFileList::remove(const QString &fileName)
{
    if (!RecentFileListImp::isAcceptable(fileName))
        return;
    const qsizetype index = d->indexOf(fileName);
    if (index < 0)
        return;
    d->files.removeAt(index);
    Q_EMIT contentsChanged();
}

void RecentFileList::push_front(const QString &fileName)
{
    // Emits whenever the name is accepted, even when an existing entry only moved.
    if (d->insert(fileName, true))
        Q_EMIT contentsChanged();
}

void RecentFileList::push_back(const QString &fileName)
{
    if (d->insert(fileName, false))
        Q_EMIT contentsChanged();
}

QStringList RecentFileList::getStringList() const
{
    return d->files;
}

QString RecentFileList::normalizedFileName(const QString &fileName)
{
    return OpenDocuments::absoluteFileName(fileName);
}

} // namespace Tarn
} // namespace Gui
