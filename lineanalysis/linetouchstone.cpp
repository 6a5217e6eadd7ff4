/*
 * Computes the S-matrix of the bare line at each requested frequency and packs the results, with
 * descriptive text lines, into one band. Each matrix must be finite, reciprocal and, for a passive
 * line, without gain; the first failure ends the run. Results gather in a local band that replaces
 * the caller's only at the end. An empty frequency list gives ok and no matrices.
 */
#include "linetouchstone.h"

#include <cmath>
#include <string>

#include "lineband.h"
#include "shortest.h"

namespace {

using exchange::shortest;

std::vector<std::string> comments(const LineTask& task, double z0) {
    const int n = task.N;
    std::vector<std::string> c{
        "emcalc: S-parameters of a multiconductor line of " + std::to_string(n) +
            " signal conductors above a reference conductor, without its terminations",
        "reference impedance " + shortest(z0) + " ohm at every port; port currents flow into the line"};
    for (int k = 1; k <= n; ++k)
        c.push_back("port " + std::to_string(k) + ": conductor " + std::to_string(k) + ", near end (z = 0)");
    for (int k = 1; k <= n; ++k)
        c.push_back("port " + std::to_string(n + k) + ": conductor " + std::to_string(k) + ", far end (z = LEN)");
    c.push_back("NP1 = " + std::to_string(task.NP1) + ", LEN = " + shortest(task.LEN) + " m");
    c.push_back("R0 = " + shortest(task.R0) + " ohm/m, R0FREQ = " + shortest(task.R0FREQ) + " Hz");
    for (int k = 1; k <= n; ++k)
        c.push_back("conductor " + std::to_string(k) + ": RDC = " + shortest(task.RDC[k]) +
                    " ohm/m, RFREQ = " + shortest(task.RFREQ[k]) + " Hz");
    for (const auto& [name, m] : {std::pair{"L (H/m)", &task.L}, std::pair{"C (F/m)", &task.C}})
        for (int i = 1; i <= n; ++i) {
            std::string row = std::string(name) + " row " + std::to_string(i) + ":";
            // Elements below the diagonal are taken from their mirror above it, so row 3, column 1
            // prints [1][3] and the lower triangle need not be filled.
            for (int j = 1; j <= n; ++j) row += " " + shortest(i <= j ? (*m)[i][j] : (*m)[j][i]);
            c.push_back(row);
        }
    return c;
}

// A line with no negative resistance and positive-definite L and C takes no power from
// its ports, so no singular value of its S-matrix exceeds 1.
bool passive(const LineTask& task, const PerUnitLength& pul) {
    // The negated form also turns away NaN, which compares false with everything; the caller then
    // skips the gain check.
    if (!(task.R0 >= 0)) return false;
    for (int k = 1; k <= task.N; ++k)
        if (!(task.RDC[k] >= 0)) return false;
    return Eigen::LLT<Eigen::MatrixXd>(pul.Z.imag()).info() == Eigen::Success &&
           Eigen::LLT<Eigen::MatrixXd>(pul.Y.imag()).info() == Eigen::Success;
}

}  // namespace

TouchstoneStatus linetouchstone(const LineTask& task, const std::vector<double>& frequencies, double z0,
                                exchange::SParameterBand& band) {
    exchange::SParameterBand out{comments(task, z0), z0, 2 * task.N, frequencies, {}};
    for (double f : frequencies) {
        const PerUnitLength pul = perUnitLength(task, f);
        const Eigen::MatrixXcd s = lineSparameters(pul, task.LEN, z0);
        // This has to come first: comparisons with NaN are false, so the checks below would let
        // one through.
        if (!s.allFinite()) return TouchstoneStatus::notFinite;
        // Safety net: a result that lost its accuracy shows it as lost reciprocity or gain.
        if ((s - s.transpose()).norm() > 1e-9 * s.norm()) return TouchstoneStatus::inaccurate;
        // A lossless line has singular values of exactly 1, so the margin keeps round-off from
        // failing it.
        if (passive(task, pul) && Eigen::JacobiSVD<Eigen::MatrixXcd>(s).singularValues().maxCoeff() > 1 + 1e-9)
            return TouchstoneStatus::inaccurate;
        // Flattened row by row: with N = 1 the order is S11, S12, S21, S22.
        std::vector<std::complex<double>> rows;
        for (Eigen::Index i = 0; i < s.rows(); ++i)
            for (Eigen::Index j = 0; j < s.cols(); ++j) rows.push_back(s(i, j));
        out.S.push_back(std::move(rows));
    }
    band = std::move(out);
    return TouchstoneStatus::ok;
}
