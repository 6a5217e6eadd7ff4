#pragma once
// The ground-plane wizard's computation behind its "计算" button: lands over a ground plane
// (microstrip) or between two planes (stripline), described once by a table of parameters
// from which the window's rows, the command line's options and the export's inputs are made;
// the typed entries checked, one parameter set or a sweep of nine, the matrix-file sets and
// the lines of the result lists. The planes are the reference: matrices of order N. The table
// and the solver the windows and the command line call are in planetable.cpp.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "linetypes.h"
#include "matrixpair.h"
#include "matrixrun.h"
#include "planesolver.h"
#include "progress.h"
#include "wizardtable.h"

namespace plane {

// The entries of a kind, in the window's order: lands, width, gap, thickness, height,
// permittivity, then the cover layer (microstrip) or the offset (stripline).
std::span<const wizard::Parameter> parameters(Kind kind);
// The kind's name as the window's option and the export's title name it.
std::string_view kindName(Kind kind);

// Sizes further apart than this would need more segments than a run may take.
constexpr double kLargestRatio = 1e4;

enum class Outcome {
    ok,
    incomplete,    // an entry is empty
    notANumber,    // an entry is not a number (a count not a whole one)
    outOfRange,    // an entry outside its range: the parameter is named
    outsidePlanes, // stripline lands that reach a plane
    noGapToSweep,  // a gap sweep of a single land
    singular,      // an inversion met a singular matrix
    unreasonable,  // a result that is not finite
    cancelled,     // progress asked the run to stop
};

struct Checked {
    Outcome outcome = Outcome::ok;
    int parameter = -1;  // the entry refused, for incomplete, notANumber, outOfRange
    Geometry geometry;
};

// The texts as typed, one per parameter of the kind. The checks in the order of the boxes,
// then the lands against the planes, then the sweep.
Checked check(Kind kind, const std::vector<std::string>& texts, const linetypes::SweptQuantity* sweep = nullptr);
// The message of a refused entry, naming it and its range; empty for the other outcomes.
std::string refusal(const Checked& checked, const wizard::Say& say);

// The geometry of step k (0..8) of a sweep of quantity over g.
Geometry sweptGeometry(const Geometry& g, const linetypes::SweptQuantity& quantity, int step);

// The quantities the wizard sweeps: plane.width, plane.gap, plane.height.
std::span<const linetypes::SweptQuantity> sweeps();

struct Run {
    Outcome outcome = Outcome::ok;
    std::vector<Matrices> sets;  // one, or nine for a sweep (set 4 the entered values)
};

// Every set of one press of "计算"; none on any failure. progress hears of each set.
Run run(const Geometry& g, const linetypes::SweptQuantity* sweep, Progress* progress = nullptr);

// L and C of every set, as the matrix-file pair takes them.
records::MatrixSets matrixSets(const std::vector<Matrices>& sets);

// The run as the exports take it, with its inputs as checked and each set's figures.
exchange::MatrixRun matrixRun(const Geometry& g, const linetypes::SweptQuantity* sweep,
                              const std::vector<Matrices>& sets);

// The lines the result lists gain, set after set: every element of L, of C and the upper
// triangle of C0, as the printed-circuit wizard writes them.
struct Lines {
    std::vector<std::string> inductance;
    std::vector<std::string> capacitance;
    std::vector<std::string> freeSpace;
};
Lines listLines(const std::vector<Matrices>& sets);

// The impedance a synthesis aims at: Z0 of one land, or Zdiff (2·Zodd) of a pair; ohm.
double z0(const Matrices& m);
double zdiff(const Matrices& m);

}  // namespace plane
