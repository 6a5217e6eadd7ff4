// The line solution against physics worked out here: closed forms for single and
// symmetric two-conductor lines, and a chain-parameter solution in double precision.
#include "lineresponse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "define.h"
#include "linereference.h"
#include "linetasks.h"

namespace {

using reference::cd;

// Single-precision accuracy of the whole solution, relative to the largest source.
constexpr double kVoltageTolerance = 5e-6;  // single-precision accuracy, relative to the unit source
// A voltage error of 5e-6 on an amplitude of 0.5 turns the phase by at most 1e-5 rad, or 5.7e-4
// degrees, so this bound fits the voltage tolerance.
constexpr double kPhaseToleranceDeg = 1e-3;

// The bound is absolute, the tolerance times scale, so a voltage near zero, as at a shorted end,
// is not asked for relative accuracy it cannot have.
void expectNear(const SingleComplex& got, cd want, double scale, const char* what) {
    EXPECT_LE(std::abs(reference::complexOf(got) - want), kVoltageTolerance * scale)
        << what << ": got (" << got[0] << ", " << got[1] << "), want " << want;
}

TEST(LineResponseTest, SingleLosslessLineAgreesWithItsReflections) {
    struct Case {
        const char* name;
        double zs, zl;
    };
    // With Zc = 50 the load reflections are 0, -1, nearly 1 and 0.6. Only the mismatched case
    // reflects at the source too, by (10 - 50)/(10 + 50) = -2/3, so its waves run back and forth
    // and shrink by 0.4 per round trip.
    const Case cases[] = {
        {"matched", 50, 50}, {"shorted end", 50, 0}, {"open end", 50, 1e9}, {"mismatched", 10, 200}};
    constexpr float kL = 250e-9f, kC = 100e-12f;  // 50 ohm, 2e8 m/s
    constexpr float kLength = 0.7f, kF = 100e6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testlines::Line line = testlines::single(kL, kC, kLength, kF);
        line.task.ZS[1][1] = {float(c.zs), 0};
        line.task.ZL[1][1] = {float(c.zl), 0};
        LineVoltages v;
        ASSERT_TRUE(lineresponse(line.task, line.L, line.C, kLength, line.task.OMEGA, v));
        // The reference gets the same single-precision L, C, length and OMEGA, widened to double,
        // so the difference shows the solver's error and not the rounding of the inputs.
        const auto want =
            reference::singleLine(kL, kC, float(c.zs), float(c.zl), 1.0, kLength, line.task.OMEGA);
        expectNear(v.nearEnd, want.nearEnd, 1, "near end");
        expectNear(v.farEnd, want.farEnd, 1, "far end");
    }
}

TEST(LineResponseTest, MatchedLineHalvesTheSourceAndDelaysItByBetaL) {
    constexpr float kL = 250e-9f, kC = 100e-12f, kLength = 0.7f, kF = 100e6f;
    testlines::Line line = testlines::single(kL, kC, kLength, kF);
    const float zc = std::sqrt(kL / kC);
    line.task.ZS[1][1] = line.task.ZL[1][1] = {zc, 0};
    LineVoltages v;
    ASSERT_TRUE(lineresponse(line.task, line.L, line.C, kLength, line.task.OMEGA, v));
    // 2π·100 MHz · 5 ns/m · 0.7 m is 2.2 rad, or 126 degrees. It must stay below 180, because
    // degrees() returns the principal angle and a longer line would wrap round.
    const double betaL = double(line.task.OMEGA) * std::sqrt(double(kL) * kC) * kLength;
    const cd nearEnd = reference::complexOf(v.nearEnd), farEnd = reference::complexOf(v.farEnd);
    EXPECT_NEAR(std::abs(nearEnd), 0.5, kVoltageTolerance);
    EXPECT_NEAR(std::abs(farEnd), 0.5, kVoltageTolerance);
    EXPECT_NEAR(reference::degrees(nearEnd), 0, kPhaseToleranceDeg);
    EXPECT_NEAR(reference::degrees(farEnd), -betaL * 180 / M_PI, kPhaseToleranceDeg);
}

// Two equal conductors: the even mode (L11 + L12, C11 + C12) and the odd mode
// (L11 - L12, C11 - C12) are single lines; conductor 1 carries their sum, 2 their difference.
TEST(LineResponseTest, SymmetricPairIsTheSumOfItsEvenAndOddModes) {
    // The even mode has 360 nH and 100 pF, the odd one 240 nH and 140 pF per metre. Their
    // impedances (60 and 41 ohm) and speeds differ, so the solver has to keep the two modes apart.
    constexpr float kLs = 300e-9f, kLm = 60e-9f, kCs = 120e-12f, kCm = -20e-12f;
    constexpr float kR = 50, kLength = 0.5f, kF = 100e6f;
    for (int16_t out : {1, 2}) {
        SCOPED_TRACE(out);
        testlines::Line line = testlines::lossless(2, kLength, kF);
        line.L[1][1] = line.L[2][2] = kLs;
        line.L[1][2] = line.L[2][1] = kLm;
        line.C[1][1] = line.C[2][2] = kCs;
        line.C[1][2] = line.C[2][1] = kCm;
        line.task.ZS[1][1] = line.task.ZS[2][2] = line.task.ZL[1][1] = line.task.ZL[2][2] = {kR, 0};
        line.task.VS[1] = {1, 0};
        line.task.NOUT = out;
        LineVoltages v;
        ASSERT_TRUE(lineresponse(line.task, line.L, line.C, kLength, line.task.OMEGA, v));
        const double omega = line.task.OMEGA;
        // Each mode is driven with 0.5: the sum gives conductor 1 its unit source, and the
        // difference gives conductor 2 none.
        const auto even =
            reference::singleLine(double(kLs) + kLm, double(kCs) + kCm, kR, kR, 0.5, kLength, omega);
        const auto odd =
            reference::singleLine(double(kLs) - kLm, double(kCs) - kCm, kR, kR, 0.5, kLength, omega);
        // The odd mode has opposite voltages on the two conductors, so it is subtracted for
        // conductor 2.
        const double sign = out == 1 ? 1 : -1;
        expectNear(v.nearEnd, even.nearEnd + sign * odd.nearEnd, 1, "near end");
        expectNear(v.farEnd, even.farEnd + sign * odd.farEnd, 1, "far end");
    }
}

TEST(LineResponseTest, LossyCoupledLinesAgreeWithTheChainParameterSolution) {
    struct Case {
        int16_t n, out;
        float length, f;
    };
    // Skin effect above the corner frequency (30 MHz) and below it (1 MHz).
    const Case cases[] = {{1, 1, 1.0f, 30e6f}, {2, 2, 0.3f, 1e6f},  {3, 2, 2.0f, 30e6f},
                          {4, 1, 1.5f, 5e6f},  {5, 3, 1.0f, 30e6f}, {7, 7, 0.8f, 60e6f},
                          {9, 5, 1.0f, 30e6f}, {9, 9, 2.5f, 1e6f},  {9, 1, 0.4f, 100e6f}};
    // coupled() puts the corners at 14.218 MHz, so the cases at 1 and 5 MHz take the linear branch
    // of the skin rule and those from 30 MHz up the square-root branch. The output conductor
    // varies between first, inner and last.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N = " << c.n << ", NOUT = " << c.out << ", F = " << c.f);
        testlines::Line line = testlines::coupled(c.n, c.length, c.f);
        line.task.NOUT = c.out;
        LineVoltages v;
        ASSERT_TRUE(lineresponse(line.task, line.L, line.C, c.length, line.task.OMEGA, v));
        const auto want = reference::solve(line.task, line.L, line.C, c.length, line.task.OMEGA, c.out);
        expectNear(v.nearEnd, want.nearEnd, 1, "near end");
        expectNear(v.farEnd, want.farEnd, 1, "far end");
    }
}

TEST(LineResponseTest, ZeroCornerFrequenciesAreOneHertzAndStaySo) {
    testlines::Line line = testlines::coupled(3, 1.0f, 30e6f);
    line.task.RFREQ[2] = 0;
    line.task.R0FREQ = 0;
    LineVoltages v;
    ASSERT_TRUE(lineresponse(line.task, line.L, line.C, 1.0f, line.task.OMEGA, v));
    EXPECT_EQ(line.task.RFREQ[2], 1.0f);
    EXPECT_EQ(line.task.R0FREQ, 1.0f);
    const auto want = reference::solve(line.task, line.L, line.C, 1.0, line.task.OMEGA, line.task.NOUT);
    expectNear(v.nearEnd, want.nearEnd, 1, "near end");
    expectNear(v.farEnd, want.farEnd, 1, "far end");
}

// At F = RFREQ the linear branch applies; it meets the square-root branch there, both
// giving RDC·(1 + j).
TEST(LineResponseTest, FrequencyAtTheCornerMeetsTheSkinEffectBranch) {
    constexpr float kF = 14.218e6f;
    testlines::Line atCorner = testlines::coupled(2, 1.0f, kF);
    for (int i = 1; i <= 2; ++i) atCorner.task.RFREQ[i] = kF;
    atCorner.task.R0FREQ = kF;
    testlines::Line below = atCorner;
    // Floats of this size are 1 Hz apart, so the corner moves to 14217999 Hz. F then lies just
    // above it and takes the square-root branch, with a ratio that differs from 1 by only 7e-8, so
    // the two voltages must agree within the tolerance.
    for (int i = 1; i <= 2; ++i) below.task.RFREQ[i] = std::nextafter(kF, 0.0f);
    below.task.R0FREQ = std::nextafter(kF, 0.0f);
    LineVoltages a, b;
    ASSERT_TRUE(lineresponse(atCorner.task, atCorner.L, atCorner.C, 1.0f, atCorner.task.OMEGA, a));
    ASSERT_TRUE(lineresponse(below.task, below.L, below.C, 1.0f, below.task.OMEGA, b));
    expectNear(a.nearEnd, reference::complexOf(b.nearEnd), 1, "near end");
    expectNear(a.farEnd, reference::complexOf(b.farEnd), 1, "far end");
    const auto want = reference::solve(atCorner.task, atCorner.L, atCorner.C, 1.0, atCorner.task.OMEGA, 1);
    expectNear(a.nearEnd, want.nearEnd, 1, "near end against the chain solution");
}

// A conductor's resistance and internal reactance join the line's reactance ω·L with one
// rounding per part. For one conductor Y·Z is the only eigenvalue and γ its square root,
// so γ shows every bit of Z.
TEST(LineResponseTest, ConductorImpedanceJoinsTheReactanceInOneRounding) {
    struct Case {
        const char* name;
        float rdc, rfreq;
    };
    // Values for which rounding RDC·s (or RDC·F/RFREQ) first changes the sum.
    const Case cases[] = {{"above the corner", 1.269f, 1e5f}, {"below the corner", 3.616f, 1.25e6f}};
    constexpr float kL = 101e-9f, kC = 100e-12f, kF = 1e6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testlines::Line line = testlines::single(kL, kC, 1.0f, kF);
        line.task.RDC[1] = c.rdc;
        line.task.RFREQ[1] = c.rfreq;
        const float omega = line.task.OMEGA;
        const double s = std::sqrt(double(kF) / c.rfreq);
        // Above the corner both parts are 1.269·√10 = 4.013. Below it the real part stays 3.616
        // and the imaginary part is 3.616·0.8 = 2.893. They are kept in double here, since
        // rounding them to float now would add a second rounding to the sum.
        const double re = kF > c.rfreq ? c.rdc * s : c.rdc;
        const double im = kF > c.rfreq ? c.rdc * s : double(c.rdc) * kF / c.rfreq;
        // ω·L is rounded to float on its own. The sum with im is then formed in double and rounded
        // once by the cast in Z.
        const float reactance = omega * kL;
        const SingleComplex Z{static_cast<float>(re), static_cast<float>(reactance + im)};
        const SingleComplex Y{0, omega * kC};
        SingleComplex gamma;
        // The comparison below is exact, so product and root go through the single-precision cmul
        // and csqrt, in the order Y times Z. Working in double and rounding at the end could
        // change the last bits.
        cmul(Y, Z, gamma);
        csqrt(gamma);
        LineModes modes;
        ASSERT_TRUE(linemodes(line.task, line.L, line.C, omega, modes));
        EXPECT_EQ(modes.gamma[1], gamma);
    }
}

// Resistances and terminations stay set, so Z is not zero, but without C the admittance Y and the
// product Y·Z vanish. The solver has to report this by returning false, and the voltages are not
// looked at.
TEST(LineResponseTest, LineWithoutMatricesHasNoSolution) {
    testlines::Line line = testlines::coupled(3, 1.0f, 1e6f);
    line.L = {};
    line.C = {};
    LineVoltages v;
    EXPECT_FALSE(lineresponse(line.task, line.L, line.C, 1.0f, line.task.OMEGA, v));
}

}  // namespace
