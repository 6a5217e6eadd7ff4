#pragma once
// The nine-step dynamic analysis of the task the input window holds: its matrices from a
// wizard's pair of matrix files, its results into the result file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "linetask.h"
#include "matrixpair.h"
#include "sweeprun.h"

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
    SweepRun run;         // on Done, the run the result file holds
};

// With the pair locked against writers and still holding the write its elements came
// from, reads L and C of the current element from set 0 into the task, mirrors the upper
// triangles, runs the nine steps (runsweep) and writes the result file. On Done the task
// holds the nine results, its L and C staying as entered; otherwise its results are those
// of the previous run, and on Rewritten nothing of the task has changed.
SweepOutcome responsesweep(LineTask& task, const Sweep& sweep, const SweepFiles& files);

// The sets of a wizard's run as the steps take them, full and symmetric in single
// precision; none when a value holds no number single precision can store.
std::optional<std::vector<StepMatrices>> stepsets(const records::MatrixSets& sets);
