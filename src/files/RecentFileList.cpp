#include <gui/tarn/RecentFileList.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Gui {
namespace Tarn {

class RecentFileListImp
{
public:
    QStringList files;
    size_t capacity = 4;
};

RecentFileList::RecentFileList(size_t capacity, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<RecentFileListImp>())
{
    setObjectName(QStringLiteral("RecentFileList"));
    d->capacity = capacity;
}

RecentFileList::~RecentFileList() = default;

RecentFileList &RecentFileList::operator=(const QStringList &files)
{
    clear();
    d->files = files.mid(0, qsizetype(qMin(size_t(files.size()), d->capacity)));
    Q_EMIT contentsChanged();
    return *this;
}

size_t RecentFileList::capacity() const
{
    return d->capacity;
}

void RecentFileList::setCapacity(size_t capacity)
{
    while (size_t(d->files.size()) > capacity)
        d->files.removeLast();
    d->capacity = capacity;
}

size_t RecentFileList::size() const
{
    return size_t(d->files.size());
}

void RecentFileList::clear()
{
    d->files.clear();
    Q_EMIT contentsChanged();
}

QStringList RecentFileList::getStringList() const
{
    return d->files;
}

void RecentFileList::push_front(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1String("file:///")))
        return;
    // File names are case-sensitive here: one file has one absolute, clean path.
    const QString normalized = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
    d->files.removeAll(normalized);
    d->files.prepend(normalized);
    while (size_t(d->files.size()) > d->capacity)
        d->files.removeLast();
    Q_EMIT contentsChanged();
}

} // namespace Tarn
} // namespace Gui
