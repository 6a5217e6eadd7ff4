/*
 * Checks the shielding effectiveness in dB of two metal plates with a gap between them. Fixed
 * reference values pin the arithmetic, a comparison with solidshieldse checks the physics
 * independently, and the last tests fix which inputs matter and which give no value. Material
 * constants are looked up at the same frequency as the calculation, so both calls must get the
 * same kHz figure.
 */
#include "doubleshield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "physics.h"
#include "solidshield.h"

using namespace shielding;

namespace {

// The position picks the metal in the default material table. The frequency is in kHz, as
// doubleshieldse takes it.
Material metalAt(int16_t position, float fkHz) { return materialconst(position, fkHz, FrequencyUnit::kHz); }

// Values evaluated separately, rounding to single precision at the same steps.
TEST(DoubleShield, ReferenceValuesForEverySource) {
    struct Case {
        float f, l1, r1, l2, r2;
        int16_t first, second;
        Source source;
        float S;
    };
    // The last row is negative, about -22 dB: a result below zero is a value like the others, and
    // failure is shown only by an empty optional.
    const Case cases[] = {
        {1000, 0.01f, 0, 0.02f, 1, metal::copper, metal::aluminium, Source::planeWave, 219.85934448242188f},
        {100, 0.05f, 10, 0.03f, 2, metal::iron, metal::copper, Source::magnetic, 295.5654602050781f},
        {1e4f, 0.001f, 20, 0.002f, 5, metal::silver, metal::brass, Source::electric, 260.9905700683594f},
        {1e4f, 0.005f, 0, 0.005f, 0, metal::copper, metal::copper, Source::planeWave, 139.2926788330078f},
        {50, 0.002f, 5, 0.002f, 0, metal::gold, metal::gold, Source::electric, 287.66754150390625f},
        {20, 0.001f, 8, 0.004f, 0.5f, metal::aluminium, metal::iron, Source::magnetic, -21.970746994018555f},
    };
    for (const Case& c : cases) {
        const auto S = doubleshieldse(c.f, c.l1, c.r1, c.l2, c.r2, metalAt(c.first, c.f),
                                      metalAt(c.second, c.f), c.source);
        ASSERT_TRUE(S) << "f " << c.f;
        // The comparison is exact, so reordering the formula or moving a step from single to
        // double precision can fail this test even where the mathematics is unchanged.
        EXPECT_EQ(*S, c.S) << "f " << c.f;
    }
}

// Two identical thick plates with no gap: twice the solid plate's absorption and reflection
// plus 20·log10(1 − q²), q the plate's reflection coefficient for the plane wave.
TEST(DoubleShield, IdenticalPlatesWithoutGapAreTwoSolidPlatesAndOneInteraction) {
    struct Case {
        int16_t metal;
        float f;  // kHz
        float l;  // cm
    };
    const Case cases[] = {{metal::copper, 1e4f, 0.005f},    {metal::silver, 1000, 0.02f},
                          {metal::aluminium, 3e4f, 0.003f}, {metal::iron, 200, 0.005f},
                          {metal::brass, 5e5f, 0.002f},     {metal::gold, 2000, 0.01f}};
    for (const Case& c : cases) {
        const Material m = metalAt(c.metal, c.f);
        // The same frequency goes out in three units: solidshieldse gets kHz divided by 1000,
        // doubleshieldse gets kHz, and the physics functions get Hz.
        const auto one = solidshieldse(c.f / 1000, c.l, 0, m, Source::planeWave);
        const auto two = doubleshieldse(c.f, c.l, 0, c.l, 0, m, m, Source::planeWave);
        ASSERT_TRUE(one && two);
        // Taking the reflection away leaves the absorption part of the single plate. The identity
        // below holds only for thick plates, so a thin row must stop here.
        ASSERT_GE(*one - physics::reflection(physics::eta0, 1e3 * c.f, m.sigmaR, m.muR), 10.5);  // thick
        const double Zs = physics::shieldImpedance(1e3 * c.f, m.sigmaR, m.muR);
        // Only the square of q is used, so its sign has no effect here.
        const double q = (physics::eta0 - Zs) / (physics::eta0 + Zs);
        // q is kept in single precision: its rounding (half a step of 2^-24 near 1) moves
        // 1 − q² by up to 2^-24, a large share when q is close to −1
        const double qRounding = physics::dBPerNeper * std::ldexp(1.0, -24) / (1 - q * q);
        // The allowance grows as q² nears 1. With 1 - q² = 1e-4, for example, the rounding share
        // is 8.686 · 5.96e-8 / 1e-4, about 0.005 dB on top of the fixed 0.01.
        EXPECT_NEAR(*two, 2 * *one + 20 * std::log10(1 - q * q), 0.01 + qRounding) << "metal " << c.metal;
    }
}

// Distances 0 and 30 must give identical bits, so the distance may not enter the plane-wave result
// even as a term that cancels up to rounding.
TEST(DoubleShield, PlaneWaveNeedsNoDistanceToTheSource) {
    const Material copper = metalAt(metal::copper, 1000);
    const auto without = doubleshieldse(1000, 0.01f, 0, 0.02f, 1, copper, copper, Source::planeWave);
    const auto with = doubleshieldse(1000, 0.01f, 30, 0.02f, 1, copper, copper, Source::planeWave);
    ASSERT_TRUE(without && with);
    EXPECT_EQ(*without, *with);
}

TEST(DoubleShield, NoValueForInputsTheFormulasCannotTake) {
    const Material copper = metalAt(metal::copper, 1000);
    struct Case {
        const char* what;
        float f, l1, r1, l2, r2;
        Material first, second;
        Source source;
    };
    // An empty Material stands for a metal not picked. Limits differ by field: a gap of zero is
    // accepted in the reference rows and only a negative one is refused, while a thickness must be
    // above zero. The distance must be above zero only for the magnetic and electric sources.
    const Case cases[] = {
        {"first metal not picked", 1000, 0.01f, 10, 0.01f, 1, {}, copper, Source::planeWave},
        {"second metal not picked", 1000, 0.01f, 10, 0.01f, 1, copper, {}, Source::magnetic},
        {"zero frequency", 0, 0.01f, 10, 0.01f, 1, copper, copper, Source::planeWave},
        {"zero first thickness", 1000, 0, 10, 0.01f, 1, copper, copper, Source::planeWave},
        {"negative second thickness", 1000, 0.01f, 10, -0.01f, 1, copper, copper, Source::planeWave},
        {"negative gap", 1000, 0.01f, 10, 0.01f, -1, copper, copper, Source::planeWave},
        {"zero distance, magnetic", 1000, 0.01f, 0, 0.01f, 1, copper, copper, Source::magnetic},
        {"zero distance, electric", 1000, 0.01f, 0, 0.01f, 1, copper, copper, Source::electric},
        // at 100 Hz both q round to −1: with no gap the interaction term is log10(0)
        {"logarithm of zero", 0.1f, 0.005f, 0, 0.005f, 0, copper, copper, Source::planeWave},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(doubleshieldse(c.f, c.l1, c.r1, c.l2, c.r2, c.first, c.second, c.source)) << c.what;
}

}  // namespace
