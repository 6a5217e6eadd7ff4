#pragma once
// Round wires far apart compared with their radii, in a homogeneous medium: their
// per-unit-length inductance and capacitance matrices in three configurations, each
// with its own reference conductor.
#include <array>
#include <cstdint>

#include "realmatrix.h"

enum class WireKind : int16_t {
    aroundWire = 0,  // a further wire of radius R0 on the axis (origin) is the reference
    inShield = 1,    // a cylindrical shield of inner radius R0 about the origin
    abovePlane = 2,  // an infinite perfectly conducting ground plane
};

// One wire as entered: radius R in mm; X and Y are the position in m around a reference
// wire, the distance D from the shield axis in mm and the angle THETA in degrees inside
// a shield, the height H and the horizontal position in m above a plane.
struct Wire {
    double R = 0;
    double X = 0;
    double Y = 0;
};

// Wires 1..10; entry 0 is never filled.
using WireTable = std::array<Wire, 11>;
constexpr int kMaxWires = 10;

// The medium and the reference conductor's radius R0 in mm (no meaning above a plane).
struct WireMedium {
    double ER = 1;
    double MUR = 1;
    double R0 = 0;
};

enum class WireStatus {
    ok,
    unreasonable,  // an input the formulas cannot take, or an element that is not finite
    singular,      // L could not be inverted
    cancelled,     // progress asked the run to stop
};

// L in H/m of wires 1..n (an n x n matrix); the table is not changed.
WireStatus wireLMatrix(WireKind kind, int n, const WireTable& wires, double R0, double MUR,
                       RealMatrix<double>& L);

// L in H/m and C = ER·MUR/c²·L⁻¹ in F/m of wires 1..n.
WireStatus wireMatrices(WireKind kind, int n, const WireTable& wires, const WireMedium& medium,
                        RealMatrix<double>& L, RealMatrix<double>& C);
