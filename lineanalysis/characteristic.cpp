#include "characteristic.h"

#include <algorithm>
#include <cmath>

#include "numtext.h"
#include "runcomments.h"
#include "trmark.h"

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

// What every figure of a set comes from: the symmetric parts of L and C, C^(±1/2), and
// the eigenvalues λ (ascending: the fastest mode first) and orthonormal eigenvectors P of
// S = C^(1/2)·L·C^(1/2), which is similar to L·C: the same eigenvalues 1/v², and its
// eigenvectors give the modes' voltage patterns C^(-1/2)·P. Being symmetric, S has real
// eigenvectors that stay orthonormal when modes share a velocity.
struct Decomposition {
    MatrixXd L, C;
    Roots c;
    VectorXd lambda;
    MatrixXd P;
};
Status decompose(const MatrixXd& Lin, const MatrixXd& Cin, Decomposition& d) {
    const Eigen::Index n = Lin.rows();
    if (n == 0 || Lin.cols() != n || Cin.rows() != n || Cin.cols() != n || !finite(Lin) || !finite(Cin))
        return Status::unreasonable;
    d.L = (Lin + Lin.transpose()) / 2;
    d.C = (Cin + Cin.transpose()) / 2;
    if (d.L.llt().info() != Eigen::Success) return Status::unreasonable;
    if (!roots(d.C, d.c)) return Status::unreasonable;
    MatrixXd S = d.c.root * d.L * d.c.root;
    S = (S + S.transpose()) / 2;
    Eigen::SelfAdjointEigenSolver<MatrixXd> eig(S);
    if (eig.info() != Eigen::Success || eig.eigenvalues().minCoeff() <= 0) return Status::unreasonable;
    d.lambda = eig.eigenvalues();
    d.P = eig.eigenvectors();
    return Status::ok;
}

// The full matrices of set s of a run; false when the set does not hold n × n of each.
bool setMatrices(const exchange::MatrixRun& run, size_t s, MatrixXd& L, MatrixXd& C) {
    const int n = run.n;
    const exchange::MatrixSet& set = run.sets[s];
    if (n <= 0 || set.L.size() != size_t(n) * n || set.C.size() != size_t(n) * n) return false;
    using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    L = Eigen::Map<const RowMajor>(set.L.data(), n, n);
    C = Eigen::Map<const RowMajor>(set.C.data(), n, n);
    return true;
}

}  // namespace

Status figures(const MatrixXd& Lin, const MatrixXd& Cin, Figures& out) {
    Decomposition d;
    if (decompose(Lin, Cin, d) != Status::ok) return Status::unreasonable;
    const Eigen::Index n = d.L.rows();
    const MatrixXd &L = d.L, &C = d.C, &P = d.P;
    const Roots& c = d.c;
    const VectorXd& lambda = d.lambda;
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

std::vector<std::string> summaryLines(const Figures& f, int digits, const Say& say) {
    auto number = [digits](double v) { return numtext::formatDigits(v, digits); };
    std::vector<std::string> lines;
    lines.push_back(say(EMCALC_TR("characteristic", "信号导体数 n = ")) + std::to_string(f.n));
    for (size_t k = 0; k < f.modes.size(); ++k) {
        const Mode& m = f.modes[k];
        const std::string mode = say(EMCALC_TR("characteristic", "模式")) + std::to_string(k + 1) + ": ";
        lines.push_back(mode + "v = " + number(m.velocity) +
                        " m/s, εr,eff = " + number(m.effectivePermittivity) + ", " +
                        say(EMCALC_TR("characteristic", "时延 = ")) + number(m.delay * 1e9) + " ns/m");
    }
    lines.push_back(say(EMCALC_TR("characteristic", "特性阻抗矩阵 Zc (Ω):")));
    for (int i = 0; i < f.n; ++i)
        for (int j = 0; j < f.n; ++j)
            lines.push_back("Zc(" + std::to_string(i + 1) + "," + std::to_string(j + 1) +
                            ") = " + number(f.Zc(i, j)) + " Ω");
    lines.push_back(say(EMCALC_TR("characteristic", "各导体自身阻抗 (其余导体电流为零):")));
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
    lines.push_back(
        say(EMCALC_TR("characteristic", "两导体不对称, 无奇模/偶模阻抗; 各模式的电压分布与模式阻抗:")));
    for (size_t k = 0; k < p.modeImpedance.size(); ++k) {
        std::string pattern;
        for (double v : p.modeVoltages[k]) pattern += (pattern.empty() ? "" : ", ") + number(v);
        lines.push_back(say(EMCALC_TR("characteristic", "模式")) + std::to_string(k + 1) + ": V = (" +
                        pattern + "), Zm = " + number(p.modeImpedance[k]) + " Ω");
    }
    return lines;
}

std::string unreasonableLine(const Say& say) {
    return say(EMCALC_TR("characteristic", "L 或 C 不是对称正定矩阵, 无特性参数"));
}

std::vector<std::string> runFigures(const exchange::MatrixRun& run, int digits, const Say& say) {
    std::vector<std::string> lines;
    for (size_t s = 0; s < run.sets.size(); ++s) {
        if (run.sets.size() > 1) {
            const std::string swept = exchange::setDescription(run, s, digits == kFullDigits ? 0 : digits);
            std::string set = say(EMCALC_TR("characteristic", "第%1组"));
            set.replace(set.find("%1"), 2, std::to_string(s + 1));
            lines.push_back(set + (swept.empty() ? "" : ": " + swept));
        }
        Figures f;
        MatrixXd L, C;
        if (setMatrices(run, s, L, C) && figures(L, C, f) == Status::ok) {
            const std::vector<std::string> more = summaryLines(f, digits, say);
            lines.insert(lines.end(), more.begin(), more.end());
        } else {
            lines.push_back(unreasonableLine(say));
        }
    }
    return lines;
}

Status lineModes(const MatrixXd& L, const MatrixXd& C, exchange::LineModes& out) {
    Decomposition d;
    if (decompose(L, C, d) != Status::ok) return Status::unreasonable;
    const Eigen::Index n = d.L.rows();
    // V = C^(-1/2)·P·D·Vm and I = C^(1/2)·P·D⁻¹·Im turn the line into modal lines of
    // Lm = λ/d² and Cm = d²; each column scaled to a largest element of 1 keeps the
    // transformation's gains at most 1 and the modal impedances √λ/d² near the line's own.
    MatrixXd T = d.c.inverseRoot * d.P;
    exchange::LineModes m;
    m.n = static_cast<int>(n);
    for (Eigen::Index k = 0; k < n; ++k) {
        const double scale = 1 / T.col(k).cwiseAbs().maxCoeff();
        T.col(k) *= scale;
        const double delay = std::sqrt(d.lambda(k));
        m.delay.push_back(delay);
        m.impedance.push_back(delay / (scale * scale));
    }
    for (Eigen::Index i = 0; i < n; ++i)
        for (Eigen::Index k = 0; k < n; ++k) m.T.push_back(T(i, k));
    for (double v : m.T)
        if (!std::isfinite(v)) return Status::unreasonable;
    for (Eigen::Index k = 0; k < n; ++k)
        if (!std::isfinite(m.impedance[k]) || !(m.impedance[k] > 0) || !(m.delay[k] > 0)) return Status::unreasonable;
    out = std::move(m);
    return Status::ok;
}

bool runModes(const exchange::MatrixRun& run, std::vector<exchange::LineModes>& modes) {
    std::vector<exchange::LineModes> all(run.sets.size());
    for (size_t s = 0; s < run.sets.size(); ++s) {
        MatrixXd L, C;
        if (!setMatrices(run, s, L, C) || lineModes(L, C, all[s]) != Status::ok) return false;
    }
    modes = std::move(all);
    return !modes.empty();
}

}  // namespace characteristic
