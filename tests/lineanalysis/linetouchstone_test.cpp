// The line's S-parameters over a band: a matched lossless line against its delay, a lossy
// coupled line reciprocal and passive, the S-parameters closed with the task's
// terminations against the windows' own solution, and the written files as scikit-rf
// reads them.
#include "linetouchstone.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "lineband.h"
#include "lineresponse.h"
#include "linetasks.h"

namespace {

using cd = std::complex<double>;
using Eigen::MatrixXcd;
constexpr double kPi = std::numbers::pi;

// linetouchstone takes L and C from the task, while lineresponse gets them as separate arguments,
// so the line's matrices are copied into the task here.
LineTask withMatrices(const testlines::Line& line) {
    LineTask task = line.task;
    task.L = line.L;
    task.C = line.C;
    return task;
}

// Takes the p·p numbers as they lie in the band, row after row: with p = 6, s(1, 0) is rows[6].
// The port count must be the band's own, or rows would be split in the wrong place.
MatrixXcd matrixOf(const std::vector<cd>& rows, int p) {
    MatrixXcd s(p, p);
    for (int i = 0; i < p; ++i)
        for (int j = 0; j < p; ++j) s(i, j) = rows[size_t(i) * p + j];
    return s;
}

TEST(LineTouchstoneTest, MatchedLosslessLineIsAPureDelay) {
    // L/C is exactly 2500 in single precision: a 50 ohm line.
    const float c = std::ldexp(1.0f, -33), l = 2500 * c;
    // C is 2^-33 F, about 116 pF per metre, and L about 291 nH. The exact ratio matters: a
    // rounding error of 6e-8 in L/C would already cause reflections of the order of 1e-8, more
    // than the 1e-9 allowed below.
    testlines::Line line = testlines::single(l, c, 0.7f, 1e6f);
    const LineTask task = withMatrices(line);
    const double v = 1 / std::sqrt(double(l) * c);
    exchange::SParameterBand band;
    const std::vector<double> f = bandFrequencies(1e3, 10e9, 41, true);
    ASSERT_EQ(linetouchstone(task, f, 50, band), TouchstoneStatus::ok);
    ASSERT_EQ(band.ports, 2);
    for (size_t k = 0; k < f.size(); ++k) {
        SCOPED_TRACE(f[k]);
        const MatrixXcd s = matrixOf(band.S[k], 2);
        // The length is read from the task because 0.7f is not 0.7. At 10 GHz the line is some 256
        // rad long, and the relative difference of 1.7e-8 would turn the phase by 4e-6, far
        // outside the tolerance.
        const cd delay = std::exp(cd(0, -2 * kPi * f[k] * double(task.LEN) / v));
        EXPECT_LT(std::abs(s(0, 0)), 1e-9);
        EXPECT_LT(std::abs(s(1, 1)), 1e-9);
        EXPECT_LT(std::abs(s(1, 0) - delay), 1e-9);
        EXPECT_LT(std::abs(s(0, 1) - delay), 1e-9);
    }
}

TEST(LineTouchstoneTest, LossyCoupledLineIsReciprocalAndPassive) {
    for (int n : {3, 9}) {
        SCOPED_TRACE(n);
        const LineTask task = withMatrices(testlines::coupled(static_cast<int16_t>(n), 1.5f, 1e6f));
        exchange::SParameterBand band;
        const std::vector<double> f = bandFrequencies(1e3, 5e9, 60, true);
        ASSERT_EQ(linetouchstone(task, f, 50, band), TouchstoneStatus::ok);
        for (size_t k = 0; k < f.size(); ++k) {
            SCOPED_TRACE(f[k]);
            const MatrixXcd s = matrixOf(band.S[k], 2 * n);
            // L and C are symmetric, so the line is reciprocal and S must equal its transpose. The
            // difference is measured against the norm of S.
            EXPECT_LT((s - s.transpose()).norm(), 1e-9 * s.norm());
            const Eigen::VectorXd sv = Eigen::JacobiSVD<MatrixXcd>(s).singularValues();
            // The largest singular value is the greatest ratio of outgoing to incoming wave
            // amplitude over the possible excitations; above 1 the line would deliver power. The
            // lower bound rejects a matrix of zeros, which would pass the other two checks.
            EXPECT_LE(sv.maxCoeff(), 1.0) << sv.transpose();
            EXPECT_GT(sv.maxCoeff(), 0.1);
        }
    }
}

// 100 m of lossy line at gigahertz frequencies: the near end's decaying wave and the far
// end's growing one differ by e^(2αℓ), far beyond double precision, yet the S-matrix stays
// reciprocal and passive, its transmission small but its reflections not lost.
TEST(LineTouchstoneTest, LongLossyLineStaysReciprocalAndPassive) {
    // For the single conductor at 3 GHz the skin rule gives about 39 ohm per metre and a loss of
    // 0.29 neper per metre. Over 100 m the two waves differ by e^58, about 1e25, where a double
    // holds some 16 digits.
    const struct Case {
        int n;
        std::vector<double> f;
    } cases[] = {{9, bandFrequencies(1.2e9, 10e9, 5, false)}, {1, {3e9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        LineTask task = withMatrices(testlines::coupled(static_cast<int16_t>(c.n), 100.0f, 1e6f));
        exchange::SParameterBand band;
        ASSERT_EQ(linetouchstone(task, c.f, 50, band), TouchstoneStatus::ok);
        for (size_t k = 0; k < c.f.size(); ++k) {
            SCOPED_TRACE(c.f[k]);
            const MatrixXcd s = matrixOf(band.S[k], 2 * c.n);
            EXPECT_LT((s - s.transpose()).norm(), 1e-9 * s.norm());
            const Eigen::VectorXd sv = Eigen::JacobiSVD<MatrixXcd>(s).singularValues();
            EXPECT_LE(sv.maxCoeff(), 1.0 + 1e-12) << sv.transpose();
            // Hardly anything is transmitted here, so this value comes from the reflections. For
            // one conductor the impedance is near √(410 nH / 92 pF) = 67 ohm, which against 50 ohm
            // reflects about 0.14.
            EXPECT_GT(sv.maxCoeff(), 0.1);
            if (c.n == 1) {
                EXPECT_NEAR(std::abs(s(1, 0)), std::abs(s(0, 1)), 1e-12);
            }
        }
    }
}

// The near-end and far-end voltage of conductor NOUT with the task's sources and
// terminations, from the S-parameters through the port impedance matrix.
std::pair<cd, cd> closedVoltages(const LineTask& task, const MatrixXcd& s, double z0) {
    const int n = task.N;
    const MatrixXcd I = MatrixXcd::Identity(2 * n, 2 * n);
    // Port impedances from S, z0·(I - S)⁻¹·(I + S): a single port with S = 0.5 gives 50·1.5/0.5 =
    // 150 ohm. This needs I - S to be invertible, so a port that reflects fully with S = 1 has no
    // such matrix.
    const MatrixXcd zp = z0 * (I - s).partialPivLu().solve(I + s);
    MatrixXcd term = MatrixXcd::Zero(2 * n, 2 * n);
    Eigen::VectorXcd source(2 * n);
    // Ports 0 to n - 1 are the near end and n to 2n - 1 the far end, while the task's arrays count
    // from 1. ZS and ZL fill the two diagonal blocks of term; the blocks between the ends stay
    // zero because no termination joins them.
    for (int i = 0; i < n; ++i) {
        source(i) = {task.VS[i + 1][0], task.VS[i + 1][1]};
        source(n + i) = {task.VL[i + 1][0], task.VL[i + 1][1]};
        for (int j = 0; j < n; ++j) {
            term(i, j) = {task.ZS[i + 1][j + 1][0], task.ZS[i + 1][j + 1][1]};
            term(n + i, n + j) = {task.ZL[i + 1][j + 1][0], task.ZL[i + 1][j + 1][1]};
        }
    }
    // Each port sees its source in series with the termination: V = source − term·I = zp·I.
    const Eigen::VectorXcd v = zp * (zp + term).partialPivLu().solve(source);
    // For n = 3 and NOUT = 2 these are ports 1 and 4.
    return {v(task.NOUT - 1), v(n + task.NOUT - 1)};
}

cd complexOf(const SingleComplex& z) { return {z[0], z[1]}; }

TEST(LineTouchstoneTest, ClosedWithTheTerminationsGivesTheLineVoltages) {
    struct Case {
        const char* name;
        int n;
        bool lossless;
        float len, f;
    };
    const Case cases[] = {{"single lossy", 1, false, 2.0f, 30e6f},
                          {"three lossy", 3, false, 1.5f, 1e6f},
                          {"three lossy, high", 3, false, 0.4f, 200e6f},
                          {"nine lossy", 9, false, 1.0f, 10e6f},
                          {"three lossless", 3, true, 1.0f, 20e6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testlines::Line line = testlines::coupled(static_cast<int16_t>(c.n), c.len, c.f);
        if (c.lossless) {
            line.task.R0 = 0;
            for (int i = 1; i <= c.n; ++i) line.task.RDC[i] = 0;
        }
        line.task.NOUT = static_cast<int16_t>(c.n > 1 ? 2 : 1);
        const LineTask task = withMatrices(line);
        // At F, and for lossless conductors at every step of a frequency sweep, whose
        // resistances are always those of F.
        const int steps = c.lossless ? 9 : 1;
        for (int k = 1; k <= steps; ++k) {
            SCOPED_TRACE(k);
            // The sweep doubles from OMEGA/16 to 16·OMEGA, with k = 5 at OMEGA itself: for 20 MHz
            // it runs from 1.25 to 320 MHz.
            const float omega = steps == 1 ? task.OMEGA : task.OMEGA / 16 * float(1 << (k - 1));
            // lineresponse may write into the task it is given, as it does for zero corner
            // frequencies, so it works on a copy and task stays as it was for the S-parameters.
            LineTask windows = task;
            LineVoltages v;
            ASSERT_TRUE(lineresponse(windows, line.L, line.C, task.LEN, omega, v));
            // Dividing by the task's own single-precision PI undoes the factor that formed OMEGA,
            // so both solutions are compared at the same frequency.
            const double f = steps == 1 ? double(task.F) : double(omega) / (2 * double(task.PI));
            exchange::SParameterBand band;
            ASSERT_EQ(linetouchstone(task, {f}, 50, band), TouchstoneStatus::ok);
            const auto [nearEnd, farEnd] = closedVoltages(task, matrixOf(band.S[0], 2 * c.n), 50);
            // The error is measured against the unit source, or against the voltages themselves
            // where a resonance lifts them above 1.
            const double scale = std::max({1.0, std::abs(nearEnd), std::abs(farEnd)});
            EXPECT_LT(std::abs(complexOf(v.nearEnd) - nearEnd), 2e-5 * scale) << complexOf(v.nearEnd) << nearEnd;
            EXPECT_LT(std::abs(complexOf(v.farEnd) - farEnd), 2e-5 * scale) << complexOf(v.farEnd) << farEnd;
        }
    }
}

TEST(LineTouchstoneTest, WriterLaysOutTheMatrixRowsAsTouchstoneDoes) {
    exchange::SParameterBand band{{"one", ""}, 75, 6, {1e6, 2e6}, {}};
    // The real part holds the frequency's index and the imaginary part the entry's index plus 0.5,
    // so a number in the output tells which entry it came from.
    for (int k = 0; k < 2; ++k) {
        std::vector<cd> s;
        for (int i = 0; i < 36; ++i) s.push_back({double(k), i + 0.5});
        band.S.push_back(s);
    }
    std::ostringstream out;
    exchange::writeTouchstone(out, band);
    std::istringstream in(out.str());
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    // A row of six entries wraps after the fourth and takes two lines, so a frequency takes 12.
    // After two comment lines and the option line, the second frequency starts at index 3 + 12 =
    // 15.
    ASSERT_EQ(lines.size(), 3u + 2 * 12);
    EXPECT_EQ(lines[0], "! one");
    EXPECT_EQ(lines[1], "!");
    EXPECT_EQ(lines[2], "# HZ S RI R 75");
    EXPECT_EQ(lines[3], "1e+06 0 0.5 0 1.5 0 2.5 0 3.5");
    EXPECT_EQ(lines[4], " 0 4.5 0 5.5");
    EXPECT_EQ(lines[5], " 0 6.5 0 7.5 0 8.5 0 9.5");
    EXPECT_EQ(lines[15], "2e+06 1 0.5 1 1.5 1 2.5 1 3.5");

    // Two ports run down the columns.
    band = {{}, 50, 2, {5}, {{{1, 0}, {2, 0}, {3, 0}, {4, 0}}}};
    // The band holds S11, S12, S21, S22 as 1, 2, 3, 4. The file has S21 before S12, hence 1, 3, 2,
    // 4, and the entries share one line with the frequency.
    std::ostringstream two;
    exchange::writeTouchstone(two, band);
    EXPECT_EQ(two.str(), "# HZ S RI R 50\n5 1 0 3 0 2 0 4 0\n");
}

class ScikitRfTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("emcalc_touchstone_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ScikitRfTest, ReadsTheWrittenFilesAsTheSameNumbers) {
    // A missing interpreter and a missing module both give a non-zero status, and the test is then
    // skipped rather than failed.
    if (std::system("/usr/bin/python3 -c 'import skrf' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no scikit-rf";
    for (int n : {1, 3, 9}) {
        SCOPED_TRACE(n);
        const LineTask task = withMatrices(testlines::coupled(static_cast<int16_t>(n), 0.8f, 1e6f));
        exchange::SParameterBand band;
        ASSERT_EQ(linetouchstone(task, bandFrequencies(1e5, 3e9, 7, false), 50, band), TouchstoneStatus::ok);
        // The extension carries the number of ports, from which scikit-rf knows how to split the
        // numbers into matrices.
        const std::filesystem::path file = dir / ("line" + exchange::touchstoneExtension(2 * n));
        const std::filesystem::path want = dir / ("want" + std::to_string(n) + ".txt");
        {
            // Both streams live in this inner block, so they are flushed and closed before the
            // Python process opens the files.
            std::ofstream out(file);
            exchange::writeTouchstone(out, band);
            std::ofstream w(want);
            // With 17 digits a double is read back unchanged, so the comparison file adds no error
            // of its own.
            w.precision(17);
            for (size_t k = 0; k < band.frequencies.size(); ++k) {
                w << band.frequencies[k] << '\n';
                // Entries go out row by row for two ports as well, unlike in the Touchstone file,
                // so a swap of S12 and S21 could not hide in both files.
                for (const cd& s : band.S[k]) w << s.real() << ' ' << s.imag() << '\n';
            }
        }
        // SKRF_CHECK is joined to its neighbours as a string literal, so the build has to define
        // it with its quotes. The script gets the written file, the expected numbers and the port
        // count.
        const std::string command = "/usr/bin/python3 " SKRF_CHECK " " + file.string() + " " + want.string() +
                                    " " + std::to_string(2 * n);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

}  // namespace
