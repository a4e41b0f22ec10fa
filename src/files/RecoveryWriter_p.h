#ifndef GUI_TARN_RECOVERYWRITER_P_H
#define GUI_TARN_RECOVERYWRITER_P_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Gui {
namespace Tarn {

/**
 * The thread that writes and removes recovery copies, so that the application's
 * thread only hands over bytes. Jobs run one at a time in the order given: a
 * removal is never overtaken by a write of the same copy queued before it.
 *
 * A copy whose bytes equal those of its last write is not written again. Each
 * file is written through SafeFileWriter and made private (0600) in a folder only
 * the user may enter (0700). A failure is reported through the callback, on the
 * writing thread.
 */
class RecoveryWriter
{
public:
    using FailureReport = std::function<void(const QString &reason)>;

    RecoveryWriter(const QString &directory, FailureReport reportFailure);
    /** Finishes the jobs queued, then ends the thread. */
    ~RecoveryWriter();

    RecoveryWriter(const RecoveryWriter &) = delete;
    RecoveryWriter &operator=(const RecoveryWriter &) = delete;

    /**
     * Writes the copy @p copy of @p id, then its record: @p makeRecord receives the
     * copy's hash and gives the record's text.
     */
    void write(const QString &id, const QByteArray &copy,
        std::function<QByteArray(const QByteArray &copyHash)> makeRecord);
    void remove(const QString &id);
    /** Blocks until every job queued so far is done. */
    void waitUntilIdle();

private:
    struct Job
    {
        QString id;
        bool removal = false;
        QByteArray copy;
        std::function<QByteArray(const QByteArray &)> makeRecord;
    };

    void queue(Job job);
    void run();
    void perform(Job &job);

    const QString m_directory;
    const FailureReport m_reportFailure;
    // Used by the writing thread only.
    QHash<QString, QByteArray> m_writtenHashes;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    // Guarded by m_mutex:
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    // Started with the first job: most sessions write no copy for a while, or at all.
    std::thread m_thread;
};

} // namespace Tarn
} // namespace Gui

#endif
