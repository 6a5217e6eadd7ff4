#pragma once
// Whether a wire just entered fits beside the wires entered before it and its
// reference conductor.
#include "wirelines.h"

enum class WireFit {
    ok,
    overlap,        // it overlaps an earlier wire, the reference wire or the ground plane
    outsideShield,  // it reaches the shield or lies beyond it
    unreasonable,   // a radius not above zero, or a negative distance from the shield axis
};

// Checks wire cur against wires 1..cur-1 and against the reference conductor. Wires may
// touch each other and the reference wire, but not the shield or the plane.
WireFit checkWire(WireKind kind, int cur, const WireTable& wires, double R0);
