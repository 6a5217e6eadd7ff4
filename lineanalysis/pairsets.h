#pragma once
// Every set of a wizard's pair of matrix files read back whole, as a task file keeps them.
#include <optional>

#include "matrixpair.h"

namespace records {

struct PairSets {
    MatrixSets sets;        // full symmetric matrices, the lower triangle mirroring the upper
    Generation generation;  // the write they come from
};

// Sets 0..count-1 of order-n matrices from the pair, read with the pair locked against
// writers. None when a file cannot be read or a record holds no number single precision
// can store.
std::optional<PairSets> readPairSets(const PairPaths& paths, int n, int count);

}  // namespace records
