/*
 * A test job that searches nothing: run() releases m_running once its thread starts, then waits on
 * m_end in 5 ms slices until m_end is released or shouldStop() is true. startHeld(), finish() and
 * the destructor coordinate with run() only through these two semaphores.
 */
#include "HeldJob.h"

#include <gui/tarn/FifInput.h>

using namespace Gui::Tarn;

HeldJob::HeldJob(FifManager *manager)
    : FifJob(manager)
{
}

HeldJob::~HeldJob()
{
    m_end.release();
    wait();
}

void HeldJob::startHeld()
{
    FifInput input;
    input.what = QStringLiteral("held");
    start(input);
    // Blocks until run() releases m_running, so the run is known to be in progress on return.
    m_running.acquire();
}

void HeldJob::finish()
{
    if (!isRunning())
        return;
    m_end.release();
    wait();
}

void HeldJob::appendTestHits(int count, const QString &file)
{
    FifHitList hits;
    const int first = getLineHitCount() + 1;
    for (int i = 0; i < count; ++i)
        hits.append(hit(file, first + i, QStringLiteral("line %1").arg(first + i)));
    appendHits(hits);
}

FifHit HeldJob::hit(const QString &file, int line, const QString &text)
{
    return FifHit(file, line, text, 0, 0, this);
}

void HeldJob::run()
{
    m_running.release();
    // A restart or a destruction asks the run to stop and waits for it.
    while (!m_end.tryAcquire(1, 5)) {
        if (shouldStop())
            return;
    }
}
