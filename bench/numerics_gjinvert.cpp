// Gauss-Jordan inversion against LAPACK's LU inversion (getrf + getri) on the same matrices,
// one thread (Debian's reference LAPACK and BLAS run on one). The inversion is timed with the
// identity as right-hand side, and as the wizards call it: without right-hand sides (m = 0),
// on one thread and with its rows shared among the pool's threads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ratioreporter.h"
#include "Module1_pcb.h"
#include "threadpool.h"

extern "C" {
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork,
             int* info);
void sgetrf_(const int* m, const int* n, float* a, const int* lda, int* ipiv, int* info);
void sgetri_(const int* n, float* a, const int* lda, const int* ipiv, float* work, const int* lwork,
             int* info);
}

namespace {

template <class T>
RealMatrix<T> randomMatrix(int n) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::normal_distribution<double> g;
    RealMatrix<T> a(n, n);
    for (T& v : a.data) v = static_cast<T>(g(rng));
    return a;
}

void getrf(int n, double* a, int* ipiv, int* info) { dgetrf_(&n, &n, a, &n, ipiv, info); }
void getrf(int n, float* a, int* ipiv, int* info) { sgetrf_(&n, &n, a, &n, ipiv, info); }
void getri(int n, double* a, int* ipiv, double* w, int lw, int* info) {
    dgetri_(&n, a, &n, ipiv, w, &lw, info);
}
void getri(int n, float* a, int* ipiv, float* w, int lw, int* info) {
    sgetri_(&n, a, &n, ipiv, w, &lw, info);
}

template <class T>
void BM_gjinvert(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const RealMatrix<T> a0 = randomMatrix<T>(n);
    RealMatrix<T> id(n, n);
    for (int i = 1; i <= n; ++i) id(i, i) = 1;
    for (auto _ : state) {
        RealMatrix<T> a = a0, b = id;
        if (gjinvert(a, n, b, n) != GjOutcome::inverted) state.SkipWithError("singular");
        benchmark::DoNotOptimize(a.data.data());
        benchmark::DoNotOptimize(b.data.data());
    }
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

template <class T>
void BM_lapack(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const RealMatrix<T> a0 = randomMatrix<T>(n);
    std::vector<int> ipiv(n);
    const int lwork = 64 * n;
    std::vector<T> work(lwork);
    for (auto _ : state) {
        std::vector<T> a = a0.data;
        int info = 0;
        getrf(n, a.data(), ipiv.data(), &info);
        getri(n, a.data(), ipiv.data(), work.data(), lwork, &info);
        if (info != 0) state.SkipWithError("singular");
        benchmark::DoNotOptimize(a.data());
    }
}


}  // namespace

BENCHMARK(BM_gjinvert<double>)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lapack<double>)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gjinvert<float>)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lapack<float>)->Arg(400)->Unit(benchmark::kMillisecond);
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
BENCHMARK(BM_lapack<double>)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ngjinvert time / LAPACK getrf+getri time\n");
    for (const char* type : {"double", "float"})
        for (const char* n : {"100", "300", "400", "1000"}) {
            const std::string gj = std::string("BM_gjinvert<") + type + ">/" + n;
            const std::string lp = std::string("BM_lapack<") + type + ">/" + n;
            if (reporter.seconds.count(gj) && reporter.seconds.count(lp))
                std::printf("  %-6s n = %-4s  %.2f\n", type, n, reporter.seconds[gj] / reporter.seconds[lp]);
        }
    std::printf(
        "\ngjinvert without right-hand sides (m = 0) / LAPACK getrf+getri, double, %d threads shared\n",
        workers::threadCount());
    for (const char* n : {"1000", "2000"}) {
        const std::string lp = std::string("BM_lapack<double>/") + n;
        const std::string serial = std::string("BM_inverse<double>/") + n + "/1/real_time";
        const std::string shared = std::string("BM_inverse<double>/") + n + "/0/real_time";
        if (reporter.seconds.count(lp) && reporter.seconds.count(serial) && reporter.seconds.count(shared))
            std::printf("  n = %-4s  serial %.2f  threaded %.2f\n", n,
                        reporter.seconds[serial] / reporter.seconds[lp],
                        reporter.seconds[shared] / reporter.seconds[lp]);
    }
    benchmark::Shutdown();
    return 0;
}
