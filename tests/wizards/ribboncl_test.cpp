#include "ribboncl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <Eigen/Dense>
#include <cmath>
#include <filesystem>

#include "recordfile.h"
#include "threadpool.h"

namespace {

using ribbon::Input;
using ribbon::Set;
using ribbon::Status;
using ribbon::Sweep;

namespace tol {
constexpr double kSingle = 2e-6;          // what single-precision storage leaves of an exact result
constexpr double kDefaultNF = 5e-4;       // two bare wires 0.1 RW apart at NF = 10
constexpr double kScaling = 1e-5;         // the same cable in other units
constexpr double kCoatedFarApart = 2e-4;  // coated wires 20 diameters apart against the line-charge limit
constexpr double kHighPermittivityNF10 = 5e-5;  // coatings of εr 10⁶ 0.2·RD apart against bare wires of RD
constexpr double kHighPermittivityNF20 = 5e-6;
constexpr double kSymmetry = 1e-4;    // mirror images and C(r, s) against C(s, r), point matching unsymmetric
constexpr double kInverse = 1e-5;     // L·C0·c² against the identity
constexpr double kSweepValue = 1e-6;  // a sweep value against its fraction of the entered one
constexpr double kSweepRadius = 1e-5;  // mils
constexpr double kElement = 1e-5;      // a point-matching element against the ring-charge field, of its scale
}  // namespace tol

constexpr double kPi = 3.14159265358979323846;
constexpr double kC2 = 8.987555e16;  // c² of the wizard, m²/s²
const double kEps0 = 1 / (kC2 * 4e-7 * kPi);

Set runOnce(const Input& in, Sweep sweep = Sweep::None, int set = 0) {
    std::vector<Set> sets;
    EXPECT_EQ(ribbon::ribboncl(in, sweep, sets), Status::Ok);
    if (sets.empty()) return {};
    return sets[set];
}

Input cable(int16_t N, int16_t NF, float RW, float TD, float ER, float S, int16_t IREF = 1) {
    return Input{N, NF, IREF, RW, TD, ER, S};
}

// The checks in the order the wizard makes them: empty texts, the entered insulations
// overlapping, the wire count and reference, what the formulas need, the sweep values.
TEST(RibbonInputTest, ChecksInTheirOrder) {
    struct Case {
        ribbon::Texts texts;  // N, NF, IREF, RW, TD, ER, S
        Sweep sweep;
        Status expected;
    };
    const Case cases[] = {
        {{"3", "10", "1", "", "0.254", "3.5", ""}, Sweep::None, Status::MissingInput},
        {{"3", "10", "1", "0.5", "0.254", "3.5", ""}, Sweep::None, Status::MissingInput},
        {{"1", "10", "9", "", "0.254", "3.5", "1"}, Sweep::None, Status::MissingInput},
        {{"3", "10", "1", "0.5", "0.25", "3.5", "1.5"}, Sweep::None, Status::Ok},  // touching
        {{"3", "10", "1", "0.5", "0.25", "3.5", "1.49"}, Sweep::None, Status::Overlap},
        {{"1", "10", "1", "0.5", "0.25", "3.5", "1.49"}, Sweep::None, Status::Overlap},
        {{"1", "10", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::WireCount},
        {{"0", "10", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::WireCount},
        {{"3", "10", "4", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::WireCount},
        {{"3", "10", "3", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Ok},
        {{"3", "0", "0", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "0", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "-4", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "ten", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "10", "0", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "10", "1", "0", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "10", "1", "-0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "10", "1", "0.5", "-0.1", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "1e6", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"10", "101", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::TooLarge},  // order 1010
        {{"10", "100", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Ok},
        {{"3", "1e9", "1", "0.5", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "10", "1", "1e39", "0.25", "3.5", "2"}, Sweep::None, Status::Unreasonable},
        {{"3", "10.4abc", "1", "0.5mm", "0", "3.5", "2"}, Sweep::None, Status::Ok},        // leading numbers
        {{"3", "10", "1", "0.5", "0.25", "3.5", "2.4"}, Sweep::Spacing, Status::Overlap},  // 0.6·S
        {{"3", "10", "1", "0.5", "0.25", "3.5", "2.6"}, Sweep::Spacing, Status::Ok},
        {{"3", "10", "1", "0.5", "0.25", "3.5", "1.65"}, Sweep::Thickness, Status::Overlap},  // 1.4·TD
        {{"3", "10", "1", "0.5", "0.25", "3.5", "1.65"}, Sweep::None, Status::Ok},
        {{"3", "10", "1", "0.5", "0.25", "3.5", "1.75"}, Sweep::Thickness, Status::Ok},
    };
    for (const Case& c : cases) {
        Input in;
        Status s = ribbon::readInput(c.texts, in);
        if (s == Status::Ok) s = ribbon::checkInput(in, c.sweep);
        EXPECT_EQ(s, c.expected) << c.texts[0] << " " << c.texts[1] << " " << c.texts[2] << " " << c.texts[3]
                                 << " " << c.texts[4] << " " << c.texts[6] << " sweep " << int(c.sweep);
    }
}

// Each value is the leading number of its text: the counts rounded with halves to even,
// the others rounded to single precision; the lengths become mils, again in single.
TEST(RibbonInputTest, LeadingNumbersRoundedWhereRead) {
    struct Case {
        ribbon::Texts texts;
        Input expected;
    };
    const Case cases[] = {
        {{"2.5", "10.5", "1.5", "0.5", "0.254", "3.5", "2"}, {2, 10, 2, 0.5f, 0.254f, 3.5f, 2.0f}},
        {{"3.5", "10.4abc", "2.6", "0.1mm", "0", "3.5e0x", " 1.27 "}, {4, 10, 3, 0.1f, 0.0f, 3.5f, 1.27f}},
        {{"3", "9.5", "0.5x", ".3", "1e-1", "2.2", "1,5"}, {3, 10, 0, 0.3f, 0.1f, 2.2f, 1.0f}},
    };
    for (const Case& c : cases) {
        Input in;
        ASSERT_EQ(ribbon::readInput(c.texts, in), Status::Ok) << c.texts[1];
        EXPECT_EQ(in.N, c.expected.N) << c.texts[0];
        EXPECT_EQ(in.NF, c.expected.NF) << c.texts[1];
        EXPECT_EQ(in.IREF, c.expected.IREF) << c.texts[2];
        EXPECT_EQ(in.RW, c.expected.RW) << c.texts[3];
        EXPECT_EQ(in.TD, c.expected.TD) << c.texts[4];
        EXPECT_EQ(in.ER, c.expected.ER) << c.texts[5];
        EXPECT_EQ(in.S, c.expected.S) << c.texts[6];
        const ribbon::Geometry g = ribbon::passGeometry(in, Sweep::None, 0);
        const float RW = static_cast<float>(double(in.RW) / 0.0254);
        const float TD = static_cast<float>(double(in.TD) / 0.0254);
        EXPECT_EQ(g.RW, RW) << c.texts[3];
        EXPECT_EQ(g.RD, static_cast<float>(double(RW) + double(TD))) << c.texts[4];
        EXPECT_EQ(g.Seff, static_cast<float>(double(in.S) / 0.0254)) << c.texts[6];
        EXPECT_EQ(g.ER, in.ER);
    }
}

// Every block, the copied ones included, against the field of a ring charge cos(nα) of
// radius R around another wire: potential R·(R/ρ)ⁿ·cos(nφ)/(2nε0) (−R·ln ρ/ε0 for n = 0), and
// normal flux ε0·E·n̂ = (R/ρ)ⁿ⁺¹·(cos nφ·cos(φ−θ) − sin nφ·sin(φ−θ))/2 ((R/ρ)·cos(φ−θ) for
// n = 0), at a match point at angle θ of its own wire; φ is the point's angle seen from the
// other wire's centre.
TEST(RibbonPointMatchingTest, MutualBlocksAreTheFieldsOfRingCharges) {
    const Input in = cable(4, 6, 0.5f, 0.254f, 3.5f, 1.6f);
    const ribbon::Geometry g = ribbon::passGeometry(in, Sweep::None, 0);
    ribbon::PointMatching pm;
    ribbon::fillPointMatching(g, pm);
    const int N = g.N, NF = g.NF;
    ASSERT_EQ(pm.potcond.rows, N * NF);
    const double RW = g.RW, RD = g.RD, er1 = double(g.ER) - 1;
    auto near = [](float got, double want, double scale) {
        return std::fabs(got - want) <= tol::kElement * scale;
    };
    for (int a = 1; a <= N; ++a)
        for (int b = 1; b <= N; ++b) {
            if (a == b) continue;
            for (int i = 1; i <= NF; ++i) {
                const double theta = (i - 1) * 2 * kPi / NF + 2 * kPi / NF / 4;
                for (int j = 1; j <= NF; ++j) {
                    const int row = (a - 1) * NF + i, col = (b - 1) * NF + j, n = j - 1;
                    const double dx = (a - b) * double(g.Seff);  // wire a's centre from wire b's
                    for (const double r : {RW, RD}) {            // conductor and insulation match points
                        const double x = dx + r * std::cos(theta), y = r * std::sin(theta);
                        const double rho = std::hypot(x, y), phi = std::atan2(y, x);
                        for (const double R : {RW, RD}) {  // conductor and insulation charges
                            double pot, flux, potScale, fluxScale;
                            if (n == 0) {
                                pot = -R * std::log(rho) / kEps0;
                                potScale = std::fabs(pot);
                                flux = R / rho * std::cos(phi - theta);
                                fluxScale = R / rho;
                            } else {
                                potScale = R * std::pow(R / rho, n) / (2 * n * kEps0);
                                pot = potScale * std::cos(n * phi);
                                fluxScale = std::pow(R / rho, n + 1) / 2;
                                flux = fluxScale * (std::cos(n * phi) * std::cos(phi - theta) -
                                                    std::sin(n * phi) * std::sin(phi - theta));
                            }
                            const bool cond = R == RW;
                            if (r == RW) {
                                const float got = cond ? pm.potcond(row, col) : pm.potdiel(row, col);
                                EXPECT_TRUE(near(got, pot, potScale))
                                    << (cond ? "potcond " : "potdiel ") << row << "," << col << ": " << got
                                    << " against " << pot;
                            } else {
                                const float got = cond ? pm.bndcond(row, col) : pm.bnddiel(row, col);
                                EXPECT_TRUE(near(got, er1 * flux, std::fabs(er1) * fluxScale))
                                    << (cond ? "bndcond " : "bnddiel ") << row << "," << col << ": " << got
                                    << " against " << er1 * flux;
                            }
                        }
                    }
                }
            }
        }
    // The own-wire blocks of every wire are those of wire 1.
    for (int a = 2; a <= N; ++a)
        for (int i = 1; i <= NF; ++i)
            for (int j = 1; j <= NF; ++j) {
                const int row = (a - 1) * NF + i, col = (a - 1) * NF + j;
                EXPECT_EQ(pm.potcond(row, col), pm.potcond(i, j));
                EXPECT_EQ(pm.potdiel(row, col), pm.potdiel(i, j));
                EXPECT_EQ(pm.bndcond(row, col), pm.bndcond(i, j));
                EXPECT_EQ(pm.bnddiel(row, col), pm.bnddiel(i, j));
            }
}

// The geometry of a match point (Δθ, θ, X, xd, yd, φ, d, u, v) is held in single precision and
// every element is rounded once from double: a few elements of wire 1's rows against wire 3,
// rebuilt step by step, must agree to the bit.
TEST(RibbonPointMatchingTest, GeometryInSingleElementsRoundedOnce) {
    const ribbon::Geometry g = ribbon::passGeometry(cable(3, 7, 0.19f, 0.254f, 3.5f, 1.27f), Sweep::None, 0);
    ribbon::PointMatching pm;
    ribbon::fillPointMatching(g, pm);
    auto f = [](double v) { return static_cast<float>(v); };
    const float pi = f(4 * std::atan(1.0));
    const double eps0 = f(1 / (double(8.987555e16f) * 4 * 1e-7 * pi));
    const double RW = g.RW, RD = g.RD, er1 = double(g.ER) - 1;
    const int NF = g.NF, k = 3;
    const float dtheta = f(double(pi) * 2 / NF);
    const float X = f((k - 1) * double(g.Seff));
    for (int i : {1, 4, 7})
        for (int j : {1, 2, 6}) {
            const int n = j - 1, col = (k - 1) * NF + j;
            const float theta = f((i - 1) * double(dtheta) + double(dtheta) / 4);
            // Conductor match point.
            float xd = f(X - RW * std::cos(double(theta))), yd = f(RW * std::sin(double(theta)));
            float phi = f(pi - std::atan(double(yd) / xd)),
                  d = f(std::sqrt(double(xd) * xd + double(yd) * yd));
            const float pot = j == 1 ? f(-RW * std::log(double(d)) / eps0)
                                     : f(std::pow(RW, j) * std::cos(n * double(phi)) /
                                         (std::pow(double(d), n) * (eps0 * 2 * n)));
            EXPECT_EQ(pm.potcond(i, col), pot) << i << "," << j;
            // Insulation match point.
            xd = f(X - RD * std::cos(double(theta)));
            yd = f(RD * std::sin(double(theta)));
            phi = f(pi - std::atan(double(yd) / xd));
            d = f(std::sqrt(double(xd) * xd + double(yd) * yd));
            const float u = f(std::cos(double(phi) - theta)), v = f(-std::sin(double(phi) - theta));
            const float flux = j == 1 ? f(RD / d * er1 * u)
                                      : f(std::pow(RD / d, j) / 2 * er1 *
                                          (u * std::cos(n * double(phi)) + v * std::sin(n * double(phi))));
            EXPECT_EQ(pm.bnddiel(i, col), flux) << i << "," << j;
        }
}

// Two bare wires: C0 of the pair against the exact πε0/acosh(S/2RW), also with the
// insulation present but of permittivity 1, where C equals C0.
TEST(RibbonPhysicsTest, TwoBareWiresMatchTheExactLineCapacitance) {
    struct Case {
        float S;  // mm, RW = 0.5 mm
        int16_t NF;
        double tolerance;
    };
    const Case cases[] = {
        {1.1f, 10, tol::kDefaultNF}, {1.1f, 20, tol::kSingle}, {1.25f, 10, tol::kSingle},
        {1.5f, 10, tol::kSingle},    {2.0f, 10, tol::kSingle}, {2.0f, 40, tol::kSingle},
        {10.0f, 10, tol::kSingle},
    };
    for (const Case& c : cases) {
        const double exact = kPi * kEps0 / std::acosh(double(c.S) / (2 * 0.5));
        const Set bare = runOnce(cable(2, c.NF, 0.5f, 0.0f, 3.5f, c.S));
        EXPECT_NEAR(bare.C0(1, 1) / exact, 1, c.tolerance) << "S " << c.S << " NF " << c.NF;
        EXPECT_NEAR(bare.C(1, 1) / bare.C0(1, 1), 1, tol::kSingle);  // no insulation
        // L·C0 = μ0·ε0 = 1/c² for the pair.
        EXPECT_NEAR(double(bare.L(1, 1)) * bare.C0(1, 1) * kC2, 1, tol::kSingle);
    }
}

TEST(RibbonPhysicsTest, CloseWiresConvergeAsNFGrows) {
    const double exact = kPi * kEps0 / std::acosh(1.1);
    double previous = 1;
    for (int16_t nf : {2, 4, 6, 10, 20}) {
        const double error = std::fabs(runOnce(cable(2, nf, 0.5f, 0.0f, 1.0f, 1.1f)).C0(1, 1) / exact - 1);
        EXPECT_LT(error, previous) << "NF " << nf;
        previous = error;
    }
    EXPECT_LT(previous, tol::kSingle);
}

// Far apart, the charge on a coated wire is nearly uniform: across the coating its
// potential falls by q·ln(RD/RW)/(2πε0·εr), outside it acts as a bare wire of radius RD.
TEST(RibbonPhysicsTest, CoatedWiresFarApartMatchTheLineChargeLimit) {
    const float RW = 0.2f, TD = 0.3f, ER = 3.5f, S = 20.0f;
    const double RD = double(RW) + TD;
    const double limit = kPi * kEps0 / (std::acosh(S / (2 * RD)) + std::log(RD / RW) / ER);
    for (int16_t nf : {4, 10}) {
        const Set s = runOnce(cable(2, nf, RW, TD, ER, S));
        EXPECT_NEAR(s.C(1, 1) / limit, 1, tol::kCoatedFarApart) << "NF " << nf;
        EXPECT_GT(s.C(1, 1), s.C0(1, 1));
    }
}

// A very high permittivity leaves no field inside the insulation: close together, the
// coated wires act as bare wires of radius RD, proximity included.
TEST(RibbonPhysicsTest, HighPermittivityCoatingActsAsTheConductor) {
    const float RW = 0.3f, TD = 0.2f, S = 1.2f;
    const double exact = kPi * kEps0 / std::acosh(S / (2 * (double(RW) + TD)));
    struct Case {
        int16_t NF;
        double tolerance;
    };
    for (const Case c : {Case{10, tol::kHighPermittivityNF10}, Case{20, tol::kHighPermittivityNF20}})
        EXPECT_NEAR(runOnce(cable(2, c.NF, RW, TD, 1e6f, S)).C(1, 1) / exact, 1, c.tolerance)
            << "NF " << c.NF;
}

// Permittivity 1: the insulation is no different from free space, C equals C0 exactly,
// and L·C0 = I/c² for every wire pair.
TEST(RibbonPhysicsTest, UnitPermittivityGivesFreeSpace) {
    const Set s = runOnce(cable(5, 10, 0.5f, 0.254f, 1.0f, 1.6f, 2));
    ASSERT_EQ(s.C.rows, 4);
    Eigen::MatrixXd L(4, 4), C0(4, 4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(s.C(r, c), s.C0(r, c)) << r << "," << c;
            L(r - 1, c - 1) = s.L(r, c);
            C0(r - 1, c - 1) = s.C0(r, c);
        }
    const Eigen::MatrixXd product = L * C0 * kC2;
    EXPECT_LT((product - Eigen::MatrixXd::Identity(4, 4)).cwiseAbs().maxCoeff(), tol::kInverse);
}

TEST(RibbonPhysicsTest, InsulatedCableSignsAndSymmetry) {
    const Set s = runOnce(cable(5, 10, 0.5f, 0.254f, 3.5f, 1.6f, 3));  // reference in the middle
    const int n = 4;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            EXPECT_NEAR(s.C(r, c) / s.C(c, r), 1, tol::kSymmetry) << r << "," << c;
            EXPECT_GT(s.L(r, c), 0);
            if (r == c) {
                EXPECT_GT(s.C(r, c), s.C0(r, c));
            } else {
                EXPECT_LT(s.C(r, c), 0);
                EXPECT_LT(s.C0(r, c), 0);
            }
            // Mirror image about the reference wire.
            EXPECT_NEAR(s.C(r, c) / s.C(n + 1 - r, n + 1 - c), 1, tol::kSymmetry) << r << "," << c;
        }
}

// IREF = N leaves out the last wire: by mirror symmetry, wire 1 against wire N is what
// wire N is against wire 1.
TEST(RibbonPhysicsTest, LastWireAsReference) {
    const Set first = runOnce(cable(3, 10, 0.5f, 0.254f, 3.5f, 1.6f, 1));
    const Set last = runOnce(cable(3, 10, 0.5f, 0.254f, 3.5f, 1.6f, 3));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_NEAR(last.C(r, c) / first.C(3 - r, 3 - c), 1, tol::kSymmetry);
            EXPECT_NEAR(last.L(r, c) / first.L(3 - r, 3 - c), 1, tol::kSymmetry);
        }
}

TEST(RibbonPhysicsTest, LengthUnitDoesNotMatter) {
    const Set mm = runOnce(cable(4, 10, 0.5f, 0.254f, 3.5f, 2.0f));
    const Set cm = runOnce(cable(4, 10, 5.0f, 2.54f, 3.5f, 20.0f));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_NEAR(mm.L(r, c) / cm.L(r, c), 1, tol::kScaling);
            EXPECT_NEAR(mm.C(r, c) / cm.C(r, c), 1, tol::kScaling);
            EXPECT_NEAR(mm.C0(r, c) / cm.C0(r, c), 1, tol::kScaling);
        }
}

TEST(RibbonSweepTest, NineValuesAroundTheEnteredOne) {
    const Input in = cable(3, 10, 0.5f, 0.254f, 3.5f, 3.0f);
    const ribbon::Geometry entered = ribbon::passGeometry(in, Sweep::None, 0);
    for (int k = 0; k < 9; ++k) {
        const double factor = 0.6 + 0.1 * k;
        const ribbon::Geometry spacing = ribbon::passGeometry(in, Sweep::Spacing, k);
        EXPECT_NEAR(spacing.Seff / (factor * entered.Seff), 1, tol::kSweepValue) << k;
        EXPECT_EQ(spacing.RD, entered.RD);
        const ribbon::Geometry thickness = ribbon::passGeometry(in, Sweep::Thickness, k);
        EXPECT_NEAR(thickness.RD - entered.RW, factor * (entered.RD - entered.RW), tol::kSweepRadius) << k;
        EXPECT_EQ(thickness.Seff, entered.Seff);
    }
    EXPECT_EQ(ribbon::passGeometry(in, Sweep::Spacing, 4).Seff, entered.Seff);
    EXPECT_EQ(ribbon::passGeometry(in, Sweep::Thickness, 4).RD, entered.RD);

    // The fifth set is the entered cable; spacing and thickness move C the way they should.
    std::vector<Set> sets;
    ASSERT_EQ(ribbon::ribboncl(in, Sweep::Spacing, sets), Status::Ok);
    ASSERT_EQ(sets.size(), 9u);
    const Set single = runOnce(in);
    EXPECT_EQ(sets[4].C(1, 2), single.C(1, 2));
    EXPECT_EQ(sets[4].L(2, 2), single.L(2, 2));
    for (int k = 1; k < 9; ++k) {
        EXPECT_GT(sets[k].L(1, 1), sets[k - 1].L(1, 1)) << "wider spacing, more L " << k;
        EXPECT_LT(sets[k].C(1, 1), sets[k - 1].C(1, 1)) << "wider spacing, less C " << k;
    }
    ASSERT_EQ(ribbon::ribboncl(in, Sweep::Thickness, sets), Status::Ok);
    EXPECT_EQ(sets[4].C(1, 2), single.C(1, 2));
    for (int k = 1; k < 9; ++k) {
        EXPECT_GT(sets[k].C(1, 1), sets[k - 1].C(1, 1)) << "thicker insulation, more C " << k;
        EXPECT_EQ(sets[k].L(1, 1), sets[0].L(1, 1)) << "insulation leaves L alone " << k;
    }
}

// The matrix products of a single pass are shared out by blocks of rows, a sweep's passes
// run side by side: with 1, 2 or 8 threads every set is the same to the bit.
TEST(RibbonThreadsTest, SetsAreTheSameForAnyNumberOfThreads) {
    const Input in = cable(4, 40, 0.5f, 0.254f, 3.5f, 3.0f);  // order 160: products shared
    for (Sweep sweep : {Sweep::None, Sweep::Spacing}) {
        std::vector<std::vector<Set>> byThreads;
        for (int threads : {1, 2, 8}) {
            workers::setThreadCount(threads);
            std::vector<Set> sets;
            ASSERT_EQ(ribbon::ribboncl(in, sweep, sets), Status::Ok) << threads;
            byThreads.push_back(sets);
        }
        workers::setThreadCount(0);
        for (size_t t = 1; t < byThreads.size(); ++t) {
            ASSERT_EQ(byThreads[t].size(), byThreads[0].size());
            for (size_t k = 0; k < byThreads[0].size(); ++k) {
                EXPECT_EQ(byThreads[t][k].L.data, byThreads[0][k].L.data) << int(sweep) << " " << t << " " << k;
                EXPECT_EQ(byThreads[t][k].C.data, byThreads[0][k].C.data) << int(sweep) << " " << t << " " << k;
                EXPECT_EQ(byThreads[t][k].C0.data, byThreads[0][k].C0.data) << int(sweep) << " " << t << " " << k;
            }
        }
    }
}

// A singular matrix abandons the whole run: no set comes back.
TEST(RibbonSingularTest, RunIsAbandoned) {
    // Permittivity -1 leaves the insulation's own flux terms zero; wires this far apart
    // leave nothing else in those columns.
    std::vector<Set> sets(1);
    EXPECT_EQ(ribbon::ribboncl(cable(2, 4, 0.5f, 0.254f, -1.0f, 1e10f), Sweep::None, sets), Status::Singular);
    EXPECT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].L.rows, 0);
}

class RibbonFileTest : public ::testing::Test {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    std::string lPath = (dir / ("emcalc_bian_L_" + std::to_string(::getpid()) + ".det")).string();
    std::string cPath = (dir / ("emcalc_bian_c_" + std::to_string(::getpid()) + ".det")).string();
    void TearDown() override {
        std::filesystem::remove(lPath);
        std::filesystem::remove(cPath);
    }
};

TEST_F(RibbonFileTest, SetsLieOneAfterTheOtherAndAShorterRunKeepsTheRest) {
    const Input in = cable(3, 10, 0.5f, 0.254f, 3.5f, 3.0f);
    std::vector<Set> sweep, single;
    ASSERT_EQ(ribbon::ribboncl(in, Sweep::Thickness, sweep), Status::Ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, ribbon::matrixSets(sweep)));
    EXPECT_EQ(std::filesystem::file_size(lPath), 27u * 8);
    EXPECT_EQ(std::filesystem::file_size(cPath), 27u * 8);
    {
        records::RecordFile l(lPath), c(cPath);
        for (int k = 0; k < 9; ++k) {
            // Set k: records 3k + 1 .. 3k + 3, the upper triangle (1,1), (1,2), (2,2).
            EXPECT_EQ(l.read(3 * k + 1), double(sweep[k].L(1, 1)));
            EXPECT_EQ(l.read(3 * k + 2), double(sweep[k].L(1, 2)));
            EXPECT_EQ(l.read(3 * k + 3), double(sweep[k].L(2, 2)));
            EXPECT_EQ(c.read(3 * k + 1), double(sweep[k].C(1, 1)));
            EXPECT_EQ(c.read(3 * k + 2), double(sweep[k].C(1, 2)));
            EXPECT_EQ(c.read(3 * k + 3), double(sweep[k].C(2, 2)));
        }
    }
    ASSERT_EQ(ribbon::ribboncl(cable(3, 10, 0.5f, 0.254f, 3.5f, 4.0f), Sweep::None, single), Status::Ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, ribbon::matrixSets(single)));
    records::RecordFile l(lPath), c(cPath);
    EXPECT_EQ(l.read(2), double(single[0].L(1, 2)));
    EXPECT_EQ(c.read(3), double(single[0].C(2, 2)));
    EXPECT_EQ(l.read(4), double(sweep[1].L(1, 1)));  // later sets as they were
    EXPECT_EQ(c.read(27), double(sweep[8].C(2, 2)));
    EXPECT_EQ(std::filesystem::file_size(lPath), 27u * 8);
}

TEST_F(RibbonFileTest, TwoWiresWriteOneRecordPerSet) {
    std::vector<Set> sets;
    ASSERT_EQ(ribbon::ribboncl(cable(2, 10, 0.5f, 0.254f, 3.5f, 3.0f), Sweep::Spacing, sets), Status::Ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, ribbon::matrixSets(sets)));
    EXPECT_EQ(std::filesystem::file_size(lPath), 9u * 8);
    records::RecordFile l(lPath);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(l.read(k + 1), double(sets[k].L(1, 1)));
}

TEST_F(RibbonFileTest, UnwritableFileIsReported) {
    std::vector<Set> sets{runOnce(cable(2, 4, 0.5f, 0.254f, 3.5f, 3.0f))};
    EXPECT_FALSE(records::writeMatrixPair({(dir / "no_such_dir" / "x.det").string(), cPath}, ribbon::matrixSets(sets)));
}

TEST(RibbonListTest, LineFormats) {
    Set s;
    s.L = s.C = s.C0 = RealMatrix<float>(2, 2);
    s.L(1, 1) = 2.5e-7f;
    s.L(1, 2) = 1.234567e-7f;
    s.L(2, 2) = 3.0e-7f;
    s.C(1, 1) = 4.5e-11f;
    s.C(1, 2) = -1.2345678e-11f;
    s.C(2, 2) = 0.0001f;
    s.C0(1, 1) = 1.5e-11f;
    s.C0(1, 2) = -3e-12f;
    s.C0(2, 1) = -3e-12f;
    s.C0(2, 2) = 1.25e-11f;
    EXPECT_EQ(ribbon::lLines(s),
              (std::vector<std::string>{"L (1,1) = 2.5E-07", "L (1,2) = 1.234567E-07", "L (2,2) = 3E-07"}));
    EXPECT_EQ(ribbon::cLines(s),
              (std::vector<std::string>{"C (1,1) = 4.5E-11", "C (1,2) = -1.234568E-11", "C (2,2) = 0.0001"}));
    EXPECT_EQ(ribbon::c0Lines(s), (std::vector<std::string>{"C0 (1,1) = 1.5E-11", "C0 (1,2) = -3E-12",
                                                            "C0 (2,1) = -3E-12", "C0 (2,2) = 1.25E-11"}));
    EXPECT_EQ(ribbon::inputLines(cable(3, 10, 0.5f, 0.254f, 3.5f, 1.5f)),
              (std::vector<std::string>{"n    =  3", "nf   =  10", "iref =  1", "rw   =  0.5",
                                        "td   =  0.254", "er   =  3.5", "s    =  1.5"}));
}

TEST(RibbonListTest, LineCountsOfARun) {
    const Set s = runOnce(cable(4, 10, 0.5f, 0.254f, 3.5f, 2.0f));
    EXPECT_EQ(ribbon::lLines(s).size(), 6u);  // N(N-1)/2
    EXPECT_EQ(ribbon::cLines(s).size(), 6u);
    EXPECT_EQ(ribbon::c0Lines(s).size(), 9u);  // (N-1)²
}

}  // namespace
