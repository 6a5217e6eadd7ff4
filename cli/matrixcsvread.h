#pragma once
// Reading back a wizard's matrix CSV, to take a line's L and C from it.
#include <map>
#include <string>

#include "linetypes.h"
#include "matrixpair.h"

namespace cli {

struct MatrixCsvSets {
    records::MatrixSets sets;  // every set of the file, in order
    std::string swept;         // the "# swept:" comment, "none" without a sweep
    std::string sweptKey;      // the "# swept key:" comment, "" in a file written before it
    // The wizard quantity swept: by the "# swept key:" comment, or in a file written before
    // the key was, by the name of "# swept:"; none without a sweep or for a name it does not know.
    const linetypes::SweptQuantity* quantity = nullptr;
};

// False, with a message, when the file cannot be read or does not hold whole matrices.
bool readMatrixCsvSets(const std::string& path, MatrixCsvSets& out, std::string& message);

}  // namespace cli
