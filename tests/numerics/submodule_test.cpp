// Balancing, Hessenberg reduction and the LR iteration on packed complex matrices.
#include "subModule.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <random>

#include "complexmatrices.h"

namespace {

namespace tol {
constexpr double eigenvalue = 2e-5;  // relative to the matrix norm, single precision
}  // namespace tol

using Cx = std::complex<double>;

// A complex matrix of order n in a packed vector: column after column, n real parts then n
// imaginary parts, with its two views and a work vector for the scale and pivot views.
struct Packed {
    int16_t n;
    std::vector<float> vec, wk;
    MatView re, im;
    VecView scale, pivot;

    explicit Packed(const Eigen::MatrixXcd& m) : n(static_cast<int16_t>(m.rows())) {
        vec.assign(2 * n * n + 1, 0);
        wk.assign(2 * n + 1, -7);  // -7 marks an entry never written
        matview(vec, re, static_cast<int16_t>(2 * n), n, 0);
        matview(vec, im, static_cast<int16_t>(2 * n), n, n);
        vecview(wk, scale, 1);
        vecview(wk, pivot, static_cast<int16_t>(n + 1));
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                re(i, j) = static_cast<float>(m(i - 1, j - 1).real());
                im(i, j) = static_cast<float>(m(i - 1, j - 1).imag());
            }
    }
    Eigen::MatrixXcd matrix() const {
        Eigen::MatrixXcd m(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) m(i - 1, j - 1) = Cx(re(i, j), im(i, j));
        return m;
    }
    void balance(int16_t& low, int16_t& igh) {
        cbalance(vec, wk, 1, re, im, n, static_cast<int16_t>(2 * n), low, igh, scale);
    }
    void hessen(int16_t low, int16_t igh) {
        chessen(vec, wk, static_cast<int16_t>(n + 1), re, im, low, igh, n, static_cast<int16_t>(2 * n),
                pivot);
    }
};

using testmatrices::fromRows;
using testmatrices::randomMatrix;

// The eigenvalues of both matrices, paired off nearest first, differ by at most tol·|a|.
void expectSameEigenvalues(const Eigen::MatrixXcd& a, const Eigen::MatrixXcd& b, const char* what) {
    Eigen::VectorXcd ea = Eigen::ComplexEigenSolver<Eigen::MatrixXcd>(a, false).eigenvalues();
    Eigen::VectorXcd eb = Eigen::ComplexEigenSolver<Eigen::MatrixXcd>(b, false).eigenvalues();
    const double scale = a.cwiseAbs().colwise().sum().maxCoeff() + 1e-30;
    std::vector<bool> used(eb.size(), false);
    for (int i = 0; i < ea.size(); ++i) {
        int best = -1;
        for (int j = 0; j < eb.size(); ++j)
            if (!used[j] && (best < 0 || std::abs(ea(i) - eb(j)) < std::abs(ea(i) - eb(best)))) best = j;
        used[best] = true;
        EXPECT_LT(std::abs(ea(i) - eb(best)), tol::eigenvalue * scale) << what << ": " << ea(i);
    }
}

bool isPowerOf16(float f) {
    const double l = std::log2(f) / 4;
    return f > 0 && l == std::round(l);
}

TEST(Cbalance, IsolatesTriangularAndScalesFullMatrices) {
    struct Case {
        const char* name;
        Eigen::MatrixXcd a;
        int16_t low, igh;
    };
    const Case cases[] = {
        {"upper triangular", fromRows({{1, 2, Cx(0, 3)}, {0, 4, 5}, {0, 0, Cx(6, 1)}}), 1, 1},
        {"order 1", fromRows({{Cx(2, -3)}}), 1, 1},
        {"full, badly scaled", fromRows({{1, 1e4, Cx(0, 2e4)}, {1e-4, 2, 3}, {Cx(1e-3, 1), 5e-4, 3}}), 1, 3},
        {"full, random", randomMatrix(6, 3), 1, 6},
    };
    for (const Case& c : cases) {
        Packed p(c.a);
        int16_t low = 0, igh = 0;
        p.balance(low, igh);
        EXPECT_EQ(low, c.low) << c.name;
        EXPECT_EQ(igh, c.igh) << c.name;
        for (int j = 1; j <= p.n; ++j) {
            if (j < low || j > igh)
                EXPECT_EQ(p.scale(j), j) << c.name << " " << j;  // no permutation needed here
            else
                EXPECT_TRUE(isPowerOf16(p.scale(j))) << c.name << " " << p.scale(j);
        }
        expectSameEigenvalues(c.a, p.matrix(), c.name);
    }
    Packed scaled(cases[2].a);
    int16_t low, igh;
    scaled.balance(low, igh);
    EXPECT_NE(scaled.scale(1), 1);  // the badly scaled matrix really is rescaled
    Packed single(cases[1].a);
    single.balance(low, igh);
    EXPECT_EQ(single.scale(1), 1);
}

TEST(Cbalance, PermutesIsolatedRowsAndColumnsToTheEdges) {
    // Row 1 and column 3 isolate eigenvalues; the rest is full.
    const Eigen::MatrixXcd a = fromRows({{5, 0, 0, 0}, {1, 2, 3, 0}, {1, Cx(0, 1), 4, 0}, {1, 2, 3, 7}});
    Packed p(a);
    int16_t low, igh;
    p.balance(low, igh);
    EXPECT_LT(igh - low, 3);
    expectSameEigenvalues(a, p.matrix(), "permuted");
    // What balancing did to the matrix, cbalback undoes on a set of vectors: here the identity
    // columns come back as the balancing transformation D, with D^-1·A·D the balanced matrix.
    Eigen::MatrixXcd id = Eigen::MatrixXcd::Identity(4, 4);
    Packed z(id);
    cbalback(z.vec, p.wk, 1, z.re, z.im, 4, 8, low, igh, 4, p.scale);
    const Eigen::MatrixXcd d = z.matrix();
    EXPECT_LT((d.inverse() * a * d - p.matrix()).norm(), 1e-5 * a.norm());
}

TEST(Cbalance, EndsOnOverflowedElements) {
    // An infinite row or column sum would make the power-of-16 search run for ever.
    const double inf = std::numeric_limits<double>::infinity();
    Packed p(fromRows({{1, inf, 2}, {3, 1, 5}, {Cx(0, 1), 2, 1}}));
    int16_t low, igh;
    p.balance(low, igh);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(igh, 3);
}

TEST(Chessen, ReducesToHessenbergKeepingEigenvalues) {
    for (int n : {3, 5, 9}) {
        const Eigen::MatrixXcd a = randomMatrix(n, static_cast<unsigned>(n));
        Packed p(a);
        p.hessen(1, static_cast<int16_t>(n));
        Eigen::MatrixXcd h = p.matrix();
        for (int j = 0; j < n; ++j)
            for (int i = j + 2; i < n; ++i) h(i, j) = 0;  // the multipliers kept below the subdiagonal
        expectSameEigenvalues(a, h, "hessenberg");
    }
}

TEST(Chessen, SmallRangesZeroColumnsAndTies) {
    // igh - low < 2: nothing changes and no pivot is written.
    const Eigen::MatrixXcd a = randomMatrix(4, 1);
    Packed small(a);
    small.hessen(2, 3);
    EXPECT_EQ(small.matrix(), Packed(a).matrix());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(small.pivot(i), -7);

    // Column 1 is already zero below the subdiagonal: no interchange, no elimination.
    const Eigen::MatrixXcd z = fromRows({{1, 2, 3, 4}, {Cx(0, 1), 1, 2, 3}, {0, 5, 1, 2}, {0, 1, 6, 1}});
    Packed zp(z);
    zp.hessen(1, 4);
    EXPECT_EQ(zp.pivot(2), 2);
    EXPECT_EQ(zp.re(3, 1), 0);
    EXPECT_EQ(zp.im(4, 1), 0);

    // Rows 3 and 4 tie at |Re| + |Im| = 3 in column 1, beating row 2: row 3 is the pivot.
    const Eigen::MatrixXcd t =
        fromRows({{1, 2, 3, 4}, {1, 1, 2, 3}, {Cx(2, -1), 5, 1, 2}, {Cx(0, 3), 1, 6, 1}});
    Packed tp(t);
    tp.hessen(1, 4);
    EXPECT_EQ(tp.pivot(2), 3);
    EXPECT_EQ(tp.pivot(3), 4);  // the second step: its pivot is written too

    // Row 3's size 1 + 2^-30 is larger than row 2's 1 only before rounding to single precision:
    // the candidate is compared exact, so row 3 is the pivot.
    const float tiny = std::ldexp(1.0f, -30);
    const Eigen::MatrixXcd e = fromRows({{1, 2, 3}, {1, 1, 2}, {Cx(1, tiny), 5, 1}});
    Packed ep(e);
    ep.hessen(1, 3);
    EXPECT_EQ(ep.pivot(2), 3);
    EXPECT_EQ(ep.im(2, 1), tiny);  // the rows were interchanged
}

// Regression: the exceptional shifts come at iterations 10 and 20 of an eigenvalue. The cyclic
// permutation of order 5 stalls under the ordinary shift (its iterate keeps its form), so only
// the exceptional shift moves it, and where it comes shows in every bit of the eigenvalues: a
// shift moved to iteration 11 still finds the fifth roots of unity, rounded otherwise.
TEST(Clrval, TheCyclicMatrixMovesAtTheExceptionalShiftOfIterationTen) {
    constexpr int n = 5;
    Eigen::MatrixXcd cyclic = Eigen::MatrixXcd::Zero(n, n);
    for (int i = 0; i < n; ++i) cyclic((i + 1) % n, i) = 1;
    Packed p(cyclic);
    int16_t low = 0, igh = 0;
    p.balance(low, igh);
    p.hessen(low, igh);
    std::vector<float> w(2 * n + 1, 0);
    VecView wi;
    vecview(w, wi, static_cast<int16_t>(n + 1));
    int16_t errorIndex = -1, errorCode = -1;
    clrval(p.vec, p.re, p.im, low, igh, n, 2 * n, w, wi, errorIndex, errorCode);
    ASSERT_EQ(errorCode, 0);
    // The values this iteration found with its shifts at 10 and 20, bit for bit.
    const float expected[n][2] = {{-0x1.9e3762p-1f, -0x1.2cf248p-1f},
                                  {-0x1.9e3786p-1f, 0x1.2cf26cp-1f},
                                  {0x1.3c6edep-2f, -0x1.e6f108p-1f},
                                  {0x1.3c6eeep-2f, 0x1.e6f0e2p-1f},
                                  {0x1p+0f, 0x0p+0f}};
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w[size_t(i)], expected[i - 1][0]);
        EXPECT_EQ(wi(i), expected[i - 1][1]);
        // Each is a fifth root of unity, to single precision.
        EXPECT_NEAR(std::abs(std::pow(Cx(w[size_t(i)], wi(i)), 5) - Cx(1, 0)), 0, 1e-5);
    }
}

}  // namespace
