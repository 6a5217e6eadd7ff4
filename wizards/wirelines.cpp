/*
 * Builds the inductance matrix of a set of round wires from closed-form logarithms, and the
 * capacitance matrix from its inverse. wireLMatrix checks the inputs, lets one of three
 * configuration functions fill the diagonal and upper half, mirrors that half and refuses elements
 * that are not finite. wireMatrices calls it first, since C is derived from a finished L. The
 * table's X and Y change meaning and unit with the configuration, so each function does its own
 * conversion.
 */
#include "wirelines.h"

#include <cmath>
#include <limits>

#include "Module1_pcb.h"

namespace {
constexpr double kMu0Over2Pi = 2e-7;                      // μ0/(2π), H/m
constexpr double kMu0Over4Pi = 1e-7;                      // μ0/(4π), H/m
constexpr double kLightSpeedSquared = 8.987554305625e16;  // c² = 299792500², m²/s²
constexpr double kMmPerMetre = 1000;                      // radii typed in mm become m by division
constexpr double kMmPerMil = 0.0254;                      // a thousandth of an inch
const double kPi = 4 * std::atan(1.0);

// Positions are in metres but radii in mm, hence the divisions. With R = R0 = 1 mm, X = 0.01 and Y
// = 0, the diagonal is 2e-7·ln(1e-4/1e-6) = 9.21e-7 H/m for MUR = 1. A wire at the origin gives ln
// 0, which allFinite refuses later.
void aroundWire(int n, const WireTable& w, double R0, double MUR, RealMatrix<double>& L) {
    const double r0 = R0 / kMmPerMetre;
    for (int i = 1; i <= n; ++i) {
        const double ri = w[i].R / kMmPerMetre;
        const double di0 = std::sqrt(w[i].X * w[i].X + w[i].Y * w[i].Y);
        L(i, i) = kMu0Over2Pi * MUR * std::log((w[i].X * w[i].X + w[i].Y * w[i].Y) / (ri * r0));
        for (int j = i + 1; j <= n; ++j) {
            const double dj0 = std::sqrt(w[j].X * w[j].X + w[j].Y * w[j].Y);
            const double dy = w[i].Y - w[j].Y;
            const double dx = w[i].X - w[j].X;
            const double dij = std::sqrt(dy * dy + dx * dx);
            L(i, j) = kMu0Over2Pi * MUR * std::log(dj0 * di0 / (dij * r0));
        }
    }
}

// Lengths in thousandths of an inch; only their ratios matter.
void inShield(int n, const WireTable& w, double R0mm, double MUR, RealMatrix<double>& L) {
    const double R0 = R0mm / kMmPerMil;
    const double degree = 180 / kPi;
    for (int i = 1; i <= n; ++i) {
        const double Di = w[i].X / kMmPerMil;
        const double Ri = w[i].R / kMmPerMil;
        const double thetaI = w[i].Y / degree;
        // A wire on the axis with R = 1 mm in a 10 mm shield gives ln(100/10), so 4.61e-7 H/m for
        // MUR = 1. At Di = R0 or beyond, the logarithm is infinite or NaN.
        L(i, i) = kMu0Over2Pi * MUR * std::log((R0 * R0 - Di * Di) / (Ri * R0));
        for (int j = i + 1; j <= n; ++j) {
            const double Dj = w[j].X / kMmPerMil;
            const double thetaJ = w[j].Y / degree;
            const double cs = std::cos(thetaI - thetaJ);
            // Image in the shield: (Dj/R0)·√(A/B) with B = Dj²·dij², written so that a
            // wire on the axis (Dj = 0) stays finite.
            const double A = Di * Di * Dj * Dj + R0 * R0 * R0 * R0 - 2 * Di * Dj * R0 * R0 * cs;
            // Law of cosines: wires 3 mm and 4 mm from the axis at right angles are 5 mm apart.
            const double dij = std::sqrt(Di * Di + Dj * Dj - 2 * Di * Dj * cs);
            L(i, j) = kMu0Over2Pi * MUR * std::log(std::sqrt(A) / (R0 * dij));
        }
    }
}

void abovePlane(int n, const WireTable& w, double MUR, RealMatrix<double>& L) {
    for (int i = 1; i <= n; ++i) {
        const double Hi = w[i].X;
        // H = 0.01 m and R = 1 mm give 2e-7·ln 20 = 5.99e-7 H/m for MUR = 1.
        L(i, i) = kMu0Over2Pi * MUR * std::log(2 * Hi / (w[i].R / kMmPerMetre));
        for (int j = i + 1; j <= n; ++j) {
            const double Hj = w[j].X;
            const double dy = w[i].Y - w[j].Y;
            const double dh = Hi - Hj;
            // The argument equals (dy² + (Hi+Hj)²)/(dy² + (Hi-Hj)²), the squared distance to the
            // other wire's image over that to the wire itself. Squaring doubles the logarithm,
            // which is why the factor is μ0/(4π) here.
            L(i, j) = kMu0Over4Pi * MUR * std::log(4 * Hi * Hj / (dy * dy + dh * dh) + 1);
        }
    }
}

// Finite in single precision too: the lists and the analysis take the elements as singles.
bool allFinite(const RealMatrix<double>& m) {
    // Written as a negated <= so that NaN, for which each comparison is false, is refused along
    // with infinities.
    for (double v : m.data)
        if (!(std::abs(v) <= std::numeric_limits<float>::max())) return false;
    return true;
}
}  // namespace

WireStatus wireLMatrix(WireKind kind, int n, const WireTable& wires, double R0, double MUR,
                       RealMatrix<double>& L) {
    // Must precede the loop below, which indexes the table up to n.
    if (n < 1 || n > kMaxWires) return WireStatus::unreasonable;
    for (int i = 1; i <= n; ++i)
        if (!(wires[i].R > 0)) return WireStatus::unreasonable;
    if (kind != WireKind::abovePlane && !(R0 > 0)) return WireStatus::unreasonable;
    L = RealMatrix<double>(n, n);
    switch (kind) {
        case WireKind::aroundWire:
            aroundWire(n, wires, R0, MUR, L);
            break;
        case WireKind::inShield:
            inShield(n, wires, R0, MUR, L);
            break;
        case WireKind::abovePlane:
            abovePlane(n, wires, MUR, L);
            break;
    }
    // The configuration functions write only j >= i; the inversion needs the whole matrix.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) L(j, i) = L(i, j);
    return allFinite(L) ? WireStatus::ok : WireStatus::unreasonable;
}

WireStatus wireMatrices(WireKind kind, int n, const WireTable& wires, const WireMedium& medium,
                        RealMatrix<double>& L, RealMatrix<double>& C) {
    const WireStatus status = wireLMatrix(kind, n, wires, medium.R0, medium.MUR, L);
    if (status != WireStatus::ok) return status;
    // gjinvert works in place, so it gets a copy and the caller's L survives.
    RealMatrix<double> inverse = L;
    if (gjinvert(inverse, n) != GjOutcome::inverted) return WireStatus::singular;
    C = RealMatrix<double>(n, n);
    // L is proportional to MUR, so MUR cancels out of C. The 5.99e-7 H/m wire above a plane has
    // about 18.6 pF/m for ER = 1.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) C(i, j) = medium.ER * medium.MUR / kLightSpeedSquared * inverse(i, j);
    return allFinite(C) ? WireStatus::ok : WireStatus::unreasonable;
}
