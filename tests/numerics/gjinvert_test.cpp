// Gauss-Jordan inversion: pivots, ties, singular matrices, and bit-for-bit agreement with a
// plain textbook version of the same elimination.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Module1_pcb.h"
#include "threadpool.h"

namespace {

namespace tol {
constexpr double doubleInverse = 1e-10;  // |A·X - I| relative to |A|·|X|, double
constexpr double floatInverse = 2e-4;    // the same in single precision
}  // namespace tol

// The elimination exactly as it reads, row by row and element by element.
template <class T>
bool referenceInvert(RealMatrix<T>& a, int n, RealMatrix<T>& b, int m, GjPivots& pv) {
    std::vector<int16_t> ipiv(n + 1, 0);
    pv.indxr.assign(n + 1, 0);
    pv.indxc.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        double big = 0;
        int irow = 0, icol = 0;
        for (int j = 1; j <= n; ++j) {
            if (ipiv[j] == 1) continue;
            for (int k = 1; k <= n; ++k) {
                if (ipiv[k] != 0) continue;
                if (std::abs(a(j, k)) >= big) {
                    big = std::abs(a(j, k));
                    irow = j;
                    icol = k;
                }
            }
        }
        if (icol == 0) return false;
        ++ipiv[icol];
        if (irow != icol) {
            for (int l = 1; l <= n; ++l) std::swap(a(irow, l), a(icol, l));
            for (int l = 1; l <= m; ++l) std::swap(b(irow, l), b(icol, l));
        }
        pv.indxr[i] = static_cast<int16_t>(irow);
        pv.indxc[i] = static_cast<int16_t>(icol);
        if (a(icol, icol) == T(0)) return false;
        const double pivinv = 1.0 / a(icol, icol);
        a(icol, icol) = 1;
        for (int l = 1; l <= n; ++l) a(icol, l) = static_cast<T>(a(icol, l) * pivinv);
        for (int l = 1; l <= m; ++l) b(icol, l) = static_cast<T>(b(icol, l) * pivinv);
        for (int ll = 1; ll <= n; ++ll) {
            if (ll == icol) continue;
            const T dum = a(ll, icol);
            a(ll, icol) = 0;
            for (int l = 1; l <= n; ++l) a(ll, l) = a(ll, l) - a(icol, l) * dum;
            for (int l = 1; l <= m; ++l) b(ll, l) = b(ll, l) - b(icol, l) * dum;
        }
    }
    for (int l = n; l >= 1; --l)
        if (pv.indxr[l] != pv.indxc[l])
            for (int k = 1; k <= n; ++k) std::swap(a(k, pv.indxr[l]), a(k, pv.indxc[l]));
    return true;
}

template <class T>
RealMatrix<T> identity(int n) {
    RealMatrix<T> id(n, n);
    for (int i = 1; i <= n; ++i) id(i, i) = 1;
    return id;
}

template <class T>
RealMatrix<T> fromRows(std::initializer_list<std::initializer_list<double>> rows) {
    const int n = static_cast<int>(rows.size());
    RealMatrix<T> a(n, static_cast<int>(rows.begin()->size()));
    int i = 1;
    for (auto& r : rows) {
        int j = 1;
        for (double v : r) a(i, j++) = static_cast<T>(v);
        ++i;
    }
    return a;
}

// Largest |A·X - I| over |A|·|X| (max-row-sum norms), computed in double.
template <class T>
double inverseResidual(const RealMatrix<T>& a, const RealMatrix<T>& x, int n) {
    Eigen::MatrixXd ea(n, n), ex(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            ea(i - 1, j - 1) = a(i, j);
            ex(i - 1, j - 1) = x(i, j);
        }
    const Eigen::MatrixXd r = ea * ex - Eigen::MatrixXd::Identity(n, n);
    const double na = ea.cwiseAbs().rowwise().sum().maxCoeff();
    const double nx = ex.cwiseAbs().rowwise().sum().maxCoeff();
    return r.cwiseAbs().rowwise().sum().maxCoeff() / (na * nx);
}

class GjInvert : public ::testing::Test {};

TEST_F(GjInvert, OrderOneDividesByTheElement) {
    RealMatrix<double> a = fromRows<double>({{4.0}});
    RealMatrix<double> b = fromRows<double>({{2.0, -1.0, 8.0}});
    ASSERT_EQ(gjinvert(a, 1, b, 3), GjOutcome::inverted);
    EXPECT_EQ(a(1, 1), 0.25);
    EXPECT_EQ(b(1, 1), 0.5);
    EXPECT_EQ(b(1, 2), -0.25);
    EXPECT_EQ(b(1, 3), 2.0);
}

TEST_F(GjInvert, SymmetricPositiveDefinitePivotsOnTheDiagonal) {
    RealMatrix<double> a = fromRows<double>({{4, 1, 0.5}, {1, 3, 0.2}, {0.5, 0.2, 2}});
    const RealMatrix<double> a0 = a;
    RealMatrix<double> b = identity<double>(3);
    GjPivots pv;
    ASSERT_EQ(gjinvert(a, 3, b, 3, &pv), GjOutcome::inverted);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(pv.indxr[i], pv.indxc[i]) << "step " << i;
    EXPECT_LT(inverseResidual(a0, a, 3), tol::doubleInverse);
    EXPECT_EQ(a.data, b.data);
}

TEST_F(GjInvert, PermutationMatrixIsUnscrambled) {
    // Largest elements off the diagonal: rows are exchanged and the columns put back.
    RealMatrix<double> a = fromRows<double>({{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}});
    const RealMatrix<double> a0 = a;
    RealMatrix<double> b = identity<double>(4);
    GjPivots pv;
    ASSERT_EQ(gjinvert(a, 4, b, 4, &pv), GjOutcome::inverted);
    bool exchanged = false;
    for (int i = 1; i <= 4; ++i) exchanged |= pv.indxr[i] != pv.indxc[i];
    EXPECT_TRUE(exchanged);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(a(i, j), a0(j, i)) << i << "," << j;  // inverse = transpose
    EXPECT_EQ(a.data, b.data);
}

TEST_F(GjInvert, EqualCandidatesTakeTheLastInTheScan) {
    struct Case {
        const char* name;
        RealMatrix<double> a;
        int16_t row, col;  // first pivot
    };
    const Case cases[] = {
        {"same row", fromRows<double>({{3, 1}, {1, 3}}), 2, 2},
        {"later row wins over later column", fromRows<double>({{1, -5}, {5, 2}}), 2, 1},
        {"all equal", fromRows<double>({{2, 2, 2}, {2, -2, 2}, {2, 2, -2}}), 3, 3},
    };
    for (const Case& c : cases) {
        RealMatrix<double> a = c.a;
        const int n = a.rows;
        RealMatrix<double> b = identity<double>(n);
        GjPivots pv;
        ASSERT_EQ(gjinvert(a, n, b, n, &pv), GjOutcome::inverted) << c.name;
        EXPECT_EQ(pv.indxr[1], c.row) << c.name;
        EXPECT_EQ(pv.indxc[1], c.col) << c.name;
        EXPECT_LT(inverseResidual(c.a, a, n), tol::doubleInverse) << c.name;
    }
}

TEST_F(GjInvert, SingularMatrixIsReportedOnceAndFails) {
    struct Case {
        const char* name;
        RealMatrix<double> a;
    };
    const Case cases[] = {
        {"zero row", fromRows<double>({{1, 2, 3}, {0, 0, 0}, {4, 5, 6}})},
        {"dependent rows", fromRows<double>({{1, 2}, {2, 4}})},
        {"zero matrix", fromRows<double>({{0, 0}, {0, 0}})},
    };
    for (const Case& c : cases) {
        RealMatrix<double> a = c.a;
        RealMatrix<double> b = identity<double>(a.rows);
        EXPECT_EQ(gjinvert(a, a.rows, b, a.rows), GjOutcome::singular) << c.name;
    }
    RealMatrix<float> f = fromRows<float>({{0, 0}, {1, 1}});
    RealMatrix<float> fb = identity<float>(2);
    EXPECT_EQ(gjinvert(f, 2, fb, 2), GjOutcome::singular);
}

// Without right-hand sides the inverse is the same to the bit.
template <class T>
void expectSameWithoutRightHandSides(const RealMatrix<T>& a0, int n, const std::string& what) {
    RealMatrix<T> a = a0, ra = a0, rb = identity<T>(a0.rows);
    GjPivots rpv;
    const bool rok = referenceInvert(ra, n, rb, n, rpv);
    ASSERT_EQ(gjinvert(a, n) == GjOutcome::inverted, rok) << what;
    if (rok) {
        EXPECT_EQ(0, std::memcmp(a.data.data(), ra.data.data(), a.data.size() * sizeof(T))) << what;
    }
}

// Random matrices, some with entries from a few values so that the pivot search meets ties,
// some stored wider than the block inverted; every bit must match the plain version.
template <class T>
void checkBitIdentical(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> uni(-1, 1);
    std::uniform_int_distribution<int> few(-3, 3);
    for (int trial = 0; trial < 40; ++trial) {
        const int n =
            1 + trial % 13 + (trial % 5 == 0 ? 60 * (trial % 3 + 1) : 0);  // up to 193: several search blocks
        const int m = trial % 3 == 0 ? n : 1 + trial % 4;
        const int stride = n + trial % 2;
        const bool ties = trial % 2 == 0;
        RealMatrix<T> a(stride, stride), b(stride, m + 1);
        for (T& v : a.data) v = static_cast<T>(ties ? few(rng) : uni(rng));
        for (int i = 1; i <= n; ++i) a(i, i) = static_cast<T>(a(i, i) + (ties ? 0 : 0.1));
        for (T& v : b.data) v = static_cast<T>(uni(rng));
        expectSameWithoutRightHandSides(a, n, "trial " + std::to_string(trial));
        RealMatrix<T> ra = a, rb = b;
        GjPivots pv, rpv;
        const bool ok = gjinvert(a, n, b, m, &pv) == GjOutcome::inverted;
        const bool rok = referenceInvert(ra, n, rb, m, rpv);
        ASSERT_EQ(ok, rok) << "trial " << trial;
        EXPECT_EQ(pv.indxr, rpv.indxr) << "trial " << trial;
        EXPECT_EQ(pv.indxc, rpv.indxc) << "trial " << trial;
        if (!ok) continue;  // a partly eliminated matrix is not a result
        ASSERT_EQ(0, std::memcmp(a.data.data(), ra.data.data(), a.data.size() * sizeof(T)))
            << "trial " << trial;
        ASSERT_EQ(0, std::memcmp(b.data.data(), rb.data.data(), b.data.size() * sizeof(T)))
            << "trial " << trial;
    }
}

// The same comparisons with the rows of each step shared among 1, 2 or many threads, from
// the smallest order on.
class GjInvertThreads : public GjInvert, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GjInvert::SetUp();
        workers::setThreadCount(GetParam());
        setGjParallelOrder(1);
    }
    void TearDown() override {
        setGjParallelOrder(0);
        workers::setThreadCount(0);
        GjInvert::TearDown();
    }
};
INSTANTIATE_TEST_SUITE_P(Threads, GjInvertThreads, ::testing::Values(1, 2, 8),
                         [](const auto& info) { return std::to_string(info.param); });

TEST_P(GjInvertThreads, BitIdenticalToThePlainEliminationInDouble) { checkBitIdentical<double>(11); }
TEST_P(GjInvertThreads, BitIdenticalToThePlainEliminationInSingle) { checkBitIdentical<float>(12); }

// Runs both versions on copies of a and b; pivots, outcome and every bit of a and b must
// agree, the partly eliminated state of a singular matrix included.
template <class T>
void expectSameAsPlain(const RealMatrix<T>& a0, int n, const RealMatrix<T>& b0, int m,
                       const std::string& what) {
    RealMatrix<T> a = a0, b = b0, ra = a0, rb = b0;
    GjPivots pv, rpv;
    const bool ok = gjinvert(a, n, b, m, &pv) == GjOutcome::inverted;
    const bool rok = referenceInvert(ra, n, rb, m, rpv);
    ASSERT_EQ(ok, rok) << what;
    EXPECT_EQ(pv.indxr, rpv.indxr) << what;
    EXPECT_EQ(pv.indxc, rpv.indxc) << what;
    EXPECT_EQ(0, std::memcmp(a.data.data(), ra.data.data(), a.data.size() * sizeof(T))) << what;
    EXPECT_EQ(0, std::memcmp(b.data.data(), rb.data.data(), b.data.size() * sizeof(T))) << what;
    // The partly eliminated state of a singular matrix carries no meaning without b.
    if (ok) expectSameWithoutRightHandSides(a0, n, what + ", no right-hand sides");
}

// Orders around and between multiples of the number of steps whose updates are applied
// together, entries mostly exact zeros and small integers with negative diagonals, so that
// ties, negative pivots and signed zeros all arise.
template <class T>
void checkZerosAndNegativePivots(unsigned seed) {
    std::mt19937 rng(seed);
    const int values[] = {0, 0, 0, 0, 0, 0, 1, -1, 2, -3};
    std::uniform_int_distribution<int> pick(0, 9);
    for (int n : {2, 7, 15, 16, 17, 31, 32, 33, 47, 64, 65, 100}) {
        RealMatrix<T> a(n, n);
        for (T& v : a.data) v = static_cast<T>(values[pick(rng)]);
        for (int i = 1; i <= n; ++i) a(i, i) = static_cast<T>(-1 - i % 3);
        expectSameAsPlain(a, n, identity<T>(n), n, "order " + std::to_string(n));
    }
}

TEST_P(GjInvertThreads, ZerosAndNegativePivotsAgreeBitForBitInDouble) {
    checkZerosAndNegativePivots<double>(21);
}
TEST_P(GjInvertThreads, ZerosAndNegativePivotsAgreeBitForBitInSingle) {
    checkZerosAndNegativePivots<float>(22);
}

// Two zero rows leave a zero pivot for the last but one step, after many steps; the report
// is made once and the partly eliminated a and b are those of the plain version.
TEST_P(GjInvertThreads, SingularMatrixFoundLateLeavesThePlainState) {
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> uni(-1, 1);
    for (int n : {21, 37, 50}) {
        RealMatrix<double> a(n, n);
        for (double& v : a.data) v = uni(rng);
        for (int j = 1; j <= n; ++j) a(5, j) = a(n - 3, j) = 0;
        RealMatrix<double> copy = a, b = identity<double>(n);
        EXPECT_EQ(gjinvert(copy, n, b, n), GjOutcome::singular) << "order " << n;
        expectSameAsPlain(a, n, identity<double>(n), n, "order " + std::to_string(n));
    }
}

// An infinite entry becomes the first pivot and fills the rest with NaN; whatever follows,
// both versions must take the same way.
TEST_P(GjInvertThreads, InfiniteEntryAgreesBitForBit) {
    std::mt19937 rng(41);
    std::uniform_real_distribution<double> uni(-1, 1);
    for (int n : {3, 20, 40}) {
        RealMatrix<double> a(n, n);
        for (double& v : a.data) v = uni(rng);
        a(n / 2 + 1, 2) = -std::numeric_limits<double>::infinity();
        expectSameAsPlain(a, n, identity<double>(n), n, "order " + std::to_string(n));
        RealMatrix<float> f(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) f(i, j) = static_cast<float>(a(i, j));
        expectSameAsPlain(f, n, identity<float>(n), n, "single, order " + std::to_string(n));
    }
}

// A larger matrix, many search blocks and deferred blocks wide, its rows shared: the same
// bits whatever the number of threads, with and without right-hand sides.
TEST_F(GjInvert, SharedRowsOfALargerMatrixAgreeBitForBit) {
    setGjParallelOrder(300);
    std::mt19937 rng(51);
    std::uniform_real_distribution<double> uni(-1, 1);
    const int n = 420;
    RealMatrix<double> a(n, n);
    for (double& v : a.data) v = uni(rng);
    RealMatrix<float> f(n, n);
    for (size_t e = 0; e < a.data.size(); ++e) f.data[e] = static_cast<float>(a.data[e]);
    for (int threads : {1, 2, 8}) {
        workers::setThreadCount(threads);
        expectSameAsPlain(a, n, identity<double>(n), n, "double, threads " + std::to_string(threads));
        expectSameWithoutRightHandSides(f, n, "single, threads " + std::to_string(threads));
    }
    workers::setThreadCount(0);
    setGjParallelOrder(0);
}

// Asked to stop, the elimination ends between two steps, before the first when asked before.
TEST_F(GjInvert, StopsWhenAsked) {
    RealMatrix<double> a = fromRows<double>({{4, 1}, {1, 3}});
    Progress progress;
    progress.begin(1, 2);
    ASSERT_EQ(gjinvert(a, 2, &progress), GjOutcome::inverted);
    EXPECT_EQ(progress.state().fraction, 1.0);  // one step each
    progress.cancel();
    const RealMatrix<double> inverse = a;
    EXPECT_EQ(gjinvert(a, 2, &progress), GjOutcome::stopped);
    EXPECT_EQ(a.data, inverse.data);
    EXPECT_EQ(progress.state().fraction, 1.0);
}

template <class T>
void checkInverse(int n, double tolerance) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::normal_distribution<double> g;
    RealMatrix<T> a(n, n);
    for (T& v : a.data) v = static_cast<T>(g(rng));
    const RealMatrix<T> a0 = a;
    RealMatrix<T> b = identity<T>(n);
    ASSERT_EQ(gjinvert(a, n, b, n), GjOutcome::inverted);
    EXPECT_LT(inverseResidual(a0, a, n), tolerance) << "order " << n;
    EXPECT_LT(inverseResidual(a0, b, n), tolerance) << "order " << n;
}

TEST_F(GjInvert, InvertsRandomMatricesOfLargeOrder) {
    for (int n : {2, 17, 100, 300}) {
        checkInverse<double>(n, tol::doubleInverse);
        checkInverse<float>(n, tol::floatInverse);
    }
}

}  // namespace
