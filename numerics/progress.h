#pragma once
// How far a long computation has come, and a request to stop it. The computation's threads
// advance it; any other thread may read it and ask the computation to stop, which the
// computation sees between its steps.
#include <atomic>
#include <cstdint>

class Progress {
  public:
    // The computation begins: `passes` passes (they may run side by side) of `units` steps in
    // all, every pass's steps together.
    void begin(int passes, int64_t units);
    void advance(int64_t units = 1) { done_.fetch_add(units, std::memory_order_relaxed); }
    void passDone() { passesDone_.fetch_add(1, std::memory_order_relaxed); }

    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    struct State {
        int passesDone = 0;
        int passes = 1;
        double fraction = 0;  // of all the steps of all passes, 0..1
    };
    State state() const;

  private:
    std::atomic<int> passesDone_{0}, passes_{1};
    std::atomic<int64_t> done_{0}, units_{1};
    std::atomic<bool> cancelled_{false};
};

// Whether the computation watched by p (none when null) was asked to stop.
inline bool stopRequested(const Progress* p) { return p && p->cancelled(); }
// Advances p, when there is one.
inline void advance(Progress* p, int64_t units = 1) {
    if (p) p->advance(units);
}
