// The pool's loops: a part that fails (out of memory, say) on any thread reaches the caller
// once every thread is done with the loop, and the pool serves the next loop as before.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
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
