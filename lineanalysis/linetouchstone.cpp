/*
 * Builds the S-parameters of a multiconductor line over a band, with comment lines describing the
 * ports and the line. linetouchstone starts from the analysis task and settouchstone from one
 * matrix set of a wizard's run; each hands sweepBand one callable giving Z and Y at a frequency
 * and another judging passivity. sweepBand solves, checks and appends one matrix per frequency to
 * a local band, which replaces the caller's only after the whole sweep succeeds. runtouchstone
 * repeats this for each set and collects the texts in memory under their paths.
 */
#include "linetouchstone.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "lineband.h"
#include "rlgc.h"
#include "runcomments.h"
#include "shortest.h"

namespace {

using exchange::shortest;

// What the ports are, the same for every line of n signal conductors.
std::vector<std::string> portComments(int n, double z0) {
    // The port order has to match the rows and columns sparameters gives: for n = 2, ports 1 and 2
    // are the near ends and 3 and 4 the far ends.
    std::vector<std::string> c{
        "emcalc: S-parameters of a multiconductor line of " + std::to_string(n) +
            " signal conductors above a reference conductor, without its terminations",
        "reference impedance " + shortest(z0) + " ohm at every port; port currents flow into the line"};
    for (int k = 1; k <= n; ++k)
        c.push_back("port " + std::to_string(k) + ": conductor " + std::to_string(k) + ", near end (z = 0)");
    for (int k = 1; k <= n; ++k)
        c.push_back("port " + std::to_string(n + k) + ": conductor " + std::to_string(k) + ", far end (z = LEN)");
    return c;
}

std::vector<std::string> comments(const LineTask& task, double z0) {
    const int n = task.N;
    std::vector<std::string> c = portComments(n, z0);
    c.push_back("NP1 = " + std::to_string(task.NP1) + ", LEN = " + shortest(task.LEN) + " m");
    c.push_back("R0 = " + shortest(task.R0) + " ohm/m, R0FREQ = " + shortest(task.R0FREQ) + " Hz");
    for (int k = 1; k <= n; ++k)
        c.push_back("conductor " + std::to_string(k) + ": RDC = " + shortest(task.RDC[k]) +
                    " ohm/m, RFREQ = " + shortest(task.RFREQ[k]) + " Hz");
    for (const auto& [name, m] : {std::pair{"L (H/m)", &task.L}, std::pair{"C (F/m)", &task.C}})
        for (int i = 1; i <= n; ++i) {
            std::string row = std::string(name) + " row " + std::to_string(i) + ":";
            // Below the diagonal the mirrored element is printed, so row 3 column 1 comes from
            // m[1][3]; the task's lower triangle may not be filled yet.
            for (int j = 1; j <= n; ++j) row += " " + shortest(i <= j ? (*m)[i][j] : (*m)[j][i]);
            c.push_back(row);
        }
    return c;
}

// A line with no negative resistance and positive-definite L and C takes no power from
// its ports, so no singular value of its S-matrix exceeds 1.
bool passive(const LineTask& task, const PerUnitLength& pul) {
    // Written as a negated >= so that a NaN resistance also fails, which a plain < 0 would let
    // through.
    if (!(task.R0 >= 0)) return false;
    for (int k = 1; k <= task.N; ++k)
        if (!(task.RDC[k] >= 0)) return false;
    // A Cholesky factorization succeeds only for a positive-definite matrix. At f = 0 the
    // imaginary part of Y is zero and fails it, so false here means that passivity is not
    // established: the gain check is then skipped, while the reciprocity check still runs.
    return Eigen::LLT<Eigen::MatrixXd>(pul.Z.imag()).info() == Eigen::Success &&
           Eigen::LLT<Eigen::MatrixXd>(pul.Y.imag()).info() == Eigen::Success;
}

// The S-matrix at each frequency of a line of length len whose Z and Y pul gives; passive
// says whether the line at f takes no power from its ports.
template <class PulAt, class Passive>
TouchstoneStatus sweepBand(PulAt pulAt, Passive passive, double len, const std::vector<double>& frequencies,
                      exchange::SParameterBand& out) {
    for (double f : frequencies) {
        const PerUnitLength pul = pulAt(f);
        const Eigen::MatrixXcd s = lineSparameters(pul, len, out.z0);
        // This has to come before the two checks below: comparisons with NaN are false, so a NaN
        // matrix would pass the reciprocity test. That test uses the plain transpose, not the
        // conjugate one, because reciprocity means S(i, j) = S(j, i) without conjugation.
        if (!s.allFinite()) return TouchstoneStatus::notFinite;
        // Safety net: a result that lost its accuracy shows it as lost reciprocity or gain.
        if ((s - s.transpose()).norm() > 1e-9 * s.norm()) return TouchstoneStatus::inaccurate;
        // The singular values of a lossless line are exactly 1 in theory, so the margin of 1e-9
        // keeps rounding alone from failing it.
        if (passive(pul) && Eigen::JacobiSVD<Eigen::MatrixXcd>(s).singularValues().maxCoeff() > 1 + 1e-9)
            return TouchstoneStatus::inaccurate;
        // Flattened row by row with explicit loops, since Eigen stores this matrix by columns:
        // with 4 ports, s(1, 0) lands at index 4.
        std::vector<std::complex<double>> rows;
        for (Eigen::Index i = 0; i < s.rows(); ++i)
            for (Eigen::Index j = 0; j < s.cols(); ++j) rows.push_back(s(i, j));
        out.S.push_back(std::move(rows));
    }
    // An empty frequency list also ends here, with ok and no matrices.
    return TouchstoneStatus::ok;
}

}  // namespace

TouchstoneStatus linetouchstone(const LineTask& task, const std::vector<double>& frequencies, double z0,
                                exchange::SParameterBand& band) {
    // z0 must be set before the sweep, which reads it from out; S starts empty and grows by one
    // entry per frequency.
    exchange::SParameterBand out{comments(task, z0), z0, 2 * task.N, frequencies, {}};
    const TouchstoneStatus status =
        sweepBand([&](double f) { return perUnitLength(task, f); },
               [&](const PerUnitLength& pul) { return passive(task, pul); }, task.LEN, frequencies, out);
    if (status == TouchstoneStatus::ok) band = std::move(out);
    return status;
}

TouchstoneStatus settouchstone(const exchange::MatrixRun& run, size_t set, double len,
                               const std::vector<double>& frequencies, double z0, exchange::SParameterBand& band) {
    const int n = run.n;
    // A set index past the end throws std::out_of_range here instead of returning a status.
    const exchange::MatrixSet& m = run.sets.at(set);
    // The order matters: n is known to be positive before it is converted to size_t, and the sizes
    // are checked before any element is read. Multiplying as size_t keeps n·n from overflowing
    // int.
    if (n <= 0 || m.L.size() != size_t(n) * n || m.C.size() != size_t(n) * n) return TouchstoneStatus::notFinite;
    Eigen::MatrixXd L(n, n), C(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            L(i, j) = exchange::element(m.L, n, i + 1, j + 1);
            C(i, j) = exchange::element(m.C, n, i + 1, j + 1);
        }
    std::vector<std::string> c = portComments(n, z0);
    for (const std::string& line : exchange::runDescription(run)) c.push_back(line);
    // The set number is printed from 1, so set 0 appears as "set 1", and only when the run sweeps
    // something.
    if (!run.swept.empty()) c.push_back("set " + std::to_string(set + 1) + ": " + exchange::setDescription(run, set));
    c.push_back("LEN = " + shortest(len) + " m; lossless: R = 0, G = 0");
    for (const auto& [name, x] : {std::pair{"L (H/m)", &L}, std::pair{"C (F/m)", &C}})
        for (int i = 0; i < n; ++i) {
            std::string row = std::string(name) + " row " + std::to_string(i + 1) + ":";
            for (int j = 0; j < n; ++j) row += " " + shortest((*x)(i, j));
            c.push_back(row);
        }
    exchange::SParameterBand out{std::move(c), z0, 2 * n, frequencies, {}};
    // Decided once for the whole band because L and C do not depend on frequency, whereas
    // linetouchstone judges each frequency's Z and Y anew.
    const bool lossless = Eigen::LLT<Eigen::MatrixXd>(L).info() == Eigen::Success &&
                          Eigen::LLT<Eigen::MatrixXd>(C).info() == Eigen::Success;
    const TouchstoneStatus status = sweepBand(
        [&](double f) {
            // Without losses Z and Y are purely imaginary and proportional to f: at 1 MHz omega is
            // about 6.283e6 rad/s, so 2.5e-7 H/m gives about j1.571 ohm/m.
            const double omega = 2 * std::numbers::pi * f;
            return PerUnitLength{std::complex<double>(0, omega) * L.cast<std::complex<double>>(),
                                 std::complex<double>(0, omega) * C.cast<std::complex<double>>()};
        },
        [&](const PerUnitLength&) { return lossless; }, len, frequencies, out);
    if (status == TouchstoneStatus::ok) band = std::move(out);
    return status;
}

TouchstoneStatus runtouchstone(const exchange::MatrixRun& run, double len, const std::vector<double>& frequencies,
                               double z0, const std::string& path,
                               std::vector<std::pair<std::string, std::string>>& files) {
    // Collected apart from files, so a set that fails after others have succeeded leaves no
    // partial list behind.
    std::vector<std::pair<std::string, std::string>> all;
    for (size_t s = 0; s < run.sets.size(); ++s) {
        exchange::SParameterBand band;
        if (const TouchstoneStatus status = settouchstone(run, s, len, frequencies, z0, band);
            status != TouchstoneStatus::ok)
            return status;
        std::ostringstream text;
        exchange::writeTouchstone(text, band);
        all.emplace_back(exchange::rlgcSetPath(path, s, run.sets.size()), text.str());
    }
    // A run without sets replaces files with an empty list and still returns ok.
    files = std::move(all);
    return TouchstoneStatus::ok;
}
