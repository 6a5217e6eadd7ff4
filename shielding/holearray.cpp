/*
 * Adds up the shielding of a perforated sheet in dB from the waveguide attenuation A, the
 * reflection R and four corrections. holearrayse() first refuses unusable input, then derives the
 * ratio K from the kind of source; both R and the multiple-reflection term B depend on that K. The
 * shape decides the hole area and the constants of A and K, while the later terms use the same
 * formulas for both shapes.
 */
#include "holearray.h"

#include <cmath>

#include "shieldmath.h"

namespace shielding {
namespace {

constexpr double pi = 3.1415926535898;
constexpr double rectangularCutoff = 27.3;                  // waveguide attenuation per depth/width, dB
constexpr double circularCutoff = 32;                       // waveguide attenuation per depth/diameter, dB
constexpr double rectangularPlaneK = 1e-6 * 6.67;           // K per kHz·cm, rectangular hole
constexpr double circularPlaneK = 1e-7 * 0.57;              // K per kHz·cm, circular hole
constexpr double circularMagneticK = 3.68;                  // D / (r·K) for a circular hole
constexpr double rectangularElectricK = -12.5663706143592;  // −4π
constexpr double circularElectricK = -10.71283094874122;
constexpr double speedOfLight = 3e8;  // m/s
constexpr double hzPerkHz = 1e3;
constexpr double correctionBelowA = 15;  // shallower holes get the multiple-reflection term
constexpr double skinFactor = 35;
constexpr double skinExponent = -2.3;
constexpr double copperConductivity = 5.82;  // in the skin-effect term
constexpr double dBPerNeper = 8.686;

}  // namespace

// Grows without bound as x nears 0, where the sinh series vanishes; holearrayse() passes a
// positive x because depth and width are positive.
double coth(float x) {
    const double v = x;
    const double cosh = 1 + std::pow(v, 2) / 2 + std::pow(v, 4) / 24 + std::pow(v, 6) / 720;
    const double sinh = v + std::pow(v, 3) / 6 + std::pow(v, 5) / 120 + std::pow(v, 7) / 5040;
    return cosh / sinh;
}

std::optional<double> holearrayse(const HoleArray& holes, Material material, Source source) {
    const bool rectangular = holes.shape == HoleShape::rectangular;
    const double f = holes.f;
    const double w = holes.w;  // the diameter D for circular holes
    const double r = holes.r;
    const double sigma = material.sigmaR;
    const double mu = material.muR;
    const bool sizesPositive = holes.l > 0 && f > 0 && w > 0 && (!rectangular || holes.k > 0) &&
                               holes.b > 0 && holes.n > 0 && sigma > 0 && mu > 0;
    if (!sizesPositive || (source != Source::planeWave && !(r > 0))) return std::nullopt;

    const float a = single(rectangular ? w * holes.k : (w * pi * w) / 4);
    const double A = rectangular ? holes.l * rectangularCutoff / w : holes.l * circularCutoff / w;

    double K = 0;
    switch (source) {
        case Source::planeWave:
            K = rectangular ? rectangularPlaneK * f * w : circularPlaneK * f * w;
            break;
        case Source::magnetic:
            K = rectangular ? w / (pi * r) : w / (r * circularMagneticK);
            break;
        case Source::electric: {
            const double lambda = speedOfLight / (hzPerkHz * f);
            K = rectangular ? (w * rectangularElectricK) * r / square(lambda)
                            : (w * circularElectricK) * r / square(lambda);
            break;
        }
    }

    double R = 0;
    if (source == Source::planeWave) {
        // K is the imaginary ratio jK: |4jK / (jK + 1)²| split into real and imaginary parts.
        const double P = 8 * square(K) / square(square(K) + 1);
        // Multiplying by the conjugate of (1 + jK)² gives 8K² and 4K(1 − K²), both over (1 + K²)²;
        // their magnitude is 4K / (1 + K²).
        const double Q = (1 - square(K)) * 4 * K / square(square(K) + 1);
        R = -20 * lg(std::sqrt(square(P) + square(Q)));
    } else {
        // abs is needed because the electric constants make K negative.
        R = -20 * lg(std::abs(4 * K / square(K + 1)));
    }

    // A rectangular hole half as deep as wide has A = 13.65 and gets the term; one as deep as wide
    // has 27.3 and gets 0.
    const double B = A < correctionBelowA
                         ? 20 * lg(std::abs(1 - std::pow(10.0, -A / 10) * square(K - 1) / square(K + 1)))
                         : 0;
    // a · n is the open share of the surface: 0.5 gives 3.01 dB, and a smaller share gives more.
    const double K1 = -10 * lg(a * static_cast<double>(holes.n));
    const double p = std::sqrt(f * pi * mu * 4 * pi * copperConductivity * sigma);
    // The argument exceeds 1, so this term lowers the result: b · p = 10 gives 1 + 35 · 0.00501,
    // about −1.4 dB. Wider conductors bring it towards 0.
    const double K2 = -20 * lg(1 + skinFactor * std::pow(holes.b * p, skinExponent));
    // A = 27.3 gives coth(3.14), about 0.989 by the truncated series, hence −0.1 dB; an exact
    // cotangent would change the results for deep holes.
    const double K3 = 20 * lg(coth(single(A / dBPerNeper)));

    const double S = A + R + B + K1 + K2 + K3;
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

}  // namespace shielding
