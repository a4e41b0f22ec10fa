#ifndef GUI_TARN_FIFJOB_P_H
#define GUI_TARN_FIFJOB_P_H

#include <gui/tarn/FifHitsModel.h>
#include <gui/tarn/FifInput.h>
#include <gui/tarn/FifJob.h>

#include <QtCore/QDir>
#include <QtCore/QPointer>

#include <mutex>
#include <shared_mutex>

namespace Gui {
namespace Tarn {

/**
 * The private state of a FifJob. The locks are standard ones on purpose: the race
 * detector of the thread-sanitizer build understands them, whereas the toolkit's
 * read-write lock synchronises out of its sight.
 */
class FifJobImp
{
public:
    explicit FifJobImp(FifJob *job)
        : self(job)
    {
    }

    /*
     * Made in the GUI thread, so that the search thread builds the hits' guarded
     * pointers by copying this one instead of creating the job's shared reference count.
     */
    const QPointer<FifJob> self;
    /** Created in the GUI thread before any run; the search thread only reads it. */
    QPointer<FifHitsModel> hitsModel;

    mutable std::shared_mutex stateLock;
    FifInput input; // guarded by stateLock
    QDir workingDir; // guarded by stateLock
    int readFileCount = 0; // guarded by stateLock
    int fileHitCount = 0; // guarded by stateLock
    bool shouldStop = false; // guarded by stateLock

    /*
     * The hand-over of queued calls from the search thread. The toolkit builds a queued
     * call (the event and the copies of its arguments) inside emit, and the GUI thread
     * reads it after the event queue has passed it on. The toolkit orders the two, but
     * out of sight of the thread sanitizer, whose build does not instrument it. So in that
     * build the worker emits under a lock and FifJob::event() passes through the same
     * lock before the call is read, which shows the detector the ordering that exists.
     * Elsewhere the lock would only cost contention, so there is none.
     */
    class HandOff
    {
    public:
#if defined(__SANITIZE_THREAD__) || (defined(__has_feature) && __has_feature(thread_sanitizer))
        std::unique_lock<std::mutex> send()
        {
            return std::unique_lock<std::mutex>(m_lock);
        }
        void receive()
        {
            std::lock_guard<std::mutex> passThrough(m_lock);
        }

    private:
        std::mutex m_lock;
#else
        int send()
        {
            return 0;
        }
        void receive()
        {
        }
#endif
    };
    HandOff handOff;
};

inline void registerFifMetaTypes()
{
    qRegisterMetaType<FifHit>("Gui::Tarn::FifHit");
    qRegisterMetaType<FifHitList>("Gui::Tarn::FifHitList");
    qRegisterMetaType<FifInput>("Gui::Tarn::FifInput");
}

} // namespace Tarn
} // namespace Gui

#endif
