#pragma once
// Reading back a wizard's matrix CSV (see matrixcsv.h for its layout), to take a line's L
// and C from it: the sets of L and C and the swept quantity the comments name.
#include <string>

#include "matrixrun.h"

namespace exchange {

// Why a file is not taken as a wizard's matrices.
enum class MatrixCsvProblem {
    none,
    unreadable,      // it cannot be opened or read
    notRegularFile,  // a folder, a device, a pipe
    tooLarge,        // more than kMaxMatrixCsvBytes
    notMatrices,     // not the header and rows of whole L and C matrices of every set
    beyondSingle,    // a value that is no number, or beyond single precision
};

// Nine sets of nine conductors are some ten kilobytes; a device or an endless file must
// not exhaust the memory.
inline constexpr long long kMaxMatrixCsvBytes = 16LL << 20;

// The file's sets as a MatrixRun holds them (L and C only, in order), its "# swept:" comment
// in swept ("none" without a sweep, "" when the file has none) and its "# swept key:" in
// sweptKey ("" in a file written before the key was).
MatrixCsvProblem readMatrixCsv(const std::string& path, MatrixRun& run);

// Where a task file finds a matrix CSV it names: a relative name is taken from the task's
// folder ("./" for a task in the working folder), an absolute one as it is.
std::string besideTask(const std::string& taskPath, const std::string& csv);

}  // namespace exchange
