#include "characteristic.h"

#include <cmath>


namespace characteristic {

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// A pair counts as symmetric when its diagonals agree to this relative difference: the
// wizards compute both conductors of a symmetric pair the same way, up to rounding.
constexpr double kSymmetricPair = 1e-6;
// Modes whose eigenvalues agree to this relative difference are one degenerate mode.
constexpr double kDegenerate = 1e-9;

bool finite(const MatrixXd& m) { return m.allFinite(); }

// The square root of a symmetric positive definite matrix and its inverse, from its
// eigen-decomposition Q·D·Qᵀ.
struct Roots {
    MatrixXd root, inverseRoot;
};
bool roots(const MatrixXd& a, Roots& r) {
    Eigen::SelfAdjointEigenSolver<MatrixXd> eig(a);
    if (eig.info() != Eigen::Success || eig.eigenvalues().minCoeff() <= 0) return false;
    const VectorXd d = eig.eigenvalues().cwiseSqrt();
    const MatrixXd& q = eig.eigenvectors();
    r.root = q * d.asDiagonal() * q.transpose();
    r.inverseRoot = q * d.cwiseInverse().asDiagonal() * q.transpose();
    return true;
}

bool close(double a, double b, double relative) {
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

// Each mode's voltage pattern scaled to a largest element of 1, and its modal
// impedance Vᵀ·V / Vᵀ·Zc⁻¹·V, positive since Zc is positive definite.
void modes(const MatrixXd& Zc, const MatrixXd& vmodes, Pair& p) {
    const MatrixXd imodes = Zc.llt().solve(vmodes);
    for (Eigen::Index k = 0; k < vmodes.cols(); ++k) {
        const Eigen::VectorXd v = vmodes.col(k);
        p.modeImpedance.push_back(v.dot(v) / v.dot(imodes.col(k)));
        Eigen::Index largest = 0;
        v.cwiseAbs().maxCoeff(&largest);
        Eigen::VectorXd scaled = v / v(largest);
        // What rounding leaves of a conductor the mode does not touch is shown as 0.
        for (double& x : scaled)
            if (std::abs(x) < 1e-12) x = 0;
        p.modeVoltages.emplace_back(scaled.data(), scaled.data() + scaled.size());
    }
}

}  // namespace

Status figures(const MatrixXd& Lin, const MatrixXd& Cin, Figures& out) {
    const Eigen::Index n = Lin.rows();
    if (n == 0 || Lin.cols() != n || Cin.rows() != n || Cin.cols() != n || !finite(Lin) || !finite(Cin))
        return Status::unreasonable;
    const MatrixXd L = (Lin + Lin.transpose()) / 2;
    const MatrixXd C = (Cin + Cin.transpose()) / 2;
    if (L.llt().info() != Eigen::Success) return Status::unreasonable;
    Roots c;
    if (!roots(C, c)) return Status::unreasonable;

    // S = C^(1/2)·L·C^(1/2) is similar to L·C: the same eigenvalues 1/v², and its
    // eigenvectors P give the modes' voltage patterns C^(-1/2)·P.
    MatrixXd S = c.root * L * c.root;
    S = (S + S.transpose()) / 2;
    Eigen::SelfAdjointEigenSolver<MatrixXd> eig(S);
    if (eig.info() != Eigen::Success || eig.eigenvalues().minCoeff() <= 0) return Status::unreasonable;
    const VectorXd lambda = eig.eigenvalues();  // ascending: the fastest mode first
    const MatrixXd& P = eig.eigenvectors();
    const MatrixXd rootS = P * lambda.cwiseSqrt().asDiagonal() * P.transpose();

    Figures f;
    f.n = static_cast<int>(n);
    f.Zc = c.inverseRoot * rootS * c.inverseRoot;
    f.Zc = (f.Zc + f.Zc.transpose()) / 2;
    if (!finite(f.Zc)) return Status::unreasonable;
    for (Eigen::Index k = 0; k < n; ++k) {
        const double v = 1 / std::sqrt(lambda(k));
        f.modes.push_back({v, (kLightSpeed / v) * (kLightSpeed / v), 1 / v});
    }
    for (Eigen::Index i = 0; i < n; ++i) f.ownImpedance.push_back(f.Zc(i, i));

    if (n == 2) {
        f.hasPair = true;
        Pair& p = f.pair;
        p.symmetric = close(L(0, 0), L(1, 1), kSymmetricPair) && close(C(0, 0), C(1, 1), kSymmetricPair);
        if (p.symmetric) {
            // Odd: currents +I and −I, V = (Zc11 − Zc12)·I on each; even: +I on both.
            const double self = (f.Zc(0, 0) + f.Zc(1, 1)) / 2;
            p.Zodd = self - f.Zc(0, 1);
            p.Zeven = self + f.Zc(0, 1);
            p.Zdiff = 2 * p.Zodd;
            p.Zcomm = p.Zeven / 2;
        } else {
            // With one velocity for both modes any pattern propagates; those of Zc keep
            // voltage and current in proportion on each conductor.
            const bool degenerate = close(lambda(0), lambda(1), kDegenerate);
            const MatrixXd vmodes =
                degenerate ? MatrixXd(Eigen::SelfAdjointEigenSolver<MatrixXd>(f.Zc).eigenvectors())
                           : MatrixXd(c.inverseRoot * P);
            modes(f.Zc, vmodes, p);
            for (double z : p.modeImpedance)
                if (!std::isfinite(z)) return Status::unreasonable;
        }
    }
    for (const Mode& m : f.modes)
        if (!std::isfinite(m.velocity) || !std::isfinite(m.effectivePermittivity))
            return Status::unreasonable;
    out = std::move(f);
    return Status::ok;
}

}  // namespace characteristic
