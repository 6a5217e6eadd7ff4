// Reduction of a generalised capacitance matrix to the line matrix of a reference
// conductor, checked against the physics it stands for: conductors other than the
// reference at potentials u against it, the common potential floating so that the
// total charge is zero.
#include "reducecg.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>

namespace {

namespace tol {
constexpr double doubleRel = 1e-13;  // double reduction against the charge-neutral solve
constexpr double floatRel = 2e-6;    // single reduction against the double one
}  // namespace tol

// A generalised capacitance matrix that is not symmetric, so rows and columns differ.
Eigen::MatrixXd sampleCg(int n) {
    Eigen::MatrixXd cg(n, n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) cg(a, b) = a == b ? 3.0 + a : -0.4 - 0.1 * a - 0.05 * b * b;
    return cg;
}

template <class T>
RealMatrix<T> toReal(const Eigen::MatrixXd& m) {
    RealMatrix<T> r(static_cast<int>(m.rows()), static_cast<int>(m.cols()));
    for (int i = 1; i <= r.rows; ++i)
        for (int j = 1; j <= r.cols; ++j) r(i, j) = static_cast<T>(m(i - 1, j - 1));
    return r;
}

// Charges on the conductors other than ref when they stand at u (ref at 0) and all
// charges sum to zero: Q = Cg·(u + φ·1) with φ chosen from Σ Q = 0.
Eigen::VectorXd neutralCharges(const Eigen::MatrixXd& cg, int ref, const Eigen::VectorXd& uOthers) {
    const int n = static_cast<int>(cg.rows());
    Eigen::VectorXd u = Eigen::VectorXd::Zero(n);
    for (int a = 0, r = 0; a < n; ++a)
        if (a + 1 != ref) u(a) = uOthers(r++);
    const Eigen::VectorXd ones = Eigen::VectorXd::Ones(n);
    const double phi = -(ones.transpose() * cg * u).value() / (ones.transpose() * cg * ones).value();
    const Eigen::VectorXd q = cg * (u + phi * ones);
    Eigen::VectorXd others(n - 1);
    for (int a = 0, r = 0; a < n; ++a)
        if (a + 1 != ref) others(r++) = q(a);
    return others;
}

TEST(Reducecg, LineMatrixGivesTheChargesOfANeutralSystem) {
    struct Case {
        int n, ref;
    };
    for (const Case c : {Case{2, 1}, Case{2, 2}, Case{3, 1}, Case{3, 2}, Case{4, 4}, Case{9, 5}}) {
        const Eigen::MatrixXd cg = sampleCg(c.n);
        RealMatrix<double> out;
        reducecg(toReal<double>(cg), c.n, c.ref, out);
        ASSERT_EQ(out.rows, c.n - 1);
        for (int s = 1; s < c.n; ++s) {
            Eigen::VectorXd u = Eigen::VectorXd::Zero(c.n - 1);
            u(s - 1) = 1.0;
            const Eigen::VectorXd q = neutralCharges(cg, c.ref, u);
            for (int r = 1; r < c.n; ++r)
                EXPECT_NEAR(out(r, s), q(r - 1), tol::doubleRel * cg.norm())
                    << "n " << c.n << " ref " << c.ref << " (" << r << "," << s << ")";
        }
    }
}

TEST(Reducecg, WritesTheLeadingBlockOfALargerMatrix) {
    // The ribbon wizard reduces into its M x M work matrix; entries beyond the block stay.
    const Eigen::MatrixXd cg = sampleCg(3);
    RealMatrix<double> big(30, 30);
    big(3, 3) = 7.0;
    reducecg(toReal<double>(cg), 3, 2, big);
    RealMatrix<double> exact;
    reducecg(toReal<double>(cg), 3, 2, exact);
    EXPECT_EQ(big.rows, 30);
    for (int r = 1; r <= 2; ++r)
        for (int s = 1; s <= 2; ++s) EXPECT_EQ(big(r, s), exact(r, s));
    EXPECT_EQ(big(3, 3), 7.0);
}

TEST(Reducecg, SinglePrecisionFollowsDouble) {
    const Eigen::MatrixXd cg = sampleCg(6);
    RealMatrix<float> single;
    RealMatrix<double> dbl;
    reducecg(toReal<float>(cg), 6, 3, single);
    reducecg(toReal<double>(cg), 6, 3, dbl);
    for (int r = 1; r <= 5; ++r)
        for (int s = 1; s <= 5; ++s) EXPECT_NEAR(single(r, s), dbl(r, s), tol::floatRel * std::abs(cg(0, 0)));
}

// The ribbon cable reduces in single precision: its sums are single-precision running
// sums, and each entry is rounded once, not after every operation (which differs in the
// last place for most entries of this matrix).
TEST(Reducecg, SingleEntriesAreRoundedOnceFromTheirSums) {
    const RealMatrix<float> cg = toReal<float>(sampleCg(6));
    float total = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) total += cg(a, b);
    auto rowSum = [&](int a) {
        float x = 0;
        for (int k = 1; k <= 6; ++k) x += cg(a, k);
        return x;
    };
    auto colSum = [&](int b) {
        float x = 0;
        for (int k = 1; k <= 6; ++k) x += cg(k, b);
        return x;
    };
    RealMatrix<float> out;
    reducecg(cg, 6, 3, out);
    const int lands[] = {1, 2, 4, 5, 6};
    for (int r = 1; r <= 5; ++r)
        for (int s = 1; s <= 5; ++s) {
            const int a = lands[r - 1], b = lands[s - 1];
            const float once =
                static_cast<float>(double(cg(a, b)) - double(rowSum(a)) * double(colSum(b)) / double(total));
            EXPECT_EQ(out(r, s), once) << r << "," << s;
        }
}

TEST(Reducecg, TwoEqualConductorsGiveHalfTheirDifference) {
    // Symmetric pair [[a, b], [b, a]]: the capacitance between them is (a - b)/2.
    RealMatrix<double> cg(2, 2);
    cg(1, 1) = cg(2, 2) = 5.0;
    cg(1, 2) = cg(2, 1) = -3.0;
    RealMatrix<double> out;
    reducecg(cg, 2, 1, out);
    EXPECT_DOUBLE_EQ(out(1, 1), 4.0);
}

}  // namespace
