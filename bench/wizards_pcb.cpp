// A whole printed-circuit-board sweep: ten lands, nine parameter sets, files written; and,
// in the same run, the LAPACK inversions (getrf + getri, one thread) of the sweep's size of
// work: eighteen of order 1000, as a sweep at 100 segments has.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ratioreporter.h"
#include "pcbwizard.h"

extern "C" {
// The Fortran LAPACK routines, called with pointers throughout; dgetri takes the factors and
// pivots just as dgetrf left them.
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork,
             int* info);
}

namespace {

void pcbSweep(benchmark::State& state) {
    const std::string segments = std::to_string(state.range(0));
    const PcbChecked checked = checkPcbTexts({"10", segments, "1", "0.5", "0.3", "1.194", "4.7"});
    // The folder is made before the timed loop and removed after it, so that only the computation
    // and the writing of the files count.
    const auto dir = std::filesystem::temp_directory_path() / "bench_pcb";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        // The two files are written only when the sweep succeeded, since || stops at the first
        // true operand; a failure of either ends the benchmark with an error.
        const PcbRun run = pcbRun(checked.inputs, PcbSweep::permittivity);
        if (run.outcome != PcbOutcome::ok ||
            !records::writeMatrixPair({(dir / "pcb_L.det").string(), (dir / "pcb_c.det").string()},
                                      pcbMatrixSets(run.sets)))
            state.SkipWithError("the sweep failed");
        benchmark::DoNotOptimize(run.sets.data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(pcbSweep)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
// Iterations(1) puts /iterations:1 into the name, ahead of /real_time. main searches for that
// exact name, so the two must change together.
BENCHMARK(pcbSweep)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(pcbSweep)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void lapackInversions(benchmark::State& state) {
    // Order 1000 is 10 lands times 100 segments, and 18 inversions over nine sets are two for each
    // set.
    const int n = 1000, count = 18;
    std::mt19937 rng(1000);
    std::normal_distribution<double> g;
    std::vector<double> a0(static_cast<size_t>(n) * n);
    for (double& v : a0) v = g(rng);
    std::vector<int> ipiv(n);
    const int lwork = 64 * n;
    std::vector<double> work(lwork);
    for (auto _ : state)
        for (int k = 0; k < count; ++k) {
            // dgetrf overwrites its matrix with the factors, so each inversion needs a fresh copy.
            std::vector<double> a = a0;
            int info = 0;
            dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
            dgetri_(&n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info);
            // dgetri has set info anew by now, and it too reports a singular factor.
            if (info != 0) state.SkipWithError("singular");
            benchmark::DoNotOptimize(a.data());
        }
}
BENCHMARK(lapackInversions)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string sweep = "pcbSweep/100/iterations:1/real_time";
    const std::string lapack = "lapackInversions/iterations:1/real_time";
    // A filter on the command line may leave out either benchmark; then no ratio is printed,
    // instead of one made from a missing time.
    if (reporter.seconds.count(sweep) && reporter.seconds.count(lapack))
        std::printf("\npcb sweep (10 lands, 100 segments) / 18 LAPACK inversions of order 1000: %.2f\n",
                    reporter.seconds[sweep] / reporter.seconds[lapack]);
    benchmark::Shutdown();
    return 0;
}
