// How close the ribbon-cable wizard comes to exact physics, and how that changes with the
// Fourier terms NF: the figures the user guide states. Bare wires against the exact
// pi·eps0/acosh(S/2RW); insulated wires (the window's 0.254 mm of er 3.5 on 0.5 mm wires)
// against the same cable at NF = 80 (converged there to 1e-6 even when
// touching), with the insulations apart and touching.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ribboncl.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kC2 = 8.987555e16;  // the wizard's c², so that only the truncation is measured
const double kEps0 = 1 / (kC2 * 4e-7 * kPi);

ribbon::Set solve(int16_t n, int16_t nf, float rw, float td, float er, float s) {
    std::vector<ribbon::Set> sets;
    EXPECT_EQ(ribbon::ribboncl(ribbon::Input{n, nf, 1, rw, td, er, s}, ribbon::Sweep::None, sets),
              ribbon::Status::Ok);
    return sets.empty() ? ribbon::Set{} : sets[0];
}

double rel(double got, double exact) { return std::abs(got - exact) / exact; }

struct Row {
    int16_t nf;
    double bound;  // the guide's bound on the relative error at this NF; 3e-7 is single precision's floor
};

TEST(RibbonConvergence, BareWiresAgainstTheExactPair) {
    struct Geometry {
        float s;  // mm, wires of 0.5 mm radius
        const char* name;
        Row rows[4];
    };
    const Geometry cases[] = {
        {1.1f, "gap 0.1 mm", {{2, 0.3}, {5, 0.025}, {10, 3e-4}, {20, 3e-7}}},
        {1.5f, "gap 0.5 mm", {{2, 0.03}, {5, 1e-4}, {10, 3e-7}, {20, 3e-7}}},
        {3.0f, "gap 2 mm", {{2, 1e-3}, {5, 3e-7}, {10, 3e-7}, {20, 3e-7}}},
    };
    for (const Geometry& g : cases) {
        const double exact = kPi * kEps0 / std::acosh(double(g.s) / (2 * 0.5));
        for (const Row& r : g.rows) {
            const double err = rel(solve(2, r.nf, 0.5f, 0.0f, 1.0f, g.s).C0(1, 1), exact);
            std::printf("| bare, %s | NF %d | %.1e |\n", g.name, r.nf, err);
            EXPECT_LT(err, r.bound) << g.name << " NF " << r.nf;
        }
    }
}

TEST(RibbonConvergence, InsulatedWiresApartAndTouching) {
    struct Geometry {
        float s;  // mm
        const char* name;
        Row rows[3];
    };
    // Insulations 1.508 mm across: 2 mm centres leave 0.49 mm of air, 1.508 mm none.
    const Geometry cases[] = {
        {2.0f, "apart (0.49 mm of air)", {{5, 5e-4}, {10, 3e-7}, {20, 3e-7}}},
        {1.508f, "touching", {{5, 0.07}, {10, 7e-3}, {20, 2e-4}}},
    };
    for (const Geometry& g : cases) {
        const double reference = solve(2, 80, 0.5f, 0.254f, 3.5f, g.s).C(1, 1);
        for (const Row& r : g.rows) {
            const double err = rel(solve(2, r.nf, 0.5f, 0.254f, 3.5f, g.s).C(1, 1), reference);
            std::printf("| insulated, %s | NF %d | %.1e |\n", g.name, r.nf, err);
            EXPECT_LT(err, r.bound) << g.name << " NF " << r.nf;
        }
    }
}

}  // namespace
