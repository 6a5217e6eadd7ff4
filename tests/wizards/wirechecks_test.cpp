// Which wires fit: pairs by centre distance against the sum of radii, the reference wire,
// the shield and the ground plane.
#include "wirechecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    WireKind kind;
    double R0;
    std::vector<Wire> wires;  // wires 1..cur, the last one being checked
    WireFit expected;
};

const Case cases[] = {
    // around a reference wire: positions in m, radii in mm
    {"clear of the reference wire", WireKind::aroundWire, 0.5, {{0.5, 0.01, 0}}, WireFit::ok},
    {"on the origin", WireKind::aroundWire, 0.5, {{0.5, 0, 0}}, WireFit::overlap},
    // the reference wire's own radius counts: 0.8 mm from the axis, radii 0.5 + 0.5 mm
    {"mend: inside the reference wire's radius",
     WireKind::aroundWire,
     0.5,
     {{0.5, 0.0008, 0}},
     WireFit::overlap},
    {"pair apart", WireKind::aroundWire, 0.5, {{0.5, 0.01, 0}, {0.5, 0.01, 0.002}}, WireFit::ok},
    // touching is allowed, with the radii in m as R/1000 each: 0.9e-3 would round above 0.0009
    {"touches the reference wire", WireKind::aroundWire, 0.45, {{0.45, 0.0009, 0}}, WireFit::ok},
    {"pair touching", WireKind::aroundWire, 0.45, {{0.45, 0.01, 0}, {0.45, 0.01, 0.0009}}, WireFit::ok},
    {"pair overlapping", WireKind::aroundWire, 0.5, {{0.5, 0.01, 0}, {0.6, 0.01, 0.001}}, WireFit::overlap},
    {"overlaps the first of three",
     WireKind::aroundWire,
     0.5,
     {{0.5, 0.01, 0}, {0.5, 0.02, 0}, {0.5, 0.0105, 0.0005}},
     WireFit::overlap},

    // inside a shield: D and radii in mm, THETA in degrees
    {"coaxial", WireKind::inShield, 10, {{1, 0, 0}}, WireFit::ok},
    {"well inside", WireKind::inShield, 10, {{1, 5, 45}}, WireFit::ok},
    {"centre beyond the shield", WireKind::inShield, 10, {{1, 10, 0}}, WireFit::outsideShield},
    // the shield check takes the wire's far edge: D = 9 < R0 but D + R = 11
    {"mend: reaches through the shield", WireKind::inShield, 10, {{2, 9, 0}}, WireFit::outsideShield},
    {"mend: touches the shield", WireKind::inShield, 10, {{2, 8, 0}}, WireFit::outsideShield},
    // centres 2.05 mm apart, radii 1 + 1: apart (near edges would be only 1.37 mm apart)
    {"mend: centre distance, wires apart", WireKind::inShield, 10, {{1, 3, 0}, {1, 3, 40}}, WireFit::ok},
    // centres 2 mm apart, radii 0.5 + 2.5: overlapping (near edges would be 4 mm apart)
    {"mend: centre distance, wires overlap",
     WireKind::inShield,
     10,
     {{0.5, 5, 0}, {2.5, 3, 0}},
     WireFit::overlap},
    {"second wire on the axis", WireKind::inShield, 10, {{1, 4, 0}, {1, 0, 0}}, WireFit::ok},
    // the pairs are checked before the shield
    {"overlapping and beyond the shield", WireKind::inShield, 10, {{1, 8, 0}, {2, 9, 0}}, WireFit::overlap},
    {"negative distance from the axis", WireKind::inShield, 10, {{1, -3, 0}}, WireFit::unreasonable},

    // above a plane: H and Y in m, radii in mm
    {"well above the plane", WireKind::abovePlane, 0, {{1, 0.01, 0}}, WireFit::ok},
    {"on the origin, in the plane", WireKind::abovePlane, 0, {{1, 0, 0}}, WireFit::overlap},
    // H = 0.5 mm with a 1 mm radius, far from the origin: reaches into the plane
    {"mend: reaches into the plane", WireKind::abovePlane, 0, {{1, 0.0005, 0.005}}, WireFit::overlap},
    {"mend: touches the plane", WireKind::abovePlane, 0, {{1, 0.001, 0.005}}, WireFit::overlap},
    {"below the plane", WireKind::abovePlane, 0, {{1, -0.01, 0}}, WireFit::overlap},
    {"pair overlapping above the plane",
     WireKind::abovePlane,
     0,
     {{1, 0.01, 0}, {1, 0.011, 0.001}},
     WireFit::overlap},
    {"pair apart above the plane", WireKind::abovePlane, 0, {{1, 0.01, 0}, {1, 0.01, 0.003}}, WireFit::ok},
    {"pair touching above the plane",
     WireKind::abovePlane,
     0,
     {{0.45, 0.01, 0}, {0.45, 0.01, 0.0009}},
     WireFit::ok},

    {"zero radius", WireKind::abovePlane, 0, {{0, 0.01, 0}}, WireFit::unreasonable},
    {"negative radius", WireKind::aroundWire, 0.5, {{-0.5, 0.01, 0}}, WireFit::unreasonable},
};

TEST(WireChecks, EachWireAgainstTheEarlierOnesAndItsReference) {
    for (const Case& k : cases) {
        WireTable table{};
        for (size_t i = 0; i < k.wires.size(); ++i) table[i + 1] = k.wires[i];
        EXPECT_EQ(checkWire(k.kind, static_cast<int>(k.wires.size()), table, k.R0), k.expected) << k.name;
    }
}

TEST(WireChecks, LaterWiresAreNotConsidered) {
    WireTable table{};
    table[1] = {0.5, 0.01, 0};
    table[2] = {0.5, 0.01, 0};  // entered before, now further on; not checked against wire 1
    EXPECT_EQ(checkWire(WireKind::aroundWire, 1, table, 0.5), WireFit::ok);
}

}  // namespace
