#pragma once
// ngspice subcircuits of the run's coupled lines: per set k a subcircuit
// "emcalc_set<k>" with the near-end nodes n1 … nN and their reference nref, the far-end
// nodes f1 … fN and fref, and the parameter len (metres, 1 by default), holding a
// lossless coupled multiconductor line (CPL model) and its P element. R and G are
// written as zero; losses are the user's to add.
#include <ostream>

#include "matrixrun.h"

namespace exchange {

void writeNgspiceCpl(std::ostream& out, const MatrixRun& run);

}  // namespace exchange
