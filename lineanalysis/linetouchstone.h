#pragma once
// The line alone (no sources or terminations) as a 2N-port S-parameter model over a band,
// in the form a Touchstone file takes it, its comments naming the ports and the task's
// quantities.
#include <string>
#include <utility>
#include <vector>

#include "linetask.h"
#include "matrixrun.h"
#include "touchstone.h"

enum class TouchstoneStatus {
    ok,
    notFinite,   // a value is not finite
    inaccurate,  // the result is not reciprocal, or a passive line's is not passive, to 1e-9
};

// The task's line of length LEN at each frequency (Hz), every port referred to z0 (ohm).
// Anything but ok leaves band untouched.
TouchstoneStatus linetouchstone(const LineTask& task, const std::vector<double>& frequencies, double z0,
                    exchange::SParameterBand& band);

// Set `set` (0-based) of a wizard's run as a lossless line of length len (m), from the
// run's double-precision L and C, with the same ports and checks; the comments name the
// wizard's inputs, the set and its matrices.
TouchstoneStatus settouchstone(const exchange::MatrixRun& run, size_t set, double len,
                               const std::vector<double>& frequencies, double z0, exchange::SParameterBand& band);

// Every set's Touchstone file of the run as (path, content), named after path as the
// RLGC files are ("line.s4p" → "line_1.s4p" … for a sweep). Anything but ok leaves files
// untouched.
TouchstoneStatus runtouchstone(const exchange::MatrixRun& run, double len, const std::vector<double>& frequencies,
                               double z0, const std::string& path,
                               std::vector<std::pair<std::string, std::string>>& files);
