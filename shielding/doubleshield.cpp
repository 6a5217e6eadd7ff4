/*
 * Computes the shielding of two parallel plates as a sum in dB. plate() runs once per plate and
 * gives its absorption, its reflection and the coefficient q; doubleshieldse() checks the input,
 * adds those terms and joins the two q values in one term for the gap. Intermediate results are
 * stored in single precision while the arithmetic between them runs in double, so moving a
 * rounding step can change the last digits.
 */
#include "doubleshield.h"

#include <cmath>

#include "plateconstants.h"
#include "shieldmath.h"

namespace shielding {
namespace {

using namespace platelaw;

constexpr double hzPerkHz = 1e3;
constexpr double magneticWaveImpedance = 1e-9 * 8;    // Zw·f·r with f in kHz, r in cm
constexpr double electricWaveImpedance = 1e5 * 1.8;   // Zw·f·r with f in kHz, r in cm
constexpr double gapAttenuation = -12.5663706143592;  // −4π
constexpr double gapPhaseTerm = 54.53804846631893;
constexpr double speedOfLight = 3e8;  // m/s

// One plate's absorption, reflection and reflection coefficient q at distance `d` from the source.
struct Plate {
    float A;
    float R;
    float q;
};

Plate plate(double F, double f, float l, double d, Material m, Source source) {
    const double sigma = m.sigmaR;
    const double mu = m.muR;
    Plate p{};
    // F is in hertz: copper 0.1 cm thick at 1 kHz gives 0.1 · 1.31 · √1000, about 4.14 dB.
    p.A = single(l * absorptionPerCm * std::sqrt(F * mu * sigma));
    float Zw = freeSpaceImpedance;
    switch (source) {
        case Source::planeWave:
            p.R = single(planeWaveReflection - 20 * lg(std::sqrt(F * mu / sigma)));
            break;
        case Source::magnetic: {
            const double x = std::sqrt(F * sigma / mu);
            p.R = single(20 * lg(magneticNear / (d * x) + d * magneticFar * x + magneticConstant));
            Zw = single(magneticWaveImpedance / (d * f));
            break;
        }
        case Source::electric:
            p.R = single(electricReflection -
                         20 * lg(d * electricDistanceFactor * std::sqrt(std::pow(F, 3) * mu / sigma)));
            Zw = single(electricWaveImpedance / (d * f));
            break;
    }
    const float Zs = single(shieldImpedancePerRootHz * std::sqrt(F * mu / sigma));
    const float K = single(static_cast<double>(Zw) / Zs);
    // K is positive, so q lies between −1 and 1; a large K brings it close to −1.
    p.q = single((1 - static_cast<double>(K)) / (K + 1.0));
    return p;
}

bool positive(Material m) { return m.sigmaR > 0 && m.muR > 0; }

}  // namespace

std::optional<float> doubleshieldse(float f, float l1, float r1, float l2, float r2, Material first,
                                    Material second, Source source) {
    const bool nearField = source != Source::planeWave;
    // The negated form also refuses a NaN, which fails these comparisons.
    if (!(f > 0 && l1 > 0 && l2 > 0 && r2 >= 0 && positive(first) && positive(second)) ||
        (nearField && !(r1 > 0)))
        return std::nullopt;

    const double F = hzPerkHz * f;
    // Counts the first plate's thickness: r1 = 10, l1 = 0.1 and r2 = 5 give 15.1 cm.
    const double D = (static_cast<double>(l1) + r1) + r2;  // second plate's distance from the source
    const Plate one = plate(F, f, l1, r1, first, source);
    const Plate two = plate(F, f, l2, D, second, source);

    const double E = std::exp(hzPerkHz * (f * gapAttenuation) * r2 / speedOfLight);
    const float G = single(hzPerkHz * (f * gapPhaseTerm) * r2 / speedOfLight +
                           20 * lg(1 - static_cast<double>(two.q) * one.q * E));
    const float S = single(((((static_cast<double>(two.A) + one.A) + one.R) + two.R) + G));
    // With r2 = 0 and both q rounded to −1 the logarithm is of zero; the infinite sum ends here.
    if (!std::isfinite(S)) return std::nullopt;
    return S;
}

}  // namespace shielding
