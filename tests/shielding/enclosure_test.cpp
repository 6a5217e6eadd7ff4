#include "enclosure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "physics.h"

using namespace shielding;

namespace {

constexpr double hzPerkHz = 1e3;
constexpr double metresPerCm = 1e-2;

Material metalAt(int16_t position, float fkHz) { return materialconst(position, fkHz, FrequencyUnit::kHz); }

// Radius in m of the sphere with the box's volume, sizes in cm.
double equalVolumeRadius(double a, double b, double h) {
    return std::cbrt(3 * a * b * h / (4 * physics::pi)) * metresPerCm;
}

// Values evaluated separately, rounding to single precision at the same steps.
TEST(Enclosure, ReferenceValuesForBothSourcesAndWallKinds) {
    struct Case {
        float f, t, a, b, h;
        int16_t metal;
        Source source;
        float S;
    };
    const Case cases[] = {
        {1000, 0.01f, 30, 20, 10, metal::copper, Source::magnetic, 65.24144744873047f},      // thick
        {1000, 0.01f, 30, 20, 10, metal::copper, Source::electric, 56.276519775390625f},     // thick
        {10, 0.01f, 30, 20, 10, metal::aluminium, Source::magnetic, 0.005135395564138889f},  // thin
        {1, 0.05f, 40, 40, 40, metal::brass, Source::electric, 105.1635513305664f},          // thin
        {100, 0.002f, 20, 20, 20, metal::iron, Source::magnetic, 76.95997619628906f},        // μr 1000
        {1e4f, 0.05f, 50, 50, 50, metal::silver, Source::electric, 217.63856506347656f},     // thick
        {1e5f, 0.01f, 10, 15, 20, metal::gold, Source::magnetic, 178.5738525390625f},        // thick
        {1, 0.01f, 100, 50, 50, metal::copper, Source::magnetic, 0.0014816168695688248f},    // thin
    };
    for (const Case& c : cases) {
        const auto S = enclosurese(c.f, c.t, c.a, c.b, c.h, metalAt(c.metal, c.f), c.source);
        ASSERT_TRUE(S) << "metal " << c.metal << " at " << c.f << " kHz";
        EXPECT_EQ(*S, c.S) << "metal " << c.metal << " at " << c.f << " kHz";
    }
}

// Copper at 1000 kHz: δ = 66.04 µm (textbook 66.09 µm), so a 0.01 cm wall is thick. A wall of
// exactly one skin depth takes the thin-wall formula; one a hair thicker the thick-wall one,
// whose e^(t/δ) is then e: the two differ by 20·log10(e·r1 / (3√2·δ)) - 20·log10 √(1 + y²).
TEST(Enclosure, WallOfOneSkinDepthIsThin) {
    const float f = 1000;
    const Material copper = metalAt(metal::copper, f);
    EXPECT_NEAR(physics::skinDepth(hzPerkHz * f, 1, 1), 66.04e-6, 0.1e-6);
    const float delta = static_cast<float>(1e-3 * 66.04 / std::sqrt(hzPerkHz * f));
    // the wall in cm whose conversion to metres is exactly δ
    float t = static_cast<float>(delta / metresPerCm);
    while (static_cast<float>(metresPerCm * t) < delta) t = std::nextafter(t, 1.0f);
    while (static_cast<float>(metresPerCm * t) > delta) t = std::nextafter(t, 0.0f);
    ASSERT_EQ(static_cast<float>(metresPerCm * t), delta);
    float thicker = std::nextafter(t, 1.0f);
    while (static_cast<float>(metresPerCm * thicker) == delta) thicker = std::nextafter(thicker, 1.0f);

    const float a = 30, b = 20, h = 10;
    const double r0 = equalVolumeRadius(a, b, h);
    const double y = 1e-7 * (delta * r0 * 8 * physics::pi * hzPerkHz * f * physics::pi) * 57.7;
    const double T1 = 20 * std::log10(2.0 * delta / (3 * r0) + 1);
    const double thin = T1 + 20 * std::log10(std::sqrt(1 + y * y));
    const double thick = T1 + 20 * std::log10((r0 - delta) * std::exp(1.0) / (std::sqrt(2.0) * 3 * delta));
    const auto atDelta = enclosurese(f, t, a, b, h, copper, Source::magnetic);
    const auto above = enclosurese(f, thicker, a, b, h, copper, Source::magnetic);
    ASSERT_TRUE(atDelta && above);
    EXPECT_NEAR(*atDelta, thin, 1e-3);
    EXPECT_NEAR(*above, thick, 1e-3);
    EXPECT_GT(*above - *atDelta, 50);  // the formulas meet nowhere near here

    const auto thickWall = enclosurese(f, 0.01f, a, b, h, copper, Source::magnetic);
    ASSERT_TRUE(thickWall);
    EXPECT_GT(*thickWall, *above);
}

// Beyond a skin depth the electric-source effectiveness grows by 8.686 dB per skin depth.
TEST(Enclosure, ThickWallsAbsorbEightPointSevenDecibelsPerSkinDepth) {
    struct Case {
        int16_t metal;
        float f;  // kHz
    };
    const Case cases[] = {{metal::copper, 1000}, {metal::silver, 1e4f}, {metal::gold, 300},
                          {metal::iron, 100},    {metal::brass, 5e4f},  {metal::aluminium, 2000}};
    for (const Case& c : cases) {
        const Material m = metalAt(c.metal, c.f);
        const double delta = physics::skinDepth(hzPerkHz * c.f, m.sigmaR, m.muR);
        const float t1 = static_cast<float>(3 * delta / metresPerCm), t2 = 4 * t1;
        const auto S1 = enclosurese(c.f, t1, 30, 20, 10, m, Source::electric);
        const auto S2 = enclosurese(c.f, t2, 30, 20, 10, m, Source::electric);
        ASSERT_TRUE(S1 && S2);
        const double expected = physics::dBPerNeper * metresPerCm * (static_cast<double>(t2) - t1) / delta;
        EXPECT_NEAR(*S2 - *S1, expected, expected * 1e-3 + 1e-4) << "metal " << c.metal;
    }
}

// Thin walls at low frequency. A magnetic field is shielded by the permeable shell as the
// exact spherical-shell factor 1 + (2/9)·(μr − 1)²/μr·(1 − (r1/r0)³), which for thin walls is
// 1 + 2·μr·t / (3·r0) (they differ by about t/r0 + 2/μr of the second term). An electric field
// is shielded as σ·t / (3·ω·ε0·r0): growing with the wall and the conductivity, falling with
// frequency and size.
TEST(Enclosure, ThinWallsAtLowFrequency) {
    const float a = 40, b = 30, h = 20;
    const double r0 = equalVolumeRadius(a, b, h);
    {
        const float f = 0.001f;  // 1 Hz
        const float t = 0.02f;
        const Material iron = metalAt(metal::iron, f);
        ASSERT_EQ(iron.muR, 1000);
        const double mu = iron.muR, r1 = r0 - metresPerCm * t;
        const double shell = 1 + 2.0 / 9 * (mu - 1) * (mu - 1) / mu * (1 - std::pow(r1 / r0, 3));
        const auto S = enclosurese(f, t, a, b, h, iron, Source::magnetic);
        ASSERT_TRUE(S);
        EXPECT_NEAR(*S, 20 * std::log10(shell), 0.02);
    }
    const Material copper = metalAt(metal::copper, 1);
    const Material brass = metalAt(metal::brass, 1);
    const auto S = [&](float f, float t, float size, Material m) {
        const auto s = enclosurese(f, t, size * a, size * b, size * h, m, Source::electric);
        EXPECT_TRUE(s);
        return s.value_or(0);
    };
    const double sixDecibels = 20 * std::log10(2.0);
    EXPECT_NEAR(S(1, 0.04f, 1, copper) - S(1, 0.02f, 1, copper), sixDecibels, 1e-4);  // twice the wall
    EXPECT_NEAR(S(1, 0.02f, 1, copper) - S(10, 0.02f, 1, copper), 20, 1e-4);  // a tenth of the frequency
    EXPECT_NEAR(S(1, 0.02f, 1, copper) - S(1, 0.02f, 2, copper), sixDecibels, 1e-4);  // half the radius
    EXPECT_NEAR(S(1, 0.02f, 1, copper) - S(1, 0.02f, 1, brass), 20 * std::log10(1 / 0.26), 1e-4);
}

TEST(Enclosure, NoValueForInputsTheFormulasCannotTake) {
    const Material copper = metalAt(metal::copper, 1000);
    struct Case {
        const char* what;
        float f, t, a, b, h;
        Material m;
        Source source;
    };
    const Case cases[] = {
        {"no metal picked", 1000, 0.01f, 30, 20, 10, {}, Source::magnetic},
        {"plane wave", 1000, 0.01f, 30, 20, 10, copper, Source::planeWave},
        {"zero frequency", 0, 0.01f, 30, 20, 10, copper, Source::electric},
        {"zero wall", 1000, 0, 30, 20, 10, copper, Source::magnetic},
        {"negative length", 1000, 0.01f, -30, 20, 10, copper, Source::magnetic},
        {"zero width", 1000, 0.01f, 30, 0, 10, copper, Source::electric},
        {"zero height", 1000, 0.01f, 30, 20, 0, copper, Source::electric},
        {"wall thicker than the box, magnetic", 1000, 20, 30, 20, 10, copper, Source::magnetic},
        {"wall thicker than the box, electric", 1000, 20, 30, 20, 10, copper, Source::electric},
        // t/δ about 15 000: e^(t/δ) overflows, e^(−t/δ) is 0
        {"e^(t/δ) overflows", 1e6f, 1, 30, 20, 10, copper, Source::magnetic},
        {"e^(−t/δ) vanishes", 1e6f, 1, 30, 20, 10, copper, Source::electric},
    };
    for (const Case& c : cases) EXPECT_FALSE(enclosurese(c.f, c.t, c.a, c.b, c.h, c.m, c.source)) << c.what;
}

}  // namespace
