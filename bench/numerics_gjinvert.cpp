// Gauss-Jordan inversion against LAPACK's LU inversion (getrf + getri) on the same matrices,
// each LAPACK on one thread: the reference LAPACK and BLAS, and OpenBLAS where it is installed.
// The inversion is timed with the identity as right-hand side on one thread, and as the wizards
// call it: without right-hand sides (m = 0), on one thread and with its rows shared among the
// pool's threads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Module1_pcb.h"
#include "lapacklibs.h"
#include "ratioreporter.h"
#include "threadpool.h"

namespace {

// The order is the seed, so each benchmark of one order and type inverts the same matrix,
// whichever library runs it, and repeated runs do too. The float matrix holds the double values
// rounded.
template <class T>
RealMatrix<T> randomMatrix(int n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::normal_distribution<double> g;
    RealMatrix<T> a(n, n);
    for (T& v : a.data) v = static_cast<T>(g(rng));
    return a;
}

// With the identity as right-hand side, on one thread as LAPACK runs.
template <class T>
void BM_gjinvert(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    workers::setThreadCount(1);
    const RealMatrix<T> a0 = randomMatrix<T>(n);
    RealMatrix<T> id(n, n);
    // The matrix is indexed from 1, so the diagonal runs from 1 to n.
    for (int i = 1; i <= n; ++i) id(i, i) = 1;
    for (auto _ : state) {
        // The inversion overwrites its arguments, so each pass starts from fresh copies. They are
        // made inside the timed loop, but copying grows with n² and the inversion with n³.
        RealMatrix<T> a = a0, b = id;
        if (gjinvert(a, n, b, n) != GjOutcome::inverted) state.SkipWithError("singular");
        benchmark::DoNotOptimize(a.data.data());
        benchmark::DoNotOptimize(b.data.data());
    }
    // The thread count outlives the benchmark; without this the next one, and the count main
    // prints, would inherit the single thread.
    workers::setThreadCount(0);
}

// The inverse alone; range(1) threads, 0 for the pool's default.
template <class T>
void BM_inverse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    workers::setThreadCount(static_cast<int>(state.range(1)));
    const RealMatrix<T> a0 = randomMatrix<T>(n);
    for (auto _ : state) {
        RealMatrix<T> a = a0;
        if (gjinvert(a, n) != GjOutcome::inverted) state.SkipWithError("singular");
        benchmark::DoNotOptimize(a.data.data());
    }
    workers::setThreadCount(0);
}

// lib is kept as a pointer until the benchmark runs, so the LapackLib must outlive the
// registration. The copy in the loop is timed here as it is for gjinvert.
template <class T>
void BM_lapack(benchmark::State& state, const LapackLib* lib) {
    const int n = static_cast<int>(state.range(0));
    const RealMatrix<T> a0 = randomMatrix<T>(n);
    for (auto _ : state) {
        std::vector<T> a = a0.data;
        if (!lapackInvert(*lib, n, a.data())) state.SkipWithError("singular");
        benchmark::DoNotOptimize(a.data());
    }
}

// Google Benchmark appends the argument to the registered name, so the order appears twice in the
// final one: "lapack<double>/openblas/300/300". The lookups in main add that second "/300"
// themselves.
std::string lapackName(const char* type, const LapackLib& lib, int n) {
    return std::string("lapack<") + type + ">/" + lib.key + "/" + std::to_string(n);
}

}  // namespace

BENCHMARK(BM_gjinvert<double>)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gjinvert<float>)->Arg(400)->Unit(benchmark::kMillisecond);
// Real time is measured because the CPU time of the main thread would leave out the work of the
// pool's threads. It also puts "/real_time" at the end of the names, on which the lookups in main
// depend.
BENCHMARK(BM_inverse<double>)
    ->Args({300, 1})
    ->Args({300, 4})
    ->Args({300, 0})
    ->Args({1000, 1})
    ->Args({1000, 4})
    ->Args({1000, 0})
    ->Args({2000, 1})
    ->Args({2000, 4})
    ->Args({2000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> notes;
    // Registered benchmarks hold pointers into this vector, so it is filled once and not changed
    // afterwards.
    static const std::vector<LapackLib> libs = lapackLibs(notes);
    for (const LapackLib& lib : libs) {
        for (int n : {100, 300, 1000, 2000})
            benchmark::RegisterBenchmark(lapackName("double", lib, n).c_str(), BM_lapack<double>, &lib)
                ->Arg(n)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(lapackName("float", lib, 400).c_str(), BM_lapack<float>, &lib)
            ->Arg(400)
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& note : notes) std::printf("%s\n", note.c_str());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter on the command line has no entry and gives 0, and the ratio
    // that needs it is then not printed.
    auto seconds = [&](const std::string& name) {
        const auto found = reporter.seconds.find(name);
        return found == reporter.seconds.end() ? 0.0 : found->second;
    };
    for (const LapackLib& lib : libs) {
        std::printf("\ngjinvert time, one thread / %s getrf+getri time, one thread\n", lib.name.c_str());
        // These are the orders at which both BM_gjinvert and the LAPACK benchmarks are registered;
        // an order added here needs both.
        for (auto [type, n] : {std::pair{"double", 100}, {"double", 300}, {"float", 400}, {"double", 1000}}) {
            const double gj = seconds(std::string("BM_gjinvert<") + type + ">/" + std::to_string(n));
            const double lp = seconds(lapackName(type, lib, n) + "/" + std::to_string(n));
            // Every benchmark here reports milliseconds, so the unit cancels. With 30 ms for
            // gjinvert and 20 ms for LAPACK it prints 1.50: above 1, gjinvert is the slower.
            if (gj > 0 && lp > 0) std::printf("  %-6s n = %-4d  %.2f\n", type, n, gj / lp);
        }
        // threadCount() gives the pool's default here, since the gjinvert benchmarks put it back
        // when they end; that is the count the "/0" runs used.
        std::printf("gjinvert without right-hand sides (m = 0) / %s, double: one thread, %d threads shared\n",
                    lib.name.c_str(), workers::threadCount());
        for (int n : {1000, 2000}) {
            const double lp = seconds(lapackName("double", lib, n) + "/" + std::to_string(n));
            // The last argument in the name is the thread count:
            // "BM_inverse<double>/1000/1/real_time" ran on one thread, "/1000/0/real_time" on the
            // pool's default.
            const double serial = seconds("BM_inverse<double>/" + std::to_string(n) + "/1/real_time");
            const double shared = seconds("BM_inverse<double>/" + std::to_string(n) + "/0/real_time");
            if (lp > 0 && serial > 0 && shared > 0)
                std::printf("  n = %-4d  serial %.2f  threaded %.2f\n", n, serial / lp, shared / lp);
        }
    }
    benchmark::Shutdown();
    return 0;
}
