#ifndef TARN_TEST_FIFTESTTREE_H
#define TARN_TEST_FIFTESTTREE_H

#include <gui/tarn/FifHitList.h>
#include <gui/tarn/FifInput.h>

#include "FifReference.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>

class QTemporaryDir;

namespace Gui {
namespace Tarn {
class FifJob;
}
} // namespace Gui

/** Folders of files for find-in-files tests, and the helpers to run a job to its end. */
namespace FifTestTree {

/**
 * Writes a tree that holds every kind of entry the walk must handle: mixed line ends,
 * NUL bytes, long lines, UTF-8, UTF-16 with marks, Latin-1, binary and empty files,
 * hidden entries, symbolic links and a FIFO.
 */
void writeMixedTree(const QString &root);
/** Writes @p files files of @p lines lines each, every line a hit for "hit". */
void writeManyHits(const QString &root, int files, int lines);
void writeFile(const QString &path, const QByteArray &content);

/**
 * Counts a job's finished() signals. They are counted in the job's thread, where the
 * signal is emitted: a queued delivery would make the toolkit hand an event from that
 * thread to this one through its own synchronisation, which the race detector of the
 * thread-sanitizer build cannot see.
 */
class FinishedCounter
{
public:
    explicit FinishedCounter(Gui::Tarn::FifJob &job);
    ~FinishedCounter();
    /** Waits for the job's thread to end, delivers everything it sent, and returns the count. */
    int waitToEnd();

private:
    Gui::Tarn::FifJob &m_job;
    std::atomic<int> m_count { 0 };
    QMetaObject::Connection m_connection;
};

/**
 * Makes files and folders with mode 0 unreadable for this thread and the threads it
 * starts, also when the tests run as root: root's capabilities to override file
 * permissions are dropped from this thread's effective set while the object lives.
 */
class WithoutFileAccessOverride
{
public:
    WithoutFileAccessOverride();
    ~WithoutFileAccessOverride();

private:
    bool m_dropped = false;
};

/** Starts @p job and returns once its thread has ended and everything it sent has arrived; returns
 * the finished() count. */
int runToEnd(Gui::Tarn::FifJob &job, const Gui::Tarn::FifInput &input);
/** The job's hits in the reference's terms. */
QList<FifReference::Hit> hitsOf(Gui::Tarn::FifJob &job);
QString describe(const QList<FifReference::Hit> &hits);

} // namespace FifTestTree

#endif
