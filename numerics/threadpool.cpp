#include "threadpool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace workers {
namespace {

int defaultThreads() {
    int cores = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    // Every core: the thread that starts a loop runs a share of it, and a window waiting for a
    // calculation only answers its events meanwhile.
    return std::max(1, cores);
}

thread_local bool insidePart = false;

class Pool;
Pool& pool();

class Pool {
  public:
    Pool() {
        pthread_atfork(nullptr, nullptr, [] { pool().forget(); });
    }
    ~Pool() { stopWorkers(); }

    // In the child of a fork only the forking thread lives on: the workers, and whatever state
    // they left their locks in, are forgotten (never destroyed) and started afresh when needed.
    void forget() {
        new std::vector<std::thread>(std::move(workers_));
        new (&use_) std::mutex;
        new (&m_) std::mutex;
        new (&start_) std::condition_variable;
        new (&done_) std::condition_variable;
        task_ = nullptr;
        failure_ = nullptr;
        parts_ = sharing_ = pending_ = 0;
        stop_ = false;
        insidePart = false;
    }

    int threads() const {
        const int wanted = wanted_.load();
        return wanted > 0 ? wanted : defaultThreads_;
    }

    void setThreads(int threads) { wanted_.store(std::max(0, threads)); }

    void run(int parts, const std::function<void(int)>& task) {
        std::unique_lock use(use_, std::try_to_lock);
        const int threads = use ? std::min(this->threads(), parts) : 1;
        if (threads <= 1 || insidePart) {
            for (int p = 0; p < parts; ++p) task(p);
            return;
        }
        startWorkers(threads - 1);
        {
            std::lock_guard lock(m_);
            task_ = &task;
            parts_ = parts;
            sharing_ = threads;
            pending_ = threads - 1;
            ++generation_;
        }
        start_.notify_all();
        runShare(task, 0, parts, threads);
        std::unique_lock lock(m_);
        done_.wait(lock, [this] { return pending_ == 0; });
        task_ = nullptr;
        // Every share has ended, so nothing refers to the task any more: a part's failure
        // (out of memory, say) reaches the caller instead of ending the program.
        if (std::exception_ptr failure = std::exchange(failure_, nullptr)) {
            lock.unlock();
            std::rethrow_exception(failure);
        }
    }

  private:
    // A share whose part throws stops there; the first failure of the loop is kept.
    void runShare(const std::function<void(int)>& task, int index, int parts, int sharing) {
        insidePart = true;
        try {
            for (int p = index; p < parts; p += sharing) task(p);
        } catch (...) {
            std::lock_guard lock(m_);
            if (!failure_) failure_ = std::current_exception();
        }
        insidePart = false;
    }

    // Workers 1..count wait for loops; the pool keeps the most it was asked for. Called with use_ held.
    void startWorkers(int count) {
        std::lock_guard lock(m_);
        while (static_cast<int>(workers_.size()) < count) {
            const int index = static_cast<int>(workers_.size()) + 1;
            workers_.emplace_back([this, index, seen = generation_] { work(index, seen); });
        }
    }

    void work(int index, uint64_t seen) {
        std::unique_lock lock(m_);
        for (;;) {
            start_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            if (index >= sharing_) continue;  // this loop has fewer parts than the pool has threads
            const std::function<void(int)>& task = *task_;
            const int parts = parts_, sharing = sharing_;
            lock.unlock();
            runShare(task, index, parts, sharing);
            lock.lock();
            if (--pending_ == 0) done_.notify_one();
        }
    }

    void stopWorkers() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        start_.notify_all();
        for (std::thread& t : workers_) t.join();
        workers_.clear();
    }

    std::mutex use_;  // held by the thread whose loop the pool runs
    const int defaultThreads_ = defaultThreads();
    std::atomic<int> wanted_{0};  // 0: the default

    std::mutex m_;  // guards what follows
    std::condition_variable start_, done_;
    std::vector<std::thread> workers_;
    const std::function<void(int)>* task_ = nullptr;
    int parts_ = 0, sharing_ = 0, pending_ = 0;
    uint64_t generation_ = 0;
    std::exception_ptr failure_;
    bool stop_ = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

}  // namespace

int threadCount() { return pool().threads(); }
void setThreadCount(int threads) { pool().setThreads(threads); }
void forEachPart(int parts, const std::function<void(int)>& task) { pool().run(parts, task); }

}  // namespace workers
