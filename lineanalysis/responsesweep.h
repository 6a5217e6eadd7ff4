#pragma once
// The nine-step dynamic analysis of a task: the length, the frequency or the wizard's
// matrix sets take nine values, the middle one the value entered.
#include <cstdint>
#include <string>

#include "linetask.h"

namespace sweep {
constexpr int16_t kLength = 0;        // dynamicSet: the line length is swept
constexpr int16_t kFrequency = 1;     // the frequency is swept
constexpr int16_t kWizardSets = -10;  // the wizard's nine matrix sets, set k - 1 at step k
}  // namespace sweep

struct SweepFiles {
    std::string result;  // the result file
    std::string L;       // the wizard's L matrix file
    std::string C;       // and its C matrix file
};

enum class SweepStatus {
    Done,          // nine steps computed, the result file written
    FileError,     // a file could not be opened, read or written
    Unreasonable,  // the line parameters give no solution; the result file is untouched
};

struct SweepOutcome {
    SweepStatus status = SweepStatus::Done;
    double currentL = 0;  // L and C of the current element as read from set 0
    double currentC = 0;
};

// Reads L and C of the current element from set 0 into the task, mirrors the upper
// triangles, runs the nine steps and writes the result file. On Done the task holds
// the nine results; otherwise its results are those of the previous run.
SweepOutcome responsesweep(LineTask& task, int16_t dynamicSet, const SweepFiles& files);
