// A ribbon-cable sweep: nine passes, each three point-matching inversions of order 10·NF.
#include <benchmark/benchmark.h>

#include "ribboncl.h"

namespace {

// A 1.27 mm pitch flat cable of ten wires, the insulation thickness swept.
void ribbonSweep(benchmark::State& state) {
    const ribbon::Input in{10, static_cast<int16_t>(state.range(0)), 1, 0.19f, 0.254f, 3.5f, 1.27f};
    for (auto _ : state) {
        std::vector<ribbon::Set> sets;
        if (ribbon::ribboncl(in, ribbon::Sweep::Thickness, sets) != ribbon::Status::Ok)
            state.SkipWithError("sweep refused");
        benchmark::DoNotOptimize(sets);
    }
}
BENCHMARK(ribbonSweep)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ribbonSweep)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
