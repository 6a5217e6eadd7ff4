#pragma once
// A wizard's matrix as an Eigen matrix, for tests that hand it to the line computations.
#include <Eigen/Dense>

#include "realmatrix.h"

namespace testmatrices {

// Rows and columns of m count from 1.
template <class T>
Eigen::MatrixXd toEigen(const RealMatrix<T>& m) {
    Eigen::MatrixXd r(m.rows, m.cols);
    for (int i = 1; i <= m.rows; ++i)
        for (int j = 1; j <= m.cols; ++j) r(i - 1, j - 1) = m(i, j);
    return r;
}

}  // namespace testmatrices
