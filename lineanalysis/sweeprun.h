#pragma once
// A run of the nine-step dynamic analysis as a value: what was swept, the task as it ran,
// the matrices and the results of every step. Whatever shows or writes a run reads it
// from here, never from the state of the window that started it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "linetask.h"
#include "linetypes.h"
#include "resultfile.h"

namespace sweep {
constexpr int16_t kLength = 0;        // dynamicSet: the line length is swept
constexpr int16_t kFrequency = 1;     // the frequency is swept
constexpr int16_t kWizardSets = -10;  // the wizard's nine matrix sets, set k - 1 at step k
constexpr int kSteps = results::kSteps;
constexpr int kMiddleStep = 5;        // the step whose values are the ones entered
}  // namespace sweep

// What a run sweeps.
struct Sweep {
    int16_t dynamicSet = sweep::kLength;
    // The wizard whose matrices the task holds, and for a sweep of its sets the quantity
    // they sweep; none when not known.
    const linetypes::LineType* lineType = nullptr;
    const linetypes::SweptQuantity* quantity = nullptr;
    std::string titleSuffix;  // what the plot titles append, as the run was started
};

// A sweep naming no wizard or wizard quantity: the length, the frequency, or wizard sets
// nobody named, titled as the analysis titles its own quantities.
Sweep plainSweep(int16_t dynamicSet);

// L and C of one step, full and symmetric, H/m and F/m.
struct StepMatrices {
    ElementMatrix<float> L{}, C{};
};

// The swept quantity at step k (1..9) is the entered value times num / den: the length
// 16/20 to 24/20, the frequency 1/16 to 16, a wizard quantity its sweepRatio at k − 1.
using linetypes::StepRatio;
StepRatio stepRatio(const Sweep& sweep, int k);
// The value the swept quantity takes at step k when entered as x: x · num / den.
double stepValue(const Sweep& sweep, double entered, int k);

struct SweepRun {
    Sweep sweep;
    LineTask task;  // as run: its matrices mirrored, a corner frequency of 0 taken as 1 Hz
    bool solved = false;  // false: the line gave no finite solution at some step
    SweepResult result;
    std::array<SingleComplex, 10> Vnear{}, Vfar{};  // steps 1..9
    std::array<StepMatrices, 10> matrices{};        // steps 1..9
};

// ZS, ZL, L and C made full from their upper triangles, as a run takes them.
void mirrortriangles(LineTask& task);

// The nine steps of the task, whose matrices are mirrored, for the sweep; a sweep of the
// wizard's sets takes sets[k − 1] at step k (nine of them), the others the task's own L
// and C at every step.
SweepRun runsweep(const LineTask& task, const Sweep& sweep, const std::vector<StepMatrices>& sets);
