// A whole printed-circuit-board sweep: ten lands, nine parameter sets, files written; and,
// in the same run, the LAPACK inversions (getrf + getri, one thread) of the sweep's size of
// work: eighteen of order 1000, as a sweep at 100 segments has, by the reference LAPACK and
// BLAS, and by OpenBLAS where it is installed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lapacklibs.h"
#include "pcbwizard.h"
#include "ratioreporter.h"

namespace {

// Times the solution and the writing of both matrix files together. Checking the inputs and
// creating and removing the folder stay outside the loop; the argument is the number of segments.
void pcbSweep(benchmark::State& state) {
    const std::string segments = std::to_string(state.range(0));
    const PcbChecked checked = checkPcbTexts({"10", segments, "1", "0.5", "0.3", "1.194", "4.7"});
    const auto dir = std::filesystem::temp_directory_path() / "bench_pcb";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        const PcbRun run = pcbRun(checked.inputs, PcbSweep::permittivity);
        // The files are written only when the run came out ok, as || stops at the first failure.
        if (run.outcome != PcbOutcome::ok ||
            !records::writeMatrixPair({(dir / "pcb_L.det").string(), (dir / "pcb_c.det").string()},
                                      pcbMatrixSets(run.sets)))
            state.SkipWithError("the sweep failed");
        benchmark::DoNotOptimize(run.sets.data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(pcbSweep)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
// One iteration is fixed for the long sweeps, which puts "/iterations:1" into their names; main
// looks the 100-segment one up by that name.
BENCHMARK(pcbSweep)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(pcbSweep)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Ten lands of 100 segments make the order 1000, and eighteen inversions over nine parameter sets
// are two to a set. Both must follow if the sweep main compares with changes.
constexpr int kOrder = 1000, kInversions = 18;

// One iteration is all eighteen inversions, so its time stands directly against one whole sweep.
// lapackInvert works in place, hence a new copy of a0 for each.
void lapackInversions(benchmark::State& state, const LapackLib* lib) {
    std::mt19937 rng(kOrder);
    std::normal_distribution<double> g;
    std::vector<double> a0(static_cast<size_t>(kOrder) * kOrder);
    for (double& v : a0) v = g(rng);
    for (auto _ : state)
        for (int k = 0; k < kInversions; ++k) {
            std::vector<double> a = a0;
            if (!lapackInvert(*lib, kOrder, a.data())) state.SkipWithError("singular");
            benchmark::DoNotOptimize(a.data());
        }
}

// Used for both registration and lookup, so the two names cannot drift apart.
std::string inversionsName(const LapackLib& lib) { return "lapackInversions/" + lib.key; }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> notes;
    // The registered benchmarks keep pointers to these elements, so the vector must stay unchanged
    // while they run.
    static const std::vector<LapackLib> libs = lapackLibs(notes);
    for (const LapackLib& lib : libs)
        benchmark::RegisterBenchmark(inversionsName(lib).c_str(), lapackInversions, &lib)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    for (const std::string& note : notes) std::printf("%s\n", note.c_str());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Google Benchmark builds this name from the function, the argument and the Iterations and
    // UseRealTime settings; changing any of them at the registration means changing it here.
    const std::string sweep = "pcbSweep/100/iterations:1/real_time";
    for (const LapackLib& lib : libs) {
        const std::string lapack = inversionsName(lib) + "/iterations:1/real_time";
        // The presence of both is tested first, because operator[] would insert a missing time as
        // 0 and the ratio would be meaningless.
        if (reporter.seconds.count(sweep) && reporter.seconds.count(lapack))
            std::printf("pcb sweep (10 lands, 100 segments) / 18 %s inversions of order 1000, one thread: %.2f\n",
                        lib.name.c_str(), reporter.seconds[sweep] / reporter.seconds[lapack]);
    }
    benchmark::Shutdown();
    return 0;
}
