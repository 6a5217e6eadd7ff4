#include "solidshield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "doubleshield.h"
#include "enclosure.h"
#include "holearray.h"
#include "physics.h"

using namespace shielding;

namespace {

constexpr double hzPerMHz = 1e6;
constexpr double metresPerCm = 1e-2;

// Iron's muR depends on frequency, so pass the same MHz value here as to solidshieldse; otherwise
// the material and the calculation belong to different bands.
Material metalAt(int16_t position, float fMHz) { return materialconst(position, fMHz, FrequencyUnit::MHz); }

// Values evaluated separately, rounding to single precision at the same steps. The four thin
// walls before a near-field source changed when the correction term took the wave impedances
// of the reflection terms' model, ωμ0·r and 1/(ωε0·r), for 10^−12·8/(f·r) and 10^2·1.8/(f·r)
// (f in MHz, r in cm): the magnetic one was ten orders too small, the electric one four.
TEST(SolidShield, ReferenceValuesForEverySourceAndMetal) {
    struct Case {
        float f, l, r;
        int16_t metal;
        Source source;
        double S;
    };
    const Case cases[] = {
        {1, 0.01f, 0, metal::copper, Source::planeWave, 121.09999942779541},          // A 13.1
        {1, 0.001f, 0, metal::copper, Source::planeWave, 97.62274110741363},          // A 1.31, corrected
        {0.1f, 0.05f, 30, metal::silver, Source::magnetic, 75.6324768805218},         // A 21.2
        {10, 0.002f, 50, metal::gold, Source::electric, 121.52616950523837},          // A 6.93, corrected
        {0.3f, 0.01f, 20, metal::iron, Source::magnetic, 111.69551428230835},         // μr 1000
        {0.5f, 0.01f, 0, metal::iron, Source::planeWave, 175.91228598881267},         // μr 700
        {5000, 0.0001f, 5, metal::iron, Source::electric, 48.629737189494},           // μr 1, corrected
        {1, 0.02f, 10, metal::brass, Source::electric, 169.59923919700879},           // A 13.4
        {0.01f, 0.001f, 15, metal::aluminium, Source::magnetic, 7.9382057711441405},  // A 0.10
        {0.2f, 0.0005f, 40, metal::brass, Source::magnetic, 25.07886076235139},       // A 0.15
    };
    for (const Case& c : cases) {
        const auto S = solidshieldse(c.f, c.l, c.r, metalAt(c.metal, c.f), c.source);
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

// Results recorded from the calculators before the near-field correction term changed, to
// the bit: walls of 10 dB absorption and more, every plane wave, and the other calculators
// (which keep their own constants) must still give exactly these.
TEST(SolidShield, ThickWallsAndPlaneWavesKeepTheirRecordedValues) {
    struct Case {
        float f, l, r;
        int16_t metal;
        Source source;
        double before;
    };
    const Case cases[] = {
        {1, 0.01f, 0, metal::copper, Source::planeWave, 0x1.e466664p+6},               // A 13.1
        {1, 0.001f, 0, metal::copper, Source::planeWave, 0x1.867dafd848dd9p+6},        // A 1.31
        {0.001f, 0.0001f, 0, metal::copper, Source::planeWave, 0x1.365d013471506p+6},  // A 0.00414
        {1000, 0.0001f, 0, metal::silver, Source::planeWave, 0x1.396dc5dc89709p+6},    // A 4.24
        {0.01f, 0.05f, 0, metal::gold, Source::planeWave, 0x1.02146da2b9717p+7},       // A 5.48
        {0.3f, 0.001f, 0, metal::iron, Source::planeWave, 0x1.4f455e610d533p+6},       // A 9.36
        {0.5f, 0.0001f, 0, metal::iron, Source::planeWave, 0x1.f1cb23c16809cp+5},      // A 1.01
        {20, 1e-05f, 0, metal::iron, Source::planeWave, 0x1.522008355894ep+5},         // A 0.483
        {100, 1e-05f, 0, metal::iron, Source::planeWave, 0x1.5221797999138p+5},        // A 0.54
        {2000, 1e-05f, 0, metal::iron, Source::planeWave, 0x1.52299adfda7afp+5},       // A 0.764
        {6000, 0.0001f, 0, metal::iron, Source::planeWave, 0x1.f449ac3f3744ep+5},      // A 4.18
        {0.1f, 0.002f, 0, metal::brass, Source::planeWave, 0x1.6fa75b1f3fa01p+6},      // A 0.422
        {10, 0.0002f, 0, metal::aluminium, Source::planeWave, 0x1.3d4da58ebce5ep+6},   // A 0.647
        {1, 0.02f, 10, metal::copper, Source::magnetic, 0x1.436a0dc53e25cp+6},         // A 26.2
        {0.001f, 0.3f, 10, metal::copper, Source::magnetic, 0x1.2a0baad382376p+5},     // A 12.4
        {0.1f, 0.05f, 30, metal::silver, Source::magnetic, 0x1.2e87a804f544ep+6},      // A 21.2
        {0.3f, 0.01f, 20, metal::iron, Source::magnetic, 0x1.bec834e561a94p+6},        // A 93.6
        {1, 0.01f, 300, metal::iron, Source::magnetic, 0x1.7deb948c228abp+7},          // A 143
        {3000, 0.001f, 1, metal::iron, Source::magnetic, 0x1.22918bc4949a3p+7},        // A 93.6
        {0.01f, 0.2f, 100, metal::brass, Source::magnetic, 0x1.f1587ccb94665p+5},      // A 13.4
        {0.001f, 0.5f, 1, metal::aluminium, Source::magnetic, 0x1.4f6da9a06db21p+4},   // A 16.2
        {100, 0.001f, 50, metal::gold, Source::magnetic, 0x1.882790eb8b66p+6},         // A 11
        {1, 0.02f, 10, metal::copper, Source::electric, 0x1.789484a25eb44p+7},         // A 26.2
        {0.001f, 0.3f, 10, metal::copper, Source::electric, 0x1.08849046cd784p+8},     // A 12.4
        {0.1f, 0.05f, 100, metal::gold, Source::electric, 0x1.77bdd0008b338p+7},       // A 17.3
        {30, 0.01f, 2, metal::brass, Source::electric, 0x1.44fbd78b94bfdp+7},          // A 36.6
        {0.05f, 0.01f, 5, metal::iron, Source::electric, 0x1.9f47108dfaf4ep+7},        // A 38.2
        {6000, 0.001f, 100, metal::iron, Source::electric, 0x1.f71ac6b814708p+5},      // A 41.8
        {1000, 0.0003f, 1, metal::silver, Source::electric, 0x1.a42580b1664e4p+6},     // A 12.7
        {0.002f, 0.3f, 20, metal::aluminium, Source::electric, 0x1.f13cd008837f8p+7},  // A 13.7
    };
    for (const Case& c : cases) {
        const auto S = solidshieldse(c.f, c.l, c.r, metalAt(c.metal, c.f), c.source);
        ASSERT_TRUE(S) << "f " << c.f << " l " << c.l << " r " << c.r;
        EXPECT_EQ(*S, c.before) << "f " << c.f << " l " << c.l << " r " << c.r << " metal " << c.metal;
    }
}

TEST(SolidShield, OtherCalculatorsKeepTheirRecordedValues) {
    const auto kHz = [](int16_t position, float f) { return materialconst(position, f, FrequencyUnit::kHz); };
    const auto aperture = [](int16_t position, float f) {
        return materialconst(position, f, FrequencyUnit::kHz, MaterialTable::aperture);
    };
    const HoleArray squares{HoleShape::rectangular, 0.5f, 1000, 0.5f, 0.5f, 0.1f, 1, 0};
    const HoleArray circles{HoleShape::circular, 0.2f, 100, 0.3f, 0, 0.2f, 2, 20};
    struct Case {
        const char* what;
        std::optional<double> now;
        double before;
    };
    const Case cases[] = {
        {"two plates, plane wave",
         doubleshieldse(1000, 0.001f, 0, 0.002f, 1, kHz(metal::copper, 1000), kHz(metal::aluminium, 1000),
                        Source::planeWave),
         0x1.7b4e3ap+7},
        {"two thin plates, magnetic",
         doubleshieldse(1000, 0.01f, 10, 0.02f, 1, kHz(metal::iron, 1000), kHz(metal::brass, 1000),
                        Source::magnetic),
         0x1.8a6ea2p+7},
        // Two 10 µm foils 1 mm apart, 1 cm from a loop at 1 kHz: the two-plate gap term keeps
        // its handbook wave impedances and with them a negative result (the guide says why).
        {"two foils, magnetic",
         doubleshieldse(1, 0.001f, 1, 0.001f, 0.1f, kHz(metal::copper, 1), kHz(metal::copper, 1),
                        Source::magnetic),
         -0x1.301206p+5},
        {"two thin plates, electric",
         doubleshieldse(10, 0.0001f, 5, 0.0001f, 0.5f, kHz(metal::copper, 10), kHz(metal::copper, 10),
                        Source::electric),
         0x1.7dd73ap+8},
        {"square holes, plane wave", holearrayse(squares, aperture(metal::copper, 1000), Source::planeWave),
         0x1.1ab50bc27e1efp+6},
        {"round holes, magnetic", holearrayse(circles, aperture(metal::aluminium, 100), Source::magnetic),
         0x1.0625bad4e768p+6},
        {"box, magnetic", enclosurese(100, 0.01f, 10, 10, 10, kHz(metal::iron, 100), Source::magnetic),
         0x1.df0c9ap+6},
        {"box, electric", enclosurese(1000, 0.001f, 20, 10, 5, kHz(metal::copper, 1000), Source::electric),
         0x1.176838p+5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.now) << c.what;
        EXPECT_EQ(*c.now, c.before) << c.what;
    }
    // Plates that touch, 1 cm from a short wire at 1 kHz: q rounds to −1 and the gap term is
    // the logarithm of zero, so there is no value.
    EXPECT_FALSE(doubleshieldse(1, 0.001f, 1, 0.001f, 0, kHz(metal::copper, 1), kHz(metal::copper, 1),
                                Source::electric));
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
