#pragma once
// How long the calling thread has waited for a CPU, for tests that time the event loop: on a
// loaded machine the GUI thread may be ready yet not running, which no code of the program causes.
#include <fstream>

namespace cputime {

// In ms, from /proc/thread-self/schedstat (0 where the kernel does not say).
inline double waitedForCpuMs() {
    std::ifstream in("/proc/thread-self/schedstat");
    double runNs = 0, waitNs = 0;
    if (!(in >> runNs >> waitNs)) return 0;
    return waitNs / 1e6;
}

}  // namespace cputime
