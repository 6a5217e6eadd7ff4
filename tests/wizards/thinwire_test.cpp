// Where the round-wire wizard's thin-wire formulas stop holding: its L against the exact
// acosh forms of the same lines (a wire above a plane, a pair, a wire off the axis of a
// shield) as the wires come close. The figures the user guide states; the table is printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "wirelines.h"

namespace {

constexpr double kMu = 2e-7;  // mu0/2pi, H/m

struct Case {
    double ratio;  // the clearance the guide's row names
    double bound;  // the guide's bound on the relative error of L
};

double wizardL(WireKind kind, const Wire& wire, double r0mm) {
    WireTable w{};
    w[1] = wire;
    RealMatrix<double> L;
    EXPECT_EQ(wireLMatrix(kind, 1, w, r0mm, 1, L), WireStatus::ok);
    return L(1, 1);
}

void table(const char* name, const Case (&cases)[6], double (*wizard)(double), double (*exact)(double)) {
    for (const Case& c : cases) {
        const double err = std::abs(wizard(c.ratio) - exact(c.ratio)) / exact(c.ratio);
        std::printf("| %s | %g | %.1e |\n", name, c.ratio, err);
        EXPECT_LT(err, c.bound) << name << " " << c.ratio;
    }
}

// A wire of radius 1 mm at height h above the plane: ln(2h/r) against acosh(h/r).
TEST(ThinWire, AbovePlane) {
    const Case cases[] = {{1.5, 0.15}, {2, 0.06}, {3, 0.02}, {5, 5e-3}, {10, 1e-3}, {100, 6e-6}};
    table(
        "above a plane, h/r", cases,
        [](double hr) {
            return wizardL(WireKind::abovePlane, {1, hr / 1000, 0}, 0);
        },
        [](double hr) { return kMu * std::acosh(hr); });
}

// Two wires of 1 mm radius d apart, one the reference: 2·ln(d/r) against 2·acosh(d/2r).
TEST(ThinWire, Pair) {
    const Case cases[] = {{2.5, 0.35}, {3, 0.15}, {4, 0.06}, {6, 0.02}, {10, 5e-3}, {100, 3e-5}};
    table(
        "pair, d/r", cases,
        [](double dr) {
            return wizardL(WireKind::aroundWire, {1, dr / 1000, 0}, 1);
        },
        [](double dr) { return 2 * kMu * std::acosh(dr / 2); });
}

// A wire of 1 mm radius halfway between the axis and the wall of a shield, the wall at
// R0 = ratio·r: ln((R0² − D²)/(r·R0)) against acosh((R0² + r² − D²)/(2·R0·r)).
TEST(ThinWire, OffTheAxisOfAShield) {
    const Case cases[] = {{3, 0.09}, {4, 0.035}, {6, 0.01}, {10, 3e-3}, {20, 5e-4}, {100, 1.2e-5}};
    table(
        "in a shield, R0/r", cases,
        [](double q) {
            return wizardL(WireKind::inShield, {1, q / 2, 0}, q);
        },
        [](double q) { return kMu * std::acosh((q * q + 1 - q * q / 4) / (2 * q)); });
}

}  // namespace
