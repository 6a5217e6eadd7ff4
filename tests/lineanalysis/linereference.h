#pragma once
// An independent solution of the line equations for the tests: the chain-parameter
// matrix exp(M·length) of dV/dz = -Z·I, dI/dz = -Y·V in double precision, with the
// terminal conditions V(0) = VS - ZS·I(0) and V(length) = VL + ZL·I(length).
#include <Eigen/Dense>
#include <cmath>
#include <complex>
#include <unsupported/Eigen/MatrixFunctions>

#include "linetask.h"

namespace reference {

using cd = std::complex<double>;
using Mat = Eigen::MatrixXcd;
using Vec = Eigen::VectorXcd;

struct Voltages {
    cd nearEnd, farEnd;
};

inline cd complexOf(const SingleComplex& z) { return {z[0], z[1]}; }

// Resistance and internal reactance per unit length of a conductor at frequency f.
inline cd skin(double rdc, double f, double corner) {
    if (corner == 0) corner = 1;
    if (f > corner) return rdc * std::sqrt(f / corner) * cd(1, 1);
    return {rdc, rdc * f / corner};
}

// Upper triangles of the task mirrored: the matrices as the line has them.
inline Mat symmetric(const ElementMatrix<SingleComplex>& m, int n) {
    Mat r(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) r(i - 1, j - 1) = complexOf(i <= j ? m[i][j] : m[j][i]);
    return r;
}
inline Mat symmetric(const ElementMatrix<float>& m, int n) {
    Mat r(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) r(i - 1, j - 1) = i <= j ? m[i][j] : m[j][i];
    return r;
}

// All voltages of the line at both ends, for conductor out (1-based).
inline Voltages solve(const LineTask& t, const ElementMatrix<float>& L, const ElementMatrix<float>& C,
                      double length, double omega, int out) {
    const int n = t.N;
    const cd j(0, 1);
    Mat Z = j * omega * symmetric(L, n);
    Mat Y = j * omega * symmetric(C, n);
    const cd z0 = skin(t.R0, t.F, t.R0FREQ);
    for (int a = 0; a < n; ++a) {
        Z(a, a) += skin(t.RDC[a + 1], t.F, t.RFREQ[a + 1]);
        for (int b = 0; b < n; ++b) Z(a, b) += z0;
    }
    Mat M = Mat::Zero(2 * n, 2 * n);
    M.topRightCorner(n, n) = -Z;
    M.bottomLeftCorner(n, n) = -Y;
    const Mat phi = (M * length).exp();
    const Mat ZS = symmetric(t.ZS, n), ZL = symmetric(t.ZL, n);
    Mat S(2 * n, 2 * n);
    Vec rhs(2 * n);
    S.topLeftCorner(n, n) = Mat::Identity(n, n);
    S.topRightCorner(n, n) = ZS;
    S.bottomLeftCorner(n, n) = phi.topLeftCorner(n, n) - ZL * phi.bottomLeftCorner(n, n);
    S.bottomRightCorner(n, n) = phi.topRightCorner(n, n) - ZL * phi.bottomRightCorner(n, n);
    for (int a = 0; a < n; ++a) {
        rhs(a) = complexOf(t.VS[a + 1]);
        rhs(n + a) = complexOf(t.VL[a + 1]);
    }
    const Vec x = S.fullPivLu().solve(rhs);  // V(0), I(0)
    const Vec far = phi.topRows(n) * x;
    return {x(out - 1), far(out - 1)};
}

// A lossless single line with resistive ends, from its characteristic impedance and
// the reflection at the load: V(z) = V+·(e^(-jβz) + ΓL·e^(-jβ(2ℓ - z))).
inline Voltages singleLine(double l, double c, cd zs, cd zl, cd vs, double length, double omega) {
    const double zc = std::sqrt(l / c), beta = omega * std::sqrt(l * c);
    const cd j(0, 1);
    const cd gammaL = (zl - zc) / (zl + zc);
    const cd gammaS = (zs - zc) / (zs + zc);
    const cd round = gammaL * std::exp(-2.0 * j * beta * length);
    // Launched wave zc/(zs + zc)·vs, reflected back and forth between the ends.
    const cd vplus = vs * zc / (zs + zc) / (1.0 - gammaS * round);
    return {vplus * (1.0 + round), vplus * std::exp(-j * beta * length) * (1.0 + gammaL)};
}

inline double degrees(cd v) { return std::arg(v) * 180 / M_PI; }

}  // namespace reference
