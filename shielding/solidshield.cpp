/*
 * Computes a solid plate's shielding effectiveness in dB as absorption plus the reflection loss of
 * the chosen source. For thin plates it adds a multiple-reflection term. The source selects both
 * the reflection formula and the wave impedance which that term compares with the metal's own.
 * Absorption and the impedances are rounded to single precision on the way, while the sum stays
 * double.
 */
#include "solidshield.h"

#include <cmath>

#include "plateconstants.h"
#include "shieldmath.h"

namespace shielding {
namespace {

using namespace platelaw;

constexpr double hzPerMHz = 1e6;
constexpr double correctionBelowA = 10;              // thinner shields get the multiple-reflection term
constexpr double magneticWaveImpedance = 1e-12 * 8;  // Zw·f·r with f in MHz, r in cm
constexpr double electricWaveImpedance = 1e2 * 1.8;  // Zw·f·r with f in MHz, r in cm

}  // namespace

std::optional<double> solidshieldse(float f, float l, float r, Material material, Source source) {
    const double sigma = material.sigmaR;
    const double mu = material.muR;
    const bool nearField = source != Source::planeWave;
    // The negated comparisons also refuse a NaN, which would pass a test for "zero or less".
    if (!(f > 0 && l > 0 && sigma > 0 && mu > 0) || (nearField && !(r > 0))) return std::nullopt;

    const double F = hzPerMHz * f;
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
            Zw = single(magneticWaveImpedance / (static_cast<double>(f) * r));
            break;
        }
        case Source::electric:
            S = electricReflection -
                20 * lg(electricDistanceFactor * r * std::sqrt(std::pow(F, 3) * mu / sigma)) + A;
            Zw = single(electricWaveImpedance / (static_cast<double>(f) * r));
            break;
    }

    if (A < correctionBelowA) {
        const float Zs = single(shieldImpedancePerRootHz * std::sqrt(F * mu / sigma));
        const float K = single(Zw / Zs);
        const float q = single((1 - static_cast<double>(K)) / (K + 1.0));
        // The term is never positive, since q² is at most 1. With q² = 1 and A = 10 it is
        // 20·lg(0.9), about -0.9 dB.
        S = S + 20 * lg(1 - square(q) * std::pow(10.0, -0.1 * A));
    }
    // An infinity or NaN from the steps above ends here as no value.
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

}  // namespace shielding
