#ifndef GUI_TARN_RECENTFILELIST_H
#define GUI_TARN_RECENTFILELIST_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * A bounded, most-recent-first list of file names. The application owns one
 * (ApplicationBase::getRecentFileList()), keeps it in the settings, and the
 * "Recent Files" menu shows it.
 *
 * Names are stored as absolute, cleaned paths; two names are the same file when
 * those paths are equal (letter case counts, as it does on this platform's file
 * systems).
 *
 * @code
 * recentFiles->push_front(fileName); // after the file opened
 * recentFiles->remove(fileName);     // after it failed to
 * @endcode
 */
class GUI_TARN_EXPORT RecentFileList : public QObject
{
    Q_OBJECT

public:
    using const_iterator = QStringList::const_iterator;

    /** The largest capacity a list takes; larger requests are cut to it. */
    static constexpr size_t maximumCapacity = 64;

    explicit RecentFileList(size_t capacity = 4, QObject *parent = nullptr);
    /** Holds @p files, with a capacity of their number but at least 4. */
    explicit RecentFileList(const QStringList &files, QObject *parent = nullptr);
    /** The same names and capacity, without a parent. */
    RecentFileList(const RecentFileList &other);
    ~RecentFileList() override;

    RecentFileList &operator=(const RecentFileList &other);
    /**
     * Takes the first capacity() names of @p files as they are, leaving out empty
     * names and repeats of an earlier one (a stored list may hold either).
     */
    RecentFileList &operator=(const QStringList &files);

    size_t capacity() const;
    /**
     * Drops names from the end when the list is longer than @p capacity (at most
     * maximumCapacity); emits nothing.
     */
    void setCapacity(size_t capacity);
    void set_capacity(size_t capacity) { setCapacity(capacity); }
    size_t size() const;
    const_iterator begin() const;
    const_iterator end() const;
    /** The entry at @p index, or end() when there is none. */
    const_iterator at(size_t index) const;
    void clear();
    bool contains(const QString &fileName) const;
    /** Removes the entry for @p fileName; emits contentsChanged() only when there was one. */
    void remove(const QString &fileName);
    /**
     * Puts @p fileName first, dropping an older entry for the same file and the
     * last entry when the list is full. Empty names and "file:///" addresses are
     * ignored.
     */
    void push_front(const QString &fileName);
    void pushFront(const QString &fileName) { push_front(fileName); }
    /** As push_front(), at the end; the first entry goes when the list is full. */
    void push_back(const QString &fileName);
    void pushBack(const QString &fileName) { push_back(fileName); }
    QStringList getStringList() const;

    /** The form in which @p fileName is stored and compared: absolute and cleaned. */
    static QString normalizedFileName(const QString &fileName);

Q_SIGNALS:
    void contentsChanged();

private:
    std::unique_ptr<class RecentFileListImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
