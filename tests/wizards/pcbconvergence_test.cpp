// How close the printed-circuit-board wizard comes to exact physics, and how that changes
// with the segments per land: the figures the user guide states. Two lands in free space
// against conformal mapping (C0, and L = mu0·eps0/C0); on a half-space board against
// (er+1)/2 of that; on the default board against the limit Richardson extrapolation
// finds from fine segmentations. Each table is printed as the guide shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "pcbmatrices.h"

namespace {

constexpr double mu0 = 4e-7 * 3.1415926;     // the wizard's own constants, so that only
constexpr double c2 = 8.987554074329088e16;  // the discretisation is measured
const double eps0 = 1 / (mu0 * c2);

double ellipticK(double m) {  // K(m) by the arithmetic-geometric mean
    double a = 1, b = std::sqrt(1 - m * m);
    for (int i = 0; i < 40; ++i) {
        const double an = (a + b) / 2;
        b = std::sqrt(a * b);
        a = an;
    }
    return std::numbers::pi / (2 * a);
}

// Two coplanar strips of width w at gap s in free space: eps0·K(k')/K(k), k = s/(s + 2w).
double coplanarC(double w, double s) {
    const double k = s / (s + 2 * w);
    return eps0 * ellipticK(std::sqrt(1 - k * k)) / ellipticK(k);
}

PcbSet pair(int ns, double w, double s, double t, double er) {
    PcbSet set;
    EXPECT_EQ(pcbMatrices(2, ns, 1, w, s, t, er, set), PcbStatus::ok);
    return set;
}

double signedRel(double got, double exact) { return (got - exact) / exact; }

struct Row {
    int ns;
    double maxL, maxC;  // the guide's bounds on the relative errors at this Ns
};

// Lands 0.5 mm wide at 0.5 mm (19.685 mils), in free space and on a half-space of er 4.7.
TEST(PcbConvergence, ErrorAgainstConformalMappingFallsAs1OverNs) {
    const double w = 0.5 / 0.0254, s = 0.5 / 0.0254, er = 4.7;
    const double c0 = coplanarC(w, s);
    const double exactL = 1 / (c2 * c0), exactC = (er + 1) / 2 * c0;
    const Row rows[] = {
        {5, 0.045, 0.045}, {10, 0.023, 0.023}, {20, 0.012, 0.012}, {40, 0.006, 0.006}, {80, 0.003, 0.003}};
    double previousL = 0;
    std::printf("| Ns | L error | C error (half-space board) |\n|---|---|---|\n");
    for (const Row& r : rows) {
        double errL = signedRel(pair(r.ns, w, s, 47, 1).L(1, 1), exactL);
        double errC = signedRel(pair(r.ns, w, s, 1e6, er).C(1, 1), exactC);
        std::printf("| %d | %+.2f %% | %+.2f %% |\n", r.ns, 100 * errL, 100 * errC);
        // Constant charge per segment misses the edge singularity: L comes out high, C low.
        EXPECT_GT(errL, 0);
        EXPECT_LT(errC, 0);
        errL = std::abs(errL);
        errC = std::abs(errC);
        EXPECT_LT(errL, r.maxL) << r.ns;
        EXPECT_LT(errC, r.maxC) << r.ns;
        if (previousL > 0) {  // halving the segments halves the error: first order in 1/Ns
            EXPECT_NEAR(previousL / errL, 2, 0.3) << r.ns;
        }
        previousL = errL;
    }
}

TEST(PcbConvergence, DefaultBoardAgainstTheExtrapolatedLimit) {
    const double w = 0.5 / 0.0254, s = 0.5 / 0.0254, t = 1.194 / 0.0254, er = 4.7;
    const double c160 = pair(160, w, s, t, er).C(1, 1), c80 = pair(80, w, s, t, er).C(1, 1);
    const double limit = 2 * c160 - c80;  // first-order Richardson extrapolation
    std::printf("| Ns | C error (1.194 mm board, er 4.7) |\n|---|---|\n");
    for (const Row& r : {Row{5, 0, 0.045}, Row{10, 0, 0.023}, Row{20, 0, 0.012}, Row{40, 0, 0.006}}) {
        const double err = signedRel(pair(r.ns, w, s, t, er).C(1, 1), limit);
        std::printf("| %d | %+.2f %% |\n", r.ns, 100 * err);
        EXPECT_LT(std::abs(err), r.maxC) << r.ns;
    }
}

// The error grows with width over gap: the charge crowds toward the facing edges, which
// constant charge per segment resolves ever worse. Two lands in free space against conformal
// mapping, at the default 10 segments and at 40, and the fewest segments that give 1 %.
TEST(PcbConvergence, ErrorOverWidthAndGap) {
    struct Case {
        double w, s;                 // mm
        double at10, at40;  // the guide's bounds on the C0 error
        int forOnePercent;  // the guide's figure: the first Ns (in steps of 5) within 1 % in C0 and L
    };
    const Case cases[] = {
        {0.5, 0.5, 0.021, 0.0055, 25}, {1.0, 0.1, 0.076, 0.021, 85},
        {2.0, 0.2, 0.076, 0.021, 85},  {3.0, 0.15, 0.12, 0.035, 145},
    };
    std::printf("| w (mm) | s (mm) | w/s | C0 (L), Ns 10 | C0 (L), Ns 40 | Ns for 1 %% |\n|---|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        const double w = c.w / 0.0254, s = c.s / 0.0254;
        const double exact = coplanarC(w, s);
        const auto error = [&](int ns) { return -signedRel(pair(ns, w, s, 47, 1).C0(1, 1), exact); };
        const double e10 = error(10), e40 = error(40);
        // L = C0⁻¹/c² is high by e/(1 − e) where C0 is low by e.
        const auto inL = [](double e) { return e / (1 - e); };
        int needed = 10;
        while (inL(error(needed)) > 0.01) needed += 5;
        std::printf("| %.2f | %.2f | %.0f | −%.1f %% (+%.1f %%) | −%.1f %% (+%.1f %%) | %d |\n", c.w, c.s, c.w / c.s,
                    100 * e10, 100 * inL(e10), 100 * e40, 100 * inL(e40), needed);
        EXPECT_GT(e10, 0) << c.w << " " << c.s;
        EXPECT_LT(e10, c.at10) << c.w << " " << c.s;
        EXPECT_LT(e40, c.at40) << c.w << " " << c.s;
        EXPECT_EQ(needed, c.forOnePercent) << c.w << " " << c.s;
    }
}

}  // namespace
