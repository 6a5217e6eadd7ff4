#pragma once
// The nine-step dynamic analysis of a task: the length, the frequency or the wizard's
// matrix sets take nine values, the middle one the value entered.
#include <cstdint>
#include <string>

#include "linetask.h"
#include "matrixpair.h"

namespace sweep {
constexpr int16_t kLength = 0;        // dynamicSet: the line length is swept
constexpr int16_t kFrequency = 1;     // the frequency is swept
constexpr int16_t kWizardSets = -10;  // the wizard's nine matrix sets, set k - 1 at step k
}  // namespace sweep

struct SweepFiles {
    std::string result;  // the result file
    std::string L;       // the wizard's L matrix file
    std::string C;       // and its C matrix file
    records::Generation generation;  // the write of the pair the entered elements came from
};

enum class SweepStatus {
    Done,          // nine steps computed, the result file written
    FileError,     // a file could not be opened, read or written
    BadRecord,     // a matrix record holds no number single precision can store
    Rewritten,     // the pair was written anew since its elements were entered
    Unreasonable,  // the line parameters give no solution; the result file is untouched
};

struct SweepOutcome {
    SweepStatus status = SweepStatus::Done;
    double currentL = 0;  // L and C of the current element as read from set 0
    double currentC = 0;
};

// With the pair locked against writers and still holding the write its elements came
// from, reads L and C of the current element from set 0 into the task, mirrors the upper
// triangles, runs the nine steps and writes the result file. On Done the task holds the
// nine results and the matrices of step 5 (for the wizard's sets, set 4), its L and C
// staying as entered; otherwise its results are those of the previous run, and on Rewritten
// nothing of the task has changed.
SweepOutcome responsesweep(LineTask& task, int16_t dynamicSet, const SweepFiles& files);
