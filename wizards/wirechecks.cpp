/*
 * Decides whether a new wire fits geometrically, by comparing squared centre distances with
 * squared radius sums. checkWire tests the wire's own values first, then the earlier wires, then
 * the reference conductor, and the first failure is the answer. X and Y are metres, except in a
 * shield, where X is a distance in mm and Y an angle in degrees.
 */
#include "wirechecks.h"

#include <cmath>

namespace {
constexpr double kMmPerMetre = 1000;  // radii typed in mm become m by division
const double kRadiansPerDegree = 4 * std::atan(1.0) / 180;

bool apart(double distanceSquared, double radiusSum) { return !(distanceSquared < radiusSum * radiusSum); }

// Positions in m, radii in mm.
bool apartCartesian(const Wire& a, const Wire& b) {
    const double dy = a.Y - b.Y;
    const double dx = a.X - b.X;
    return apart(dy * dy + dx * dx, a.R / kMmPerMetre + b.R / kMmPerMetre);
}

// Distance from the axis and radius in mm, angle in degrees.
bool apartPolar(const Wire& a, const Wire& b) {
    const double cs = std::cos((a.Y - b.Y) * kRadiansPerDegree);
    return apart(a.X * a.X + b.X * b.X - 2 * a.X * b.X * cs, a.R + b.R);
}
}  // namespace

WireFit checkWire(WireKind kind, int cur, const WireTable& wires, double R0) {
    const Wire& w = wires[cur];
    if (!(w.R > 0)) return WireFit::unreasonable;
    if (kind == WireKind::inShield && w.X < 0) return WireFit::unreasonable;
    for (int j = 1; j < cur; ++j) {
        const bool ok = kind == WireKind::inShield ? apartPolar(w, wires[j]) : apartCartesian(w, wires[j]);
        if (!ok) return WireFit::overlap;
    }
    switch (kind) {
        case WireKind::aroundWire:
            // The reference wire sits at the origin with radius R0 in mm.
            if (!apartCartesian(w, Wire{R0, 0, 0})) return WireFit::overlap;
            break;
        case WireKind::inShield:
            // Touching counts as reaching the shield: X = 4, R = 1 and R0 = 5 give 5 >= 5.
            if (w.X + w.R >= R0) return WireFit::outsideShield;
            break;
        case WireKind::abovePlane:
            if (!(w.X > w.R / kMmPerMetre)) return WireFit::overlap;
            break;
    }
    return WireFit::ok;
}
