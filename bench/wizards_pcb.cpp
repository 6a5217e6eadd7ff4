// A whole printed-circuit-board sweep: ten lands, nine parameter sets, files written.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "pcbwizard.h"

namespace {

void pcbSweep(benchmark::State& state) {
    const std::string segments = std::to_string(state.range(0));
    const PcbChecked checked = checkPcbTexts({"10", segments, "1", "0.5", "0.3", "1.194", "4.7"});
    const auto dir = std::filesystem::temp_directory_path() / "bench_pcb";
    std::filesystem::create_directories(dir);
    for (auto _ : state) {
        const PcbRun run = pcbRun(checked.inputs, PcbSweep::permittivity);
        if (run.outcome != PcbOutcome::ok ||
            !records::writeMatrixPair({(dir / "pcb_L.det").string(), (dir / "pcb_c.det").string()},
                                      pcbMatrixSets(run.sets)))
            state.SkipWithError("the sweep failed");
        benchmark::DoNotOptimize(run.sets.data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(pcbSweep)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(pcbSweep)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
