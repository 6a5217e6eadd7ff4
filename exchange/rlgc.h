#pragma once
// The RLGC file of the W element, one per parameter set: the number of signal
// conductors N, then Lo (H/m) and Co (F/m) in lower-triangular form, row by row.
// Lines beginning with * are comments.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "matrixrun.h"

namespace exchange {

// Set s (0-based) of the run.
void writeRlgc(std::ostream& out, const MatrixRun& run, size_t s);

// The file of set s (0-based) of a run of `sets` sets: the path itself for a single set,
// otherwise the set number (1-based) put before the extension ("line.rlgc" → "line_5.rlgc").
std::string rlgcSetPath(const std::string& path, size_t s, size_t sets);

// Every set's file of the run as (path, content), named after path as rlgcSetPath names them.
std::vector<std::pair<std::string, std::string>> rlgcSetFiles(const MatrixRun& run, const std::string& path);

}  // namespace exchange
