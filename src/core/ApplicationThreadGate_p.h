#ifndef GUI_TARN_APPLICATIONTHREADGATE_P_H
#define GUI_TARN_APPLICATIONTHREADGATE_P_H

#include <QtCore/QList>
#include <QtCore/QSet>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QCoreApplication;
class QObject;
class QThread;

namespace Gui {
namespace Tarn {

/**
 * Runs work on the application's thread for callers on any thread, and never lets
 * a caller wait for a thread that will not answer.
 *
 * A caller on the application's thread runs its work directly. A caller on another
 * thread queues it, wakes the application's thread with an event and waits until
 * the work has run. Work is refused, without waiting, while there is no
 * application, while it is exiting (ApplicationBase's exiting flag), once its event
 * loop has ended, and for a receiver that is not (or no longer) added; calls still
 * waiting when one of these happens are refused too, so that an application thread
 * that joins its workers during shutdown finds them returning. Work that has started
 * always runs to its end.
 *
 * Its own state is guarded by standard primitives, which ThreadSanitizer can follow,
 * and nothing made on the caller's thread travels inside a toolkit event.
 *
 * One per process; every member may be called from any thread.
 */
class ApplicationThreadGate
{
public:
    static ApplicationThreadGate &instance();

    /** Accepts work for @p application's thread; follows its end by itself. */
    void bind(QCoreApplication *application);
    /** ApplicationBase tells its exiting flag here. */
    void setExiting(bool exiting);
    /** Accepts work on behalf of @p receiver. */
    void addReceiver(const QObject *receiver);
    /**
     * Refuses work for @p receiver from now on, also the work that waits. An object
     * calls it first thing in its destructor.
     */
    void removeReceiver(const QObject *receiver);

    /**
     * Runs @p work on the application's thread on behalf of @p receiver. False when
     * the work was refused and did not run.
     */
    bool run(const QObject *receiver, const std::function<void()> &work);

private:
    struct PendingCall;
    friend class ApplicationThreadCourier;

    /** Runs the waiting calls in order; on the application's thread. */
    void runWaitingCalls();
    /** Refuses the waiting calls that @p matches; the caller holds m_mutex. */
    void refuseWaiting(const std::function<bool(const PendingCall &)> &matches);
    void applicationQuitting();
    void applicationDestroyed(QObject *application);

    std::mutex m_mutex;
    std::condition_variable m_callFinished;
    // Guarded by m_mutex:
    QObject *m_application = nullptr;
    QThread *m_applicationThread = nullptr;
    QObject *m_courier = nullptr; // lives on the application's thread
    bool m_quitting = false;
    bool m_exiting = false;
    QSet<const QObject *> m_receivers;
    QList<std::shared_ptr<PendingCall>> m_calls;
};

} // namespace Tarn
} // namespace Gui

#endif
