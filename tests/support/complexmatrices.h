#pragma once
// Complex test matrices for the eigenvalue package, held in double precision by Eigen.
#include <Eigen/Dense>
#include <complex>
#include <initializer_list>
#include <random>

namespace testmatrices {

using Cx = std::complex<double>;

// A square matrix written out row by row.
inline Eigen::MatrixXcd fromRows(std::initializer_list<std::initializer_list<Cx>> rows) {
    Eigen::MatrixXcd m(rows.size(), rows.size());
    int i = 0;
    for (auto& r : rows) {
        int j = 0;
        for (Cx v : r) m(i, j++) = v;
        ++i;
    }
    return m;
}

// Normally distributed parts, each exactly representable in single precision.
inline Eigen::MatrixXcd randomMatrix(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::normal_distribution<double> g;
    Eigen::MatrixXcd m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) m(i, j) = Cx(static_cast<float>(g(rng)), static_cast<float>(g(rng)));
    return m;
}

}  // namespace testmatrices
