/*
 * Checks solidshieldse in two ways: against stored reference values to rounding noise, and against
 * the textbook formulas of physics.h within the tolerances kept there. The calculator takes MHz
 * and cm while the physics functions take Hz and metres, so expected values go through the two
 * conversion factors. The formula tests use thick walls to look at absorption and reflection
 * alone, then thin ones for the multiple-reflection term. The last tests cover the distance a
 * plane wave ignores and the inputs that must give an empty optional.
 */
#include "solidshield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "physics.h"

using namespace shielding;

namespace {

constexpr double hzPerMHz = 1e6;
constexpr double metresPerCm = 1e-2;

// Iron's muR depends on frequency, so pass the same MHz value here as to solidshieldse; otherwise
// the material and the calculation belong to different bands.
Material metalAt(int16_t position, float fMHz) { return materialconst(position, fMHz, FrequencyUnit::MHz); }

// Values evaluated separately, rounding to single precision at the same steps.
TEST(SolidShield, ReferenceValuesForEverySourceAndMetal) {
    struct Case {
        float f, l, r;
        int16_t metal;
        Source source;
        double S;
    };
    // Row 2 traced: A 1.31 plus 108 dB of reflection is 109.31, and the correction 20·log10(1 −
    // 10^(−0.131)) is about −11.69, which leaves 97.62.
    const Case cases[] = {
        {1, 0.01f, 0, metal::copper, Source::planeWave, 121.09999942779541},         // A 13.1
        {1, 0.001f, 0, metal::copper, Source::planeWave, 97.62274110741363},         // A 1.31, corrected
        {0.1f, 0.05f, 30, metal::silver, Source::magnetic, 75.6324768805218},        // A 21.2
        {10, 0.002f, 50, metal::gold, Source::electric, 121.56005245395134},         // A 6.93, corrected
        {0.3f, 0.01f, 20, metal::iron, Source::magnetic, 111.69551428230835},        // μr 1000
        {0.5f, 0.01f, 0, metal::iron, Source::planeWave, 175.91228598881267},        // μr 700
        {5000, 0.0001f, 5, metal::iron, Source::electric, 50.61746559280346},        // μr 1, corrected
        {1, 0.02f, 10, metal::brass, Source::electric, 169.59923919700879},          // A 13.4
        {0.01f, 0.001f, 15, metal::aluminium, Source::magnetic, 3.516493422063995},  // A 0.10
        {0.2f, 0.0005f, 40, metal::brass, Source::magnetic, 24.584952258649903},     // A 0.15
    };
    for (const Case& c : cases) {
        const auto S = solidshieldse(c.f, c.l, c.r, metalAt(c.metal, c.f), c.source);
        // The result is an optional, so it is tested before it is dereferenced. A failed ASSERT
        // ends the whole test, and the rows after it do not run.
        ASSERT_TRUE(S) << "f " << c.f << " l " << c.l;
        EXPECT_NEAR(*S, c.S, std::abs(c.S) * physics::doubleResultShare) << "f " << c.f << " l " << c.l;
    }
}

// l = 0.01 cm is just below 0.01 in single precision, so A and S lie just below 13.1 and 121.1.
TEST(SolidShield, WorkedCaseLiesJustBelow121Point1) {
    const auto S = solidshieldse(1, 0.01f, 0, metalAt(metal::copper, 1), Source::planeWave);
    ASSERT_TRUE(S);
    EXPECT_LT(*S, 121.1);
    // The gap is about 6e-7 dB, well inside this 1e-5 window. It matters because the displayed
    // text is cut and not rounded, so this case shows 121.09 and not 121.1.
    EXPECT_GT(*S, 121.1 - 1e-5);
}

// Absorption grows as 8.686 dB per skin depth: the difference between two thick walls,
// for every metal and each of iron's permeability bands.
TEST(SolidShield, AbsorptionIsEightPointSevenDecibelsPerSkinDepth) {
    struct Case {
        int16_t metal;
        float f;  // MHz
        // Expected muR of the row, 1 for the metals other than iron. The check in the loop shows
        // that an iron row really lies in the band it was chosen for.
        double ironMu;
    };
    const Case cases[] = {
        {metal::copper, 1, 1},    {metal::silver, 10, 1},   {metal::gold, 100, 1},
        {metal::brass, 0.2f, 1},  {metal::aluminium, 3, 1}, {metal::iron, 0.1f, 1000},
        {metal::iron, 0.5f, 700}, {metal::iron, 20, 400},   {metal::iron, 100, 100},
        {metal::iron, 2000, 10},  {metal::iron, 6000, 1},
    };
    for (const Case& c : cases) {
        const Material m = metalAt(c.metal, c.f);
        EXPECT_EQ(m.muR, c.ironMu);
        const double F = hzPerMHz * c.f;
        // walls of about 20 and 60 dB absorption
        const float thin = static_cast<float>(20 / physics::absorption(F, metresPerCm, m.sigmaR, m.muR));
        // Copper at 1 MHz absorbs about 1314 dB per cm, so thin is about 0.0152 cm and thick about
        // 0.0457 cm. Both walls are above 10 dB, where no multiple-reflection term applies.
        const float thick = 3 * thin;
        const auto S1 = solidshieldse(c.f, thin, 0, m, Source::planeWave);
        const auto S2 = solidshieldse(c.f, thick, 0, m, Source::planeWave);
        ASSERT_TRUE(S1 && S2);
        // Reflection does not depend on thickness, so it cancels in S2 − S1 and about 40 dB of
        // pure absorption remain. The tolerance of 0.4 % is then about 0.16 dB. Widening thick to
        // double keeps the subtraction from rounding again.
        const double expected =
            physics::absorption(F, metresPerCm * (static_cast<double>(thick) - thin), m.sigmaR, m.muR);
        EXPECT_NEAR(*S2 - *S1, expected, expected * physics::absorptionConstantShare)
            << "metal " << c.metal << " at " << c.f << " MHz";
    }
}

// Thick walls: absorption plus the reflection loss of the source's wave impedance.
TEST(SolidShield, ReflectionLossOfEachSource) {
    struct Case {
        Source source;
        int16_t metal;
        float f, l, r;  // MHz, cm, cm
    };
    const Case cases[] = {
        {Source::planeWave, metal::copper, 1, 0.02f, 0},
        {Source::planeWave, metal::iron, 0.01f, 0.05f, 0},
        {Source::planeWave, metal::aluminium, 50, 0.01f, 0},
        {Source::magnetic, metal::copper, 1, 0.02f, 100},
        {Source::magnetic, metal::silver, 10, 0.01f, 300},
        {Source::magnetic, metal::iron, 1, 0.01f, 300},
        {Source::electric, metal::copper, 1, 0.02f, 10},
        {Source::electric, metal::gold, 0.1f, 0.05f, 100},
        {Source::electric, metal::brass, 30, 0.01f, 2},
    };
    for (const Case& c : cases) {
        const Material m = metalAt(c.metal, c.f);
        const double F = hzPerMHz * c.f;
        const double r = metresPerCm * c.r;
        const double A = physics::absorption(F, metresPerCm * c.l, m.sigmaR, m.muR);
        // The margin over the 10 dB limit allows for the calculator's rounded absorption constant,
        // which puts its own A slightly below this one.
        ASSERT_GT(A, 11);  // no multiple-reflection term
        // The tolerance starts as a share of the absorption; each source then adds the allowance
        // for its own rounded reflection constant.
        double R = 0, tolerance = A * physics::absorptionConstantShare;
        switch (c.source) {
            case Source::planeWave:
                // Copper at 1 MHz has |Zs| of about 0.000369 Ω, so R = 20·log10(376.73 /
                // 0.001476), about 108.1 dB, where the calculator's constant gives 108.
                R = physics::reflection(physics::eta0, F, m.sigmaR, m.muR);
                tolerance += physics::planeWaveConstant;
                break;
            case Source::magnetic:
                // This wave impedance grows with frequency and distance, about 7.9 Ω at 1 MHz and
                // 1 m. The magnetic rows are 100 cm or more away because the simple reflection
                // formula needs it far above the shield's.
                R = physics::reflection(physics::magneticWaveImpedance(F, r), F, m.sigmaR, m.muR);
                tolerance += physics::magneticConstant;
                break;
            case Source::electric:
                // Here the impedance falls with distance instead: about 180 kΩ at 1 MHz and 10 cm.
                R = physics::reflection(physics::electricWaveImpedance(F, r), F, m.sigmaR, m.muR);
                tolerance += physics::electricConstant;
                break;
        }
        const auto S = solidshieldse(c.f, c.l, c.r, m, c.source);
        ASSERT_TRUE(S);
        EXPECT_NEAR(*S, A + R, tolerance) << "metal " << c.metal << " at " << c.f << " MHz, r " << c.r;
    }
}

// Thin plane-wave shields get the multiple-reflection term 20·log10(1 − q²·10^(−A/10)), never
// positive; from A = 10 dB on there is none.
TEST(SolidShield, MultipleReflectionOnlyBelowTenDecibels) {
    struct Case {
        double A;  // absorption the wall is cut for, dB
        bool corrected;
    };
    // 9.9 and 10.1 keep clear of the limit because the calculator's A is about 0.3 % lower than
    // the physics value: a wall cut for 10.02 dB would come out near 9.99 and still be corrected.
    const Case cases[] = {{0.5, true}, {2, true}, {5, true}, {9.9, true}, {10.1, false}, {14, false}};
    for (int16_t metalPosition : {metal::copper, metal::aluminium}) {
        const float f = 1;
        const Material m = metalAt(metalPosition, f);
        const double F = hzPerMHz * f;
        for (const Case& c : cases) {
            const float l = static_cast<float>(c.A / physics::absorption(F, metresPerCm, m.sigmaR, m.muR));
            // Taken again from the rounded l, so the expected value belongs to the wall the
            // calculator really gets.
            const double A = physics::absorption(F, metresPerCm * l, m.sigmaR, m.muR);
            const double Zs = physics::shieldImpedance(F, m.sigmaR, m.muR);
            const double q = (Zs - physics::eta0) / (Zs + physics::eta0);
            // Zs is tiny beside 377 Ω, so q is almost −1 and q² almost 1. At A = 0.5 the term is
            // about −19.3 dB, at 9.9 about −0.94 dB.
            const double B = c.corrected ? 20 * std::log10(1 - q * q * std::pow(10, -A / 10)) : 0;
            const double R = physics::reflection(physics::eta0, F, m.sigmaR, m.muR);
            const auto S = solidshieldse(f, l, 0, m, Source::planeWave);
            ASSERT_TRUE(S);
            EXPECT_LE(B, 0);
            // The extra 0.05 dB covers the small differences in absorption and correction. The
            // total of 0.25 dB is still less than the 0.9 dB step at the limit, so a term missing
            // at 9.9 or added at 10.1 fails the test.
            EXPECT_NEAR(*S, A + R + B, 0.05 + physics::planeWaveConstant) << "A " << c.A;
        }
    }
}

// The distance matters for the near fields only: the plane wave ignores it, even when 0.
TEST(SolidShield, PlaneWaveNeedsNoDistance) {
    const Material copper = metalAt(metal::copper, 1);
    const auto without = solidshieldse(1, 0.001f, 0, copper, Source::planeWave);
    const auto with = solidshieldse(1, 0.001f, 25, copper, Source::planeWave);
    ASSERT_TRUE(without && with);
    // Exact equality: any use of r in the plane-wave path, even one lost in the displayed digits,
    // would show. The thin wall brings the multiple-reflection term into the comparison too.
    EXPECT_EQ(*without, *with);
}

TEST(SolidShield, NoValueForInputsTheFormulasCannotTake) {
    const Material copper = metalAt(metal::copper, 1);
    struct Case {
        const char* what;
        float f, l, r;
        Material m;
        Source source;
    };
    // The first eight rows have one unusable input each. The last two have only positive inputs
    // and fail in the calculation, so checking the inputs alone is not enough: the absorption
    // would be about 1.3e52 dB, past the 3.4e38 that single precision holds.
    const Case cases[] = {
        {"no metal picked", 1, 0.01f, 10, {}, Source::planeWave},
        {"zero frequency", 0, 0.01f, 10, copper, Source::planeWave},
        {"negative frequency", -1, 0.01f, 10, copper, Source::electric},
        {"zero thickness", 1, 0, 10, copper, Source::planeWave},
        {"negative thickness", 1, -0.01f, 10, copper, Source::magnetic},
        {"zero distance, magnetic", 1, 0.01f, 0, copper, Source::magnetic},
        {"zero distance, electric", 1, 0.01f, 0, copper, Source::electric},
        {"negative distance", 1, 0.01f, -5, copper, Source::magnetic},
        {"absorption overflows", 1e38f, 1e30f, 0, copper, Source::planeWave},
        // q rounds to −1 and 10^(−A/10) to 1: the logarithm of zero
        {"logarithm of zero", 1e-4f, 1e-20f, 0, copper, Source::planeWave},
    };
    // This tests for an empty optional; a returned 0 dB would count as a value and fail. EXPECT
    // lets the remaining rows run after a failure.
    for (const Case& c : cases) EXPECT_FALSE(solidshieldse(c.f, c.l, c.r, c.m, c.source)) << c.what;
}

}  // namespace
