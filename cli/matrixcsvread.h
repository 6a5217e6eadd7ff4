#pragma once
// Reading back a wizard's matrix CSV, to take a line's L and C from it.
#include <map>
#include <string>

#include "matrixpair.h"

namespace cli {

struct MatrixCsvSets {
    records::MatrixSets sets;  // every set of the file, in order
    std::string swept;         // the "# swept:" comment, "none" without a sweep
};

// False, with a message, when the file cannot be read or does not hold whole matrices.
bool readMatrixCsvSets(const std::string& path, MatrixCsvSets& out, std::string& message);

}  // namespace cli
