#pragma once
// Real matrix inversion by Gauss-Jordan elimination with full pivoting.
#include <cstdint>
#include <vector>

#include "realmatrix.h"

// Pivot record of one inversion, indices 1..n (position 0 unused).
struct GjPivots {
    std::vector<int16_t> indxr;  // pivot row of elimination step i
    std::vector<int16_t> indxc;  // pivot column of elimination step i
};

// Inverts the leading n x n block of a in place and replaces the leading n x m block of
// b by the solution of A·X = B. T is float or double. Returns false when a zero pivot
// showed the matrix singular, a and b then left partly eliminated; the caller that meets
// it reports it.
template <class T>
bool gjinvert(RealMatrix<T>& a, int n, RealMatrix<T>& b, int m, GjPivots* pivots = nullptr);
