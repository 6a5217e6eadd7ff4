#pragma once
// Textbook values the calculators are checked against, in full double precision, and the
// tolerances of those checks, kept in one place.
#include <cmath>
#include <numbers>

namespace physics {

constexpr double pi = std::numbers::pi;
constexpr double mu0 = 4e-7 * pi;          // H/m
constexpr double eps0 = 8.8541878128e-12;  // F/m
constexpr double copperSigma = 5.8e7;      // S/m
constexpr double eta0 = 376.730313668;     // Ω
constexpr double dBPerNeper = 20 / std::numbers::ln10;

// Skin depth in m of a metal with conductivity σr relative to copper.
inline double skinDepth(double hz, double sigmaR, double muR) {
    return 1 / std::sqrt(pi * hz * mu0 * muR * copperSigma * sigmaR);
}
// Absorption loss in dB of a wall `metres` thick.
inline double absorption(double hz, double metres, double sigmaR, double muR) {
    return dBPerNeper * metres / skinDepth(hz, sigmaR, muR);
}
// |Zs| of a thick metal wall in Ω.
inline double shieldImpedance(double hz, double sigmaR, double muR) {
    return std::sqrt(2 * pi * hz * mu0 * muR / (copperSigma * sigmaR));
}
// Reflection loss 20·log10(|Zw| / 4|Zs|) for a wave impedance far above the shield's.
inline double reflection(double waveImpedance, double hz, double sigmaR, double muR) {
    return 20 * std::log10(waveImpedance / (4 * shieldImpedance(hz, sigmaR, muR)));
}
inline double magneticWaveImpedance(double hz, double metres) { return 2 * pi * hz * mu0 * metres; }
inline double electricWaveImpedance(double hz, double metres) { return 1 / (2 * pi * hz * eps0 * metres); }

// The calculators' constants are rounded textbook constants (1.31 dB/cm for 1.314, 168 dB
// for 168.15, 14.65 for 14.59, 322.1 for 321.7 dB): the checks allow for that.
constexpr double absorptionConstantShare = 0.004;  // relative, of the absorption
constexpr double planeWaveConstant = 0.2;          // dB
constexpr double magneticConstant = 0.1;           // dB, for r·x far above 1
constexpr double electricConstant = 0.5;           // dB
// Reference values evaluated separately, rounding to single precision at the same steps
// with the same elementary functions: double results agree to rounding noise, single
// results to the bit (a rounding step missed or added moves them by a unit or more).
constexpr double doubleResultShare = 1e-12;  // relative

}  // namespace physics
