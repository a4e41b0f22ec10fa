#ifndef GUI_TARN_FIFWALKAHEAD_P_H
#define GUI_TARN_FIFWALKAHEAD_P_H

#include "FifFileScanner_p.h"
#include "FifFolderListing_p.h"

#include <QtCore/QDir>
#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Gui {
namespace Tarn {

class FifMatcher;

/**
 * Walks the folders of a search on a thread of its own, ahead of the scan: it lists the
 * folders, opens each regular file, reads its first block and keeps the files that look
 * like text, in walk order. The file system's work (listing, opening, the first read)
 * so overlaps the scanning, and the scanning thread takes each file ready to scan.
 *
 * At most a few files are open ahead at any time: the walk waits for the scan to hand
 * back a scanner before it opens the next file. A stop request ends the walk at the next
 * entry; destroying the object ends it too and closes what the scan did not take.
 */
class FifWalkAhead
{
public:
    using StopCheck = std::function<bool()>;

    struct TextFile
    {
        QString path;
        /** Holds the open file and its first block. */
        std::unique_ptr<FifFileScanner> begun;
    };

    FifWalkAhead(const QDir &base, const FifMatcher &matcher, const QList<QDir> &folders,
        bool subFolders, StopCheck shouldStop);
    ~FifWalkAhead();

    FifWalkAhead(const FifWalkAhead &) = delete;
    FifWalkAhead &operator=(const FifWalkAhead &) = delete;

    /** The next text file in walk order; false once the walk is over. */
    bool next(TextFile &file);
    /** Gives a scanner back (its file taken or ended) for the walk to use again. */
    void recycle(std::unique_ptr<FifFileScanner> scanner);

private:
    void walk();
    void walkFolder(const QString &path, const QStringList &nameFilters);
    void visitFile(int folderFd, const QByteArray &name, const QString &path);
    bool shouldEnd() const;

    FifFolderListing m_listing; // only the walk's thread uses it
    const QList<QDir> m_folders;
    const bool m_subFolders;
    const StopCheck m_shouldStop;
    std::unique_ptr<FifFileScanner> m_current; // only the walk's thread uses it
    std::atomic<bool> m_abandoned { false };

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<TextFile> m_ready; // guarded by m_lock
    std::vector<std::unique_ptr<FifFileScanner>> m_spare; // guarded by m_lock
    bool m_walkDone = false; // guarded by m_lock
    bool m_scanWaits = false; // guarded by m_lock
    bool m_walkWaits = false; // guarded by m_lock

    std::thread m_thread; // last: it starts once everything above exists
};

} // namespace Tarn
} // namespace Gui

#endif
