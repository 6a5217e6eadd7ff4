/*
 * Turns samples of a strip potential into the L, C and C0 of one parameter set. Each pass takes
 * the same path: fill a matrix of potential coefficients, invert it in place, sum the inverse's
 * blocks into charges per land, and reduce that to the lands other than the reference. The
 * free-space pass yields C0 and, by inverting C0, L; the board pass repeats the path with the
 * dielectric potential and yields C. The check of the image series shares its sampling with the
 * filling, so both visit the same distances. The first failure ends the work and is returned as a
 * status.
 */
#include "pcbmatrices.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Module1_pcb.h"
#include "pcbconstants.h"
#include "reducecg.h"
#include "strippotential.h"

namespace {

// G at every distance the filling needs: row[d][q] is entry (1, 1 + q) of the block of lands
// (a, a + d), col[d][q] entry (1 + q, 1).
struct PotentialSamples {
    // Indices here start at 0, unlike those of RealMatrix; d counts lands apart and q counts
    // segments apart.
    std::vector<std::vector<double>> row, col;
};

// With n = 3 and ns = 10 this calls g 10 + 2·19 = 48 times, in place of 900 for the full matrix.
PotentialSamples samplePotential(const std::function<double(double)>& g, int n, int ns, double w, double s,
                                 double delta) {
    PotentialSamples p{std::vector<std::vector<double>>(n, std::vector<double>(ns)),
                       std::vector<std::vector<double>>(n, std::vector<double>(ns))};
    auto& row = p.row;
    auto& col = p.col;
    // Within one land only the separation counts, so its first row and first column are the same
    // samples.
    for (int q = 0; q < ns; ++q) row[0][q] = col[0][q] = g(q * delta);
    for (int c = 2; c <= n; ++c) {
        for (int q = 0; q < ns; ++q) row[c - 1][q] = g((c - 1) * (w + s) + q * delta);
        col[c - 1][0] = row[c - 1][0];
        // Going down the column moves the first land's segment towards the other land, so the
        // distance shrinks. The nearest pair, c = 2 and q = ns - 1, is still s + delta apart.
        for (int q = 1; q < ns; ++q) col[c - 1][q] = g((c - 1) * (w + s) - q * delta);
    }
    return p;
}

}  // namespace

bool boardSeriesEnd(int n, int ns, double w, double s, double t, double er) {
    const double delta = w / ns;
    // A yes-or-no answer stands in for the potential, so a change to the sampled distances reaches
    // this check as well.
    const PotentialSamples ends =
        samplePotential([&](double x) { return boardSeriesEnds(x, delta, pcbconst::k, t, er) ? 1.0 : 0.0; },
                        n, ns, w, s, delta);
    for (const auto* half : {&ends.row, &ends.col})
        for (const std::vector<double>& v : *half)
            for (double e : v)
                if (e == 0) return false;
    return true;
}

void fillPotential(const std::function<double(double)>& g, int n, int ns, double w, double s, double delta,
                   RealMatrix<double>& p) {
    const PotentialSamples samples = samplePotential(g, n, ns, w, s, delta);
    const auto& row = samples.row;
    const auto& col = samples.col;
    // Only blocks on or above the diagonal are visited; the mirrored write below fills the rest
    // and makes p exactly symmetric.
    for (int a = 1; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            const int d = b - a;
            for (int m = 1; m <= ns; ++m)
                for (int q = 1; q <= ns; ++q) {
                    // With d = 1, m = 3 and q = 1 the centres are (w + s) - 2·delta apart, which
                    // is col[1][2].
                    const double v = q >= m ? row[d][q - m] : col[d][m - q];
                    const int i = (a - 1) * ns + m;
                    const int j = (b - 1) * ns + q;
                    p(i, j) = v;
                    p(j, i) = v;
                }
        }
}

namespace {

// Generalised capacitance from the inverse Q of P: the charge of land a per unit
// potential on land b, Cg(a, b) = delta · (sum of the block (a, b) of Q).
RealMatrix<double> generalCapacitance(const RealMatrix<double>& q, int n, int ns, double delta) {
    // Summing over p puts unit potential on the whole of land b; summing over m and multiplying by
    // delta turns charge densities into the charge of land a.
    RealMatrix<double> cg(n, n);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            double sum = 0;
            for (int m = 1; m <= ns; ++m)
                for (int p = 1; p <= ns; ++p) sum += q((a - 1) * ns + m, (b - 1) * ns + p);
            cg(a, b) = delta * sum;
        }
    return cg;
}

bool allFinite(const RealMatrix<double>& m) {
    for (double v : m.data)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

namespace {

// Only the inverses are used: the eliminations carry no right-hand sides.
PcbStatus invert(RealMatrix<double>& a, int size, Progress* progress) {
    // On success a holds its own inverse, so a caller that still needs the matrix must pass a
    // copy.
    switch (gjinvert(a, size, progress)) {
        case GjOutcome::inverted:
            return PcbStatus::ok;
        case GjOutcome::stopped:
            return PcbStatus::stopped;
        case GjOutcome::singular:
            break;
    }
    return PcbStatus::singular;
}

}  // namespace

PcbStatus freeSpaceMatrices(int n, int ns, int ref, double w, double s, PcbSet& out, Progress* progress) {
    const double delta = w / ns;
    const int order = ns * n;
    RealMatrix<double> p(order, order);
    fillPotential([&](double x) { return stripPotFree(x, delta, pcbconst::k); }, n, ns, w, s, delta, p);
    // Tested before the elimination, so a bad sample is reported as notFinite instead of being
    // carried into the inverse.
    if (!allFinite(p)) return PcbStatus::notFinite;
    if (PcbStatus st = invert(p, order, progress); st != PcbStatus::ok) return st;
    reducecg(generalCapacitance(p, n, ns, delta), n, ref, out.C0);

    // A copy, because the inversion overwrites its argument and C0 is itself a result.
    RealMatrix<double> inverse = out.C0;
    if (PcbStatus st = invert(inverse, n - 1, progress); st != PcbStatus::ok) return st;
    out.L = RealMatrix<double>(n - 1, n - 1);
    // In free space L is the inverse of C0 over c². For two lands with C0 = 1e-11 F/m this gives
    // about 1.11e-6 H/m.
    for (int i = 1; i < n; ++i)
        for (int j = 1; j < n; ++j) out.L(i, j) = inverse(i, j) / pcbconst::c2;
    return PcbStatus::ok;
}

PcbStatus boardMatrices(int n, int ns, int ref, double w, double s, double t, double er, PcbSet& out,
                        Progress* progress) {
    const double delta = w / ns;
    const int order = ns * n;
    RealMatrix<double> p(order, order);
    // Near the largest permittivity a series can take, each sample sums tens of thousands of
    // images and the filling takes seconds: it heeds a request to stop sample by sample.
    auto g = [&](double x) { return stopRequested(progress) ? 0.0 : stripPotBoard(x, delta, pcbconst::k, t, er); };
    fillPotential(g, n, ns, w, s, delta, p);
    // After a stop the remaining samples are zeros, which would pass the finite test, so p has to
    // be dropped here first.
    if (stopRequested(progress)) return PcbStatus::stopped;
    if (!allFinite(p)) return PcbStatus::notFinite;
    if (PcbStatus st = invert(p, order, progress); st != PcbStatus::ok) return st;
    reducecg(generalCapacitance(p, n, ns, delta), n, ref, out.C);
    return PcbStatus::ok;
}

bool allFinite(const PcbSet& set) { return allFinite(set.L) && allFinite(set.C) && allFinite(set.C0); }

PcbStatus pcbMatrices(int n, int ns, int ref, double w, double s, double t, double er, PcbSet& out,
                      Progress* progress) {
    // Clears what an earlier call left. A failure in the board pass still leaves L and C0 filled,
    // so the status must be read before the matrices.
    out = PcbSet{};
    if (PcbStatus st = freeSpaceMatrices(n, ns, ref, w, s, out, progress); st != PcbStatus::ok) return st;
    if (PcbStatus st = boardMatrices(n, ns, ref, w, s, t, er, out, progress); st != PcbStatus::ok) return st;
    // The earlier tests saw only the potentials; this one covers what the inversions, the
    // reduction and the division made of them.
    return allFinite(out) ? PcbStatus::ok : PcbStatus::notFinite;
}
