#pragma once
// A bounded pool of threads for one level of data parallelism: a computation splits a loop
// into parts and the pool's threads and the calling thread run them. Part p always runs on
// the same thread for a given number of parts, so the rows a thread worked on stay in its
// cache from one call to the next. Idle threads sleep on a condition variable.
#include <functional>

namespace workers {

// Threads that share the parts of a loop, the calling one included: by default as many as
// the cores this process may run on.
int threadCount();

// Sets the number of sharing threads (tests and benchmarks); 0 restores the default.
void setThreadCount(int threads);

// Runs task(p) for p = 0..parts-1 and returns when all have run. Parts run one after
// another on the calling thread when there is one thread, when called from inside a part
// (no nesting), or while another thread's loop holds the pool. When a part throws, the
// parts after it in its thread's share are skipped and, once every thread is done, the
// first exception is rethrown here.
void forEachPart(int parts, const std::function<void(int)>& task);

}  // namespace workers
