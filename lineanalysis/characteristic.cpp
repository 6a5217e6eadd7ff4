#include "characteristic.h"

#include <algorithm>
#include <cmath>

#include "numtext.h"
#include "runcomments.h"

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
    const bool inVacuum = std::all_of(f.modes.begin(), f.modes.end(), [](const Mode& m) {
        return std::abs(m.effectivePermittivity - 1) <= kLightPermittivity;
    });
    if (inVacuum)
        for (Mode& m : f.modes) m = {kLightSpeed, 1, 1 / kLightSpeed};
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

std::vector<std::string> summaryLines(const Figures& f, int digits) {
    auto number = [digits](double v) { return numtext::formatDigits(v, digits); };
    std::vector<std::string> lines;
    lines.push_back("信号导体数 n = " + std::to_string(f.n));
    for (size_t k = 0; k < f.modes.size(); ++k) {
        const Mode& m = f.modes[k];
        const std::string mode = "模式" + std::to_string(k + 1) + ": ";
        lines.push_back(mode + "v = " + number(m.velocity) + " m/s, εr,eff = " +
                        number(m.effectivePermittivity) + ", 时延 = " + number(m.delay * 1e9) + " ns/m");
    }
    lines.push_back("特性阻抗矩阵 Zc (Ω):");
    for (int i = 0; i < f.n; ++i)
        for (int j = 0; j < f.n; ++j)
            lines.push_back("Zc(" + std::to_string(i + 1) + "," + std::to_string(j + 1) +
                            ") = " + number(f.Zc(i, j)) + " Ω");
    lines.push_back("各导体自身阻抗 (其余导体电流为零):");
    for (int i = 0; i < f.n; ++i)
        lines.push_back("Z" + std::to_string(i + 1) + " = " + number(f.ownImpedance[i]) + " Ω");
    if (!f.hasPair) return lines;
    const Pair& p = f.pair;
    if (p.symmetric) {
        lines.push_back("Zodd = " + number(p.Zodd) + " Ω");
        lines.push_back("Zeven = " + number(p.Zeven) + " Ω");
        lines.push_back("Zdiff = " + number(p.Zdiff) + " Ω");
        lines.push_back("Zcomm = " + number(p.Zcomm) + " Ω");
        return lines;
    }
    lines.push_back("两导体不对称, 无奇模/偶模阻抗; 各模式的电压分布与模式阻抗:");
    for (size_t k = 0; k < p.modeImpedance.size(); ++k) {
        std::string pattern;
        for (double v : p.modeVoltages[k]) pattern += (pattern.empty() ? "" : ", ") + number(v);
        lines.push_back("模式" + std::to_string(k + 1) + ": V = (" + pattern +
                        "), Zm = " + number(p.modeImpedance[k]) + " Ω");
    }
    return lines;
}

std::string unreasonableLine() { return "L 或 C 不是对称正定矩阵, 无特性参数"; }

std::vector<std::string> runFigures(const exchange::MatrixRun& run, int digits) {
    std::vector<std::string> lines;
    const int n = run.n;
    for (size_t s = 0; s < run.sets.size(); ++s) {
        const exchange::MatrixSet& set = run.sets[s];
        if (run.sets.size() > 1) {
            const std::string swept = exchange::setDescription(run, s, digits == kFullDigits ? 0 : digits);
            lines.push_back("第" + std::to_string(s + 1) + "组" + (swept.empty() ? "" : ": " + swept));
        }
        Figures f;
        const bool complete = n > 0 && set.L.size() == size_t(n) * n && set.C.size() == size_t(n) * n;
        const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> L(
            set.L.data(), complete ? n : 0, complete ? n : 0),
            C(set.C.data(), complete ? n : 0, complete ? n : 0);
        if (complete && figures(L, C, f) == Status::ok) {
            const std::vector<std::string> more = summaryLines(f, digits);
            lines.insert(lines.end(), more.begin(), more.end());
        } else {
            lines.push_back(unreasonableLine());
        }
    }
    return lines;
}

}  // namespace characteristic
