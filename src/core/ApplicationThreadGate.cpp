/*
 * Runs work on the application's thread for callers on any thread and blocks them until the work
 * has finished or been refused. bind() records the application and puts a courier object on its
 * thread. run() queues a PendingCall, posts a queued invocation to the courier and waits on
 * m_callFinished. On the application's thread, runWaitingCalls() takes the waiting calls one at a
 * time and marks each finished. All state is guarded by m_mutex. A receiver must be added before
 * calls for it are accepted, and quitting, exiting, removing the receiver or destroying the
 * application refuses calls still waiting.
 */
#include "ApplicationThreadGate_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

namespace Gui {
namespace Tarn {

// Shared between the waiting caller and the runner, so the caller can still read its state after
// the call leaves m_calls. A state moves from Waiting to Running to Finished, or from Waiting to
// Refused. Only waiting calls can be refused, so work that has started always finishes.
struct ApplicationThreadGate::PendingCall
{
    enum State { Waiting, Running, Finished, Refused };

    const QObject *receiver = nullptr;
    std::function<void()> work;
    State state = Waiting;
};

/**
 * Wakes the application's thread for waiting calls. It is called by name, so that
 * the toolkit makes the event itself and no memory of the caller's thread crosses.
 */
class ApplicationThreadCourier : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void runWaitingCalls() { ApplicationThreadGate::instance().runWaitingCalls(); }
};

ApplicationThreadGate &ApplicationThreadGate::instance()
{
    // Built on first use and never replaced, which the lambdas in bind() depend on.
    static ApplicationThreadGate gate;
    return gate;
}

// A null application is ignored, and binding the same application again changes nothing. A
// different one gets a fresh courier, moved to that application's thread so queued invocations run
// there, and clears m_quitting.
void ApplicationThreadGate::bind(QCoreApplication *application)
{
    if (!application)
        return;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        if (m_application == application)
            return;
        delete m_courier;
        auto *courier = new ApplicationThreadCourier;
        courier->setObjectName(QStringLiteral("ApplicationThreadCourier"));
        if (courier->thread() != application->thread())
            courier->moveToThread(application->thread());
        m_courier = courier;
        m_application = application;
        m_applicationThread = application->thread();
        m_quitting = false;
    }
    // Without a context object: the gate outlives every application.
    QObject::connect(
        application, &QCoreApplication::aboutToQuit, [this] { applicationQuitting(); });
    QObject::connect(application, &QObject::destroyed,
        [this](QObject *object) { applicationDestroyed(object); });
}

// While exiting is set, every waiting call is refused and run() returns false at once.
// applicationDestroyed() also clears it.
void ApplicationThreadGate::setExiting(bool exiting)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_exiting = exiting;
    if (exiting)
        refuseWaiting([](const PendingCall &) { return true; });
}

void ApplicationThreadGate::addReceiver(const QObject *receiver)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_receivers.insert(receiver);
}

// Refuses only this receiver's waiting calls. A call of it already running still completes.
void ApplicationThreadGate::removeReceiver(const QObject *receiver)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_receivers.remove(receiver);
    refuseWaiting([receiver](const PendingCall &call) { return call.receiver == receiver; });
}

void ApplicationThreadGate::applicationQuitting()
{
    // The event loop has ended: nothing queued from now on would ever run.
    std::lock_guard<std::mutex> locker(m_mutex);
    m_quitting = true;
    refuseWaiting([](const PendingCall &) { return true; });
}

// Destruction of any other application is ignored. Afterwards run() returns false until bind() is
// called again.
void ApplicationThreadGate::applicationDestroyed(QObject *application)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (application != m_application)
        return;
    delete m_courier;
    m_courier = nullptr;
    m_application = nullptr;
    m_applicationThread = nullptr;
    m_exiting = false;
    refuseWaiting([](const PendingCall &) { return true; });
}

// The caller must hold m_mutex. Refused calls leave the queue and every waiter is woken, and each
// waiter reads Refused through its own shared pointer.
void ApplicationThreadGate::refuseWaiting(const std::function<bool(const PendingCall &)> &matches)
{
    bool refused = false;
    for (const std::shared_ptr<PendingCall> &call : std::as_const(m_calls)) {
        if (call->state == PendingCall::Waiting && matches(*call)) {
            call->state = PendingCall::Refused;
            refused = true;
        }
    }
    if (!refused)
        return;
    m_calls.removeIf([](const std::shared_ptr<PendingCall> &call) {
        return call->state == PendingCall::Refused;
    });
    m_callFinished.notify_all();
}

bool ApplicationThreadGate::run(const QObject *receiver, const std::function<void()> &work)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    if (!m_applicationThread || m_quitting || m_exiting || !m_receivers.contains(receiver))
        return false;
    // On the application's own thread the work runs directly, with the lock released so it can
    // reach the gate again without blocking on the non-recursive mutex.
    if (QThread::currentThread() == m_applicationThread) {
        locker.unlock();
        work();
        return true;
    }

    auto call = std::make_shared<PendingCall>();
    call->receiver = receiver;
    call->work = work;
    m_calls.append(call);
    // One invocation is posted per call, but one pass of runWaitingCalls drains every waiting
    // call. A later invocation may find nothing left and return.
    QMetaObject::invokeMethod(m_courier, "runWaitingCalls", Qt::QueuedConnection);
    // The predicate guards against spurious wake-ups and against notify_all calls that were meant
    // for other calls.
    m_callFinished.wait(locker, [&call] {
        return call->state == PendingCall::Finished || call->state == PendingCall::Refused;
    });
    return call->state == PendingCall::Finished;
}

void ApplicationThreadGate::runWaitingCalls()
{
    // Takes the first waiting call in queue order and marks it Running under the lock. It then
    // runs the work with the lock released, so the work can use the gate itself.
    for (;;) {
        std::shared_ptr<PendingCall> call;
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            for (const std::shared_ptr<PendingCall> &candidate : std::as_const(m_calls)) {
                if (candidate->state == PendingCall::Waiting) {
                    call = candidate;
                    break;
                }
            }
            if (!call)
                return;
            call->state = PendingCall::Running;
        }
        // Marks the call finished however the work ends, so that its caller never
        // waits for work that left by an exception.
        struct FinishOnExit
        {
            ApplicationThreadGate *gate;
            const std::shared_ptr<PendingCall> &call;
            // Runs on a normal return or during unwinding. The reference stays valid because call
            // is declared before this object and outlives it.
            ~FinishOnExit()
            {
                std::lock_guard<std::mutex> locker(gate->m_mutex);
                call->state = PendingCall::Finished;
                gate->m_calls.removeOne(call);
                gate->m_callFinished.notify_all();
            }
        } finishOnExit { this, call };
        call->work();
    }
}

} // namespace Tarn
} // namespace Gui

#include "ApplicationThreadGate.moc"
