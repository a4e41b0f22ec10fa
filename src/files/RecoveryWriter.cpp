/*
 * Runs recovery-copy writes and removals on one worker thread, which the first queued job starts.
 * write() and remove() wrap their arguments in a Job, and queue() appends it under m_mutex and
 * wakes run(). run() pops jobs in order and hands each to perform() outside the lock, so file work
 * never holds the mutex. perform() writes the copy before its record, skips bytes already written
 * for that id, and forgets the id's hash on removal or failure.
 */
#include "RecoveryStore_p.h"
#include "RecoveryWriter_p.h"

#include <gui/tarn/SafeFileWriter.h>

#include "platform/LocalFiles_p.h"

#include <QtCore/QCoreApplication>

namespace Gui {
namespace Tarn {

RecoveryWriter::RecoveryWriter(const QString &directory, FailureReport reportFailure)
    : m_directory(directory)
    , m_reportFailure(std::move(reportFailure))
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        // Set under the lock so that run() cannot miss it between testing its wait predicate and
        // going to sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RecoveryWriter::write(const QString &id, const QByteArray &copy,
    std::function<QByteArray(const QByteArray &)> makeRecord)
{
    queue(Job { id, false, copy, std::move(makeRecord) });
}

void RecoveryWriter::remove(const QString &id)
{
    queue(Job { id, true, QByteArray(), nullptr });
}

void RecoveryWriter::queue(Job job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

void RecoveryWriter::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void RecoveryWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The loop leaves only when stopping with nothing queued, so the destructor still
            // drains every job queued before it.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) {
                m_idle.notify_all();
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Set before unlocking, so waitUntilIdle() cannot return while this job still runs
            // with an empty deque.
            m_busy = true;
        }
        perform(job);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
            if (m_jobs.empty())
                m_idle.notify_all();
        }
    }
}

void RecoveryWriter::perform(Job &job)
{
    if (job.removal) {
        m_writtenHashes.remove(job.id);
        RecoveryStore::remove(m_directory, job.id);
        return;
    }
    const QByteArray hash = RecoveryStore::hashOf(job.copy);
    // These are the same bytes as the last successful write of this id, so nothing is written and
    // the record is not rewritten either.
    if (m_writtenHashes.value(job.id) == hash)
        return;
    auto fail = [this, &job](const QString &reason) {
        // Dropping the hash makes a later write of the same bytes retry instead of being skipped.
        m_writtenHashes.remove(job.id);
        if (m_reportFailure)
            m_reportFailure(reason);
    };
    if (!Platform::makePrivateDirectory(m_directory))
        return fail(QCoreApplication::translate(
            "Gui::Tarn::RecoveryManager", "The folder %1 cannot be created or made private.")
                        .arg(m_directory));
    QString error;
    const QString copyName = RecoveryStore::copyFileName(m_directory, job.id);
    if (!SafeFileWriter::write(copyName, job.copy, &error) || !Platform::makePrivateFile(copyName))
        return fail(QStringLiteral("%1: %2").arg(copyName, error));
    const QString recordName = RecoveryStore::recordFileName(m_directory, job.id);
    if (!SafeFileWriter::write(recordName, job.makeRecord(hash), &error)
        || !Platform::makePrivateFile(recordName))
        return fail(QStringLiteral("%1: %2").arg(recordName, error));
    m_writtenHashes.insert(job.id, hash);
}

} // namespace Tarn
} // namespace Gui
