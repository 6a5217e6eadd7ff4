// The double-precision line over a band against closed forms: the single lossless line,
// coupled lines in a homogeneous medium (all modes degenerate), and a lossy coupled line
// against cosh and sinh of the matrix square root taken by an eigen-decomposition here.
#include "lineband.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "linetasks.h"

namespace {

using cd = std::complex<double>;
using Eigen::MatrixXcd;
constexpr double kPi = std::numbers::pi;
const cd kJ{0, 1};

LineTask withMatrices(const testlines::Line& line) {
    LineTask task = line.task;
    task.L = line.L;
    task.C = line.C;
    return task;
}

double relativeError(const MatrixXcd& got, const MatrixXcd& want) {
    return (got - want).norm() / std::max(want.norm(), 1e-300);
}

TEST(LineBandTest, PerUnitLengthFollowsTheSkinRuleAtEachFrequency) {
    testlines::Line line = testlines::coupled(3, 1, 1e6f);
    LineTask task = withMatrices(line);
    // Only the upper triangle as the input window stores it; a zero corner stands for 1 Hz.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j < i; ++j) task.L[i][j] = task.C[i][j] = 0;
    task.RFREQ[2] = 0;
    task.R0FREQ = 1e6f;
    struct Case {
        double f;
    };
    for (const Case c : {Case{1e3}, Case{1e6}, Case{4e6}, Case{1e9}}) {
        SCOPED_TRACE(c.f);
        const PerUnitLength pul = perUnitLength(task, c.f);
        ASSERT_EQ(pul.Z.rows(), 3);
        const double w = 2 * kPi * c.f;
        auto skin = [&](double rdc, double corner) {
            return c.f > corner ? rdc * std::sqrt(c.f / corner) * cd(1, 1) : cd(rdc, rdc * c.f / corner);
        };
        const cd z0 = skin(task.R0, task.R0FREQ);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                cd z = z0 + kJ * w * double(line.L[i + 1][j + 1]);
                if (i == j) z += skin(task.RDC[i + 1], i == 1 ? 1.0 : task.RFREQ[i + 1]);
                EXPECT_NEAR(std::abs(pul.Z(i, j) - z), 0, 1e-12 * std::abs(z));
                EXPECT_EQ(pul.Y(i, j), kJ * w * double(line.C[i + 1][j + 1]));
            }
    }
}

TEST(LineBandTest, SingleLosslessLineIsCosineAndSine) {
    constexpr double kL = 250e-9, kC = 100e-12;  // 50 ohm, 2e8 m/s
    struct Case {
        double f, len;
    };
    // Up to some hundred radians of electrical length.
    for (const Case c : {Case{1e6, 0.5}, Case{100e6, 0.7}, Case{1e9, 3}, Case{10e9, 2}, Case{3e9, 0}}) {
        SCOPED_TRACE(c.f);
        PerUnitLength pul{MatrixXcd::Constant(1, 1, kJ * 2.0 * kPi * c.f * kL),
                          MatrixXcd::Constant(1, 1, kJ * 2.0 * kPi * c.f * kC)};
        const double bl = 2 * kPi * c.f * std::sqrt(kL * kC) * c.len, zc = std::sqrt(kL / kC);
        MatrixXcd want(2, 2);
        want << std::cos(bl), -kJ * zc * std::sin(bl), -kJ * std::sin(bl) / zc, std::cos(bl);
        EXPECT_LT(relativeError(chainMatrix(pul, c.len), want), 1e-11);  // the phase itself is known to ~bl·eps
    }
}

TEST(LineBandTest, HomogeneousCoupledLineHasOneDegenerateMode) {
    // C = εμ·L⁻¹: every mode travels at the same speed, Y·Z is a multiple of the identity.
    const double v = 1.5e8, f = 300e6, len = 1.3;
    for (int n : {2, 3, 9}) {
        SCOPED_TRACE(n);
        Eigen::MatrixXd L(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) L(i, j) = i == j ? 400e-9 : 80e-9 / (1 + std::abs(i - j));
        const Eigen::MatrixXd C = L.inverse() / (v * v);
        const double w = 2 * kPi * f, bl = w / v * len;
        PerUnitLength pul{kJ * w * L.cast<cd>(), kJ * w * C.cast<cd>()};
        MatrixXcd want(2 * n, 2 * n);
        const MatrixXcd I = MatrixXcd::Identity(n, n);
        want << std::cos(bl) * I, -kJ * v * std::sin(bl) * L.cast<cd>(), -kJ * v * std::sin(bl) * C.cast<cd>(),
            std::cos(bl) * I;
        EXPECT_LT(relativeError(chainMatrix(pul, len), want), 1e-12);
    }
}

// cosh(√A·len) and sinh(√A·len)/√A by the eigenvalues of A; both are even in the root.
MatrixXcd matrixFunction(const MatrixXcd& A, double len, bool hyperbolicCosine) {
    Eigen::ComplexEigenSolver<MatrixXcd> es(A);
    const MatrixXcd& T = es.eigenvectors();
    Eigen::VectorXcd d(A.rows());
    for (Eigen::Index k = 0; k < A.rows(); ++k) {
        const cd g = std::sqrt(es.eigenvalues()(k));
        d(k) = hyperbolicCosine ? std::cosh(g * len) : std::sinh(g * len) / g;
    }
    return T * d.asDiagonal() * T.inverse();
}

TEST(LineBandTest, LossyCoupledLineSolvesTheTelegraphEquations) {
    for (int n : {1, 3, 9}) {
        SCOPED_TRACE(n);
        const testlines::Line line = testlines::coupled(static_cast<int16_t>(n), 1, 1e6f);
        const LineTask task = withMatrices(line);
        for (double f : {1e3, 50e6, 2e9}) {
            SCOPED_TRACE(f);
            const double len = 0.8;
            const PerUnitLength pul = perUnitLength(task, f);
            const MatrixXcd& Z = pul.Z;
            const MatrixXcd& Y = pul.Y;
            MatrixXcd want(2 * n, 2 * n);
            want << matrixFunction(Z * Y, len, true), -matrixFunction(Z * Y, len, false) * Z,
                -matrixFunction(Y * Z, len, false) * Y, matrixFunction(Y * Z, len, true);
            const MatrixXcd phi = chainMatrix(pul, len);
            EXPECT_LT(relativeError(phi, want), 1e-9);
            // Two lengths in a row are their sum.
            EXPECT_LT(relativeError(chainMatrix(pul, 0.3) * chainMatrix(pul, 0.5), phi), 1e-11);
        }
    }
}

}  // namespace
