// The pool's loops: a part that fails (out of memory, say) on any thread reaches the caller
// once every thread is done with the loop, and the pool serves the next loop as before.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "threadpool.h"

namespace {

class Pool : public ::testing::Test {
  protected:
    void SetUp() override { workers::setThreadCount(4); }
    void TearDown() override { workers::setThreadCount(0); }
};

// Eight parts over four threads: part p runs on thread p % 4, the caller being thread 0.
TEST_F(Pool, AFailingPartIsRethrownToTheCallerAfterEveryOtherShareHasRun) {
    for (const int failing : {0, 5}) {  // on the calling thread, on a pool thread
        std::vector<std::atomic<int>> ran(8);
        EXPECT_THROW(workers::forEachPart(8,
                                          [&](int p) {
                                              if (p == failing) throw std::bad_alloc();
                                              // the other shares are still running when it fails
                                              std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                              ++ran[p];
                                          }),
                     std::bad_alloc)
            << failing;
        for (int p = 0; p < 8; ++p)
            if (p % 4 != failing % 4) {
                EXPECT_EQ(ran[p].load(), 1) << failing << " part " << p;
            }
        EXPECT_EQ(ran[failing].load(), 0);

        std::vector<std::atomic<int>> next(8);
        workers::forEachPart(8, [&](int p) { ++next[p]; });
        for (int p = 0; p < 8; ++p) EXPECT_EQ(next[p].load(), 1) << failing << " part " << p;
    }
}

}  // namespace

namespace {

// Regression: the pool kept a core back for a GUI thread that only waits, so a two-core
// machine ran a sweep on one thread. By default every core the process may run on shares a
// loop, one thread each (under taskset -c 0,1: two).
TEST(PoolSize, ByDefaultAsManyThreadsAsTheProcessHasCores) {
    workers::setThreadCount(0);
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(workers::threadCount(), CPU_COUNT(&set));
    std::mutex m;
    std::set<std::thread::id> ran;
    workers::forEachPart(4 * CPU_COUNT(&set), [&](int) {
        std::lock_guard lock(m);
        ran.insert(std::this_thread::get_id());
    });
    EXPECT_LE(ran.size(), size_t(CPU_COUNT(&set)));
}

}  // namespace
