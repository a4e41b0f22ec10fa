#include <gui/tarn/port/Port_MsgDispatcher.h>
#include <gui/tarn/port/Port_MsgManData.h>
#include <gui/tarn/port/Port_MsgManDefault.h>

#include <QtCore/QList>
#include <QtCore/QThread>

#include <condition_variable>
#include <mutex>

namespace {

struct Call
{
    Port_MsgManDefault *manager;
    Qt::HANDLE thread;
};

struct Dispatcher
{
    // Standard primitives rather than QWaitCondition: its wait releases the mutex
    // inside the toolkit, where ThreadSanitizer cannot see it.
    std::mutex lock;
    std::condition_variable callEnded;
    QList<Port_MsgManDefault *> managers; // guarded by lock
    QList<Call> callsInProgress; // guarded by lock

    // Records a call of @p manager by this thread, unless it has been removed.
    bool enter(Port_MsgManDefault *manager)
    {
        std::lock_guard<std::mutex> locker(lock);
        if (!managers.contains(manager))
            return false;
        callsInProgress.append({ manager, QThread::currentThreadId() });
        return true;
    }

    void leave(Port_MsgManDefault *manager)
    {
        std::lock_guard<std::mutex> locker(lock);
        const Qt::HANDLE self = QThread::currentThreadId();
        for (qsizetype i = callsInProgress.size() - 1; i >= 0; --i) {
            if (callsInProgress.at(i).manager == manager && callsInProgress.at(i).thread == self) {
                callsInProgress.removeAt(i);
                break;
            }
        }
        callEnded.notify_all();
    }

    bool isBusyInOtherThread(Port_MsgManDefault *manager) const
    {
        const Qt::HANDLE self = QThread::currentThreadId();
        for (const Call &call : callsInProgress) {
            if (call.manager == manager && call.thread != self)
                return true;
        }
        return false;
    }
};

Dispatcher &dispatcher()
{
    static Dispatcher instance;
    return instance;
}

} // namespace

void Port_MsgDispatcher::addMsgMan(Port_MsgManDefault *manager)
{
    if (!manager)
        return;
    Dispatcher &d = dispatcher();
    std::unique_lock<std::mutex> locker(d.lock);
    if (!d.managers.contains(manager))
        d.managers.append(manager);
}

void Port_MsgDispatcher::removeMsgMan(Port_MsgManDefault *manager)
{
    Dispatcher &d = dispatcher();
    std::unique_lock<std::mutex> locker(d.lock);
    d.managers.removeAll(manager);
    // The caller may destroy the manager as soon as this returns.
    d.callEnded.wait(locker, [&d, manager] { return !d.isBusyInOtherThread(manager); });
}

void Port_MsgDispatcher::dispatch(const Port_MsgManData &message)
{
    Dispatcher &d = dispatcher();
    QList<Port_MsgManDefault *> managers;
    {
        std::unique_lock<std::mutex> locker(d.lock);
        managers = d.managers;
    }
    if (managers.isEmpty()) {
        Port_MsgManDefault standardError;
        standardError.output(message);
        return;
    }

    // No lock is held while a manager runs: it may show a dialog.
    for (Port_MsgManDefault *manager : std::as_const(managers)) {
        if (!d.enter(manager))
            continue;
        struct LeaveOnExit
        {
            Dispatcher &d;
            Port_MsgManDefault *manager;
            ~LeaveOnExit() { d.leave(manager); }
        } leaveOnExit { d, manager };
        manager->output(message);
    }
}
