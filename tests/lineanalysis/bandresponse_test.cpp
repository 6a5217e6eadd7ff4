// The terminated line over a band: the nine steps of a frequency sweep on lossless
// conductors, a modal solution written here for lossy coupled lines, the quarter-wave
// resonance of an open-ended line, and the band's frequencies.
#include "bandresponse.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <Eigen/Eigenvalues>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "lineband.h"
#include "linetasks.h"
#include "responsesweep.h"

namespace {

using cd = std::complex<double>;
using Eigen::MatrixXcd;
constexpr double kPi = std::numbers::pi;
constexpr double kVoltageTolerance = 5e-6;  // single-precision accuracy, relative to the unit source

// Index 0 holds the real part and index 1 the imaginary part; both widen to double without
// rounding, so comparisons add no error of their own.
cd complexOf(const SingleComplex& z) { return {z[0], z[1]}; }

// A test line carries its L and C beside the task, not in it. Code that takes a bare LineTask
// needs them copied in first; the caller's line stays as it was.
LineTask withMatrices(const testlines::Line& line) {
    LineTask task = line.task;
    task.L = line.L;
    task.C = line.C;
    return task;
}

// Takes the line by value, so the caller's own keeps its resistances. RDC counts conductors from
// 1, hence the loop from 1 to N inclusive.
testlines::Line losslessConductors(testlines::Line line) {
    line.task.R0 = 0;
    for (int i = 1; i <= line.task.N; ++i) line.task.RDC[i] = 0;
    return line;
}

class BandSweepTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("emcalc_band_" + std::to_string(::getpid()));
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    SweepFiles files{(dir / "dynamic.det").string(), (dir / "L.det").string(), (dir / "c.det").string(), {}};
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static double unit(int) { return 1; }
};

// Without resistances, the band's frequency is all that changes from step to step.
TEST_F(BandSweepTest, EqualsTheNineStepsOfAFrequencySweepOnLosslessConductors) {
    for (int16_t n : {1, 3, 9}) {
        SCOPED_TRACE(n);
        testlines::Line line = losslessConductors(testlines::coupled(n, 1.3f, 30e6f));
        line.task.NOUT = n;
        ASSERT_TRUE(testlines::writeMatrixSets(line, 1, unit, files.L, files.C));
        line.task.elementI = line.task.elementJ = n;
        line.task.L = line.L;
        line.task.C = line.C;
        // The sweep leaves its voltages in line.task.Vnear and Vfar, indexed by step from 1; the
        // loop below reads them back from the same task.
        ASSERT_EQ(responsesweep(line.task, plainSweep(sweep::kFrequency), files).status, SweepStatus::Done);
        // Nine steps doubling from OMEGA/16: step 5 is OMEGA itself (1/16 · 2^4) and step 9 is 16
        // · OMEGA. Halving and doubling are exact in float, so no rounding builds up from step to
        // step.
        float omega = line.task.OMEGA / 16;
        for (int k = 1; k <= 9; ++k, omega *= 2) {
            band::Point p;
            // voltagesAt takes a frequency in hertz, so the angular frequency is divided by 2π.
            ASSERT_TRUE(band::voltagesAt(line.task, double(omega) / (2 * kPi), p));
            EXPECT_LE(std::abs(p.nearEnd - complexOf(line.task.Vnear[k])), kVoltageTolerance) << "step " << k;
            EXPECT_LE(std::abs(p.farEnd - complexOf(line.task.Vfar[k])), kVoltageTolerance) << "step " << k;
        }
    }
}

// The modes of Y·Z: I(z) = T·(e^(−γz)·a − e^(γz)·b), V(z) = Z·T·γ⁻¹·(e^(−γz)·a + e^(γz)·b).
struct Modal {
    cd nearEnd, farEnd;
};
// Solves the line independently of the band code: the eigenvectors of Y·Z split the coupled line
// into n modes, each with a forward amplitude in a and a backward one in b. The terminations at
// both ends give 2n equations for these 2n amplitudes, and the voltages at conductor NOUT follow
// from them. Only perUnitLength is shared with the program.
Modal modalSolution(const LineTask& task, double f) {
    const int n = task.N;
    const PerUnitLength pul = perUnitLength(task, f);
    Eigen::ComplexEigenSolver<MatrixXcd> es(pul.Y * pul.Z);
    const MatrixXcd& T = es.eigenvectors();
    Eigen::VectorXcd g(n), em(n), ep(n);
    for (int k = 0; k < n; ++k) {
        // The principal root has a real part of zero or more, so em is the wave that decays along
        // the line and ep the one that grows. The root must not be zero, as its inverse is taken
        // below.
        g(k) = std::sqrt(es.eigenvalues()(k));
        em(k) = std::exp(-g(k) * double(task.LEN));
        ep(k) = std::exp(g(k) * double(task.LEN));
    }
    // Turns modal current amplitudes into conductor voltages, the Z·T·γ⁻¹ of the formula above.
    const MatrixXcd ZcT = pul.Z * T * g.cwiseInverse().asDiagonal();
    MatrixXcd ZS(n, n), ZL(n, n);
    Eigen::VectorXcd rhs(2 * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            ZS(i, j) = complexOf(task.ZS[i + 1][j + 1]);
            ZL(i, j) = complexOf(task.ZL[i + 1][j + 1]);
        }
        rhs(i) = complexOf(task.VS[i + 1]);
        rhs(n + i) = complexOf(task.VL[i + 1]);
    }
    // V(0) = VS − ZS·I(0), V(ℓ) = VL + ZL·I(ℓ) on the amplitudes a, b.
    MatrixXcd A(2 * n, 2 * n);
    A << ZcT + ZS * T, ZcT - ZS * T, (ZcT - ZL * T) * em.asDiagonal(), (ZcT + ZL * T) * ep.asDiagonal();
    const Eigen::VectorXcd x = A.fullPivLu().solve(rhs);
    const Eigen::VectorXcd a = x.head(n), b = x.tail(n);
    const Eigen::VectorXcd nearV = ZcT * (a + b);
    const Eigen::VectorXcd farV = ZcT * (em.asDiagonal() * a + ep.asDiagonal() * b);
    // NOUT counts conductors from 1, Eigen's vectors from 0.
    return {nearV(task.NOUT - 1), farV(task.NOUT - 1)};
}

TEST(BandResponse, LossyCoupledLinesEqualAModalSolutionAtEveryFrequency) {
    for (int16_t n : {1, 3, 9}) {
        SCOPED_TRACE(n);
        testlines::Line line = testlines::coupled(n, 1.3f, 30e6f);
        // The middle conductor: 1 of 1, 2 of 3, 5 of 9. With several conductors it has neighbours
        // on both sides.
        line.task.NOUT = static_cast<int16_t>((n + 1) / 2);
        const LineTask task = withMatrices(line);
        std::vector<band::Point> points;
        ASSERT_EQ(band::response(task, {1e3, 2e9, 61, true}, points), band::Status::ok);
        ASSERT_EQ(points.size(), 61u);
        for (const band::Point& p : points) {
            // Evaluated at the frequency the point itself reports, so rounding in the spacing of
            // the band cannot show up as a voltage error.
            const Modal want = modalSolution(task, p.f);
            EXPECT_LE(std::abs(p.nearEnd - want.nearEnd), kVoltageTolerance) << p.f << " Hz";
            EXPECT_LE(std::abs(p.farEnd - want.farEnd), kVoltageTolerance) << p.f << " Hz";
        }
    }
}

// 100 m of lossy line at gigahertz frequencies: the far end lies some 440 dB below the
// near end, beyond what a chain matrix's e^(±γℓ) can hold together in double precision,
// and still equals the travelling-wave solution of a single line.
TEST(BandResponse, LongLossyLineEqualsTheTravellingWaveSolution) {
    // The loss is about R/(2·Z0) = 50/(2·50) = 0.5 neper per metre, thus 50 nepers or some 434 dB
    // over 100 m. The two exponentials then differ by a factor e^100, near 10^43, where a double
    // keeps about 16 digits.
    testlines::Line line = testlines::single(2.5e-7f, 1e-10f, 100.0f, 1e9f);
    line.task.R0 = 0;
    line.task.R0FREQ = 1e12f;
    line.task.RDC[1] = 50;
    line.task.RFREQ[1] = 1e12f;
    line.task.VS[1] = {1, 0};
    line.task.VL[1] = {0, 0};
    line.task.ZS[1][1] = line.task.ZL[1][1] = {50, 0};
    const LineTask task = withMatrices(line);
    std::vector<band::Point> points;
    ASSERT_EQ(band::response(task, {1e9, 3e9, 3, false}, points), band::Status::ok);
    for (const band::Point& p : points) {
        SCOPED_TRACE(p.f);
        const double w = 2 * std::numbers::pi * p.f;
        // The constants go through float first because the task stores them so; plain double
        // values would differ by more than the 1e-9 allowed below. The term 50·f/1e12 is the
        // conductor's internal reactance, 0.05 ohm at 1 GHz.
        const cd z(50, 50 * p.f / 1e12 + w * double(2.5e-7f)), y(0, w * double(1e-10f));
        const cd zc = std::sqrt(z / y), g = std::sqrt(z * y), gl = (50.0 - zc) / (50.0 + zc);
        // The wave reflected by the load as it arrives back at the source, after twice the length
        // of 100 m.
        const cd back = gl * std::exp(-2.0 * g * 100.0);
        // From V(0) + 50·I(0) = 1, with V(0) = forward·(1 + back) and I(0) = forward·(1 −
        // back)/zc.
        const cd forward = 1.0 / (1.0 + 50.0 / zc + back * (1.0 - 50.0 / zc));
        const cd nearEnd = forward * (1.0 + back), farEnd = forward * std::exp(-g * 100.0) * (1.0 + gl);
        EXPECT_LT(std::abs(p.nearEnd - nearEnd), 1e-9 * std::abs(nearEnd));
        // The tolerance is relative because the far end is only about 1e-22: against a fixed one
        // such as kVoltageTolerance, a result of zero would pass.
        EXPECT_LT(std::abs(p.farEnd - farEnd), 1e-6 * std::abs(farEnd)) << p.farEnd << " " << farEnd;
    }
}

// An open far end driven through a small source impedance: at ℓ = λ/4 the line's input
// is a short, the near end dips and the far end peaks at VS·Z0/ZS.
TEST(BandResponse, OpenLineResonatesAtTheQuarterWave) {
    testlines::Line line = testlines::single(250e-9f, 100e-12f, 1.0f, 50e6f);  // 50 ohm, 2e8 m/s
    line.task.ZS[1][1] = {10, 0};
    // A load of 1e9 ohm stands for the open end; next to the line's 50 ohm it draws next to no
    // current.
    line.task.ZL[1][1] = {1e9f, 0};
    const LineTask task = withMatrices(line);
    // The speed over four lengths, 50 MHz. The next resonance, at three times that, lies above the
    // range, so the band holds a single peak.
    const double quarterWave = 2e8 / (4 * 1.0);
    const band::Range r{10e6, 100e6, 2001, true};
    std::vector<band::Point> points;
    ASSERT_EQ(band::response(task, r, points), band::Status::ok);
    size_t peak = 0, dip = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        if (std::abs(points[k].farEnd) > std::abs(points[peak].farEnd)) peak = k;
        if (std::abs(points[k].nearEnd) < std::abs(points[dip].nearEnd)) dip = k;
    }
    // Logarithmic points have a constant ratio, here 10^(1/2000) or about 1.00115. The peak can be
    // located no closer than the grid allows, so it may lie up to one such step from the quarter
    // wave.
    const double step = std::pow(r.stop / r.start, 1.0 / (r.points - 1));
    EXPECT_LE(std::abs(std::log(points[peak].f / quarterWave)), std::log(step));
    EXPECT_EQ(dip, peak);
    EXPECT_NEAR(std::abs(points[peak].farEnd), 50.0 / 10, 0.05);
    EXPECT_NEAR(band::decibels(points[peak].farEnd), 20 * std::log10(5.0), 0.01);
}

TEST(BandResponse, FrequenciesSpanTheRangeBothEndsIncluded) {
    const std::vector<double> log = band::frequencies({1e4, 1e8, 5, true});
    ASSERT_EQ(log.size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(log[k], std::pow(10.0, 4 + k), 1e-9 * log[k]);
    // The last point must be the stop itself, bit for bit, while the points between may carry
    // rounding.
    EXPECT_EQ(log.back(), 1e8);
    const std::vector<double> lin = band::frequencies({1e6, 3e6, 3, false});
    EXPECT_EQ(lin, (std::vector<double>{1e6, 2e6, 3e6}));
    EXPECT_EQ(band::frequencies({5e6, 5e6, 1, true}), std::vector<double>{5e6});
    // Two decades to either side of the given frequency; 401 points make 100 intervals per decade.
    const band::Range d = band::defaultRange(1e6);
    EXPECT_EQ(d.start, 1e4);
    EXPECT_EQ(d.stop, 1e8);
    EXPECT_EQ(d.points, 401);
    EXPECT_TRUE(d.log);

    struct Case {
        const char* what;
        band::Range r;
    };
    // Each range breaks one rule, and all three entry points must agree on it: valid says no,
    // frequencies gives an empty list and response reports badRange.
    const Case refused[] = {{"start 0", {0, 1e6, 11, true}},
                            {"negative start", {-1, 1e6, 11, false}},
                            {"stop below start", {1e6, 1e5, 11, true}},
                            {"one point, two ends", {1e5, 1e6, 1, true}},
                            {"no points", {1e5, 1e6, 0, true}},
                            {"too many points", {1e5, 1e6, band::kMaxPoints + 1, true}},
                            {"infinite stop", {1e5, INFINITY, 11, true}},
                            {"NaN start", {NAN, 1e6, 11, true}},
                            // Beyond what the task's single-precision F holds.
                            {"stop 1e300", {1e5, 1e300, 11, true}},
                            {"one point at 1e39", {1e39, 1e39, 1, true}}};
    const LineTask task = withMatrices(testlines::single(250e-9f, 100e-12f, 1.0f, 50e6f));
    for (const Case& c : refused) {
        EXPECT_FALSE(band::valid(c.r)) << c.what;
        EXPECT_TRUE(band::frequencies(c.r).empty()) << c.what;
        std::vector<band::Point> points;
        EXPECT_EQ(band::response(task, c.r, points), band::Status::badRange) << c.what;
    }
}

TEST(BandResponse, PointCountsAreWholeNumbersUpToTheLimit) {
    struct Case {
        double count;
        int most;
        int want;
    };
    // The count arrives as a double, so fractions, NaN, infinity and values no int can hold must
    // be turned down before any conversion. Zero is the answer for each refused count; the limit
    // itself is still accepted, one more is not.
    const Case cases[] = {{401, band::kMaxPoints, 401},
                          {1, band::kMaxPoints, 1},
                          {band::kMaxPoints, band::kMaxPoints, band::kMaxPoints},
                          {band::kMaxPoints + 1.0, band::kMaxPoints, 0},
                          {10001, 10001, 10001},
                          {10002, 10001, 0},
                          {0, band::kMaxPoints, 0},
                          {-5, band::kMaxPoints, 0},
                          {2.5, band::kMaxPoints, 0},
                          {1e300, band::kMaxPoints, 0},
                          {NAN, band::kMaxPoints, 0},
                          {INFINITY, band::kMaxPoints, 0}};
    for (const Case& c : cases) EXPECT_EQ(band::pointCount(c.count, c.most), c.want) << c.count;
    EXPECT_EQ(band::pointCount(7), 7);  // the band's own limit unless told
}

TEST(BandResponse, LineWithoutSolutionAndZeroVoltagesAreReported) {
    // Empty matrix files: no propagation at all, the chain matrix is the identity and an
    // open source end leaves the voltages undetermined.
    testlines::Line empty = testlines::single(0, 0, 1.0f, 50e6f);
    // Without propagation both ends share one voltage and current, so (ZS + ZL)·I = VS − VL. These
    // two impedances add up to exactly zero, which leaves the current without a solution.
    empty.task.ZS[1][1] = {1e30f, 0};
    empty.task.ZL[1][1] = {-1e30f, 0};
    std::vector<band::Point> points;
    EXPECT_EQ(band::response(withMatrices(empty), {1e6, 1e7, 3, true}, points), band::Status::unreasonable);
    EXPECT_TRUE(points.empty());
    LineTask beyond = withMatrices(testlines::single(250e-9f, 100e-12f, 1.0f, 50e6f));
    // The line has a single conductor, so there is no second one to report.
    beyond.NOUT = 2;
    EXPECT_EQ(band::response(beyond, {1e6, 1e7, 3, true}, points), band::Status::unreasonable);

    EXPECT_EQ(band::decibels(0), band::kFloorDb);
    // 1e-30 would be −600 dB; the floor also replaces the minus infinity that the logarithm of
    // zero gives.
    EXPECT_EQ(band::decibels(1e-30), band::kFloorDb);
    EXPECT_NEAR(band::decibels(cd(0, 0.1)), -20, 1e-12);
    EXPECT_NEAR(band::degrees(cd(0, -2)), -90, 1e-12);
}

}  // namespace

namespace {

// A band watched by a progress: it reaches its end with the last frequency, the same points
// as unwatched; asked to stop, it stops and leaves the points it was given as they were.
TEST(BandResponse, AWatchedBandReachesItsEndAndStopsWhenAsked) {
    const LineTask task = withMatrices(testlines::single(250e-9f, 100e-12f, 1.0f, 50e6f));
    const band::Range r{1e6, 1e8, 21, true};
    std::vector<band::Point> unwatched, watched;
    ASSERT_EQ(band::response(task, r, unwatched), band::Status::ok);
    Progress progress;
    ASSERT_EQ(band::response(task, r, watched, &progress), band::Status::ok);
    EXPECT_EQ(progress.state().fraction, 1.0);
    ASSERT_EQ(watched.size(), unwatched.size());
    // Compared without tolerance: watching a band must not alter its arithmetic.
    for (size_t k = 0; k < watched.size(); ++k) EXPECT_EQ(watched[k].farEnd, unwatched[k].farEnd) << k;

    Progress stopping;
    // Cancelled before the band begins, so the outcome does not depend on timing. The vector still
    // holds the 21 points of the run above, which shows whether a stopped run clears it.
    stopping.cancel();
    EXPECT_EQ(band::response(task, r, watched, &stopping), band::Status::stopped);
    EXPECT_EQ(watched.size(), unwatched.size());
}

}  // namespace
