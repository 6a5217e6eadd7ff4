// Wire inductance and capacitance against physics derived independently of the wizard's
// formulas: image currents, partial inductances, the coaxial line, and L·C = μ·ε in a
// homogeneous medium.
#include "wirelines.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

namespace {

namespace tol {
constexpr double exact = 1e-12;      // relative: closed forms the method reproduces exactly
// The relative difference of the two speeds is 42/299792458, about 1.4e-7. It enters C squared, as
// 2.8e-7, which this bound leaves room for.
constexpr double lightSpeed = 1e-6;  // relative: the wizard's c is 299792500 m/s, not 299792458
}  // namespace tol

constexpr double mu0 = 4 * std::numbers::pi * 1e-7;
constexpr double c = 299792458.0;
// Derived from mu0 and c, so that mu0·eps0 is 1/c² to rounding and the L·C checks do not depend on
// a separately rounded constant.
const double eps0 = 1 / (mu0 * c * c);
constexpr double pi = std::numbers::pi;

// A position in the cross-section, in whatever length unit the caller uses: metres for the plane
// and the reference wire, millimetres for the shield.
struct Point {
    double x, y;
};
double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The tolerance scales with the expected value, so an expected value of zero would demand exact
// equality.
void expectRel(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, rel * std::abs(expected)) << what;
}

// C must be μ·ε times the inverse of L, elementwise, with the inverse taken by Eigen.
void expectCFromL(const RealMatrix<double>& L, const RealMatrix<double>& C, double er, double mur) {
    const int n = L.rows;
    // RealMatrix is indexed from 1 and Eigen from 0, hence the shift by one in both directions.
    Eigen::MatrixXd l(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) l(i - 1, j - 1) = L(i, j);
    const Eigen::MatrixXd expected = (mu0 * mur * eps0 * er) * l.inverse();
    // The allowed error is relative to the largest element of the matrix, not to each element,
    // because a small off-diagonal element carries the rounding of the large ones through the
    // inverse.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            EXPECT_NEAR(C(i, j), expected(i - 1, j - 1), tol::lightSpeed * expected.cwiseAbs().maxCoeff())
                << "C(" << i << "," << j << ")";
}

// L is symmetric by construction; its numerical inverse to rounding.
void expectSymmetric(const RealMatrix<double>& m, double rel = 0) {
    // With the default rel of 0 the two elements must be equal to the last bit.
    for (int i = 1; i <= m.rows; ++i)
        for (int j = 1; j <= m.rows; ++j) EXPECT_NEAR(m(i, j), m(j, i), rel * std::abs(m(i, j)));
}

// One wire above a plane acts with its mirror image at distance 2h, so L = μ/2π·ln(2h/r). The
// horizontal position 0.3 must have no influence.
TEST(WireAbovePlane, SingleWireIsTheImageLineAndItsCapacitanceFollowsFromLC) {
    struct Case {
        double h, rmm, er, mur;
    } cases[] = {{0.01, 1, 1, 1}, {0.05, 0.25, 2.3, 1}, {1.0, 2, 4, 3}};
    for (const Case& k : cases) {
        WireTable w{};
        w[1] = {k.rmm, k.h, 0.3};
        RealMatrix<double> L, C;
        // The medium is given as relative permittivity, relative permeability and R0; the plane
        // has no use for R0, so it is 0.
        ASSERT_EQ(wireMatrices(WireKind::abovePlane, 1, w, {k.er, k.mur, 0}, L, C), WireStatus::ok);
        const double r = k.rmm / 1000;
        expectRel(L(1, 1), mu0 * k.mur / (2 * pi) * std::log(2 * k.h / r), tol::exact, "L");
        // the thin-wire limit of the exact acosh(h/r) form
        expectRel(L(1, 1), mu0 * k.mur / (2 * pi) * std::acosh(k.h / r), 2 * (r / k.h) * (r / k.h), "acosh");
        expectRel(C(1, 1), 2 * pi * eps0 * k.er / std::log(2 * k.h / r), tol::lightSpeed, "C");
        expectRel(L(1, 1) * C(1, 1), mu0 * eps0 * k.er * k.mur, tol::lightSpeed, "LC");
    }
}

// The radius in m is R/1000 exactly (R·1e-3 rounds differently for 1.3 mm).
TEST(WireAbovePlane, RadiusInMetresIsTheMillimetresDividedByAThousand) {
    WireTable w{};
    w[1] = {1.3, 0.02, 0};
    RealMatrix<double> L;
    ASSERT_EQ(wireLMatrix(WireKind::abovePlane, 1, w, 0, 1, L), WireStatus::ok);
    // Compared for exact equality, so the expression has to follow the same rounding: 1.3/1000,
    // not 1.3·1e-3. The factor 2e-7 is μ0/2π.
    EXPECT_EQ(L(1, 1), 2e-7 * std::log(2 * 0.02 / (1.3 / 1000)));
}

TEST(WireAbovePlane, MutualInductanceIsTheFluxOfTheImagePair) {
    WireTable w{};
    w[1] = {0.5, 0.02, 0.0};
    w[2] = {0.8, 0.035, 0.01};
    w[3] = {0.3, 0.01, -0.02};
    RealMatrix<double> L, C;
    ASSERT_EQ(wireMatrices(WireKind::abovePlane, 3, w, {3.5, 1, 0}, L, C), WireStatus::ok);
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j) {
            // X is the height here and Y the horizontal position, so the image is found by
            // negating X. For wires 1 and 2 the distances are 55.9 mm to the image and 18.0 mm to
            // the wire, giving M = 2e-7·ln 3.10 = 2.26e-7 H/m.
            const Point a{w[i].Y, w[i].X}, b{w[j].Y, w[j].X}, bImage{w[j].Y, -w[j].X};
            expectRel(L(i, j), mu0 / (2 * pi) * std::log(dist(a, bImage) / dist(a, b)), tol::exact, "M");
        }
    // L must be symmetric exactly, whereas C comes out of an inversion and is symmetric only to
    // rounding.
    expectSymmetric(L);
    expectSymmetric(C, tol::exact);
    expectCFromL(L, C, 3.5, 1);
}

// Loop inductances from the partial inductances of long straight wires of length ℓ:
// self μ0/2π·(ln(2ℓ/r) − 1), mutual μ0/2π·(ln(2ℓ/d) − 1), the reference wire 0 carrying
// every return current. ℓ drops out.
double partialLoop(const WireTable& w, double r0mm, int i, int j) {
    // Any length gives the same result, since it cancels in the sum below.
    const double len = 1e3;
    // Index 0 stands for the reference wire at the origin; it is handled here and not read from
    // the table, whose wires start at 1.
    auto pos = [&](int k) { return k == 0 ? Point{0, 0} : Point{w[k].X, w[k].Y}; };
    auto radius = [&](int k) { return (k == 0 ? r0mm : w[k].R) / 1000; };
    auto partial = [&](int a, int b) {
        const double d = a == b ? radius(a) : dist(pos(a), pos(b));
        return mu0 / (2 * pi) * (std::log(2 * len / d) - 1);
    };
    // The signs are those of two loops sharing the return wire, and they cancel both ln 2ℓ and the
    // -1. For wire 1 this leaves μ0/2π·ln(d²/(r1·r0)) = 2e-7·ln(1e-4/(5e-4·6e-4)) = 1.16e-6 H/m.
    return partial(i, j) - partial(i, 0) - partial(j, 0) + partial(0, 0);
}

TEST(WireAroundReference, MatchesThePartialInductancesOfTheLoops) {
    WireTable w{};
    w[1] = {0.5, 0.01, 0.0};
    w[2] = {0.4, -0.004, 0.012};
    w[3] = {0.7, 0.02, -0.015};
    const double r0 = 0.6;
    RealMatrix<double> L, C;
    ASSERT_EQ(wireMatrices(WireKind::aroundWire, 3, w, {2, 1, r0}, L, C), WireStatus::ok);
    // Both triangles are compared, with a bound wider than the closed-form one because the
    // expected value is a difference of larger logarithms.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) expectRel(L(i, j), partialLoop(w, r0, i, j), 1e-9, "L");
    expectSymmetric(L);
    expectCFromL(L, C, 2, 1);
}

TEST(WireAroundReference, OnePairIsTheClassicTwoWireLine) {
    struct Case {
        double d, rmm;
    } cases[] = {{0.01, 0.5}, {0.1, 1}, {0.02, 0.1}};
    for (const Case& k : cases) {
        WireTable w{};
        // The wire sits on the Y axis, while the one-centimetre test puts it on the X axis; only
        // the distance from the reference may count. Passing k.rmm as R0 as well gives both wires
        // the same radius.
        w[1] = {k.rmm, 0, k.d};
        RealMatrix<double> L, C;
        ASSERT_EQ(wireMatrices(WireKind::aroundWire, 1, w, {1, 1, k.rmm}, L, C), WireStatus::ok);
        const double r = k.rmm / 1000;
        expectRel(L(1, 1), mu0 / pi * std::log(k.d / r), tol::exact, "ln form");
        // exact for round wires: μ0/π·acosh(d/2r), approached as d ≫ r
        expectRel(L(1, 1), mu0 / pi * std::acosh(k.d / (2 * r)), 2 * (r / k.d) * (r / k.d), "acosh form");
        expectRel(C(1, 1), pi * eps0 / std::log(k.d / r), tol::lightSpeed, "C");
    }
}

TEST(WireAroundReference, WireAtOneCentimetreWithEqualRadii) {
    WireTable w{};
    w[1] = {0.5, 0.01, 0};
    RealMatrix<double> L;
    ASSERT_EQ(wireLMatrix(WireKind::aroundWire, 1, w, 0.5, 1, L), WireStatus::ok);
    // With equal radii the argument is (d/r)² = (10/0.5)² = 400, so L is about 1.198e-6 H/m.
    expectRel(L(1, 1), 2e-7 * std::log(400.0), tol::exact, "L");
}

// Vector potential in a grounded cylinder of radius R0 at point p from a unit line current
// at s, by the image current at s·R0²/|s|².
double shieldGreen(Point p, Point s, double R0) {
    const double rs = std::hypot(s.x, s.y);
    // A current on the axis has its image at infinity, where the general form would divide by
    // zero; the potential is then that of the coaxial line.
    if (rs == 0) return mu0 / (2 * pi) * std::log(R0 / std::hypot(p.x, p.y));
    const Point image{s.x * R0 * R0 / (rs * rs), s.y * R0 * R0 / (rs * rs)};
    // The factor rs/R0 makes the potential vanish on the shield. With R0 = 9, the source at 4 and
    // p at 9 on the same side, the image lies at 20.25, and 11.25·4 = 45 = 5·9 gives ln 1 = 0.
    return mu0 / (2 * pi) * std::log(dist(p, image) * rs / (dist(p, s) * R0));
}

// For the shield X is the distance from the axis and Y an angle in degrees. Lengths stay in
// millimetres, as only their ratios enter shieldGreen.
Point polar(const Wire& w) {
    const double t = w.Y * pi / 180;
    return {w.X * std::cos(t), w.X * std::sin(t)};
}

TEST(WireInShield, CoaxialWireIsTheCoaxialLine) {
    struct Case {
        double R0, rmm, er;
    } cases[] = {{10, 1, 1}, {3.5, 0.5, 2.25}, {50, 0.2, 4}};
    for (const Case& k : cases) {
        WireTable w{};
        w[1] = {k.rmm, 0, 0};
        RealMatrix<double> L, C;
        ASSERT_EQ(wireMatrices(WireKind::inShield, 1, w, {k.er, 1, k.R0}, L, C), WireStatus::ok);
        // Both radii are in millimetres, so their ratio needs no conversion.
        expectRel(L(1, 1), mu0 / (2 * pi) * std::log(k.R0 / k.rmm), tol::exact, "L");
        expectRel(C(1, 1), 2 * pi * eps0 * k.er / std::log(k.R0 / k.rmm), tol::lightSpeed, "C");
    }
}

TEST(WireInShield, MutualInductancesAreThoseOfTheImageCurrents) {
    struct Case {
        const char* name;
        Wire w1, w2, w3;
    } cases[] = {
        {"all off the axis", {0.5, 4, 0}, {0.4, 5, 100}, {0.6, 2, 250}},
        // a wire on the axis that is not the first: the written quotient would be 0·∞
        {"second wire on the axis", {0.5, 4, 30}, {0.5, 0, 0}, {0.3, 6, 200}},
        {"third wire on the axis", {0.5, 4, 30}, {0.3, 6, 200}, {0.5, 0, 77}},
    };
    // In millimetres like the wire positions; all three wires of each case lie inside it.
    const double R0 = 9;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WireTable w{};
        w[1] = k.w1;
        w[2] = k.w2;
        w[3] = k.w3;
        RealMatrix<double> L, C;
        ASSERT_EQ(wireMatrices(WireKind::inShield, 3, w, {1, 1, R0}, L, C), WireStatus::ok);
        for (int i = 1; i <= 3; ++i) {
            // self term: the potential averaged over the wire's own circumference
            const Point s = polar(w[i]);
            // On the circumference the distance to the wire's own centre is constant, and the
            // image's part averages to its value at the centre, so the mean is μ0/2π·ln((R0² -
            // d²)/(R0·r)). For d = 4 and r = 0.5 that is 2e-7·ln(65/4.5) = 5.34e-7 H/m.
            double self = 0;
            constexpr int points = 64;
            for (int q = 0; q < points; ++q) {
                const double a = 2 * pi * q / points;
                self += shieldGreen({s.x + w[i].R * std::cos(a), s.y + w[i].R * std::sin(a)}, s, R0) / points;
            }
            expectRel(L(i, i), self, 1e-10, "self");
            for (int j = i + 1; j <= 3; ++j) {
                expectRel(L(i, j), shieldGreen(polar(w[i]), polar(w[j]), R0), 1e-10, "mutual");
                // Source and field point change places: the images differ, yet the mutual
                // inductance must be the same.
                expectRel(L(i, j), shieldGreen(polar(w[j]), polar(w[i]), R0), 1e-10, "reciprocity");
            }
        }
        expectSymmetric(L);
        expectCFromL(L, C, 1, 1);
    }
}

TEST(WireInShield, LengthsMatterOnlyByTheirRatios) {
    WireTable w{}, scaled{};
    w[1] = {0.5, 4, 10};
    w[2] = {0.4, 3, 160};
    // R and X are lengths and are multiplied by 7; Y is an angle and must stay as it is. The
    // shield radius grows from 9 to 63 along with them.
    for (int i = 1; i <= 2; ++i) scaled[i] = {w[i].R * 7, w[i].X * 7, w[i].Y};
    RealMatrix<double> L, Ls;
    ASSERT_EQ(wireLMatrix(WireKind::inShield, 2, w, 9, 1, L), WireStatus::ok);
    ASSERT_EQ(wireLMatrix(WireKind::inShield, 2, scaled, 63, 1, Ls), WireStatus::ok);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) expectRel(Ls(i, j), L(i, j), tol::exact, "scaled");
}

TEST(WireMatrices, PermeabilityScalesLAndPermittivityScalesC) {
    WireTable w{};
    w[1] = {0.5, 0.02, 0.0};
    w[2] = {0.8, 0.035, 0.01};
    RealMatrix<double> L1, C1, L2, C2;
    ASSERT_EQ(wireMatrices(WireKind::abovePlane, 2, w, {1, 1, 0}, L1, C1), WireStatus::ok);
    // Tripling the permittivity must leave L alone and doubling the permeability must leave C
    // alone, so each matrix is compared with a single factor.
    ASSERT_EQ(wireMatrices(WireKind::abovePlane, 2, w, {3, 2, 0}, L2, C2), WireStatus::ok);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            expectRel(L2(i, j), 2 * L1(i, j), tol::exact, "L");
            expectRel(C2(i, j), 3 * C1(i, j), tol::exact, "C");
        }
}

TEST(WireMatrices, InputsTheFormulasCannotTakeAreRefused) {
    // Each case spoils one input and names the status it must give. The position 1e200 is finite,
    // but its square exceeds the range of a double. With a permeability of 1e46, L is 2e-7·ln
    // 20·1e46, about 6e39, beyond the 3.4e38 that single precision holds. The last case shows that
    // a zero R0 is refused only where it is used.
    struct Case {
        const char* name;
        WireKind kind;
        int n;
        Wire w1;
        WireMedium medium;
        WireStatus expected;
    } cases[] = {
        {"zero radius", WireKind::abovePlane, 1, {0, 0.01, 0}, {1, 1, 0}, WireStatus::unreasonable},
        {"negative radius", WireKind::aroundWire, 1, {-1, 0.01, 0}, {1, 1, 1}, WireStatus::unreasonable},
        {"zero reference radius", WireKind::aroundWire, 1, {1, 0.01, 0}, {1, 1, 0}, WireStatus::unreasonable},
        {"zero shield radius", WireKind::inShield, 1, {1, 0, 0}, {1, 1, 0}, WireStatus::unreasonable},
        {"no wires", WireKind::abovePlane, 0, {1, 0.01, 0}, {1, 1, 0}, WireStatus::unreasonable},
        {"position overflows", WireKind::aroundWire, 1, {1, 1e200, 0}, {1, 1, 1}, WireStatus::unreasonable},
        {"no permeability: L vanishes",
         WireKind::abovePlane,
         1,
         {1, 0.01, 0},
         {1, 0, 0},
         WireStatus::singular},
        // finite as doubles, but listed and analysed in single precision
        {"L beyond single precision",
         WireKind::abovePlane,
         1,
         {1, 0.01, 0},
         {1, 1e46, 0},
         WireStatus::unreasonable},
        {"C beyond single precision",
         WireKind::abovePlane,
         1,
         {1, 0.01, 0},
         {1e60, 1, 0},
         WireStatus::unreasonable},
        {"plane needs no R0", WireKind::abovePlane, 1, {1, 0.01, 0}, {1, 1, 0}, WireStatus::ok},
    };
    for (const Case& k : cases) {
        // The rest of the table stays zero, so a refusal can come only from wire 1, the count or
        // the medium.
        WireTable w{};
        w[1] = k.w1;
        RealMatrix<double> L, C;
        EXPECT_EQ(wireMatrices(k.kind, k.n, w, k.medium, L, C), k.expected) << k.name;
    }
}

TEST(WireMatrices, TheTableIsNotChanged) {
    WireTable w{};
    w[1] = {0.5, 4, 10};
    w[2] = {0.4, 3, 160};
    const WireTable before = w;
    RealMatrix<double> L, C;
    ASSERT_EQ(wireMatrices(WireKind::inShield, 2, w, {1, 1, 9}, L, C), WireStatus::ok);
    // Covers the whole table, including entry 0 and those after the last wire in use, so a stray
    // write outside wires 1 and 2 is noticed too.
    for (int i = 0; i <= kMaxWires; ++i) {
        EXPECT_EQ(w[i].R, before[i].R);
        EXPECT_EQ(w[i].X, before[i].X);
        EXPECT_EQ(w[i].Y, before[i].Y);
    }
}

}  // namespace
