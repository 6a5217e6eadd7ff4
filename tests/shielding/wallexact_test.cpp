// The solid-shield calculator against the exact solution of the model it approximates: a
// plane wall in a wave of uniform impedance (377 Ω, jωμ0·r for a magnetic source, 1/jωε0·r
// for an electric one), SE = 20·lg|cosh γt + ½(Zs/Zw + Zw/Zs)·sinh γt|. The differences are
// the figures the user guide states; the tables are printed as it shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>

#include "physics.h"
#include "solidshield.h"

using namespace shielding;

namespace {

using Complex = std::complex<double>;

constexpr double speedOfLight = 299792458;  // m/s
constexpr double thinWallLimit = 4;         // dB, calculator minus exact, thin walls near a source
constexpr double foilLimit = 1;             // dB, the two foils that came out far below zero
constexpr double radianSphere = 0.3;        // kr below which the near-field impedances hold

Complex jOmega(double hz) { return Complex(0, 2 * physics::pi * hz); }

// The wave impedance of each source in the reflection terms' model, r in metres.
Complex nearFieldImpedance(Source source, double hz, double r) {
    return source == Source::planeWave  ? Complex(physics::eta0)
           : source == Source::magnetic ? jOmega(hz) * physics::mu0 * r
                                        : 1.0 / (jOmega(hz) * physics::eps0 * r);
}

// E/H broadside of a small loop (magnetic) or a short wire (electric) at any kr: jωμ0·r and
// 1/(jωε0·r) close in, 377 Ω far out.
Complex dipoleImpedance(Source source, double hz, double r) {
    const double kr = 2 * physics::pi * hz / speedOfLight * r;
    const Complex u = 1.0 / Complex(0, kr);
    const Complex e = 1.0 + u, h = 1.0 + u - 1 / (kr * kr);
    return physics::eta0 * (source == Source::magnetic ? e / h : h / e);
}

// SE in dB of a wall `metres` thick of metal m in a wave of impedance zw.
double exactWall(double hz, double metres, Material m, Complex zw) {
    const double sigma = physics::copperSigma * m.sigmaR, mu = physics::mu0 * m.muR;
    const Complex gamma = std::sqrt(jOmega(hz) * mu * sigma), zs = std::sqrt(jOmega(hz) * mu / sigma);
    return 20 * std::log10(std::abs(std::cosh(gamma * metres) +
                                    0.5 * (zs / zw + zw / zs) * std::sinh(gamma * metres)));
}

double exactWall(float fMHz, float lcm, float rcm, Material m, Source source) {
    const double hz = 1e6 * fMHz;
    return exactWall(hz, 1e-2 * lcm, m, nearFieldImpedance(source, hz, 1e-2 * rcm));
}

const char* name(Source s) {
    return s == Source::planeWave ? "plane wave" : s == Source::magnetic ? "magnetic" : "electric";
}

// Walls under 10 dB absorption before a near source (1 mm at 1 kHz, the 10 µm foils) moved
// when the correction term took the physical wave impedances; the others stayed.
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
        {0.001f, 0.1f, 10, Source::magnetic, -2.6, -1.6},  // A 4.1: was −3 to −2.3
        {0.1f, 0.1f, 10, Source::magnetic, -0.5, 0.5},
        {1, 0.1f, 10, Source::magnetic, -1, 0},
        {0.001f, 0.1f, 10, Source::electric, -3, -2.3},  // A 4.1: was −3 to −2
        {1, 0.1f, 10, Source::electric, -0.5, 0.5},
        {0.001f, 0.001f, 1, Source::magnetic, -0.5, -0.3},  // the foil: was −33 to −30
        {0.1f, 0.001f, 1, Source::magnetic, 0.3, 0.5},      // was −4 to −3
    };
    std::printf(
        "| source | f (MHz) | l (cm) | r (cm) | calculator (dB) | exact wall (dB) "
        "|\n|---|---|---|---|---|---|\n");
    for (const Case& c : cases) {
        const Material cu = materialconst(metal::copper, c.fMHz, FrequencyUnit::MHz);
        const auto se = solidshieldse(c.fMHz, c.lcm, c.rcm, cu, c.source);
        ASSERT_TRUE(se.has_value());
        const double exact = exactWall(c.fMHz, c.lcm, c.rcm, cu, c.source);
        std::printf("| %s | %g | %g | %g | %.2f | %.2f |\n", name(c.source), c.fMHz, c.lcm, c.rcm, *se,
                    exact);
        EXPECT_GE(*se - exact, c.low) << name(c.source) << " f " << c.fMHz << " l " << c.lcm;
        EXPECT_LE(*se - exact, c.high) << name(c.source) << " f " << c.fMHz << " l " << c.lcm;
    }
}

// Regression: the correction term took 10^−12·8/(f·r) Ω for the magnetic wave impedance, ten
// orders below ωμ0·r, so q was −1 to single precision and 20·lg(1 − 10^(−A/10)) took a foil
// with almost no absorption far below zero: −46.0 dB and −31.8 dB where the wall passes the
// field almost untouched.
TEST(WallExact, ThinFoilBeforeAMagneticSourceShieldsAlmostNothing) {
    struct Case {
        const char* what;
        int16_t metal;
        float fMHz, lcm, rcm;
    };
    const Case cases[] = {
        {"1 µm of aluminium 1 cm from a loop at 1 kHz (was −46.0 dB)", metal::aluminium, 0.001f, 0.0001f, 1},
        {"10 µm of copper 1 cm from a loop at 1 kHz (was −31.8 dB)", metal::copper, 0.001f, 0.001f, 1},
    };
    for (const Case& c : cases) {
        const Material m = materialconst(c.metal, c.fMHz, FrequencyUnit::MHz);
        const auto se = solidshieldse(c.fMHz, c.lcm, c.rcm, m, Source::magnetic);
        ASSERT_TRUE(se.has_value()) << c.what;
        const double exact = exactWall(c.fMHz, c.lcm, c.rcm, m, Source::magnetic);
        EXPECT_NEAR(*se, exact, foilLimit) << c.what;
    }
}

// Every wall thinner than a skin depth, of copper and of aluminium, 1 cm to 1 m from a loop
// or a short wire well inside kr = 0.3, from 1 kHz to 10 GHz: within 4 dB of the exact wall
// (the thin-wall correction drops the phase of the inner reflections: about 3 dB low).
TEST(WallExact, ThinWallsBeforeANearSourceWithinFourDecibels) {
    const float frequencies[] = {0.001f, 0.003f, 0.01f, 0.03f, 0.1f, 0.3f, 1,
                                 3,      10,     30,    100,   300,  1000, 10000};
    const float thicknesses[] = {1e-4f, 3e-4f, 1e-3f, 3e-3f, 1e-2f, 3e-2f, 0.1f, 0.3f, 0.5f};  // cm
    const float distances[] = {1, 2, 5, 10, 20, 50, 100};                                      // cm
    std::printf("| metal | source | walls | calculator minus exact (dB) |\n|---|---|---|---|\n");
    for (int16_t metalPosition : {metal::copper, metal::aluminium}) {
        for (Source source : {Source::magnetic, Source::electric}) {
            int walls = 0;
            double lowest = 0, highest = 0;
            for (float f : frequencies) {
                const Material m = materialconst(metalPosition, f, FrequencyUnit::MHz);
                const double hz = 1e6 * f;
                for (float r : distances) {
                    if (2 * physics::pi * hz / speedOfLight * 1e-2 * r >= radianSphere) continue;
                    for (float l : thicknesses) {
                        if (1e-2 * l >= physics::skinDepth(hz, m.sigmaR, m.muR)) continue;
                        const auto se = solidshieldse(f, l, r, m, source);
                        ASSERT_TRUE(se.has_value());
                        const double d = *se - exactWall(f, l, r, m, source);
                        EXPECT_LE(std::abs(d), thinWallLimit) << name(source) << " metal " << metalPosition
                                                              << " f " << f << " l " << l << " r " << r;
                        lowest = std::min(lowest, d);
                        highest = std::max(highest, d);
                        ++walls;
                    }
                }
            }
            EXPECT_GT(walls, 100) << name(source) << " metal " << metalPosition;
            std::printf("| %s | %s | %d | %.2f to %.2f |\n",
                        metalPosition == metal::copper ? "copper" : "aluminium", name(source), walls, lowest,
                        highest);
        }
    }
}

// The near-field reflection terms hold well inside r = λ/2π: against a small loop's or a
// short wire's own wave impedance they agree to within a dB up to kr = 0.3, and differ by
// more than 20 dB at 1 GHz 1 m away (kr ≈ 21), where the plane wave is the choice to use.
TEST(WallExact, NearFieldTermsHoldWellInsideTheRadianSphere) {
    struct Case {
        float fMHz, rcm;
        double low, high;  // |calculator − exact wall in the dipole's field|, dB
    };
    const Case cases[] = {
        {1, 10, 0, 1},        // kr 0.002
        {10, 50, 0, 1},       // kr 0.1
        {30, 47, 0, 1},       // kr 0.3
        {1000, 100, 20, 40},  // kr 21
    };
    const float lcm = 0.01f;
    for (Source source : {Source::magnetic, Source::electric}) {
        for (const Case& c : cases) {
            const Material cu = materialconst(metal::copper, c.fMHz, FrequencyUnit::MHz);
            const auto se = solidshieldse(c.fMHz, lcm, c.rcm, cu, source);
            ASSERT_TRUE(se.has_value());
            const double hz = 1e6 * c.fMHz;
            const double exact = exactWall(hz, 1e-2 * lcm, cu, dipoleImpedance(source, hz, 1e-2 * c.rcm));
            std::printf("%s f %g MHz r %g cm: calculator %.2f dB, in the dipole's field %.2f dB\n",
                        name(source), c.fMHz, c.rcm, *se, exact);
            EXPECT_GE(std::abs(*se - exact), c.low) << name(source) << " f " << c.fMHz << " r " << c.rcm;
            EXPECT_LE(std::abs(*se - exact), c.high) << name(source) << " f " << c.fMHz << " r " << c.rcm;
        }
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
