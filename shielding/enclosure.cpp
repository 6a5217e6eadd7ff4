#include "enclosure.h"

#include <cmath>

#include "shieldmath.h"

namespace shielding {
namespace {

constexpr double pi = 3.1415926535898;
constexpr double hzPerkHz = 1e3;
constexpr double metresPerCm = 1e-2;
constexpr double skinDepthCopper = 1e-3 * 66.04;  // δ·√f of copper, m·√Hz
constexpr double fourPi = 12.5663706143592;       // volume of a sphere: (4π/3)·r³
constexpr double copperConductivity = 57.7;       // in units of 10^6 S/m
constexpr double sixPi = 18.8495559215388;
constexpr double permittivity = 8.85;      // ε0 in pF/m
constexpr double muZeroOverFourPi = 1e-7;  // μ0 / 4π, H/m
constexpr double picoFarad = 1e-12;

}  // namespace

std::optional<float> enclosurese(float f, float t, float a, float b, float h, Material material,
                                 Source source) {
    const double sigma = material.sigmaR;
    const double mu = material.muR;
    if (source == Source::planeWave || !(f > 0 && t > 0 && a > 0 && b > 0 && h > 0 && sigma > 0 && mu > 0))
        return std::nullopt;

    f = single(hzPerkHz * f);
    t = single(metresPerCm * t);
    a = single(metresPerCm * a);
    b = single(metresPerCm * b);
    h = single(metresPerCm * h);

    const float delta = single(skinDepthCopper / std::sqrt(f * mu * sigma));
    // The box taken as the sphere of equal volume, radius r0; r1 its inner radius.
    const float r0 = single(std::pow((a * 3.0 * b * h) / fourPi, 1.0 / 3.0));
    const float r1 = single(static_cast<double>(r0) - t);
    if (!(r1 > 0)) return std::nullopt;  // a wall as thick as the box leaves no inside

    const bool thin = t <= delta;
    double S = 0;
    if (source == Source::magnetic) {
        const double T1 = 20 * lg(2 * mu * t / (3.0 * r0) + 1);
        double T2 = 0;
        if (thin) {
            const double y = muZeroOverFourPi * (t * static_cast<double>(r0) * 8 * pi * f * pi) * sigma *
                             copperConductivity * sigma;
            T2 = 20 * lg(std::sqrt(1 + square(y)));
        } else {
            T2 = 20 * lg(r1 * std::exp(t / static_cast<double>(delta)) / (std::sqrt(2.0) * 3 * delta));
        }
        S = T2 + T1;
    } else if (thin) {
        S = -20 * lg(picoFarad * (f * sixPi * permittivity) * r0 / (sigma * copperConductivity * t));
    } else {
        S = -20 * lg(picoFarad * (std::sqrt(2.0) * 6 * pi * f * permittivity) * r0 *
                     std::exp(-t / static_cast<double>(delta)) / (sigma * copperConductivity * delta));
    }
    const float result = single(S);
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace shielding
