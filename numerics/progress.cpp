/*
 * Resets and samples the step counters with relaxed atomics, so a snapshot taken during a running
 * computation may mix values from slightly different moments.
 */
#include "progress.h"

#include <algorithm>

void Progress::begin(int passes, int64_t units) {
    done_.store(0, std::memory_order_relaxed);
    passesDone_.store(0, std::memory_order_relaxed);
    passes_.store(std::max(passes, 1), std::memory_order_relaxed);
    // At least 1, because state() divides by it.
    units_.store(std::max<int64_t>(units, 1), std::memory_order_relaxed);
}

Progress::State Progress::state() const {
    State s;
    s.passesDone = passesDone_.load(std::memory_order_relaxed);
    s.passes = passes_.load(std::memory_order_relaxed);
    const auto units = units_.load(std::memory_order_relaxed);
    s.fraction = std::clamp(double(done_.load(std::memory_order_relaxed)) / double(units), 0.0, 1.0);
    return s;
}
