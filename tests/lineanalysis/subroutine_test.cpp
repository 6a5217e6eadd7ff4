// The line solution's complex matrix operations: products, the eigen driver and the solver,
// checked against a double-precision library where one applies.
#include "subroutine.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <random>

#include "complexmatrices.h"

namespace {

namespace tol {
constexpr double eigenvalue = 2e-5;  // |difference| relative to the matrix norm
constexpr double eigenpair = 2e-5;   // |A·z - w·z| relative to |A|·|z|
constexpr double residual = 2e-5;    // |A·x - b| relative to |A|·|x|
}  // namespace tol

using Cx = std::complex<double>;
constexpr int16_t ld = 9;  // the pipeline's leading dimension for A and Z

// The pipeline's vectors for ceigen, positions from 1.
struct EigenCall {
    std::vector<float> A = std::vector<float>(1001, 0), W = std::vector<float>(19, 0),
                       Z = std::vector<float>(301, 0), WK = std::vector<float>(181, 0);
    int16_t n = 0, ier = -1;

    explicit EigenCall(const Eigen::MatrixXcd& m) : n(static_cast<int16_t>(m.rows())) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                A[pos(i, j)] = static_cast<float>(m(i - 1, j - 1).real());
                A[pos(i, j) + 1] = static_cast<float>(m(i - 1, j - 1).imag());
            }
    }
    static int pos(int i, int j) { return 2 * (i - 1) + 2 * ld * (j - 1) + 1; }
    void run(int16_t job, int16_t iz = ld) { ceigen(A, n, ld, job, W, Z, iz, WK, ier); }
    Cx w(int k) const { return {W[2 * k - 1], W[2 * k]}; }
    Cx z(int i, int j) const { return {Z[pos(i, j)], Z[pos(i, j) + 1]}; }
    Cx a(int i, int j) const { return {A[pos(i, j)], A[pos(i, j) + 1]}; }
};

using testmatrices::fromRows;
using testmatrices::randomMatrix;

double norm1(const Eigen::MatrixXcd& m) { return m.cwiseAbs().colwise().sum().maxCoeff(); }

// Every eigenpair of the call satisfies A·z = w·z, and the eigenvalues are those of Eigen.
void expectEigenpairs(const Eigen::MatrixXcd& m, const EigenCall& c, const std::string& what) {
    const int n = c.n;
    const double an = norm1(m) + 1e-30;
    Eigen::VectorXcd ref = Eigen::ComplexEigenSolver<Eigen::MatrixXcd>(m, false).eigenvalues();
    std::vector<bool> used(n, false);
    for (int k = 1; k <= n; ++k) {
        int best = -1;
        for (int j = 0; j < n; ++j)
            if (!used[j] && (best < 0 || std::abs(ref(j) - c.w(k)) < std::abs(ref(best) - c.w(k)))) best = j;
        used[best] = true;
        EXPECT_LT(std::abs(ref(best) - c.w(k)), tol::eigenvalue * an) << what << " eigenvalue " << k;
        Eigen::VectorXcd z(n);
        for (int i = 1; i <= n; ++i) z(i - 1) = c.z(i, k);
        ASSERT_GT(z.norm(), 0) << what;
        EXPECT_LT((m * z - c.w(k) * z).norm(), tol::eigenpair * an * z.norm()) << what << " vector " << k;
    }
}

TEST(Cmatmul, ProductsThroughSinglePrecisionPairs) {
    ComplexMatrix q{}, r{}, p{};
    q[1][1] = {1.5f, -2};
    r[1][1] = {0.25f, 3};
    cmatmul(p, q, r, 1);
    EXPECT_EQ(p[1][1], (SingleComplex{1.5f * 0.25f + 6, 4.5f - 0.5f}));

    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1, 1);
    const int n = 9;
    Eigen::MatrixXcd eq(n, n), er(n, n);
    ComplexVector v{};
    for (int i = 1; i <= n; ++i) {
        v[i] = {u(rng), u(rng)};
        for (int j = 1; j <= n; ++j) {
            q[i][j] = {u(rng), u(rng)};
            r[i][j] = {u(rng), u(rng)};
            eq(i - 1, j - 1) = Cx(q[i][j][0], q[i][j][1]);
            er(i - 1, j - 1) = Cx(r[i][j][0], r[i][j][1]);
        }
    }
    cmatmul(p, q, r, n);
    const Eigen::MatrixXcd ep = eq * er;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) EXPECT_LT(std::abs(Cx(p[i][j][0], p[i][j][1]) - ep(i - 1, j - 1)), 1e-5);
    cmatscale(p, q, v, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const Cx want = Cx(q[i][j][0], q[i][j][1]) * Cx(v[j][0], v[j][1]);
            EXPECT_EQ(p[i][j][0], static_cast<float>(want.real()));
            EXPECT_EQ(p[i][j][1], static_cast<float>(want.imag()));
        }
}

TEST(Ceigen, TwoByTwoFindsTheLargerEigenvalueFirstAtTheBottom) {
    EigenCall c(fromRows({{1, 2}, {3, 4}}));
    c.run(1);
    EXPECT_EQ(c.ier, 0);
    EXPECT_NEAR(c.W[1], (5 - std::sqrt(33.0)) / 2, 1e-6);
    EXPECT_NEAR(c.W[3], (5 + std::sqrt(33.0)) / 2, 1e-6);
    EXPECT_EQ(c.W[2], 0);
    EXPECT_EQ(c.W[4], 0);
}

TEST(Ceigen, TheShiftsRootArgumentIsRoundedOnce) {
    // For order 2 the first shift is the eigenvalue found at the bottom; with each part of the
    // square root's argument formed in double and rounded once, its imaginary part here is the
    // exact one to within one unit in the last place (rounding every operation gives 1.7).
    const Cx a(6.0f / 7, 7.0f / 3), b(-6.0f / 7, -8.0f / 3), c(1, 1.0f / 3);
    EigenCall e(fromRows({{a, b}, {c, 0}}));
    e.run(0);
    ASSERT_EQ(e.ier, 0);
    const Cx bottom = a / 2.0 + std::sqrt(a * a / 4.0 + b * c);
    const float got = e.W[4];
    EXPECT_NEAR(got, bottom.imag(), std::nextafter(got, 0.0f) - got) << e.w(2);
}

TEST(Ceigen, RandomMatricesAgreeWithADoublePrecisionLibrary) {
    for (int n = 1; n <= 9; ++n)
        for (unsigned seed = 0; seed < 4; ++seed) {
            const Eigen::MatrixXcd m = randomMatrix(n, 100 * n + seed);
            EigenCall c(m);
            const std::vector<float> given = c.A;
            c.run(2);
            const std::string what = "order " + std::to_string(n) + " seed " + std::to_string(seed);
            ASSERT_EQ(c.ier, 0) << what;
            expectEigenpairs(m, c, what);
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    const int p = EigenCall::pos(i, j);
                    EXPECT_EQ(c.A[p], given[p]) << what << ": job 2 gives A back";
                    EXPECT_EQ(c.A[p + 1], given[p + 1]) << what << ": job 2 gives A back";
                }
            EXPECT_LT(c.WK[1], 1) << what << ": performance index";
        }
}

// Y·Z of a three-conductor line at 10 MHz: per-unit-length L in H/m, C in F/m, R in ohm/m.
Eigen::MatrixXcd lineProduct() {
    Eigen::Matrix3d l, c;
    l << 4e-7, 1.2e-7, 0.5e-7, 1.2e-7, 4.2e-7, 1.1e-7, 0.5e-7, 1.1e-7, 3.9e-7;
    c << 3e-11, -0.8e-11, -0.2e-11, -0.8e-11, 3.2e-11, -0.7e-11, -0.2e-11, -0.7e-11, 2.9e-11;
    const double omega = 2 * 3.141592653589793 * 1e7;
    const Eigen::MatrixXcd z = Eigen::Matrix3d::Identity() * 0.5 + Cx(0, omega) * l.cast<Cx>();
    const Eigen::MatrixXcd y = Cx(0, omega) * c.cast<Cx>();
    return y * z;
}

TEST(Ceigen, SpecialStructures) {
    struct Case {
        const char* name;
        Eigen::MatrixXcd m;
    };
    const Case cases[] = {
        {"order 1", fromRows({{Cx(2, -3)}})},
        {"all isolated by balancing", fromRows({{1, 2, Cx(0, 3)}, {0, Cx(4, 1), 5}, {0, 0, -6}})},
        {"partly isolated", fromRows({{5, 0, 0, 0}, {1, 2, 3, 0}, {1, Cx(0, 1), 4, 0}, {1, 2, 3, 7}})},
        {"repeated, diagonal", fromRows({{2, 0}, {0, 2}})},
        {"repeated, defective", fromRows({{Cx(2, 1), 1}, {0, Cx(2, 1)}})},
        {"badly scaled", fromRows({{1, 1e4, Cx(0, 2e4)}, {1e-4, 2, 3}, {Cx(1e-3, 1), 5e-4, 3}})},
        {"tiny entries", randomMatrix(5, 77) * 1e-12},
        {"a line's Y·Z", lineProduct()},
    };
    for (const Case& c : cases) {
        EigenCall e(c.m);
        e.run(2);
        EXPECT_EQ(e.ier, 0) << c.name;
        for (int k = 1; k <= e.n; ++k)
            for (int i = 1; i <= e.n; ++i) EXPECT_TRUE(std::isfinite(std::abs(e.z(i, k)))) << c.name;
        expectEigenpairs(c.m, e, c.name);
    }
    EigenCall one(cases[0].m);
    one.run(1);
    EXPECT_EQ(one.w(1), Cx(2, -3));
    EXPECT_EQ(one.z(1, 1), Cx(1, 0));
}

TEST(Ceigen, JobCodes) {
    const Eigen::MatrixXcd m = randomMatrix(3, 7);
    EigenCall full(m);
    full.run(2);
    ASSERT_EQ(full.ier, 0);

    // Job 0: eigenvalues only; Z untouched, A left as the reduction left it.
    EigenCall values(m);
    values.Z.assign(301, 42);
    values.run(0);
    EXPECT_EQ(values.ier, 0);
    EXPECT_EQ(values.Z, std::vector<float>(301, 42));
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(values.W[k], full.W[k], 1e-5) << k;
    EXPECT_NE(values.A, EigenCall(m).A);

    // Job 1: the same eigenpairs as job 2, without the index.
    EigenCall vectors(m);
    vectors.WK[1] = -5;
    vectors.run(1);
    EXPECT_EQ(vectors.W, full.W);
    EXPECT_EQ(vectors.Z, full.Z);

    // Job 3: the index alone, from the A, W and Z given.
    EigenCall index = full;
    index.WK.assign(181, 0);
    index.run(3);
    EXPECT_EQ(index.ier, 0);
    EXPECT_EQ(index.WK[1], full.WK[1]);
    EXPECT_EQ(index.W, full.W);
    index.Z[EigenCall::pos(2, 1)] += 0.5f;  // a spoilt eigenvector gives a poor index
    index.run(3);
    EXPECT_GT(index.WK[1], 100);
    for (int i = 1; i <= 3; ++i) index.Z[EigenCall::pos(i, 2)] = index.Z[EigenCall::pos(i, 2) + 1] = 0;
    index.run(3);  // a vanishing eigenvector: no ratio to take, the index is the failure mark
    EXPECT_EQ(index.WK[1], 1000);
}

// The performance index as it reads: each modulus taken in double and added into a single
// sum; each product formed in double and rounded to a single pair before it is summed.
float referenceIndex(const EigenCall& c) {
    const int n = c.n;
    auto mod = [](float re, float im) { return std::sqrt(double(re) * re + double(im) * im); };
    auto mul = [](Cx p, Cx q) {
        return std::array<float, 2>{static_cast<float>(p.real() * q.real() - p.imag() * q.imag()),
                                    static_cast<float>(p.real() * q.imag() + q.real() * p.imag())};
    };
    float anorm = 0;
    for (int j = 1; j <= n; ++j) {
        float sum = 0;
        for (int i = 1; i <= n; ++i)
            sum = static_cast<float>(sum + mod(c.A[EigenCall::pos(i, j)], c.A[EigenCall::pos(i, j) + 1]));
        anorm = std::max(anorm, sum);
    }
    float largest = 0;
    for (int j = 1; j <= n; ++j) {
        float znorm = 0, s = 0;
        for (int i = 1; i <= n; ++i) {
            znorm = static_cast<float>(znorm + mod(c.Z[EigenCall::pos(i, j)], c.Z[EigenCall::pos(i, j) + 1]));
            float re = 0, im = 0;
            for (int k = 1; k <= n; ++k) {
                const auto t = mul(c.a(i, k), c.z(k, j));
                re = re + t[0];
                im = im + t[1];
            }
            const auto wz = mul(c.w(j), c.z(i, j));
            s = static_cast<float>(s + mod(re - wz[0], im - wz[1]));
        }
        largest = std::max(largest, s / znorm);
    }
    return static_cast<float>(largest / (double(anorm) * 10 * n * 1.0e-6));
}

TEST(Ceigen, PerformanceIndexSumsProductsRoundedToSingle) {
    // Pairs that are no eigenpairs leave large residuals, where every rounding shows.
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> u(-1, 1);
    for (int n = 1; n <= 9; ++n)
        for (int trial = 0; trial < 4; ++trial) {
            EigenCall c(randomMatrix(n, 300 + 10 * n + trial));
            for (int k = 1; k <= 2 * n; ++k) c.W[k] = u(rng);
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    c.Z[EigenCall::pos(i, j)] = u(rng);
                    c.Z[EigenCall::pos(i, j) + 1] = u(rng);
                }
            c.run(3);
            EXPECT_EQ(c.WK[1], referenceIndex(c)) << "order " << n << " trial " << trial;
        }
}

TEST(Ceigen, ErrorCodes) {
    const Eigen::MatrixXcd m = randomMatrix(4, 9);
    EigenCall ref(m);
    ref.run(1);

    EigenCall badJob(m);
    badJob.run(5);  // treated as job 1
    EXPECT_EQ(badJob.ier, 66);
    EXPECT_EQ(badJob.Z, ref.Z);

    EigenCall noRoom(m);
    noRoom.Z.assign(301, 42);
    ceigen(noRoom.A, 4, ld, 2, noRoom.W, noRoom.Z, 3, noRoom.WK, noRoom.ier);  // IZ < N: eigenvalues only
    EXPECT_EQ(noRoom.ier, 67);
    EXPECT_EQ(noRoom.Z, std::vector<float>(301, 42));
    for (int k = 1; k <= 8; ++k) EXPECT_NEAR(noRoom.W[k], ref.W[k], 1e-5) << k;
}

TEST(Ceigen, NonConvergenceReportsTheEigenvalue) {
    // The cyclic shift of order 8: its eigenvalues, the eighth roots of unity, all have the
    // same modulus, and neither the ordinary nor the exceptional shifts split it in 30 steps.
    Eigen::MatrixXcd cyclic = Eigen::MatrixXcd::Zero(8, 8);
    for (int j = 0; j < 8; ++j) cyclic((j + 1) % 8, j) = 1;
    for (int16_t job : {0, 1, 2}) {
        EigenCall c(cyclic);
        c.run(job);
        EXPECT_EQ(c.ier, 129 + 8) << "job " << job;
        if (job == 2) {
            EXPECT_EQ(c.WK[1], 1000);
        }
    }
    EigenCall both(cyclic);
    ceigen(both.A, 8, ld, 1, both.W, both.Z, 7, both.WK, both.ier);
    EXPECT_EQ(both.ier, 67);  // the room check is reported before the iteration's failure
}

// The pipeline's 2N-order system and right-hand side.
struct System {
    SystemMatrix A{}, B{};
    SystemReals WA{};
    int16_t n = 0, ier = -1;
};

System randomSystem(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    System s;
    s.n = static_cast<int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        s.B[i][1] = {u(rng), u(rng)};
        for (int j = 1; j <= n; ++j) s.A[i][j] = {u(rng), u(rng)};
    }
    return s;
}

double solveResidual(const System& given, const System& solved) {
    const int n = given.n;
    Eigen::MatrixXcd a(n, n);
    Eigen::VectorXcd x(n), b(n);
    for (int i = 1; i <= n; ++i) {
        b(i - 1) = Cx(given.B[i][1][0], given.B[i][1][1]);
        x(i - 1) = Cx(solved.B[i][1][0], solved.B[i][1][1]);
        for (int j = 1; j <= n; ++j) a(i - 1, j - 1) = Cx(given.A[i][j][0], given.A[i][j][1]);
    }
    return (a * x - b).norm() / (norm1(a) * x.norm());
}

TEST(Csolve, SolvesRandomSystems) {
    for (int n = 1; n <= 18; ++n) {
        const System given = randomSystem(n, 50 + n);
        System s = given;
        csolve(s.A, s.n, s.B, 1, 0, s.WA, s.ier);
        ASSERT_EQ(s.ier, 0) << n;
        EXPECT_LT(solveResidual(given, s), tol::residual) << "order " << n;
    }
}

TEST(Csolve, FactorThenSolveEqualsOneCall) {
    const System given = randomSystem(12, 3);
    System once = given, twice = given;
    csolve(once.A, 12, once.B, 1, 0, once.WA, once.ier);
    csolve(twice.A, 12, twice.B, 1, 1, twice.WA, twice.ier);
    EXPECT_EQ(twice.B, given.B);  // factoring leaves the right-hand side alone
    csolve(twice.A, 12, twice.B, 1, 2, twice.WA, twice.ier);
    EXPECT_EQ(once.ier, 0);
    EXPECT_EQ(twice.ier, 0);
    EXPECT_EQ(once.B, twice.B);
    EXPECT_EQ(once.A, twice.A);
}

TEST(Csolve, SingularSystems) {
    struct Case {
        const char* name;
        std::vector<std::vector<SingleComplex>> a;
    };
    const Case cases[] = {
        {"zero row", {{{1, 0}, {2, 1}, {0, 3}}, {{0, 0}, {0, 0}, {0, 0}}, {{4, 0}, {5, 0}, {6, 0}}}},
        {"dependent rows", {{{1, 1}, {2, 0}}, {{2, 2}, {4, 0}}}},
    };
    for (const Case& c : cases) {
        System s;
        s.n = static_cast<int16_t>(c.a.size());
        for (int i = 1; i <= s.n; ++i) {
            s.B[i][1] = {static_cast<float>(i), 1};
            for (int j = 1; j <= s.n; ++j) s.A[i][j] = c.a[i - 1][j - 1];
        }
        const System given = s;
        csolve(s.A, s.n, s.B, 1, 0, s.WA, s.ier);
        EXPECT_EQ(s.ier, 129) << c.name;
        EXPECT_EQ(s.B, given.B) << c.name;
        if (c.a.size() == 3) {
            EXPECT_EQ(s.A, given.A) << c.name << ": stopped before any column";
        }
    }
}

TEST(Csolve, EqualScaledPivotsTakeTheUpperRow) {
    // Scaled by their largest moduli, rows 2 and 3 offer the same pivot 1 in column 1.
    System s;
    s.n = 3;
    const SingleComplex rows[3][3] = {
        {{0.5f, 0}, {1, 0}, {0, 0}}, {{2, 0}, {1, 0}, {0, 1}}, {{0, -4}, {1, 0}, {2, 0}}};
    for (int i = 1; i <= 3; ++i) {
        s.B[i][1] = {1, static_cast<float>(i)};
        for (int j = 1; j <= 3; ++j) s.A[i][j] = rows[i - 1][j - 1];
    }
    const System given = s;
    csolve(s.A, 3, s.B, 1, 0, s.WA, s.ier);
    ASSERT_EQ(s.ier, 0);
    EXPECT_EQ(s.WA[1], 2);  // row 2 is the first pivot
    EXPECT_LT(solveResidual(given, s), tol::residual);
}

}  // namespace
