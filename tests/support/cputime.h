#pragma once
// How long the calling thread has waited for a CPU, for tests that time the event loop: on a
// loaded machine the GUI thread may be ready yet not running, which no code of the program causes.
#include <QElapsedTimer>
#include <algorithm>
#include <fstream>

namespace cputime {

// In ms, from /proc/thread-self/schedstat (0 where the kernel does not say).
inline double waitedForCpuMs() {
    std::ifstream in("/proc/thread-self/schedstat");
    double runNs = 0, waitNs = 0;
    if (!(in >> runNs >> waitNs)) return 0;
    return waitNs / 1e6;
}

// The longest time between two ticks of the event loop that the thread was busy or blocked:
// the time it waited for a CPU meanwhile is left out.
class LoopGaps {
  public:
    LoopGaps() : waitedBefore_(waitedForCpuMs()) { clock_.start(); }
    // Ends a gap; the longest gap so far, in ms.
    qint64 tick() {
        const qint64 now = clock_.elapsed();
        const double waited = waitedForCpuMs();
        longest_ = std::max(longest_, now - last_ - qint64(waited - waitedBefore_));
        last_ = now;
        waitedBefore_ = waited;
        return longest_;
    }

  private:
    QElapsedTimer clock_;
    qint64 last_ = 0, longest_ = 0;
    double waitedBefore_;
};

}  // namespace cputime
