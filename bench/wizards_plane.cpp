// The ground-plane wizard at its defaults, a pair and nine lands, against the printed-circuit
// wizard at 40 segments per land for the same number of lands, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pcbwizard.h"
#include "planelines.h"
#include "ratioreporter.h"

namespace {

// Starts from the initial text of each of the wizard's parameters and replaces only the first, the
// number of lands. If the parameters were reordered, texts[0] would overwrite another quantity.
void planeDefaults(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const wizard::Parameter& p : plane::parameters(plane::Kind::microstrip)) texts.emplace_back(p.initial);
    texts[0] = std::to_string(state.range(0));
    const plane::Checked checked = plane::check(plane::Kind::microstrip, texts);
    for (auto _ : state) {
        const plane::Run run = plane::run(checked.geometry, nullptr);
        if (run.outcome != plane::Outcome::ok) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.sets.data());
    }
}
// The same land counts, 2 and 9, are registered for both wizards, as main pairs them by number.
BENCHMARK(planeDefaults)->Arg(2)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime();

// The number of lands comes from the argument and the 40 segments are fixed; the inputs are
// checked once, outside the timed loop.
void pcbForty(benchmark::State& state) {
    const PcbChecked checked = checkPcbTexts({std::to_string(state.range(0)), "40", "1", "0.3", "0.2", "1.6", "4.3"});
    for (auto _ : state) {
        const PcbRun run = pcbRun(checked.inputs, PcbSweep::none);
        if (run.outcome != PcbOutcome::ok) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.sets.data());
    }
}
BENCHMARK(pcbForty)->Arg(2)->Arg(9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each count is looked up under the full name, such as "planeDefaults/9/real_time". If a
    // filter left out either wizard, the pair is skipped. Both times are real time in
    // milliseconds, so the quotient is a plain ratio, and below 1 the ground-plane wizard is the
    // faster.
    for (const char* lands : {"2", "9"}) {
        const std::string plane = std::string("planeDefaults/") + lands + "/real_time";
        const std::string pcb = std::string("pcbForty/") + lands + "/real_time";
        if (reporter.seconds.count(plane) && reporter.seconds.count(pcb))
            std::printf("ground-plane wizard at its defaults / pcb wizard at 40 segments, %s lands: %.2f\n", lands,
                        reporter.seconds[plane] / reporter.seconds[pcb]);
    }
    benchmark::Shutdown();
    return 0;
}
