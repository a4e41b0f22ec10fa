#include "FifWalkAhead_p.h"

#include "FifFileSystem_p.h"

#include <chrono>

#include <unistd.h>

namespace Gui {
namespace Tarn {

namespace {

// Files open ahead of the scan, each with a first block of up to 64 KiB.
constexpr int scannersAhead = 32;
/*
 * Files that wake a waiting scan. Opening and reading a file costs more than scanning it,
 * so the scan mostly waits; waking it for every file would spend more on switching
 * threads than the overlap gains. A scan that waits looks by itself after a while, so
 * that a slow file system does not hold back the first results.
 */
constexpr size_t filesPerWake = 16;
constexpr std::chrono::milliseconds longestWait(10);

} // namespace

FifWalkAhead::FifWalkAhead(const QDir &base, const FifMatcher &matcher, const QList<QDir> &folders,
    bool subFolders, StopCheck shouldStop)
    : m_listing(base)
    , m_folders(folders)
    , m_subFolders(subFolders)
    , m_shouldStop(std::move(shouldStop))
{
    for (int i = 0; i < scannersAhead; ++i)
        m_spare.push_back(std::make_unique<FifFileScanner>(matcher));
    m_thread = std::thread([this] { walk(); });
}

FifWalkAhead::~FifWalkAhead()
{
    m_abandoned = true;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_changed.notify_all();
    }
    m_thread.join();
    // The files the scan did not take close with their scanners.
}

bool FifWalkAhead::next(TextFile &file)
{
    std::unique_lock<std::mutex> locker(m_lock);
    if (m_ready.empty() && !m_walkDone) {
        m_scanWaits = true;
        while (m_ready.empty() && !m_walkDone)
            m_changed.wait_for(locker, longestWait);
        m_scanWaits = false;
    }
    if (m_ready.empty())
        return false;
    file = std::move(m_ready.front());
    m_ready.pop_front();
    return true;
}

void FifWalkAhead::recycle(std::unique_ptr<FifFileScanner> scanner)
{
    scanner->end();
    std::lock_guard<std::mutex> locker(m_lock);
    m_spare.push_back(std::move(scanner));
    if (m_walkWaits)
        m_changed.notify_all();
}

bool FifWalkAhead::shouldEnd() const
{
    return m_abandoned || m_shouldStop();
}

void FifWalkAhead::walk()
{
    for (const QDir &folder : m_folders) {
        if (shouldEnd())
            break;
        walkFolder(folder.path(), folder.nameFilters());
    }
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_current)
        m_spare.push_back(std::move(m_current));
    m_walkDone = true;
    m_changed.notify_all();
}

void FifWalkAhead::walkFolder(const QString &path, const QStringList &nameFilters)
{
    m_listing.list(
        path, nameFilters, m_subFolders, [this] { return shouldEnd(); },
        [this](int folderFd, const QByteArray &name, const QString &filePath) {
            visitFile(folderFd, name, filePath);
        },
        [this, &nameFilters](const QString &folderPath) { walkFolder(folderPath, nameFilters); });
}

void FifWalkAhead::visitFile(int folderFd, const QByteArray &name, const QString &path)
{
    qint64 size = 0;
    const int fd = FifFileSystem::openRegularFileAt(folderFd, name, &size);
    if (fd < 0)
        return;
    if (!m_current) {
        std::unique_lock<std::mutex> locker(m_lock);
        if (m_spare.empty()) {
            // Everything is ahead already: let the scan catch up.
            m_walkWaits = true;
            m_changed.notify_all();
            m_changed.wait(locker, [this] { return !m_spare.empty() || m_abandoned; });
            m_walkWaits = false;
        }
        if (m_spare.empty()) {
            ::close(fd);
            return;
        }
        m_current = std::move(m_spare.back());
        m_spare.pop_back();
    }
    m_current->begin(fd, size);
    if (!m_current->looksLikeText()) {
        m_current->end(); // the scanner serves the next file
        return;
    }
    std::lock_guard<std::mutex> locker(m_lock);
    m_ready.push_back({ path, std::move(m_current) });
    if (m_scanWaits && m_ready.size() >= filesPerWake)
        m_changed.notify_all();
}

} // namespace Tarn
} // namespace Gui
