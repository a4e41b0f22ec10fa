#ifndef TARN_BENCH_BENCHCLOCK_H
#define TARN_BENCH_BENCHCLOCK_H

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace Tarn::Bench {

/** CPU time of this thread in milliseconds: other work on a busy machine disturbs it far less than
 * the clock. */
inline double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/** The median of @p runs timings of @p work, in milliseconds. */
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMs();
        work();
        times.push_back(threadCpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace Tarn::Bench

#endif
