// Complex arithmetic on pairs and the packed-vector views.
#include "define.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

namespace tol {
constexpr double single = 2e-7;  // relative, a result kept to single precision
constexpr double exact = 1e-15;  // relative, a double-precision result
}  // namespace tol

// Lies about 4e-10 above pi, so the exact comparisons below hold only when the expected values use
// this constant rather than a library pi.
constexpr double pi10 = 3.141592654;  // pi to ten digits, the phases' value

TEST(Csqrt, PrincipalRootInEveryQuadrant) {
    struct Case {
        float re, im;
        double wantRe, wantIm;
    };
    const double r2 = std::sqrt(2.0);
    const Case cases[] = {
        {3, 4, 2, 1},     {-3, 4, 1, 2}, {-3, -4, 1, -2}, {3, -4, 2, -1}, {0, 4, r2, r2},
        {0, -4, r2, -r2}, {4, 0, 2, 0},  {-4, 0, 0, 2},   {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::array<float, 2> z{c.re, c.im};
        csqrt(z);
        const std::complex<double> want = std::sqrt(std::complex<double>(c.re, c.im));
        // The error is measured against the size of the whole root, not each part, since a part
        // may be zero. The 1e-30 keeps the tolerance above zero for the root of 0.
        const double mag = std::abs(want) + 1e-30;
        EXPECT_NEAR(z[0], want.real(), 4 * tol::single * mag) << c.re << "," << c.im;
        EXPECT_NEAR(z[1], want.imag(), 4 * tol::single * mag) << c.re << "," << c.im;
        // The table's own values guard the choice of branch without relying on std::sqrt. For 3+4i
        // the root's modulus is about 2.236, so the margin is about 0.0032.
        EXPECT_NEAR(z[0], c.wantRe, 1e-3 * (mag + 1)) << c.re << "," << c.im;
        EXPECT_NEAR(z[1], c.wantIm, 1e-3 * (mag + 1)) << c.re << "," << c.im;
        // A principal root has no negative real part, but -4 comes out a hair below zero, as the
        // next test shows.
        if (c.re != -4) {
            EXPECT_GE(z[0], 0) << c.re << "," << c.im;
        }
    }
}

TEST(Csqrt, KeepsTheAngleInSinglePrecision) {
    // The half angle of -4 is pi/2 rounded to single precision, a little beyond pi/2.
    std::array<float, 2> z{-4, 0};
    csqrt(z);
    // The cosine of the rounded half angle is about -4.4e-8, so the real part is about -8.7e-8,
    // inside the two bounds that follow.
    EXPECT_NEAR(z[0], 2 * std::cos(static_cast<double>(static_cast<float>(1.570796327))), 1e-12);
    EXPECT_LT(z[0], 0);
    EXPECT_GT(z[0], -1e-7);
    EXPECT_EQ(z[1], 2.0f);
    // A double pair gets no more than the single-precision polar form: the modulus' root.
    std::array<double, 2> d{2, 0};
    csqrt(d);
    EXPECT_EQ(d[0], static_cast<double>(static_cast<float>(std::sqrt(static_cast<double>(2.0f)))));
    EXPECT_EQ(d[1], 0);
}

TEST(Cphase, CasesAndTheTenDigitPi) {
    struct Case {
        // The imaginary part comes first, in the argument order of cphase.
        double im, re, want;
    };
    const Case cases[] = {
        {0, -1, pi10},
        {1, 0, 1.570796327},
        {-1, 0, -1.570796327},
        {0, 0, 0},
        {-1, -1, std::atan(1.0) - pi10},
        {1, -1, std::atan(-1.0) + pi10},
        {1, 1, std::atan(1.0)},
        {-2, 1, std::atan(-2.0)},
    };
    for (const Case& c : cases) EXPECT_EQ(cphase(c.im, c.re), c.want) << c.im << "," << c.re;
}

TEST(ComplexArithmetic, ProductsQuotientsAndModulus) {
    const std::array<double, 2> p{1.5, -2.25}, q{-0.5, 4};
    std::array<double, 2> r;
    cmul(p, q, r);
    // Real part -0.75 + 9 = 8.25, imaginary part 6 + 1.125 = 7.125. Both are exact in binary, so
    // equality is fair.
    EXPECT_EQ(r[0], 1.5 * -0.5 - (-2.25 * 4));
    EXPECT_EQ(r[1], 1.5 * 4 + -0.5 * -2.25);
    // Dividing the product by q must give p back, with r serving as both dividend and result.
    cdiv(r, q, r);
    EXPECT_NEAR(r[0], p[0], tol::exact);
    EXPECT_NEAR(r[1], p[1], tol::exact);
    EXPECT_EQ(cabs(std::array<float, 2>{3, -4}), 5.0);
    std::array<double, 2> e{1, pi10};
    cexp(e);
    EXPECT_NEAR(e[0], -std::exp(1.0), 1e-8);  // pi has ten digits here
    EXPECT_NEAR(e[1], 0, 1e-8);
}

// Both parts of a result need both parts of each operand, so a part stored too early would spoil
// the other. The results in separate storage are the reference.
TEST(ComplexArithmetic, ResultMayBeAnOperand) {
    const std::array<float, 2> p0{0.3f, -1.7f}, q0{2.1f, 0.9f};
    std::array<float, 2> sep, p = p0, q = q0;
    cmul(p0, q0, sep);
    cmul(p, q0, p);
    EXPECT_EQ(p, sep);
    cmul(p0, q, q);
    EXPECT_EQ(q, sep);
    cdiv(p0, q0, sep);
    p = p0;
    cdiv(p, q0, p);
    EXPECT_EQ(p, sep);
}

TEST(ComplexArithmetic, ComputesInDoubleAndRoundsAtTheResult) {
    const std::array<float, 2> p{1.0f / 3, 0.1f}, q{0.7f, -1.0f / 7};
    const double re = double(p[0]) * q[0] - double(p[1]) * q[1];
    const double im = double(p[0]) * q[1] + double(q[0]) * p[1];
    std::array<float, 2> rs;
    std::array<double, 2> rd;
    cmul(p, q, rs);
    cmul(p, q, rd);
    EXPECT_EQ(rd[0], re);
    EXPECT_EQ(rd[1], im);
    EXPECT_EQ(rs[0], static_cast<float>(re));
    EXPECT_EQ(rs[1], static_cast<float>(im));
    std::array<float, 2> qs;
    cdiv(p, q, qs);
    // The quotient is p times the conjugate of q over |q|², formed in double and rounded once at
    // the end.
    const double den = double(q[0]) * q[0] + double(q[1]) * q[1];
    EXPECT_EQ(qs[0], static_cast<float>((double(p[0]) * q[0] - double(p[1]) * -double(q[1])) / den));
}

TEST(Views, ComplexMatrixPartsShareTheVector) {
    // Order 3: leading dimension 6, imaginary part at offset 3.
    std::vector<float> vec(40, 0);
    MatView re, im;
    matview(vec, re, 6, 3, 0);
    matview(vec, im, 6, 3, 3);
    // Indices start at 1 and run down the columns: 0 + 2·6 + 2 = 14. Through the other view the
    // same element is 3 + 1·6 + 5 = 14.
    re(2, 3) = 7;
    EXPECT_EQ(vec[14], 7);
    EXPECT_EQ(im(5, 2), 7);
    im(3, 1) = 9;
    EXPECT_EQ(vec[6], 9);
    EXPECT_EQ(re(6, 1), 9);
    syncre(vec, re, im, 6, 2, 3, 3);  // nothing left to write back
    syncim(vec, re, im, 6, 3, 1, 3);
    EXPECT_EQ(vec[14], 7);
    EXPECT_EQ(vec[6], 9);

    VecView w;
    vecview(vec, w, 4);  // element i is vector element i + 3
    w(2) = -1;
    EXPECT_EQ(vec[5], -1);
    syncvec(vec, w, 2, 4);
    syncview(vec, w, 5, 4);
    EXPECT_EQ(w(2), -1);
}

}  // namespace
