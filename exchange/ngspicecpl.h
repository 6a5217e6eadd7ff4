#pragma once
// ngspice subcircuits of the run's coupled lines: per set k a subcircuit
// "emcalc_set<k>" with the near-end nodes n1 … nN and their reference nref, the far-end
// nodes f1 … fN and fref, and the parameter len (metres, 1 by default), holding a
// coupled multiconductor line (CPL model) and its P element. R and G are written as
// zero: ngspice runs the model right only once the user has added losses (R > 0).
#include <ostream>

#include "matrixrun.h"

namespace exchange {

// ngspice's CPL model takes at most this many lines; it crashes on more.
constexpr int kCplMaxLines = 8;

// false, and nothing written, for a run of more than kCplMaxLines lines.
bool writeNgspiceCpl(std::ostream& out, const MatrixRun& run);

}  // namespace exchange
