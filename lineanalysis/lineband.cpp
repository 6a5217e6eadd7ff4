#include "lineband.h"

#include <cmath>
#include <numbers>

#include <unsupported/Eigen/MatrixFunctions>

#include "skineffect.h"

namespace {

std::complex<double> toComplex(const std::array<double, 2>& z) { return {z[0], z[1]}; }

}  // namespace

PerUnitLength perUnitLength(const LineTask& task, double f) {
    const int n = task.N;
    const double omega = 2 * std::numbers::pi * f;
    const std::complex<double> z0 = toComplex(skinimpedance(task.R0, f, task.R0FREQ));
    PerUnitLength pul{Eigen::MatrixXcd(n, n), Eigen::MatrixXcd(n, n)};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            pul.Z(i, j) = z0 + std::complex<double>(0, omega * upperElement(task.L, i + 1, j + 1));
            pul.Y(i, j) = {0, omega * upperElement(task.C, i + 1, j + 1)};
        }
    for (int i = 0; i < n; ++i) pul.Z(i, i) += toComplex(skinimpedance(task.RDC[i + 1], f, task.RFREQ[i + 1]));
    return pul;
}

Eigen::MatrixXcd chainMatrix(const PerUnitLength& pul, double len) {
    const Eigen::Index n = pul.Z.rows();
    // Currents scaled by an impedance level zref bring both off-diagonal blocks to the
    // size of the propagation constants, so the exponential squares no more than it must.
    const double zn = pul.Z.norm(), yn = pul.Y.norm();
    const double zref = zn > 0 && yn > 0 ? std::sqrt(zn / yn) : 1.0;
    Eigen::MatrixXcd M = Eigen::MatrixXcd::Zero(2 * n, 2 * n);
    M.topRightCorner(n, n) = -pul.Z * (len / zref);
    M.bottomLeftCorner(n, n) = -pul.Y * (len * zref);
    Eigen::MatrixXcd phi = M.exp();
    // Undo the scaling: Φ = D⁻¹·exp(M)·D with D = diag(1, zref).
    phi.topRightCorner(n, n) *= zref;
    phi.bottomLeftCorner(n, n) /= zref;
    return phi;
}

Eigen::MatrixXcd sparameters(const Eigen::MatrixXcd& phi, double z0) {
    const Eigen::Index n = phi.rows() / 2;
    const Eigen::MatrixXcd A = phi.topLeftCorner(n, n), B = phi.topRightCorner(n, n) / z0,
                           C = phi.bottomLeftCorner(n, n) * z0, D = phi.bottomRightCorner(n, n);
    const Eigen::MatrixXcd I = Eigen::MatrixXcd::Identity(n, n);
    // With V = √z0·(a + b) and the port current (a − b)/√z0 at every port, the chain
    // relation of the far end to the near end becomes left·b = right·a.
    Eigen::MatrixXcd left(2 * n, 2 * n), right(2 * n, 2 * n);
    left << B - A, I, D - C, I;
    right << A + B, -I, C + D, I;
    return left.partialPivLu().solve(right);
}

namespace {

// The Redheffer star product: the 2N-port a followed by b, a's far ports joined to b's near
// ports. For passive networks the loops' matrices I − a22·b11 stay invertible.
Eigen::MatrixXcd cascade(const Eigen::MatrixXcd& a, const Eigen::MatrixXcd& b) {
    const Eigen::Index n = a.rows() / 2;
    const Eigen::MatrixXcd I = Eigen::MatrixXcd::Identity(n, n);
    const auto a11 = a.topLeftCorner(n, n), a12 = a.topRightCorner(n, n), a21 = a.bottomLeftCorner(n, n),
               a22 = a.bottomRightCorner(n, n);
    const auto b11 = b.topLeftCorner(n, n), b12 = b.topRightCorner(n, n), b21 = b.bottomLeftCorner(n, n),
               b22 = b.bottomRightCorner(n, n);
    const Eigen::PartialPivLU<Eigen::MatrixXcd> nearLoop(I - b11 * a22), farLoop(I - a22 * b11);
    Eigen::MatrixXcd s(2 * n, 2 * n);
    s.topLeftCorner(n, n) = a11 + a12 * nearLoop.solve(b11 * a21);
    s.topRightCorner(n, n) = a12 * nearLoop.solve(b12);
    s.bottomLeftCorner(n, n) = b21 * farLoop.solve(a21);
    s.bottomRightCorner(n, n) = b22 + b21 * farLoop.solve(a22 * b12);
    return s;
}

}  // namespace

Eigen::MatrixXcd lineSparameters(const PerUnitLength& pul, double len, double z0) {
    // The scaled chain exponent's norm is len·√(2‖Z‖‖Y‖); halving the length until it is at
    // most 1 keeps the section's growing wave within e of its decaying one.
    const double exponent = std::abs(len) * std::sqrt(2 * pul.Z.norm() * pul.Y.norm());
    if (!std::isfinite(exponent)) return sparameters(chainMatrix(pul, len), z0);
    int k = 0;
    if (exponent > 1) std::frexp(exponent, &k);
    Eigen::MatrixXcd s = sparameters(chainMatrix(pul, std::ldexp(len, -k)), z0);
    for (int i = 0; i < k; ++i) s = cascade(s, s);
    return s;
}

std::vector<double> bandFrequencies(double start, double stop, int points, bool logarithmic) {
    std::vector<double> f;
    if (points < 1) return f;
    f.push_back(start);
    for (int k = 1; k < points; ++k) {
        const double t = double(k) / (points - 1);
        f.push_back(logarithmic ? start * std::pow(stop / start, t) : start + (stop - start) * t);
    }
    if (points > 1) f.back() = stop;
    return f;
}
