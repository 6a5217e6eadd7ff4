// Printed-circuit-board lands: the matrices against physics worked out independently
// (coplanar strips by conformal mapping, a board of infinite or vanishing thickness,
// L·C0 = mu0·eps0), the filling and its cost, the entry checks in their order, the
// sweep, the matrix files and the list lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>

#include "Module1_pcb.h"
#include "pcbconstants.h"
#include "pcbmatrices.h"
#include "pcbwizard.h"
#include "recordfile.h"
#include "strippotential.h"
#include "threadpool.h"

namespace {

namespace tol {
constexpr double coplanarNs10 = 0.035;  // relative, conformal-mapping capacitance at 10 segments
constexpr double same = 1e-12;          // relative, results that agree to rounding
constexpr double scaled = 1e-10;        // relative, the same line in another unit of length
constexpr double halfSpace = 2e-3;      // relative, C/C0 on a very thick board against (er+1)/2
constexpr double thinBoard = 2e-3;      // relative, C/C0 on a very thin board against 1
constexpr double lightSpeed = 1e-6;     // relative, L·C0 against mu0·eps0 from the physical constants
constexpr double filling = 1e-12;       // relative, filled entries against G at the centre distance
}  // namespace tol

constexpr double physicalEps0 = 8.8541878128e-12;  // F/m
constexpr double physicalMu0 = 1.25663706212e-6;   // H/m

// Complete elliptic integral of the first kind K(m) with modulus m, by the
// arithmetic-geometric mean: K = pi / (2·agm(1, sqrt(1 - m²))).
double ellipticK(double m) {
    double a = 1, b = std::sqrt(1 - m * m);
    for (int i = 0; i < 40; ++i) {  // converges quadratically: far more than enough
        const double an = (a + b) / 2;
        b = std::sqrt(a * b);
        a = an;
    }
    return std::numbers::pi / (2 * a);
}

// Capacitance per unit length between two coplanar strips of width w at gap s in free
// space: eps0·K(k')/K(k), k = s/(s + 2w).
double coplanarStrips(double w, double s) {
    const double k = s / (s + 2 * w);
    return physicalEps0 * ellipticK(std::sqrt(1 - k * k)) / ellipticK(k);
}

PcbSet solve(int n, int ns, int ref, double w, double s, double t, double er) {
    PcbSet set;
    EXPECT_EQ(pcbMatrices(n, ns, ref, w, s, t, er, set), PcbStatus::ok);
    return set;
}

double relDiff(double a, double b) { return std::abs(a - b) / std::max(std::abs(a), std::abs(b)); }

double maxRelDiff(const RealMatrix<double>& a, const RealMatrix<double>& b) {
    double scale = 0, worst = 0;
    for (double v : a.data) scale = std::max(scale, std::abs(v));
    for (size_t i = 0; i < a.data.size(); ++i) worst = std::max(worst, std::abs(a.data[i] - b.data[i]));
    return worst / scale;
}

TEST(PcbPhysics, TwoCoplanarStripsInFreeSpaceMatchConformalMapping) {
    struct Case {
        double w, s;
    };
    for (const Case c : {Case{10, 5}, Case{20, 20}, Case{5, 40}}) {
        const double exact = coplanarStrips(c.w, c.s);
        double lastError = 1;
        for (int ns : {10, 20, 40}) {
            const double error = relDiff(solve(2, ns, 1, c.w, c.s, 47, 4.7).C0(1, 1), exact);
            if (ns == 10) {
                EXPECT_LT(error, tol::coplanarNs10) << c.w << " " << c.s;
            }
            EXPECT_LT(error, lastError * 0.7) << "finer segments must come closer, Ns " << ns;
            lastError = error;
        }
    }
}

TEST(PcbPhysics, BoardLimitsAndPermittivityOne) {
    struct Case {
        double t, er, ratio, tol;
    };
    // Very thick: the half-space, C = (er+1)/2·C0 exactly. Very thin: the board vanishes.
    for (const Case c : {Case{1e6, 4.7, 2.85, tol::halfSpace}, Case{1e6, 10, 5.5, tol::halfSpace},
                         Case{1e-4, 4.7, 1, tol::thinBoard}, Case{47, 1, 1, tol::same}}) {
        const PcbSet set = solve(3, 10, 2, 10, 8, c.t, c.er);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                EXPECT_NEAR(set.C(i, j) / set.C0(i, j), c.ratio, c.ratio * c.tol)
                    << "t " << c.t << " er " << c.er << " (" << i << "," << j << ")";
    }
}

TEST(PcbPhysics, InductanceTimesFreeSpaceCapacitanceIsMu0Eps0) {
    const PcbSet set = solve(5, 10, 3, 12, 6, 47, 4.7);
    Eigen::MatrixXd l(4, 4), c0(4, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            l(i - 1, j - 1) = set.L(i, j);
            c0(i - 1, j - 1) = set.C0(i, j);
        }
    const Eigen::MatrixXd product = l * c0 / (physicalMu0 * physicalEps0);
    EXPECT_LT((product - Eigen::MatrixXd::Identity(4, 4)).cwiseAbs().maxCoeff(), tol::lightSpeed);
}

TEST(PcbPhysics, DefaultBoardThreeLandsHaveTheSignsOfALine) {
    // 1.194 mm board, er 4.7, lands 0.5 mm wide at 0.5 mm gaps, in thousandths of an inch.
    const PcbSet set = solve(3, 10, 1, 0.5 / 0.0254, 0.5 / 0.0254, 1.194 / 0.0254, 4.7);
    for (const RealMatrix<double>* m : {&set.L, &set.C, &set.C0}) {
        ASSERT_EQ(m->rows, 2);
        EXPECT_NEAR((*m)(1, 2), (*m)(2, 1), std::abs((*m)(1, 2)) * tol::same);
    }
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            EXPECT_GT(set.L(i, j), 0);
            EXPECT_EQ(set.C(i, j) > 0, i == j);
            EXPECT_EQ(set.C0(i, j) > 0, i == j);
            EXPECT_GT(std::abs(set.C(i, j)), std::abs(set.C0(i, j)));
        }
}

TEST(PcbPhysics, SameLineInAnotherUnitGivesTheSameMatrices) {
    const PcbSet base = solve(4, 10, 1, 20, 12, 47, 4.7);
    for (double factor : {0.0254, 3.7, 1000.0}) {
        const PcbSet other = solve(4, 10, 1, 20 * factor, 12 * factor, 47 * factor, 4.7);
        EXPECT_LT(maxRelDiff(base.L, other.L), tol::scaled) << factor;
        EXPECT_LT(maxRelDiff(base.C, other.C), tol::scaled) << factor;
        EXPECT_LT(maxRelDiff(base.C0, other.C0), tol::scaled) << factor;
    }
}

TEST(PcbPhysics, ReferenceLandNIsTheMirrorOfLand1) {
    // The lands are symmetric about the middle: ref N gives ref 1's matrices reversed.
    const PcbSet first = solve(4, 10, 1, 20, 12, 47, 4.7);
    const PcbSet last = solve(4, 10, 4, 20, 12, 47, 4.7);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(last.C(i, j), first.C(4 - i, 4 - j), std::abs(first.C(1, 1)) * 1e-9);
}

TEST(PcbFilling, EvaluatesEachPotentialAbout2NsNTimes) {
    struct Case {
        int n, ns;
    };
    for (const Case c : {Case{2, 1}, Case{2, 10}, Case{10, 10}, Case{3, 25}}) {
        const double w = 7, s = 3, delta = w / c.ns;
        int calls = 0;
        auto g = [&](double x) {
            ++calls;
            return 1 / (1 + x);
        };
        RealMatrix<double> p(c.n * c.ns, c.n * c.ns);
        fillPotential(g, c.n, c.ns, w, s, delta, p);
        EXPECT_LE(calls, 2 * c.ns * c.n);
        EXPECT_EQ(calls, c.ns + (c.n - 1) * (2 * c.ns - 1));
        // Every entry is G at the distance of the two segment centres.
        for (int i = 1; i <= c.n * c.ns; ++i)
            for (int j = 1; j <= c.n * c.ns; ++j) {
                auto centre = [&](int k) {
                    return (k - 1) / c.ns * (w + s) + ((k - 1) % c.ns + 0.5) * delta;
                };
                const double expected = 1 / (1 + std::abs(centre(i) - centre(j)));
                ASSERT_NEAR(p(i, j), expected, expected * tol::filling) << i << "," << j;
            }
    }
}

TEST(PcbEntries, PermittivityTooLargeForTheImageSeriesIsRefused) {
    // The images of a board of permittivity 1e9 hardly weaken: the series is given up.
    EXPECT_TRUE(std::isnan(stripPotBoard(3, 1, 1.8e10, 47, 1e9)));
    const PcbChecked checked = checkPcbTexts({"3", "2", "1", "0.5", "0.5", "1.194", "1e9"});
    ASSERT_EQ(checked.outcome, PcbOutcome::ok);
    EXPECT_EQ(pcbRun(checked.inputs, PcbSweep::none).outcome, PcbOutcome::unreasonable);
    // A ceramic of 10000 still converges.
    EXPECT_TRUE(std::isfinite(stripPotBoard(3, 1, 1.8e10, 47, 1e4)));
}

// Where the series stops being able to end within its term limit, found by bisection on the
// permittivity with the series itself: the early check must agree on both sides of it.
TEST(PcbEntries, EarlyCheckOfTheImageSeriesAgreesWithTheSeries) {
    struct Case {
        double x, delta, t;
    };
    const double k = pcbconst::k;
    for (const Case c : {Case{0, 1.97, 47}, Case{3, 1.97, 47}, Case{400, 0.5, 10}, Case{2, 1, 500}}) {
        double lo = 10, hi = 1e7;  // the series ends at lo and not at hi
        ASSERT_TRUE(std::isfinite(stripPotBoard(c.x, c.delta, k, c.t, lo)));
        ASSERT_TRUE(std::isnan(stripPotBoard(c.x, c.delta, k, c.t, hi)));
        while (hi - lo > 1e-6 * hi) {
            const double mid = (lo + hi) / 2;
            (std::isfinite(stripPotBoard(c.x, c.delta, k, c.t, mid)) ? lo : hi) = mid;
        }
        EXPECT_TRUE(boardSeriesEnds(c.x, c.delta, k, c.t, lo)) << "x " << c.x << " er " << lo;
        EXPECT_FALSE(boardSeriesEnds(c.x, c.delta, k, c.t, hi)) << "x " << c.x << " er " << hi;
        for (double er : {1.0, 0.5, 4.7, 1e3, lo / 2, hi * 2, 1e9})
            EXPECT_EQ(boardSeriesEnds(c.x, c.delta, k, c.t, er),
                      std::isfinite(stripPotBoard(c.x, c.delta, k, c.t, er)))
                << "x " << c.x << " er " << er;
    }
}

// A sweep whose upper passes could not end their series is refused before its first pass,
// though the lower passes alone would compute.
TEST(PcbEntries, SweepBeyondTheSeriesLimitIsRefusedBeforeComputing) {
    const PcbChecked checked = checkPcbTexts({"3", "2", "1", "0.5", "0.5", "1.194", "1.1e4"});
    ASSERT_EQ(checked.outcome, PcbOutcome::ok);
    PcbInputs lowest = checked.inputs;
    lowest.er = sweepValue(checked.inputs.er, 0);
    EXPECT_TRUE(boardSeriesEnd(lowest.n, lowest.ns, lowest.w, lowest.s, lowest.t, lowest.er));
    Progress progress;
    EXPECT_EQ(pcbRun(checked.inputs, PcbSweep::permittivity, &progress).outcome, PcbOutcome::unreasonable);
    EXPECT_EQ(progress.state().fraction, 0.0);  // no elimination step was made
}

TEST(PcbPhysics, PotentialOnABoardOfPermittivityOneIsTheFreeOne) {
    for (double x : {0.0, 1.0, 2.5, 40.0})
        EXPECT_NEAR(stripPotBoard(x, 1, 1.8e10, 47, 1), stripPotFree(x, 1, 1.8e10),
                    std::abs(stripPotFree(x, 1, 1.8e10)) * tol::same);
}

// The board's potential built from its definition: the direct charge weighted 2/(er+1)
// and image strips at depths h = 2·n·t weighted (1+K)·K^(2n-1)/(er+1), each image's
// potential -k·ln((x-u)² + h²) integrated numerically over the segment.
double integrate(const std::function<double(double)>& f, double a, double b) {
    constexpr int intervals = 2000;  // composite Simpson; the integrands are smooth (h >= 2t)
    const double step = (b - a) / intervals;
    double sum = f(a) + f(b);
    for (int i = 1; i < intervals; ++i) sum += f(a + i * step) * (i % 2 ? 4 : 2);
    return sum * step / 3;
}

double imageByQuadrature(double x, double delta, double k, double t, double er, int n) {
    const double kk = (er - 1) / (er + 1);
    const double h = 2 * n * t;
    const double weight = (1 + kk) * std::pow(kk, 2 * n - 1) / (er + 1);
    return weight * k *
           integrate([&](double u) { return -std::log((x - u) * (x - u) + h * h); }, -delta / 2, delta / 2);
}

TEST(PcbPhysics, BoardPotentialIsTheIntegralOfItsImages) {
    struct Case {
        double x, t, er;
    };
    const double k = 1.8e10, delta = 1;
    for (const Case c : {Case{0, 0.8, 4.7}, Case{1, 0.8, 4.7}, Case{2.5, 5, 10}, Case{40, 47, 2.2},
                         Case{0, 47, 4.7}, Case{7, 3, 4.7}}) {
        double expected = 2 * stripPotFree(c.x, delta, k) / (c.er + 1);
        for (int n = 1; n <= 400; ++n) expected += imageByQuadrature(c.x, delta, k, c.t, c.er, n);
        EXPECT_NEAR(stripPotBoard(c.x, delta, k, c.t, c.er), expected, std::abs(expected) * 1e-11)
            << "x " << c.x << " t " << c.t << " er " << c.er;
    }
}

TEST(PcbPhysics, ImageSeriesEndsAfterItsFirstTermBelow1e5) {
    // With k = 1 the terms cross 1e-5 after some ten images, so where the series ends shows.
    const double k = 1, delta = 1, t = 1, er = 4.7;
    for (double x : {0.0, 3.0}) {
        double sum = 2 * stripPotFree(x, delta, k) / (er + 1);
        int last = 0;
        for (int n = 1;; ++n) {
            const double term = imageByQuadrature(x, delta, k, t, er, n);
            sum += term;
            if (std::abs(term) < 1e-5) {
                last = n;
                break;
            }
        }
        const double got = stripPotBoard(x, delta, k, t, er);
        EXPECT_NEAR(got, sum, 1e-12) << x;
        // One term fewer or one more would be told apart.
        EXPECT_GT(std::abs(imageByQuadrature(x, delta, k, t, er, last)), 1e-10);
        EXPECT_GT(std::abs(imageByQuadrature(x, delta, k, t, er, last + 1)), 1e-10);
    }
}

PcbTexts validTexts() { return {"4", "10", "1", "0.5", "0.5", "1.194", "4.7"}; }

TEST(PcbEntries, ChecksInTheirOrder) {
    struct Case {
        const char* what;
        PcbTexts texts;
        PcbOutcome outcome;
    };
    auto with = [](auto edit) {
        PcbTexts t = validTexts();
        edit(t);
        return t;
    };
    const Case cases[] = {
        {"N 1 before anything else", {"1", "", "9", "", "", "", ""}, PcbOutcome::fewLands},
        {"N 0", with([](PcbTexts& t) { t.lands = "0"; }), PcbOutcome::fewLands},
        {"ref beyond N before the empty boxes", {"3", "", "4", "", "", "", ""}, PcbOutcome::refBeyondN},
        {"ref 4.5 rounds to 4, not beyond 4", with([](PcbTexts& t) { t.reference = "4.5"; }), PcbOutcome::ok},
        {"ref 5 beyond 4", with([](PcbTexts& t) { t.reference = "5"; }), PcbOutcome::refBeyondN},
        {"width empty", with([](PcbTexts& t) { t.width = ""; }), PcbOutcome::incomplete},
        {"segments empty", with([](PcbTexts& t) { t.segments = ""; }), PcbOutcome::incomplete},
        {"permittivity empty", with([](PcbTexts& t) { t.permittivity = ""; }), PcbOutcome::incomplete},
        {"spacing 0", with([](PcbTexts& t) { t.spacing = "0"; }), PcbOutcome::spacingNotPositive},
        {"spacing negative", with([](PcbTexts& t) { t.spacing = "-0.2"; }), PcbOutcome::spacingNotPositive},
        {"spacing below the width is fine", with([](PcbTexts& t) { t.spacing = "0.1"; }), PcbOutcome::ok},
        {"spacing not a number", with([](PcbTexts& t) { t.spacing = "0.5mm"; }), PcbOutcome::unreasonable},
        {"spacing check before the segments",
         {"4", "0", "1", "1", "0", "1", "1"},
         PcbOutcome::spacingNotPositive},
        {"segments 0", with([](PcbTexts& t) { t.segments = "0"; }), PcbOutcome::unreasonable},
        {"segments not whole", with([](PcbTexts& t) { t.segments = "2.5"; }), PcbOutcome::unreasonable},
        {"segments text", with([](PcbTexts& t) { t.segments = "ten"; }), PcbOutcome::unreasonable},
        {"segments leading number", with([](PcbTexts& t) { t.segments = "12 per land"; }), PcbOutcome::ok},
        {"too many segments", with([](PcbTexts& t) { t.segments = "1000"; }), PcbOutcome::tooLarge},
        {"Ns·N 2001", {"3", "667", "1", "1", "1", "1", "1"}, PcbOutcome::tooLarge},
        {"Ns·N 2000 at the limit", with([](PcbTexts& t) { t.segments = "500"; }), PcbOutcome::ok},
        {"size before the reference", {"4", "1000", "0", "1", "1", "1", "1"}, PcbOutcome::tooLarge},
        {"ref 0", with([](PcbTexts& t) { t.reference = "0"; }), PcbOutcome::unreasonable},
        {"ref not a number", with([](PcbTexts& t) { t.reference = "x"; }), PcbOutcome::unreasonable},
        {"width 0", with([](PcbTexts& t) { t.width = "0"; }), PcbOutcome::unreasonable},
        {"thickness negative", with([](PcbTexts& t) { t.thickness = "-1"; }), PcbOutcome::unreasonable},
        {"permittivity 0", with([](PcbTexts& t) { t.permittivity = "0"; }), PcbOutcome::unreasonable},
        {"width overflows", with([](PcbTexts& t) { t.width = "1e999"; }), PcbOutcome::unreasonable},
        {"ref N", with([](PcbTexts& t) { t.reference = "4"; }), PcbOutcome::ok},
    };
    for (const Case& c : cases) EXPECT_EQ(checkPcbTexts(c.texts).outcome, c.outcome) << c.what;
}

TEST(PcbEntries, ConvertsToThousandthsOfAnInch) {
    const PcbChecked r = checkPcbTexts({"4", "10", "2", "0.254", "0.127", "1.27", "4.7"});
    ASSERT_EQ(r.outcome, PcbOutcome::ok);
    EXPECT_EQ(r.inputs.n, 4);
    EXPECT_EQ(r.inputs.ns, 10);
    EXPECT_EQ(r.inputs.ref, 2);
    EXPECT_NEAR(r.inputs.w, 10, 1e-12);
    EXPECT_NEAR(r.inputs.s, 5, 1e-12);
    EXPECT_NEAR(r.inputs.t, 50, 1e-12);
    EXPECT_EQ(r.inputs.er, 4.7);
}

TEST(PcbSweep, NineValuesFrom06To14WithTheEnteredOneFifth) {
    const double expected[9] = {2.82, 3.29, 3.76, 4.23, 4.7, 5.17, 5.64, 6.11, 6.58};
    for (int step = 0; step < 9; ++step) EXPECT_NEAR(sweepValue(4.7, step), expected[step], 1e-14);

    const PcbInputs in = checkPcbTexts({"3", "6", "1", "0.5", "0.3", "1.194", "4.7"}).inputs;
    for (PcbSweep sweep : {PcbSweep::permittivity, PcbSweep::thickness, PcbSweep::spacing}) {
        const PcbRun run = pcbRun(in, sweep);
        ASSERT_EQ(run.outcome, PcbOutcome::ok);
        ASSERT_EQ(run.sets.size(), 9u);
        const PcbRun single = pcbRun(in, PcbSweep::none);
        ASSERT_EQ(single.sets.size(), 1u);
        EXPECT_LT(maxRelDiff(run.sets[4].C, single.sets[0].C), tol::same);
        EXPECT_LT(maxRelDiff(run.sets[4].L, single.sets[0].L), tol::same);
        // The capacitance grows with permittivity and thickness and its coupling falls with spacing.
        const double first = run.sets[0].C(1, 1), last = run.sets[8].C(1, 1);
        EXPECT_TRUE(sweep == PcbSweep::spacing ? first > last : first < last);
    }
}

TEST(PcbSweep, EachSweepVariesItsOwnQuantityOnly) {
    // Entered: spacing 0.3 mm, board 1.194 mm, er 4.7; steps 0 and 8 by hand.
    const PcbInputs in = checkPcbTexts({"3", "6", "1", "0.5", "0.3", "1.194", "4.7"}).inputs;
    struct Case {
        PcbSweep sweep;
        int step;
        double s, t, er;  // s and t in mm
    };
    const Case cases[] = {
        {PcbSweep::spacing, 0, 0.18, 1.194, 4.7},      {PcbSweep::spacing, 8, 0.42, 1.194, 4.7},
        {PcbSweep::thickness, 0, 0.3, 0.7164, 4.7},    {PcbSweep::thickness, 8, 0.3, 1.6716, 4.7},
        {PcbSweep::permittivity, 0, 0.3, 1.194, 2.82}, {PcbSweep::permittivity, 8, 0.3, 1.194, 6.58},
    };
    for (const Case& c : cases) {
        const PcbRun run = pcbRun(in, c.sweep);
        ASSERT_EQ(run.sets.size(), 9u);
        const PcbSet byHand = solve(3, 6, 1, 0.5 / 0.0254, c.s / 0.0254, c.t / 0.0254, c.er);
        EXPECT_LT(maxRelDiff(run.sets[c.step].C, byHand.C), 1e-9)
            << static_cast<int>(c.sweep) << " " << c.step;
        EXPECT_LT(maxRelDiff(run.sets[c.step].L, byHand.L), 1e-9)
            << static_cast<int>(c.sweep) << " " << c.step;
    }
}

// The passes of a sweep run side by side, and a sweep that leaves the lands alone computes
// their free-space half once: every set is still, to the bit, that pass computed on its own.
// With 1, 2 or 8 threads alike.
TEST(PcbSweep, SetsAreThePassesComputedAloneBitForBit) {
    const PcbInputs in = checkPcbTexts({"4", "7", "2", "0.5", "0.3", "1.194", "4.7"}).inputs;
    for (int threads : {1, 2, 8})
        for (PcbSweep sweep : {PcbSweep::spacing, PcbSweep::thickness, PcbSweep::permittivity}) {
            workers::setThreadCount(threads);
            const PcbRun run = pcbRun(in, sweep);
            workers::setThreadCount(0);
            ASSERT_EQ(run.sets.size(), 9u);
            for (int step = 0; step < 9; ++step) {
                PcbSet alone;
                const double s = sweep == PcbSweep::spacing ? sweepValue(in.s, step) : in.s;
                const double t = sweep == PcbSweep::thickness ? sweepValue(in.t, step) : in.t;
                const double er = sweep == PcbSweep::permittivity ? sweepValue(in.er, step) : in.er;
                ASSERT_EQ(pcbMatrices(in.n, in.ns, in.ref, in.w, s, t, er, alone), PcbStatus::ok);
                EXPECT_EQ(run.sets[step].L.data, alone.L.data) << threads << " " << int(sweep) << " step " << step;
                EXPECT_EQ(run.sets[step].C.data, alone.C.data) << threads << " " << int(sweep) << " step " << step;
                EXPECT_EQ(run.sets[step].C0.data, alone.C0.data) << threads << " " << int(sweep) << " step " << step;
            }
        }
}

// A scratch pair of matrix files.
class PcbFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pcbfiles_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        l_ = (dir_ / "pcb_L.det").string();
        c_ = (dir_ / "pcb_c.det").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    double read(const std::string& path, int record) { return records::RecordFile(path).read(record); }
    int records(const std::string& path) {
        return std::filesystem::exists(path) ? static_cast<int>(std::filesystem::file_size(path) / 8) : 0;
    }

    std::filesystem::path dir_;
    std::string l_, c_;
};

TEST_F(PcbFiles, SweepWritesNineSetsAndASingleRunOnlyTheFirst) {
    const PcbInputs in = checkPcbTexts({"4", "5", "2", "0.5", "0.3", "1.194", "4.7"}).inputs;
    const PcbRun sweep = pcbRun(in, PcbSweep::permittivity);
    ASSERT_TRUE(records::writeMatrixPair({l_, c_}, pcbMatrixSets(sweep.sets)));
    const int n = 3, perSet = 6;
    EXPECT_EQ(records(l_), 9 * perSet);
    EXPECT_EQ(records(c_), 9 * perSet);
    for (int s = 0; s < 9; ++s)
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j) {
                const int record = s * perSet + records::detrecord(i, j, n);
                EXPECT_EQ(read(l_, record), sweep.sets[s].L(i, j));
                EXPECT_EQ(read(c_, record), sweep.sets[s].C(i, j));
            }

    PcbInputs wider = in;
    wider.w *= 2;
    const PcbRun single = pcbRun(wider, PcbSweep::none);
    ASSERT_TRUE(records::writeMatrixPair({l_, c_}, pcbMatrixSets(single.sets)));
    EXPECT_EQ(records(l_), 9 * perSet);
    EXPECT_EQ(read(l_, 1), single.sets[0].L(1, 1));
    EXPECT_EQ(read(c_, perSet), single.sets[0].C(3, 3));
    EXPECT_EQ(read(l_, perSet + 1), sweep.sets[1].L(1, 1));  // later sets stay as they were
    EXPECT_EQ(read(c_, 9 * perSet), sweep.sets[8].C(3, 3));
}

TEST_F(PcbFiles, NeitherFileIsWrittenWhenOneCannotBeOpened) {
    const PcbRun run =
        pcbRun(checkPcbTexts({"2", "4", "1", "0.5", "0.5", "1.194", "4.7"}).inputs, PcbSweep::none);
    EXPECT_FALSE(records::writeMatrixPair({l_, (dir_ / "missing" / "pcb_c.det").string()}, pcbMatrixSets(run.sets)));
    EXPECT_EQ(records(l_), 0);
}

TEST_F(PcbFiles, TwoLandsGiveOneRecordPerPass) {
    const PcbInputs in = checkPcbTexts({"2", "10", "2", "0.5", "0.5", "1.194", "4.7"}).inputs;
    const PcbRun run = pcbRun(in, PcbSweep::thickness);
    ASSERT_EQ(run.sets.size(), 9u);
    EXPECT_EQ(run.sets[0].C.rows, 1);
    ASSERT_TRUE(records::writeMatrixPair({l_, c_}, pcbMatrixSets(run.sets)));
    EXPECT_EQ(records(l_), 9);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(read(c_, s + 1), run.sets[s].C(1, 1));
}

TEST(PcbLines, ListLineFormats) {
    PcbSet set;
    set.L = RealMatrix<double>(2, 2);
    set.C = RealMatrix<double>(2, 2);
    set.C0 = RealMatrix<double>(2, 2);
    set.L(1, 1) = 2.5e-7;
    set.L(1, 2) = set.L(2, 1) = 1.23456789012345678e-7;
    set.L(2, 2) = 3e-7;
    set.C(1, 1) = 3.4e-11;
    set.C(1, 2) = set.C(2, 1) = -1.2e-11;
    set.C(2, 2) = 0;
    set.C0 = set.C;
    const PcbLines lines = pcbListLines({set, set});
    const std::vector<std::string> inductance = {"L(1, 1)= 2.5E-07", "L(1, 2)= 1.23456789012346E-07",
                                                 "L(2, 1)= 1.23456789012346E-07", "L(2, 2)= 3E-07"};
    const std::vector<std::string> capacitance = {"C(1,1)=  3.4E-11", "C(1,2)= -1.2E-11", "C(2,1)= -1.2E-11",
                                                  "C(2,2)=  0"};
    const std::vector<std::string> freeSpace = {"C0(1,1)=  3.4E-11", "C0(1,2)= -1.2E-11", "C0(2,2)=  0"};
    ASSERT_EQ(lines.inductance.size(), 8u);  // set after set, never cleared
    ASSERT_EQ(lines.capacitance.size(), 8u);
    ASSERT_EQ(lines.freeSpace.size(), 6u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(lines.inductance[i], inductance[i % 4]);
        EXPECT_EQ(lines.capacitance[i], capacitance[i % 4]);
    }
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines.freeSpace[i], freeSpace[i % 3]);
}

// Two single-segment lands whose self and mutual potential cancel exactly: the free-space
// potential matrix is singular.
const PcbTexts singularTexts = {"2", "1", "1", "0.0254", "0.11288346887352241", "1.194", "4.7"};

TEST(PcbSingular, AbandonsTheRun) {
    const PcbChecked checked = checkPcbTexts(singularTexts);
    ASSERT_EQ(checked.outcome, PcbOutcome::ok);
    for (PcbSweep sweep : {PcbSweep::none, PcbSweep::permittivity}) {
        const PcbRun run = pcbRun(checked.inputs, sweep);
        EXPECT_EQ(run.outcome, PcbOutcome::singular);
        EXPECT_TRUE(run.sets.empty());
    }
}

}  // namespace
