// Characteristic figures against closed forms: the single line, the symmetric pair in
// the wizards' Maxwell sign convention, homogeneous media with one velocity, the
// defining identity Zc·C·Zc = L, and the modes of an asymmetric pair found another way.
#include "characteristic.h"

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>

#include "eigenof.h"
#include "pcbconstants.h"
#include "pcbmatrices.h"
#include "ribboncl.h"
#include "wirelines.h"

namespace {

using characteristic::Figures;
using characteristic::Status;
using Eigen::MatrixXd;

constexpr double kSame = 1e-12;  // relative: results that agree to rounding

// Symmetric in its arguments. Two zeros give NaN, which fails an EXPECT_LT, so it suits only
// figures that are not zero.
double rel(double a, double b) { return std::abs(a - b) / std::max(std::abs(a), std::abs(b)); }

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failure the
// caller therefore goes on with whatever f holds, so tests check sizes before indexing.
Figures figuresOf(const MatrixXd& L, const MatrixXd& C) {
    Figures f;
    EXPECT_EQ(characteristic::figures(L, C, f), Status::ok);
    return f;
}

// Board lines by the wizard (lengths in mils, as the wizard works them).
PcbSet board(int lands, int ref, double er) {
    PcbSet set;
    // Dividing millimetres by 0.0254 gives mils: 0.3 becomes about 11.8, 0.25 about 9.84 and 1.194
    // about 47.
    EXPECT_EQ(pcbMatrices(lands, 10, ref, 0.3 / 0.0254, 0.25 / 0.0254, 1.194 / 0.0254, er, set),
              PcbStatus::ok);
    return set;
}

TEST(Characteristic, SingleLineHasZ0AndVelocityOfLC) {
    struct Case {
        double l, c;
    };
    // The first case can be followed by hand: √(250e-9/100e-12) = 50 ohm, 1/√(LC) = 2e8 m/s, a
    // delay of 5 ns/m and an effective permittivity of about 2.25.
    for (const Case cs : {Case{250e-9, 100e-12}, Case{1.2e-6, 21e-12}, Case{3.3e-7, 4.4e-9}}) {
        const Figures f = figuresOf(MatrixXd::Constant(1, 1, cs.l), MatrixXd::Constant(1, 1, cs.c));
        ASSERT_EQ(f.modes.size(), 1u);
        EXPECT_LT(rel(f.Zc(0, 0), std::sqrt(cs.l / cs.c)), kSame);
        EXPECT_LT(rel(f.ownImpedance[0], std::sqrt(cs.l / cs.c)), kSame);
        EXPECT_LT(rel(f.modes[0].velocity, 1 / std::sqrt(cs.l * cs.c)), kSame);
        EXPECT_LT(rel(f.modes[0].delay, std::sqrt(cs.l * cs.c)), kSame);
        const double c = characteristic::kLightSpeed;
        EXPECT_LT(rel(f.modes[0].effectivePermittivity, cs.l * cs.c * c * c), kSame);
        EXPECT_FALSE(f.hasPair);
    }
}

// Maxwell form: C12 < 0, so C11 − C12 is the odd mode's capacitance to its image.
void expectPairClosedForms(const MatrixXd& L, const MatrixXd& C) {
    ASSERT_LT(C(0, 1), 0) << "the wizards write C with negative off-diagonal elements";
    const Figures f = figuresOf(L, C);
    ASSERT_TRUE(f.hasPair);
    ASSERT_TRUE(f.pair.symmetric);
    const double odd = std::sqrt((L(0, 0) - L(0, 1)) / (C(0, 0) - C(0, 1)));
    const double even = std::sqrt((L(0, 0) + L(0, 1)) / (C(0, 0) + C(0, 1)));
    EXPECT_LT(rel(f.pair.Zodd, odd), kSame);
    EXPECT_LT(rel(f.pair.Zeven, even), kSame);
    EXPECT_LT(rel(f.pair.Zdiff, 2 * odd), kSame);
    EXPECT_LT(rel(f.pair.Zcomm, even / 2), kSame);
    // The odd and even modes travel at 1/√((L11 ∓ L12)(C11 ∓ C12)).
    std::vector<double> v{1 / std::sqrt((L(0, 0) - L(0, 1)) * (C(0, 0) - C(0, 1))),
                          1 / std::sqrt((L(0, 0) + L(0, 1)) * (C(0, 0) + C(0, 1)))};
    // Sorting through reverse iterators puts the fastest first, the order of f.modes. Whether the
    // odd or the even mode is faster depends on the matrices, so neither can be assumed to lead.
    std::sort(v.rbegin(), v.rend());
    EXPECT_LT(rel(f.modes[0].velocity, v[0]), kSame);
    EXPECT_LT(rel(f.modes[1].velocity, v[1]), kSame);
}

TEST(Characteristic, SymmetricPairHasOddAndEvenClosedForms) {
    MatrixXd L(2, 2), C(2, 2);
    // By hand: Zodd = √(325e-9/134e-12), about 49.2 ohm, and Zeven = √(515e-9/86e-12), about 77.4
    // ohm, so Zdiff is about 98.5 and Zcomm about 38.7 ohm. The odd mode is slightly faster,
    // 1.515e8 against 1.503e8 m/s.
    L << 420e-9, 95e-9, 95e-9, 420e-9;
    C << 110e-12, -24e-12, -24e-12, 110e-12;
    expectPairClosedForms(L, C);
    // Two outer lands about the middle reference land of a board: an inhomogeneous pair.
    const PcbSet set = board(3, 2, 4.7);
    expectPairClosedForms(testmatrices::toEigen(set.L), testmatrices::toEigen(set.C));
}

TEST(Characteristic, HomogeneousMediumHasOneVelocity) {
    // The board wizard's L with its free-space C0 filled by a dielectric εr.
    const double er = 3.7;
    const PcbSet set = board(5, 1, 4.7);
    // In free space L·C0 is the identity divided by c², so filling the space with εr makes L·C
    // equal to εr/c² times the identity, and all modes share one velocity.
    Figures f = figuresOf(testmatrices::toEigen(set.L), testmatrices::toEigen(set.C0) * er);
    // Five lands less the reference land leave four lines, hence four modes.
    ASSERT_EQ(f.modes.size(), 4u);
    for (const characteristic::Mode& m : f.modes) {
        // The tolerance is looser than kSame because L and C0 come from the wizard's numerical
        // work and not from a closed form.
        EXPECT_LT(rel(m.velocity, std::sqrt(pcbconst::c2 / er)), 1e-9);
        // The wizard works with pcbconst::c2 and the figures with kLightSpeed. The ratio of their
        // squares corrects the expected permittivity for any difference between the two constants.
        EXPECT_LT(rel(m.effectivePermittivity,
                      er * characteristic::kLightSpeed * characteristic::kLightSpeed / pcbconst::c2),
                  1e-9);
    }
    // Wires above a plane in a medium of ER and MUR: v = c/√(ER·MUR).
    WireTable wires{};
    wires[1] = {0.5, 0.01, 0};
    wires[2] = {0.4, 0.012, 0.004};
    wires[3] = {0.6, 0.009, 0.009};
    RealMatrix<double> L, C;
    ASSERT_EQ(wireMatrices(WireKind::abovePlane, 3, wires, {2.25, 1.1, 0}, L, C), WireStatus::ok);
    f = figuresOf(testmatrices::toEigen(L), testmatrices::toEigen(C));
    // With ER·MUR = 2.475 each mode should travel at about 1.906e8 m/s, whatever the heights and
    // radii of the wires.
    for (const characteristic::Mode& m : f.modes)
        EXPECT_LT(rel(m.velocity, 299792500.0 / std::sqrt(2.25 * 1.1)), 1e-9);
    // An unequal pair there: every pattern travels at that velocity, and the modes given
    // are those of Zc, whose impedances are its eigenvalues.
    ASSERT_EQ(wireMatrices(WireKind::abovePlane, 2, wires, {2.25, 1.1, 0}, L, C), WireStatus::ok);
    f = figuresOf(testmatrices::toEigen(L), testmatrices::toEigen(C));
    ASSERT_TRUE(f.hasPair && !f.pair.symmetric);
    Eigen::VectorXd z = Eigen::SelfAdjointEigenSolver<MatrixXd>(f.Zc).eigenvalues();
    std::vector<double> modal = f.pair.modeImpedance;
    // The solver returns its eigenvalues in ascending order, while equal velocities leave the
    // modes without a meaningful order of their own, so the impedances are sorted before they are
    // paired.
    std::sort(modal.begin(), modal.end());
    for (int k = 0; k < 2; ++k) EXPECT_LT(rel(modal[k], z(k)), 1e-9);
}

TEST(Characteristic, ImpedanceMatrixSatisfiesZcCZcEqualsL) {
    struct Case {
        const char* what;
        MatrixXd L, C;
    };
    std::vector<Case> cases;
    const PcbSet nine = board(10, 4, 4.7);
    cases.push_back({"nine board lands", testmatrices::toEigen(nine.L), testmatrices::toEigen(nine.C)});
    std::vector<ribbon::Set> sets;
    ASSERT_EQ(ribbon::ribboncl({6, 10, 1, 0.4f, 0.254f, 3.5f, 1.5f}, ribbon::Sweep::None, sets),
              ribbon::Status::Ok);
    cases.push_back(
        {"ribbon of six wires", testmatrices::toEigen(sets[0].L), testmatrices::toEigen(sets[0].C)});
    for (const Case& cs : cases) {
        const Figures f = figuresOf(cs.L, cs.C);
        // With a symmetric Zc and C the product Zc·C·Zc is symmetric too, so it can only match a
        // symmetric L. Averaging with the transpose removes any mismatch between mirrored elements
        // of the input.
        const MatrixXd Lsym = (cs.L + cs.L.transpose()) / 2;
        const MatrixXd Csym = (cs.C + cs.C.transpose()) / 2;
        EXPECT_LT((f.Zc * Csym * f.Zc - Lsym).norm() / Lsym.norm(), kSame) << cs.what;
        EXPECT_LT((f.Zc - f.Zc.transpose()).norm() / f.Zc.norm(), kSame) << cs.what;
        // −Zc satisfies the same identity; positive eigenvalues single out the physical root.
        EXPECT_GT(Eigen::SelfAdjointEigenSolver<MatrixXd>(f.Zc).eigenvalues().minCoeff(), 0) << cs.what;
        for (int i = 0; i < f.n; ++i) EXPECT_EQ(f.ownImpedance[i], f.Zc(i, i));
        // Fastest mode first, with ties allowed.
        for (size_t k = 1; k < f.modes.size(); ++k) EXPECT_GE(f.modes[k - 1].velocity, f.modes[k].velocity);
    }
}

// A wave of velocity v with voltages V carries the currents v·C·V (from dI/dz = −jωC·V);
// the modes come here from L·C directly.
TEST(Characteristic, AsymmetricPairGivesEachModesImpedance) {
    const PcbSet set = board(3, 1, 4.7);  // lands 2 and 3 beside the reference land 1
    const MatrixXd L = testmatrices::toEigen(set.L), C = testmatrices::toEigen(set.C);
    const Figures f = figuresOf(L, C);
    ASSERT_TRUE(f.hasPair);
    ASSERT_FALSE(f.pair.symmetric);
    ASSERT_EQ(f.pair.modeImpedance.size(), 2u);
    // L·C is generally not symmetric even though L and C are, so the general solver is needed and
    // its results have a complex type. For positive definite L and C the eigenvalues are real and
    // equal 1/v², which is why the real parts suffice.
    Eigen::EigenSolver<MatrixXd> eig(L * C);
    for (int k = 0; k < 2; ++k) {
        const double v = 1 / std::sqrt(eig.eigenvalues()(k).real());
        // EigenSolver promises no order, so each mode is matched by its velocity. Index 1 is only
        // a guess when the first does not match, and the next line confirms it.
        const int mode = rel(v, f.modes[0].velocity) < 1e-9 ? 0 : 1;
        ASSERT_LT(rel(v, f.modes[mode].velocity), 1e-9);
        Eigen::VectorXd V = eig.eigenvectors().col(k).real();
        const Eigen::VectorXd I = v * C * V;
        EXPECT_LT(rel(f.pair.modeImpedance[mode], V.dot(V) / V.dot(I)), 1e-9);
        // An eigenvector is fixed only up to a factor. Dividing by the element of larger magnitude
        // makes that element +1 and settles the sign: (−0.8, 0.6) becomes (1, −0.75).
        V /= std::abs(V(0)) > std::abs(V(1)) ? V(0) : V(1);
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(f.pair.modeVoltages[mode][i], V(i), 1e-9);
    }
    const std::vector<std::string> lines = characteristic::summaryLines(f);
    // The summary has to say that the pair is asymmetric (不对称) and must leave out Zodd, which is
    // defined for a symmetric pair only.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& s) { return s.find("不对称") != std::string::npos; }));
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& s) { return s.find("Zodd") != std::string::npos; }));
}

TEST(Characteristic, SummaryNamesTheFiguresWithUnits) {
    MatrixXd L(2, 2), C(2, 2);
    L << 420e-9, 95e-9, 95e-9, 420e-9;
    C << 110e-12, -24e-12, -24e-12, 110e-12;
    const Figures f = figuresOf(L, C);
    const std::vector<std::string> lines = characteristic::summaryLines(f);
    for (const char* label : {"Zodd = ", "Zeven = ", "Zdiff = ", "Zcomm = ", "Zc(1,2) = ", "Z2 = "}) {
        // rfind with position 0 matches only at the start of the line, so "Z2 = " cannot be found
        // inside another entry.
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& s) { return s.rfind(label, 0) == 0; });
        ASSERT_NE(at, lines.end()) << label;
        EXPECT_NE(at->find(" Ω"), std::string::npos) << *at;
    }
    // The second line has to carry both a velocity and a delay.
    EXPECT_NE(lines[1].find(" m/s"), std::string::npos);
    EXPECT_NE(lines[1].find(" ns/m"), std::string::npos);
}

// A line in air whose modes come out at c within what single precision can tell (the round-wire
// wizard's c is 299 792 500 m/s, its matrices single) is at c: εr,eff = 1, not 0.9999997. Just
// beyond that the figures stand as computed.
TEST(Characteristic, ModesAtTheSpeedOfLightWithinSinglePrecisionAreAtC) {
    WireTable wires{};
    wires[1] = {0.5, 0.01, 0};
    wires[2] = {0.4, 0.012, 0.004};
    struct Case {
        const char* what;
        double er;
        bool atC;
    };
    const Case cases[] = {
        {"air", 1.0, true}, {"a hundred-thousandth more than air", 1.00001, false}, {"PTFE", 2.1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int n : {1, 2}) {
            RealMatrix<double> L, C;
            ASSERT_EQ(wireMatrices(WireKind::abovePlane, n, wires, {c.er, 1, 0}, L, C), WireStatus::ok);
            const Figures f = figuresOf(testmatrices::toEigen(L), testmatrices::toEigen(C));
            for (const characteristic::Mode& m : f.modes) {
                if (c.atC) {
                    EXPECT_EQ(m.velocity, characteristic::kLightSpeed);
                    EXPECT_EQ(m.effectivePermittivity, 1.0);
                    EXPECT_EQ(m.delay, 1 / characteristic::kLightSpeed);
                } else {
                    EXPECT_NE(m.effectivePermittivity, 1.0);
                    // The wizard's c, 299 792 500 m/s, a little faster than light.
                    const double wizardC = 299792500.0 / characteristic::kLightSpeed;
                    EXPECT_LT(rel(m.effectivePermittivity, c.er / (wizardC * wizardC)), 1e-6);
                }
            }
            if (c.atC) {
                EXPECT_NE(characteristic::summaryLines(f, characteristic::kShownDigits)[1].find(
                              "v = 2.99792E+08 m/s, εr,eff = 1, 时延 = 3.33564 ns/m"),
                          std::string::npos);
            }
        }
    }
}

TEST(Characteristic, MatricesWithoutFiguresAreRefused) {
    MatrixXd L(2, 2), C(2, 2);
    L << 420e-9, 95e-9, 95e-9, 420e-9;
    struct Case {
        const char* what;
        MatrixXd L, C;
    };
    MatrixXd notDefinite(2, 2), withNaN(2, 2), zeros = MatrixXd::Zero(2, 2);
    notDefinite << 110e-12, -200e-12, -200e-12, 110e-12;
    withNaN << 110e-12, NAN, NAN, 110e-12;
    C << 110e-12, -24e-12, -24e-12, 110e-12;
    const Case cases[] = {{"C not definite", L, notDefinite},
                          {"C with NaN", L, withNaN},
                          {"empty files", zeros, zeros},
                          {"L not definite", -L, C},
                          {"orders differ", L, MatrixXd::Identity(3, 3)},
                          {"order 0", MatrixXd(0, 0), MatrixXd(0, 0)}};
    for (const Case& cs : cases) {
        Figures f;
        EXPECT_EQ(characteristic::figures(cs.L, cs.C, f), Status::unreasonable) << cs.what;
        exchange::LineModes m;
        m.n = -1;
        EXPECT_EQ(characteristic::lineModes(cs.L, cs.C, m), Status::unreasonable) << cs.what;
        EXPECT_EQ(m.n, -1) << cs.what;
    }
}

// The modal transformation decouples the line by its defining identities: T⁻¹·L·C·T is
// diagonal with the squared delays, Tᵀ·C·T diagonal with each mode's delay over its
// impedance (the modal line's C), and the gains are at most 1, each mode's largest exactly 1.
TEST(Characteristic, ModesDiagonaliseLCAndGiveEachModalLine) {
    struct Case {
        const char* name;
        MatrixXd L, C;
    };
    const PcbSet nine = board(10, 1, 4.7), four = board(5, 3, 4.7);
    const Case cases[] = {
        {"nine board lines", testmatrices::toEigen(nine.L), testmatrices::toEigen(nine.C)},
        {"four board lines about a middle reference", testmatrices::toEigen(four.L), testmatrices::toEigen(four.C)},
        {"four lines of one velocity", testmatrices::toEigen(four.L), testmatrices::toEigen(four.C0) * 3.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange::LineModes m;
        ASSERT_EQ(characteristic::lineModes(c.L, c.C, m), Status::ok);
        const Eigen::Index n = c.L.rows();
        ASSERT_EQ(m.n, n);
        const MatrixXd T = Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(
            m.T.data(), n, n);
        const MatrixXd LC = T.inverse() * c.L * c.C * T, TCT = T.transpose() * c.C * T;
        for (Eigen::Index i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ(T.col(i).cwiseAbs().maxCoeff(), 1);
            EXPECT_LT(rel(LC(i, i), m.delay[i] * m.delay[i]), 1e-9);
            EXPECT_LT(rel(TCT(i, i), m.delay[i] / m.impedance[i]), 1e-9);
            for (Eigen::Index j = 0; j < n; ++j)
                if (j != i) {
                    EXPECT_LT(std::abs(LC(i, j)), 1e-9 * LC.diagonal().maxCoeff()) << i << j;
                    EXPECT_LT(std::abs(TCT(i, j)), 1e-9 * TCT.diagonal().maxCoeff()) << i << j;
                }
        }
    }
}

}  // namespace
