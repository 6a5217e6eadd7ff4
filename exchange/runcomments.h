#pragma once
// The lines that describe a run in a file's comments, each without its comment mark:
// the wizard, its inputs with units, the order and units, the swept quantity and each
// set's value.
#include <string>
#include <vector>

#include "matrixrun.h"

namespace exchange {

std::vector<std::string> runDescription(const MatrixRun& run);

// "导体间距 = 0.18 mm": the swept quantity's value in set s (0-based); "" without a sweep.
// The value as the run holds it, or with up to `digits` significant digits when given.
std::string setDescription(const MatrixRun& run, size_t s, int digits = 0);

}  // namespace exchange
