// The ground-plane wizard's solver against independent references: Cohn's exact conformal
// mapping of thin centred stripline, single and coupled; Hammerstad and Jensen's fitted
// formulas for thin microstrip; a finite-difference Laplace solve, written here, for lands
// of finite thickness; and the physics of a homogeneous line (one modal velocity c/√εr).
#include <gtest/gtest.h>

#include <Eigen/Sparse>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "characteristic.h"
#include "planesolver.h"

namespace {

using namespace plane;

constexpr double kPi = std::numbers::pi;
constexpr double kC = 299792458.0;
constexpr double kEps0 = 8.8541878128e-12;
const double kEta0 = 1 / (kEps0 * kC);  // the impedance of free space; Cohn's 120π rounds it

// The tolerances the issue sets, in one place.
constexpr double kCohnTolerance = 1e-3;
constexpr double kAirZ0Tolerance = 5e-4;
constexpr double kEffectiveTolerance = 3e-3;
constexpr double kFiniteDifferenceTolerance = 5e-3;

// K(k) from the complementary modulus k' = √(1 − k²), by the arithmetic-geometric mean.
double ellipticKFromComplement(double kp) {
    double a = 1, b = kp;
    for (int i = 0; i < 60; ++i) {
        const double an = (a + b) / 2;
        b = std::sqrt(a * b);
        a = an;
    }
    return kPi / (2 * a);
}

// Cohn: Z·√εr = (η0/4)·K(k')/K(k); k' is passed too, as 1 − k loses its digits near k = 1.
double cohn(double k, double kp) { return kEta0 / 4 * ellipticKFromComplement(k) / ellipticKFromComplement(kp); }

double odd(const Eigen::MatrixXd& m) { return m(0, 0) - m(0, 1); }
double even(const Eigen::MatrixXd& m) { return m(0, 0) + m(0, 1); }
double impedance(double c, double c0) { return 1 / (kC * std::sqrt(c * c0)); }

Matrices solved(const Geometry& g) {
    Matrices m;
    EXPECT_EQ(solve(g, m), Status::ok);
    return m;
}

Geometry stripline(int lands, double w, double gap, double er = 1) {
    Geometry g;
    g.kind = Kind::stripline;
    g.lands = lands;
    g.width = w;
    g.gap = gap;
    g.height = 1;
    g.er = er;
    return g;
}

TEST(PlaneSolver, ThinCentredStriplineMatchesCohnSingleAndCoupled) {
    const double ratios[] = {0.05, 0.2, 1, 5};
    double worst = 0;
    for (double wb : ratios) {
        const double t1 = std::tanh(kPi * wb / 2);
        const Matrices single = solved(stripline(1, wb, 0, 2.2));
        const double z = std::sqrt(single.L(0, 0) / single.C(0, 0)) * std::sqrt(2.2);
        const double exact = cohn(t1, 1 / std::cosh(kPi * wb / 2));
        EXPECT_NEAR(z / exact, 1, kCohnTolerance) << "w/b " << wb;
        worst = std::max(worst, std::abs(z / exact - 1));
        for (double gb : ratios) {
            const Matrices pair = solved(stripline(2, wb, gb));
            const double t2 = std::tanh(kPi * (wb + gb) / 2);
            const double ke = t1 * t2, ko = t1 / t2;
            const double zEven = impedance(even(pair.C), even(pair.C0)), zOdd = impedance(odd(pair.C), odd(pair.C0));
            const double exactEven = cohn(ke, std::sqrt((1 - ke) * (1 + ke)));
            const double exactOdd = cohn(ko, std::sqrt((1 - ko) * (1 + ko)));
            EXPECT_NEAR(zEven / exactEven, 1, kCohnTolerance) << "w/b " << wb << " g/b " << gb;
            EXPECT_NEAR(zOdd / exactOdd, 1, kCohnTolerance) << "w/b " << wb << " g/b " << gb;
            worst = std::max({worst, std::abs(zEven / exactEven - 1), std::abs(zOdd / exactOdd - 1)});
        }
    }
    // Lands far wider than the plane spacing, whose fringing fields need the finer cut.
    for (double wb : {20.0, 100.0}) {
        const Matrices single = solved(stripline(1, wb, 0));
        const double z = std::sqrt(single.L(0, 0) / single.C(0, 0));
        const double exact = cohn(std::tanh(kPi * wb / 2), 1 / std::cosh(kPi * wb / 2));
        EXPECT_NEAR(z / exact, 1, kCohnTolerance) << "w/b " << wb;
        worst = std::max(worst, std::abs(z / exact - 1));
    }
    std::printf("stripline against Cohn: worst relative error %.1e\n", worst);
}

// Hammerstad and Jensen (1980), thin microstrip of width w on a substrate h: u = w/h.
double hammerstadZ0Air(double u) {
    const double f = 6 + (2 * kPi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    return kEta0 / (2 * kPi) * std::log(f / u + std::sqrt(1 + 4 / (u * u)));
}
double hammerstadEffective(double u, double er) {
    const double a = 1 + std::log((std::pow(u, 4) + std::pow(u / 52, 2)) / (std::pow(u, 4) + 0.432)) / 49 +
                     std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    return (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -a * b);
}

TEST(PlaneSolver, ThinMicrostripMatchesHammerstadJensen) {
    double worstZ = 0, worstE = 0;
    for (double u : {0.1, 0.3, 1.0, 3.0, 10.0, 30.0, 100.0})
        for (double er : {2.0, 4.5, 10.0}) {
            Geometry g;
            g.width = u;
            g.height = 1;
            g.er = er;
            const Matrices m = solved(g);
            const double z = impedance(m.C0(0, 0), m.C0(0, 0)), e = m.C(0, 0) / m.C0(0, 0);
            EXPECT_NEAR(z / hammerstadZ0Air(u), 1, kAirZ0Tolerance) << "w/h " << u;
            EXPECT_NEAR(e / hammerstadEffective(u, er), 1, kEffectiveTolerance) << "w/h " << u << " er " << er;
            worstZ = std::max(worstZ, std::abs(z / hammerstadZ0Air(u) - 1));
            worstE = std::max(worstE, std::abs(e / hammerstadEffective(u, er) - 1));
        }
    std::printf("microstrip against Hammerstad-Jensen: Z0 in air %.1e, er,eff %.1e\n", worstZ, worstE);
}

// A homogeneous line carries TEM waves of one speed: every eigenvalue of L·C is εr/c².
TEST(PlaneSolver, HomogeneousStriplineHasOneModalVelocity) {
    Geometry g = stripline(3, 0.4, 0.25, 3.7);
    g.thickness = 0.1;
    g.offset = 0.15;
    const Matrices m = solved(g);
    characteristic::Figures f;
    ASSERT_EQ(characteristic::figures(m.L, m.C, f), characteristic::Status::ok);
    ASSERT_EQ(f.modes.size(), 3u);
    for (const characteristic::Mode& mode : f.modes) EXPECT_NEAR(mode.velocity * std::sqrt(3.7) / kC, 1, 1e-9);
}

// The finite-difference reference: a rectilinear grid, fine and uniform (step d) over the
// lands and graded outward to grounded walls far away; the five-point stencil with each
// edge's conductance from the permittivities of the cells beside it; C from the discrete
// energy Σ G·(Δφ)² at one volt. Lands and interfaces lie on grid lines.
struct Box {
    double left, right, top;         // the walls; the plane y = 0 is grounded too
    double fineLeft, fineRight, fineTop;
};

std::vector<double> gridLine(double from, double fineFrom, double fineTo, double to, double d) {
    std::vector<double> v;
    for (double x = fineFrom, step = d; x > from; step *= 1.15) v.insert(v.begin(), x = std::max(from, x - step));
    const int n = static_cast<int>(std::lround((fineTo - fineFrom) / d));
    for (int i = 0; i <= n; ++i) v.push_back(fineFrom + (fineTo - fineFrom) * i / n);
    for (double x = fineTo, step = d; x < to; step *= 1.15) v.push_back(x = std::min(to, x + step));
    return v;
}

// eps(x, y) of a cell's centre; inside(x, y) whether a node is on the driven land (1), on
// another, grounded land (-1) or on neither (0). The result is C(1, 1).
template <class Eps, class Inside>
double finiteDifferenceC(const Box& box, double d, Eps eps, Inside inside, bool withDielectric) {
    const std::vector<double> xs = gridLine(box.left, box.fineLeft, box.fineRight, box.right, d);
    const std::vector<double> ys = gridLine(0, 0, box.fineTop, box.top, d);
    const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
    const auto cellEps = [&](int i, int j) {  // cell [i, i+1] x [j, j+1]; 0 outside the box
        if (i < 0 || j < 0 || i >= nx - 1 || j >= ny - 1) return 0.0;
        return withDielectric ? eps(0.5 * (xs[i] + xs[i + 1]), 0.5 * (ys[j] + ys[j + 1])) : 1.0;
    };
    const auto width = [&](int i) { return i < 0 || i >= nx - 1 ? 0.0 : xs[i + 1] - xs[i]; };
    const auto heightOf = [&](int j) { return j < 0 || j >= ny - 1 ? 0.0 : ys[j + 1] - ys[j]; };
    // Edge conductances: to the right of node (i, j), and above it.
    const auto gx = [&](int i, int j) {
        return (cellEps(i, j) * heightOf(j) + cellEps(i, j - 1) * heightOf(j - 1)) / 2 / width(i);
    };
    const auto gy = [&](int i, int j) {
        return (cellEps(i, j) * width(i) + cellEps(i - 1, j) * width(i - 1)) / 2 / heightOf(j);
    };
    // Nodes: fixed at 1 (a land), fixed at 0 (the walls and planes), or unknown.
    std::vector<int> index(static_cast<size_t>(nx) * ny, -1);
    std::vector<double> fixed(index.size(), 0);
    int unknowns = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const size_t k = static_cast<size_t>(j) * nx + i;
            const int land = inside(xs[i], ys[j]);
            if (land == 1) fixed[k] = 1;
            else if (land == 0 && i > 0 && j > 0 && i < nx - 1 && j < ny - 1) index[k] = unknowns++;
        }
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
    const auto couple = [&](size_t a, size_t b, double g) {
        if (index[a] >= 0) {
            entries.emplace_back(index[a], index[a], g);
            if (index[b] >= 0) entries.emplace_back(index[a], index[b], -g);
            else rhs(index[a]) += g * fixed[b];
        }
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const size_t k = static_cast<size_t>(j) * nx + i;
            if (i + 1 < nx) couple(k, k + 1, gx(i, j)), couple(k + 1, k, gx(i, j));
            if (j + 1 < ny) couple(k, k + nx, gy(i, j)), couple(k + nx, k, gy(i, j));
        }
    Eigen::SparseMatrix<double> a(unknowns, unknowns);
    a.setFromTriplets(entries.begin(), entries.end());
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(a);
    const Eigen::VectorXd x = ldlt.solve(rhs);
    std::vector<double> phi = fixed;
    for (size_t k = 0; k < index.size(); ++k)
        if (index[k] >= 0) phi[k] = x(index[k]);
    double energy = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const size_t k = static_cast<size_t>(j) * nx + i;
            if (i + 1 < nx) energy += gx(i, j) * std::pow(phi[k + 1] - phi[k], 2);
            if (j + 1 < ny) energy += gy(i, j) * std::pow(phi[k + nx] - phi[k], 2);
        }
    return kEps0 * energy;
}

struct ThickCase {
    const char* name;
    Geometry g;
    Box box;
};

Geometry thickMicrostrip() {
    Geometry g;
    g.width = 1;
    g.thickness = 0.25;
    g.height = 0.75;
    g.er = 4.5;
    g.coverThickness = 0.5;
    g.coverEr = 3;
    return g;
}
// The cover's surface meets the lands' sides.
Geometry thinCoverPair() {
    Geometry g = thickMicrostrip();
    g.lands = 2;
    g.width = 0.75;
    g.gap = 0.5;
    g.coverThickness = 0.125;
    return g;
}
Geometry thickStripline() {
    Geometry g = stripline(1, 1, 0, 2.5);
    g.height = 1.5;
    g.thickness = 0.25;
    g.offset = 0.125;
    return g;
}

TEST(PlaneSolver, ThickLandsAgreeWithAFiniteDifferenceSolve) {
    const ThickCase cases[] = {
        {"microstrip under a cover", thickMicrostrip(), {-40, 40, 40, -1.5, 1.5, 2}},
        {"stripline off centre", thickStripline(), {-8, 8, 1.5, -1.5, 1.5, 1.5}},
        {"a pair through a thin cover", thinCoverPair(), {-40, 40, 40, -2, 2, 2}},
    };
    for (const ThickCase& c : cases) {
        const Geometry& g = c.g;
        const bool strip = g.kind == Kind::stripline;
        const double bottom = strip ? 0.5 * g.height + g.offset - 0.5 * g.thickness : g.height;
        const double span = g.lands * g.width + (g.lands - 1) * g.gap;
        // 1 on land 1 (the leftmost, at one volt), -1 on another land (grounded), 0 off the lands.
        const auto inside = [&](double x, double y) {
            if (y < bottom - 1e-12 || y > bottom + g.thickness + 1e-12) return 0;
            for (int k = 0; k < g.lands; ++k) {
                const double left = -0.5 * span + k * (g.width + g.gap);
                if (x >= left - 1e-12 && x <= left + g.width + 1e-12) return k == 0 ? 1 : -1;
            }
            return 0;
        };
        const auto eps = [&](double, double y) {
            if (strip || y < g.height) return g.er;
            return y < g.height + g.coverThickness ? g.coverEr : 1.0;
        };
        // The grid's error falls as its step: extrapolate from two steps to the limit.
        const double d = 1.0 / 64;
        const auto limit = [&](bool dielectric) {
            const double coarse = finiteDifferenceC(c.box, 2 * d, eps, inside, dielectric);
            const double fine = finiteDifferenceC(c.box, d, eps, inside, dielectric);
            return 2 * fine - coarse;
        };
        const double c0 = limit(false), cd = strip ? g.er * c0 : limit(true);
        const Matrices m = solved(g);
        std::printf("%s: C0 %.5e (differences %.5e), C %.5e (differences %.5e)\n", c.name, m.C0(0, 0), c0,
                    m.C(0, 0), cd);
        EXPECT_NEAR(m.C0(0, 0) / c0, 1, kFiniteDifferenceTolerance) << c.name;
        EXPECT_NEAR(m.C(0, 0) / cd, 1, kFiniteDifferenceTolerance) << c.name;
    }
}

}  // namespace
