// The solid-shield calculator against the exact solution of the model it approximates: a
// plane wall in a wave of uniform impedance (377 Ω, jωμ0·r for a magnetic source, 1/jωε0·r
// for an electric one), SE = 20·lg|cosh γt + ½(Zs/Zw + Zw/Zs)·sinh γt|. The differences are
// the figures the user guide states; the table is printed as it shows them.
#include <gtest/gtest.h>

#include <complex>
#include <cstdio>

#include "physics.h"
#include "solidshield.h"

using namespace shielding;

namespace {

double exactWall(double hz, double metres, Source source, double rMetres) {
    using C = std::complex<double>;
    const C jw(0, 2 * physics::pi * hz);
    const double sigma = physics::copperSigma;
    const C gamma = std::sqrt(jw * physics::mu0 * sigma), zs = std::sqrt(jw * physics::mu0 / sigma);
    const C zw = source == Source::planeWave  ? C(physics::eta0)
                 : source == Source::magnetic ? jw * physics::mu0 * rMetres
                                              : 1.0 / (jw * physics::eps0 * rMetres);
    return 20 * std::log10(std::abs(std::cosh(gamma * metres) +
                                    0.5 * (zs / zw + zw / zs) * std::sinh(gamma * metres)));
}

const char* name(Source s) {
    return s == Source::planeWave ? "plane wave" : s == Source::magnetic ? "magnetic" : "electric";
}

TEST(WallExact, CopperWallsAgainstTheExactWall) {
    struct Case {
        float fMHz, lcm, rcm;
        Source source;
        double low, high;  // the guide's range of calculator minus exact, dB
    };
    const Case cases[] = {
        {0.001f, 0.1f, 0, Source::planeWave, -3.2, -2.6},
        {0.1f, 0.1f, 0, Source::planeWave, -0.6, 0},
        {1, 0.1f, 0, Source::planeWave, -1, 0},
        {100, 0.1f, 0, Source::planeWave, -6, -3},
        {0.001f, 0.001f, 0, Source::planeWave, -3.4, -3},
        {1, 0.001f, 0, Source::planeWave, -3.4, -3},
        {0.001f, 0.1f, 10, Source::magnetic, -3, -2.3},
        {0.1f, 0.1f, 10, Source::magnetic, -0.5, 0.5},
        {1, 0.1f, 10, Source::magnetic, -1, 0},
        {0.001f, 0.1f, 10, Source::electric, -3, -2},
        {1, 0.1f, 10, Source::electric, -0.5, 0.5},
        // A thin foil close to a magnetic source at low frequency: the formula turns negative.
        {0.001f, 0.001f, 1, Source::magnetic, -33, -30},
        {0.1f, 0.001f, 1, Source::magnetic, -4, -3},
    };
    std::printf(
        "| source | f (MHz) | l (cm) | r (cm) | calculator (dB) | exact wall (dB) "
        "|\n|---|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        const auto se = solidshieldse(c.fMHz, c.lcm, c.rcm,
                                      materialconst(metal::copper, c.fMHz, FrequencyUnit::MHz), c.source);
        ASSERT_TRUE(se.has_value());
        const double exact = exactWall(c.fMHz * 1e6, c.lcm * 1e-2, c.source, c.rcm * 1e-2);
        std::printf("| %s | %g | %g | %g | %.1f | %.1f |\n", name(c.source), c.fMHz, c.lcm, c.rcm, *se,
                    exact);
        EXPECT_GE(*se - exact, c.low) << name(c.source) << " f " << c.fMHz << " l " << c.lcm;
        EXPECT_LE(*se - exact, c.high) << name(c.source) << " f " << c.fMHz << " l " << c.lcm;
    }
}

// Above about 200 dB a result only says "far beyond any measurement": 1 mm of copper
// passes it at 10 MHz for every source (the plane wave already at 1 MHz, the electric
// source at every frequency), and reaches thousands of dB at 1 GHz.
TEST(WallExact, MillimetreOfCopperPassesTwoHundredDecibels) {
    const Material cu = materialconst(metal::copper, 1, FrequencyUnit::MHz);
    for (Source s : {Source::planeWave, Source::magnetic, Source::electric}) {
        EXPECT_GT(*solidshieldse(10, 0.1f, 10, cu, s), 200) << name(s) << " at 10 MHz";
        EXPECT_GT(*solidshieldse(1000, 0.1f, 10, cu, s), 4000) << name(s) << " at 1 GHz";
    }
    EXPECT_LT(*solidshieldse(0.1f, 0.1f, 0, cu, Source::planeWave), 200);
    EXPECT_GT(*solidshieldse(1, 0.1f, 0, cu, Source::planeWave), 200);
    EXPECT_LT(*solidshieldse(1, 0.1f, 10, cu, Source::magnetic), 200);
    EXPECT_GT(*solidshieldse(0.001f, 0.1f, 10, cu, Source::electric), 200);
}

}  // namespace
