// ngspice, as an independent client, runs the exact modal subcircuits: in AC analysis
// they must give the line's Touchstone S-parameters, which the matrix exponential of the
// telegrapher's equations gives, and in transient analysis the travelling waves of a step.
#include "spicemodal.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>

#include "characteristic.h"
#include "linetouchstone.h"
#include "matrixexport.h"
#include "ngspicecpl.h"
#include "ngspicerun.h"

namespace {

using Eigen::MatrixXd;

// The modal model against the S-parameters, element by element.
constexpr double kAcTolerance = 1e-6;
// The transient against the travelling-wave answer, in volts for a 1 V step.
constexpr double kStepTolerance = 0.01;
constexpr double kZ0 = 50;

MatrixXd full(const std::vector<double>& m, int n) {
    MatrixXd x(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) x(i, j) = exchange::element(m, n, i + 1, j + 1);
    return x;
}

exchange::MatrixRun pcbRunOf(int lands) {
    const std::string n = std::to_string(lands);
    const PcbTexts texts{n, "10", "1", "0.3", "0.2", "1.194", "4.7"};
    const PcbChecked checked = checkPcbTexts(texts);
    const PcbRun run = pcbRun(checked.inputs, PcbSweep::none);
    EXPECT_EQ(run.outcome, PcbOutcome::ok);
    return pcbMatrixRun(texts, checked.inputs, PcbSweep::none, run.sets);
}

// The board's lands in a homogeneous medium: C = εr·C0 and L = μ0·ε0·C0⁻¹, every mode of
// the same velocity.
exchange::MatrixRun homogeneous(int lands) {
    exchange::MatrixRun run = pcbRunOf(lands);
    const int n = run.n;
    const MatrixXd C0 = full(run.sets[0].C0, n);
    const MatrixXd L = C0.inverse() / (characteristic::kLightSpeed * characteristic::kLightSpeed);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            run.sets[0].L[size_t(i) * n + j] = (L(i, j) + L(j, i)) / 2;
            run.sets[0].C[size_t(i) * n + j] = 4.7 * C0(i, j);
        }
    return run;
}

std::string writeModel(const ScratchFolder& dir, const exchange::MatrixRun& run) {
    std::vector<exchange::LineModes> modes;
    EXPECT_TRUE(characteristic::runModes(run, modes));
    return dir.write("line.cir", [&](std::ostream& o) { exchange::writeSpiceModal(o, run, modes); });
}

// An instance of the subcircuit whose near nodes are <p>n1 … and far nodes <p>f1 ….
std::string instance(const std::string& name, const std::string& p, int n, double len) {
    std::string s = "X" + name;
    for (int i = 1; i <= n; ++i) s += " " + p + "n" + std::to_string(i);
    s += " 0";
    for (int i = 1; i <= n; ++i) s += " " + p + "f" + std::to_string(i);
    return s + " 0 emcalc_set1 len=" + std::to_string(len) + "\n";
}

std::string portNode(const std::string& p, int port, int n) {
    return p + (port <= n ? "n" + std::to_string(port) : "f" + std::to_string(port - n));
}

void expectClean(const ngspicerun::Ngspice& ran) {
    EXPECT_EQ(ran.status, 0) << ran.output;
    const std::string out = ngspicerun::lower(ran.output);
    EXPECT_EQ(out.find("warning"), std::string::npos) << ran.output;
    EXPECT_EQ(out.find("error"), std::string::npos) << ran.output;
}

struct AcCase {
    const char* name;
    exchange::MatrixRun (*run)();
};

TEST(SpiceModal, AcAnalysisGivesTheLinesSParameters) {
    if (!std::filesystem::exists(ngspicerun::kNgspice)) GTEST_SKIP() << "ngspice is not installed";
    const AcCase cases[] = {
        {"1 line", [] { return pcbRunOf(2); }},   {"2 lines", [] { return pcbRunOf(3); }},
        {"4 lines", [] { return pcbRunOf(5); }},  {"8 lines", [] { return pcbRunOf(9); }},
        {"9 lines", [] { return pcbRunOf(10); }}, {"4 lines of one velocity", [] { return homogeneous(5); }},
    };
    const double len = 0.3;
    for (const AcCase& c : cases) {
        SCOPED_TRACE(c.name);
        const exchange::MatrixRun run = c.run();
        const int n = run.n, ports = 2 * n;
        ScratchFolder dir;
        const std::string model = writeModel(dir, run);
        // One copy of the line per driven port: 1 V behind z0 there, z0 at every other port.
        std::string vectors;
        const std::string netlist = dir.write("ac.cir", [&](std::ostream& o) {
            o << "S-parameters of the modal model\n.include " << model << "\n";
            for (int j = 1; j <= ports; ++j) {
                const std::string p = "d" + std::to_string(j) + "_";
                o << "V" << j << " s" << j << " 0 DC 0 AC 1\n";
                for (int i = 1; i <= ports; ++i)
                    o << "R" << j << "_" << i << ' ' << (i == j ? "s" + std::to_string(j) : std::string("0"))
                      << ' ' << portNode(p, i, n) << ' ' << kZ0 << '\n';
                o << instance(std::to_string(j), p, n, len);
                for (int i = 1; i <= ports; ++i) vectors += " v(" + portNode(p, i, n) + ")";
            }
            o << ".control\nset wr_singlescale\nset numdgt=15\nac dec 2 1k 10g\nwrdata " << dir.path("ac.txt")
              << vectors << "\nquit 0\n.endc\n.end\n";
        });
        const ngspicerun::Ngspice ran = ngspicerun::run(dir, netlist);
        expectClean(ran);
        const auto rows = ngspicerun::rows(dir.path("ac.txt"));
        ASSERT_EQ(rows.size(), 15u);
        // The Touchstone S-parameters of the same set at ngspice's frequencies.
        std::vector<double> frequencies;
        for (const auto& row : rows) frequencies.push_back(row[0]);
        exchange::SParameterBand band;
        ASSERT_EQ(settouchstone(run, 0, len, frequencies, kZ0, band), TouchstoneStatus::ok);
        double worst = 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& row = rows[k];
            ASSERT_EQ(row.size(), size_t(1 + 2 * ports * ports));
            const auto S = [&](int i, int j) { return band.S[k][size_t(i) * ports + j]; };
            for (int j = 0; j < ports; ++j)
                for (int i = 0; i < ports; ++i) {
                    const size_t at = 1 + 2 * (size_t(j) * ports + i);
                    // Port j driven with a = 1/(2√z0): b_i = V_i/√z0 elsewhere, so S = 2·V − δ.
                    const std::complex<double> s =
                        2.0 * std::complex<double>(row[at], row[at + 1]) - (i == j ? 1.0 : 0.0);
                    worst = std::max(worst, std::abs(s - S(i, j)));
                }
        }
        EXPECT_LE(worst, kAcTolerance);
    }
}

// The exact answer of the lossless line between resistive ends, by its travelling waves:
// the modes of L·C from a general eigensolver, and at each end the waves leaving it from
// those arriving after each mode's delay. Linear interpolation between the samples of a
// fine grid is exact wherever the piecewise linear waves have no corner.
struct Waves {
    double dt;
    std::vector<Eigen::VectorXd> nearV, farV;  // conductor voltages at both ends, per sample
};
Waves travellingWaves(const MatrixXd& L, const MatrixXd& C, double len, double rise, double stop, double r) {
    const Eigen::Index n = L.rows();
    Eigen::EigenSolver<MatrixXd> eig(L * C);
    const MatrixXd T = eig.eigenvectors().real();
    const Eigen::VectorXd lambda = eig.eigenvalues().real();
    const Eigen::VectorXd v = lambda.cwiseSqrt().cwiseInverse(), tau = len * lambda.cwiseSqrt();
    // Forward waves a give V = T·a and I = Y·a, backward waves b V = T·b and I = −Y·b.
    const MatrixXd Y = C * T * v.asDiagonal();
    const MatrixXd M = T + r * Y;
    const Eigen::PartialPivLU<MatrixXd> lu(M);
    const MatrixXd farGain = lu.solve(r * Y - T);
    Waves w;
    w.dt = rise / 200;
    const size_t steps = size_t(std::ceil(stop / w.dt)) + 1;
    std::vector<Eigen::VectorXd> a0(steps), bL(steps);
    auto delayed = [&](const std::vector<Eigen::VectorXd>& x, size_t now, Eigen::Index k) {
        const double t = double(now) * w.dt - tau(k);
        if (t <= 0) return 0.0;
        const double at = t / w.dt;
        const size_t i = size_t(at);
        const double frac = at - double(i);
        return (1 - frac) * x[i](k) + frac * x[std::min(i + 1, now - 1)](k);
    };
    for (size_t s = 0; s < steps; ++s) {
        Eigen::VectorXd b0(n), aL(n), source = Eigen::VectorXd::Zero(n);
        for (Eigen::Index k = 0; k < n; ++k) {
            b0(k) = delayed(bL, s, k);
            aL(k) = delayed(a0, s, k);
        }
        source(0) = std::min(double(s) * w.dt / rise, 1.0);
        a0[s] = lu.solve(source - (T - r * Y) * b0);
        bL[s] = farGain * aL;
        w.nearV.push_back(T * (a0[s] + b0));
        w.farV.push_back(T * (aL + bL[s]));
    }
    return w;
}

double at(const Waves& w, const std::vector<Eigen::VectorXd>& x, double t, int conductor) {
    const double i = t / w.dt;
    const size_t k = std::min(size_t(i), x.size() - 2);
    const double frac = i - double(k);
    return (1 - frac) * x[k](conductor) + frac * x[k + 1](conductor);
}

TEST(SpiceModal, TransientOfAStepEqualsTheTravellingWaves) {
    if (!std::filesystem::exists(ngspicerun::kNgspice)) GTEST_SKIP() << "ngspice is not installed";
    struct Case {
        int lands;
        double len;
    };
    // Four lines at 0.25 m and eight at 0.25 m and 1 m are where the lossless CPL model
    // went wrong (a driven end at 1.6 V, a line that looked open for a round trip).
    const Case cases[] = {{2, 0.01}, {2, 10}, {5, 0.01},  {5, 0.25}, {5, 10},
                          {9, 0.25}, {9, 1},  {10, 0.01}, {10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lands - 1) + " lines, " + std::to_string(c.len) + " m");
        const exchange::MatrixRun run = pcbRunOf(c.lands);
        const int n = run.n;
        const MatrixXd L = full(run.sets[0].L, n), C = full(run.sets[0].C, n);
        const double slowest = c.len * std::sqrt((L * C).eigenvalues().real().maxCoeff());
        // A rise of a tenth of the delay, seen for about three round trips.
        const double rise = slowest / 10, stop = 6 * slowest, step = rise / 20;
        ScratchFolder dir;
        const std::string model = writeModel(dir, run);
        std::string vectors;
        const std::string netlist = dir.write("tran.cir", [&](std::ostream& o) {
            o << "step on line 1 of the modal model\n.include " << model << "\n"
              << "V1 s 0 PULSE(0 1 0 " << rise << ' ' << rise << " 1 2)\n";
            for (int i = 1; i <= 2 * n; ++i)
                o << "R" << i << ' ' << (i == 1 ? "s" : "0") << ' ' << portNode("", i, n) << ' ' << kZ0
                  << '\n';
            o << instance("1", "", n, c.len);
            for (int i = 1; i <= 2 * n; ++i) vectors += " v(" + portNode("", i, n) + ")";
            o << ".control\nset wr_singlescale\nset numdgt=15\ntran " << step << ' ' << stop << " 0 " << step
              << "\nwrdata " << dir.path("tran.txt") << vectors << "\nquit 0\n.endc\n.end\n";
        });
        const ngspicerun::Ngspice ran = ngspicerun::run(dir, netlist);
        expectClean(ran);
        const auto rows = ngspicerun::rows(dir.path("tran.txt"));
        ASSERT_GT(rows.size(), 100u);
        const Waves w = travellingWaves(L, C, c.len, rise, stop, kZ0);
        double worst = 0, worstAt = 0;
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), size_t(1 + 2 * n));
            for (int i = 0; i < n; ++i) {
                const double dn = std::abs(row[1 + i] - at(w, w.nearV, row[0], i)),
                             df = std::abs(row[1 + n + i] - at(w, w.farV, row[0], i));
                if (std::max(dn, df) > worst) worst = std::max(dn, df), worstAt = row[0];
            }
        }
        EXPECT_LE(worst, kStepTolerance) << "at " << worstAt << " s";
    }
}

}  // namespace
