/*
 * Computes a plate's effectiveness as absorption A plus a reflection term chosen by the source,
 * then corrects the sum when A is small. The switch also sets the wave impedance Zw, which only
 * the correction uses, so a new source needs both.
 */
#include "solidshield.h"

#include <cmath>
#include <numbers>

#include "plateconstants.h"
#include "shieldmath.h"

namespace shielding {
namespace {

using namespace platelaw;

constexpr double hzPerMHz = 1e6;
constexpr double metresPerCm = 1e-2;
constexpr double correctionBelowA = 10;  // thinner shields get the multiple-reflection term
constexpr double pi = std::numbers::pi;
constexpr double mu0 = 4e-7 * pi;          // H/m
constexpr double eps0 = 8.8541878128e-12;  // F/m

// Near-field wave impedances of the model the reflection terms come from, r in metres: a
// small loop's field has |E/H| = ωμ0·r and a short wire's 1/(ωε0·r) well inside r = λ/2π.
double magneticWaveImpedance(double hz, double r) { return 2 * pi * hz * mu0 * r; }
double electricWaveImpedance(double hz, double r) { return 1 / (2 * pi * hz * eps0 * r); }

}  // namespace

std::optional<double> solidshieldse(float f, float l, float r, Material material, Source source) {
    const double sigma = material.sigmaR;
    const double mu = material.muR;
    const bool nearField = source != Source::planeWave;
    // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
    if (!(f > 0 && l > 0 && sigma > 0 && mu > 0) || (nearField && !(r > 0))) return std::nullopt;

    const double F = hzPerMHz * f;
    // Copper at 1 MHz has √F = 1000, so 0.01 cm gives A = 13.1 dB and no correction, while 0.005
    // cm gives 6.55 dB and gets one.
    const float A = single(l * absorptionPerCm * std::sqrt(F * mu * sigma));

    double S = 0;
    double Zw = freeSpaceImpedance;
    switch (source) {
        case Source::planeWave:
            S = planeWaveReflection - 20 * lg(std::sqrt(F * mu / sigma)) + A;
            break;
        case Source::magnetic: {
            const double x = std::sqrt(F * sigma / mu);
            S = 20 * lg(magneticNear / (r * x) + magneticFar * r * x + magneticConstant) + A;
            // The reflection formula above takes r in cm, but the impedance needs metres.
            Zw = single(magneticWaveImpedance(F, metresPerCm * r));
            break;
        }
        case Source::electric:
            S = electricReflection -
                20 * lg(electricDistanceFactor * r * std::sqrt(std::pow(F, 3) * mu / sigma)) + A;
            Zw = single(electricWaveImpedance(F, metresPerCm * r));
            break;
    }

    if (A < correctionBelowA) {
        const float Zs = single(shieldImpedancePerRootHz * std::sqrt(F * mu / sigma));
        const float K = single(Zw / Zs);
        const float q = single((1 - static_cast<double>(K)) / (K + 1.0));
        // The logarithm's argument is below 1 here, so the term lowers S. For that 0.005 cm copper
        // plate and a plane wave, K is about a million, q² is practically 1 and 10^-0.655 is
        // 0.221, so 20·lg(0.779) takes about 2.2 dB off 114.55 dB.
        S = S + 20 * lg(1 - square(q) * std::pow(10.0, -0.1 * A));
    }
    // As A nears 0 with q² at 1, the argument above can reach 0 and S minus infinity, which ends
    // here as no value.
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

}  // namespace shielding
