#include "define.h"

#include <cmath>

namespace {
// pi/2, 3pi/2 and 2pi to ten digits, as the square root's quadrant correction has them.
constexpr double halfPi = 1.570796327;
constexpr double threeHalvesPi = 4.712388981;
constexpr double twoPi = 6.283185308;
// pi to ten digits, as the phases shown to the user have it.
constexpr double phasePi = 3.141592654;

double single(double x) { return static_cast<float>(x); }
}  // namespace

namespace define_detail {

Pair sqrtOf(double re, double im) {
    const double r1 = single(std::sqrt(re * re + im * im));  // modulus, kept in single precision
    const double theta = re != 0 ? single(std::atan(im / re)) : single(im >= 0 ? halfPi : -halfPi);
    const double r2 = single(std::sqrt(r1));
    double h = single(theta / 2);
    if (re < 0 && im >= 0)
        h = single(h + halfPi);
    else if (re < 0 && im < 0)
        h = single(h + threeHalvesPi);
    else if (re > 0 && im < 0)
        h = single(h + twoPi);
    return {r2 * std::cos(h), r2 * std::sin(h)};
}

Pair expOf(double re, double im) { return {std::exp(re) * std::cos(im), std::exp(re) * std::sin(im)}; }

Pair product(double p0, double p1, double q0, double q1) { return {p0 * q0 - p1 * q1, p0 * q1 + q0 * p1}; }

Pair quotient(double p0, double p1, double q0, double q1) {
    const Pair t = product(p0, p1, q0, -q1);  // p times the conjugate of q
    return {t[0] / (q0 * q0 + q1 * q1), t[1] / (q0 * q0 + q1 * q1)};
}

}  // namespace define_detail

double cphase(double im, double re) {
    if (re > 0) return std::atan(im / re);
    if (re < 0) return im >= 0 ? std::atan(im / re) + phasePi : std::atan(im / re) - phasePi;
    if (im > 0) return halfPi;
    if (im < 0) return -halfPi;
    return 0;
}

void matview(std::vector<float>& vec, MatView& view, int16_t ld, int16_t, int16_t off) {
    view = MatView{vec.data(), ld, off};
}

void vecview(std::vector<float>& vec, VecView& view, int16_t off) { view = VecView{vec.data(), off}; }
