/*
 * Checks the shielding effectiveness in dB of a metal sheet pierced by rectangular or circular
 * holes, and the coth series used in it. That series is cut after four terms above and below, and
 * the expected results depend on the cut, so a change to coth shifts holearrayse too. Reference
 * values cover the sources and shapes, a waveguide argument checks the depth dependence, and the
 * last tests settle which inputs count.
 */
#include "holearray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "physics.h"

using namespace shielding;

namespace {

// Holes use their own material table. Its brass has a relative permeability of 400, so looking
// metals up in the default table would break the brass reference row.
Material metalAt(int16_t position, float fkHz) {
    return materialconst(position, fkHz, FrequencyUnit::kHz, MaterialTable::aperture);
}

TEST(Coth, TruncatedSeries) {
    // x = 1: the four-term sums, slightly below the hyperbolic cotangent
    const double atOne = (1 + 1.0 / 2 + 1.0 / 24 + 1.0 / 720) / (1 + 1.0 / 6 + 1.0 / 120 + 1.0 / 5040);
    // At 1 the sums are 1.5430556 and 1.1751984, a ratio of about 1.313017 against the true
    // 1.313035, which is why the next two bounds hold.
    EXPECT_DOUBLE_EQ(coth(1), atOne);
    EXPECT_LT(coth(1), 1 / std::tanh(1.0));
    EXPECT_GT(coth(1), 1 / std::tanh(1.0) - 1e-3);
    // small x: the series is the function
    for (float x : {0.01f, 0.1f, 0.3f, 0.5f}) {
        // The float is widened first so that both sides work on the same number; 0.1f is not
        // exactly 0.1.
        const double exact = 1 / std::tanh(static_cast<double>(x));
        EXPECT_NEAR(coth(x), exact, exact * 1e-6) << x;
    }
    // large x: the truncated ratio falls far below 1
    EXPECT_NEAR(coth(10), 0.62, 0.01);
    // The sums are about 1856.6 and 2994.1, giving 0.620 where the true function is almost 1. For
    // still larger x the ratio falls towards 7/x, so its logarithm turns negative.
    EXPECT_NEAR(coth(10), (1 + 50 + 1e4 / 24 + 1e6 / 720) / (10 + 1e3 / 6 + 1e5 / 120 + 1e7 / 5040), 1e-15);
}

// The initializer follows the member order of HoleArray. The sizes are all floats, so two swapped
// arguments would still compile and only change the result.
HoleArray rectangular(float l, float f, float w, float k, float b, float n, float r) {
    return {HoleShape::rectangular, l, f, w, k, b, n, r};
}
// The diameter takes the place of the width w, and the narrow side k is 0 because a circle has
// none.
HoleArray circular(float l, float f, float D, float b, float n, float r) {
    return {HoleShape::circular, l, f, D, 0, b, n, r};
}

// Values evaluated separately, rounding to single precision at the same steps.
TEST(HoleArray, ReferenceValuesForEverySourceAndShape) {
    struct Case {
        HoleArray holes;
        int16_t metal;
        Source source;
        double S;
    };
    // The first two rows differ only in depth. The attenuation is 27.3 · l / w dB, so 0.5 over 1
    // gives 13.65 and 1 over 1 gives 27.3, one on each side of the point where multiple reflection
    // stops counting. The two iron rows at 1000 and 499.99 kHz do the same for the step in
    // permeability.
    const Case cases[] = {
        {rectangular(0.5f, 1e5f, 1, 0.5f, 0.2f, 0.25f, 0), metal::copper, Source::planeWave,
         18.086322794642705},  // A 13.65: multiple reflection counted
        {rectangular(1, 1e5f, 1, 0.5f, 0.2f, 0.25f, 0), metal::copper, Source::planeWave,
         30.90439390042939},  // A 27.3: none
        {rectangular(0.3f, 1000, 0.8f, 0.4f, 0.1f, 1, 20), metal::iron, Source::magnetic,
         42.09659929028177},  // iron at 1000 kHz: μr 700
        {rectangular(0.3f, 499.99f, 0.8f, 0.4f, 0.1f, 1, 20), metal::iron, Source::magnetic,
         42.09651895144619},  // just below 500 kHz: μr 1000
        {rectangular(0.2f, 1e6f, 0.5f, 0.5f, 0.3f, 2, 30), metal::brass, Source::electric,
         68.97574471590242},  // this table's brass: σr 0.1, μr 400
        {circular(0.4f, 2e5f, 0.6f, 0.2f, 1, 0), metal::silver, Source::planeWave, 58.16737085993462},
        {circular(0.5f, 300, 1, 0.5f, 0.5f, 10), metal::aluminium, Source::magnetic, 40.22296507563094},
        {circular(0.1f, 5e4f, 0.3f, 0.1f, 4, 100), metal::gold, Source::electric, 21.299978833330456},
        {circular(0.3f, 500, 0.8f, 0.1f, 1, 20), metal::iron, Source::electric, 69.91224675745032},
    };
    for (const Case& c : cases) {
        const auto S = holearrayse(c.holes, metalAt(c.metal, c.holes.f), c.source);
        ASSERT_TRUE(S) << "metal " << c.metal << " at " << c.holes.f << " kHz";
        // The tolerance is a share of the expected value, so it scales with results from about 18
        // to 70 dB.
        EXPECT_NEAR(*S, c.S, std::abs(c.S) * physics::doubleResultShare)
            << "metal " << c.metal << " at " << c.holes.f << " kHz";
    }
}

// Each hole is a waveguide below cut-off, attenuating 2π/λc nepers per unit depth (λc = 2w
// for the rectangle's wide side, 1.706·D for the circle). Between two deep holes (no
// multiple-reflection term) only the attenuation and the coupling term 20·log10 coth(A/8.686)
// change; the test sums that series itself.
TEST(HoleArray, DeepHolesAttenuateAsWaveguidesBelowCutoff) {
    // The loop builds x^n / n! step by step and sends even powers to cosh and odd ones to sinh.
    // Eight terms give four for each, ending at x^6/720 and x^7/5040, the same cut as in coth.
    auto series = [](double x) {
        double cosh = 0, sinh = 0, term = 1;
        for (int n = 0; n < 8; ++n) {
            (n % 2 == 0 ? cosh : sinh) += term;
            term *= x / (n + 1);
        }
        return cosh / sinh;
    };
    struct Case {
        HoleShape shape;
        double cutoffWavelengthPerSize;
    };
    const Case cases[] = {{HoleShape::rectangular, 2}, {HoleShape::circular, 1.706}};
    for (const Case& c : cases) {
        const float size = 0.5f;
        HoleArray shallow{c.shape, 0.4f, 1000, size, 0.25f, 0.2f, 1, 0};
        // Only the depth differs between the two, so the terms that don't depend on depth cancel
        // in S2 - S1.
        HoleArray deep = shallow;
        deep.l = 0.6f;
        const Material copper = metalAt(metal::copper, shallow.f);
        const auto S1 = holearrayse(shallow, copper, Source::planeWave);
        const auto S2 = holearrayse(deep, copper, Source::planeWave);
        ASSERT_TRUE(S1 && S2);
        const double perCm = physics::dBPerNeper * 2 * physics::pi / (c.cutoffWavelengthPerSize * size);
        const double A1 = perCm * shallow.l, A2 = perCm * deep.l;
        // The shallower hole decides: it gives about 21.8 dB for the rectangle and 25.6 dB for the
        // circle, so the deeper one is past the limit as well.
        ASSERT_GT(A1, 15);
        // The true hyperbolic cotangent would not do here. For the deep rectangle x is about 3.77,
        // where the cut series gives 0.968 and the true function 1.001, some 0.3 dB apart against
        // a tolerance of 0.01.
        const double coupling =
            20 * std::log10(series(A2 / physics::dBPerNeper) / series(A1 / physics::dBPerNeper));
        EXPECT_NEAR(*S2 - *S1, A2 - A1 + coupling, 0.01)
            << (c.shape == HoleShape::rectangular ? "rectangular" : "circular");
    }
}

TEST(HoleArray, PlaneWaveNeedsNoDistance) {
    HoleArray holes = circular(0.4f, 2e5f, 0.6f, 0.2f, 1, 0);
    const Material silver = metalAt(metal::silver, holes.f);
    const auto without = holearrayse(holes, silver, Source::planeWave);
    holes.r = 50;
    const auto with = holearrayse(holes, silver, Source::planeWave);
    ASSERT_TRUE(without && with);
    EXPECT_EQ(*without, *with);
}

TEST(HoleArray, NoValueForInputsTheFormulasCannotTake) {
    const Material copper = metalAt(metal::copper, 1000);
    const HoleArray good = rectangular(0.3f, 1000, 0.8f, 0.4f, 0.1f, 1, 20);
    struct Case {
        const char* what;
        HoleArray holes;
        Material m;
        Source source;
    };
    // Works on a copy of the good array, so a row built this way breaks one field and its refusal
    // can be put down to that field alone.
    auto with = [&](auto change) {
        HoleArray h = good;
        change(h);
        return h;
    };
    const Case cases[] = {
        {"no metal picked", good, {}, Source::planeWave},
        {"zero depth", with([](HoleArray& h) { h.l = 0; }), copper, Source::planeWave},
        {"zero frequency", with([](HoleArray& h) { h.f = 0; }), copper, Source::electric},
        {"zero width", with([](HoleArray& h) { h.w = 0; }), copper, Source::magnetic},
        {"negative narrow side", with([](HoleArray& h) { h.k = -0.4f; }), copper, Source::planeWave},
        {"zero conductor width", with([](HoleArray& h) { h.b = 0; }), copper, Source::planeWave},
        {"no holes", with([](HoleArray& h) { h.n = 0; }), copper, Source::planeWave},
        {"zero distance, magnetic", with([](HoleArray& h) { h.r = 0; }), copper, Source::magnetic},
        {"zero distance, electric", with([](HoleArray& h) { h.r = 0; }), copper, Source::electric},
        {"zero diameter", circular(0.3f, 1000, 0, 0.1f, 1, 20), copper, Source::planeWave},
        // K² overflows, so the reflection term is not a number
        {"overflow", rectangular(1, 3e38f, 3e38f, 1, 1, 1, 3e38f), copper, Source::electric},
    };
    // A narrow side of 0 is refused only for rectangles, so the check on k must depend on the
    // shape; the circular case after the loop carries k = 0 and must still give a value.
    for (const Case& c : cases) EXPECT_FALSE(holearrayse(c.holes, c.m, c.source)) << c.what;
    // a circular hole has no narrow side
    EXPECT_TRUE(holearrayse(circular(0.3f, 1000, 0.8f, 0.1f, 1, 20), copper, Source::magnetic));
}

}  // namespace
