#pragma once
// The matrix CSV: comment lines (#) naming the wizard, its inputs and the swept quantity
// with each set's value, and the sets' characteristic figures; then the header
// "set,quantity,i,j,value" and one row per element of the full matrices of every set:
// L, C, then C0 where the wizard has it. Sets are
// numbered from 1; values are in the shortest form that reads back as the same double.
#include <ostream>

#include "matrixrun.h"

namespace exchange {

void writeMatrixCsv(std::ostream& out, const MatrixRun& run);

}  // namespace exchange
