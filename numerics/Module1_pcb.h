#pragma once
// Real matrix inversion by Gauss-Jordan elimination with full pivoting.
#include <cstdint>
#include <vector>

#include "progress.h"
#include "realmatrix.h"

// Pivot record of one inversion, indices 1..n (position 0 unused).
struct GjPivots {
    std::vector<int16_t> indxr;  // pivot row of elimination step i
    std::vector<int16_t> indxc;  // pivot column of elimination step i
};

// What an inversion came to.
enum class GjOutcome {
    inverted,
    singular,  // a zero pivot showed the matrix singular; the caller that meets it reports it
    stopped,   // progress asked the elimination to stop; the matrix is no result
};

// Inverts the leading n x n block of a in place and replaces the leading n x m block of
// b by the solution of A·X = B. T is float or double. A singular matrix leaves a and b partly
// eliminated. Each elimination step advances progress by one; when progress is asked to
// stop, the elimination ends between two steps. From a large
// enough order the rows of each step are shared among threads; the result is the same to
// the bit for any number of them.
template <class T>
GjOutcome gjinvert(RealMatrix<T>& a, int n, RealMatrix<T>& b, int m, GjPivots* pivots = nullptr,
              Progress* progress = nullptr);

// The inverse alone, without right-hand sides (m = 0).
template <class T>
GjOutcome gjinvert(RealMatrix<T>& a, int n, Progress* progress = nullptr);

// The order from which the rows of each step are shared among threads (tests lower it to
// reach the shared path with small matrices); 0 restores the default.
void setGjParallelOrder(int order);
