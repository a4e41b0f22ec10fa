#ifndef GUI_TARN_RECENTFILELIST_H
#define GUI_TARN_RECENTFILELIST_H

#include <gui/tarn/GuiTarnGlobal.h>

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

namespace Gui {
namespace Tarn {

/**
 * A bounded, most-recent-first list of file names. The application owns one and
 * keeps it in the settings.
 */
class GUI_TARN_EXPORT RecentFileList : public QObject
{
    Q_OBJECT

public:
    explicit RecentFileList(size_t capacity = 4, QObject *parent = nullptr);
    ~RecentFileList() override;

    /** Takes the first capacity() names as they are. */
    RecentFileList &operator=(const QStringList &files);

    size_t capacity() const;
    /** Drops names from the end when the list is longer than @p capacity; emits nothing. */
    void setCapacity(size_t capacity);
    size_t size() const;
    void clear();
    QStringList getStringList() const;
    /**
     * Puts @p fileName first, as an absolute, cleaned path, dropping an older entry
     * for the same file and the last entry when the list is full. Names that are
     * "file:///" addresses are ignored.
     */
    void push_front(const QString &fileName);
    void pushFront(const QString &fileName) { push_front(fileName); }

Q_SIGNALS:
    void contentsChanged();

private:
    std::unique_ptr<class RecentFileListImp> const d;
};

} // namespace Tarn
} // namespace Gui

#endif
