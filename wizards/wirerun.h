#pragma once
// One computation of the wire wizard: a single pass with the entered values, or nine
// passes sweeping the permittivity or every wire radius, then the matrix files and the
// result lists.
#include <cstdint>
#include <string>
#include <vector>

#include "matrixpair.h"
#include "progress.h"
#include "wirelines.h"

// What a computation sweeps (the wizard's dynKind).
namespace wiresweep {
constexpr int16_t none = -10;
constexpr int16_t permittivity = 1;  // ER at 0.6, 0.7, ..., 1.4 times the entered value
constexpr int16_t radius = 3;        // every radius at 0.80, 0.85, ..., 1.20 times its entered value
constexpr int passes = 9;
}  // namespace wiresweep

// One L and one C per pass, pass s being set s of the files.
using WirePasses = records::MatrixSets;

// The medium and wires of pass `step` of a sweep.
WireMedium sweptMedium(const WireMedium& entered, int16_t dynKind, int step);
WireTable sweptWires(const WireTable& entered, int n, int16_t dynKind, int step);

// Every pass of one computation; on any status but ok, passes holds nothing usable.
// progress hears of each pass and may stop the run between passes.
WireStatus wireRun(WireKind kind, int n, const WireTable& wires, const WireMedium& medium, int16_t dynKind,
                   WirePasses& passes, Progress* progress = nullptr);

// The result window's list lines, every element of every pass row by row:
// "L(1,2)  5.991465E-07" and "c(1,2)  -1.234E-11", the value in single precision.
std::vector<std::string> wireListLines(const WirePasses& passes, bool capacitance);
