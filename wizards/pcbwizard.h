#pragma once
// The printed-circuit-board lines wizard's computation behind its "计算" button: the
// typed entries checked and converted, one parameter set or a sweep of nine, the
// matrix files and the lines of the result lists.
#include <cstdint>
#include <string>
#include <vector>

#include "linetypes.h"
#include "matrixpair.h"
#include "pcbmatrices.h"

// The seven entry texts as typed (lengths in mm).
struct PcbTexts {
    std::string lands;         // N, lands including the reference
    std::string segments;      // Ns, segments per land
    std::string reference;     // ref, number of the reference land
    std::string width;         // w
    std::string spacing;       // s, edge to edge
    std::string thickness;     // t
    std::string permittivity;  // er
};

// The quantity swept for a dynamic analysis, by the row of its entry box.
enum class PcbSweep : int16_t { none = -10, spacing = 3, thickness = 5, permittivity = 6 };

// The entries as the computation takes them, lengths in thousandths of an inch.
struct PcbInputs {
    int n = 0;
    int ns = 0;
    int ref = 0;
    double w = 0, s = 0, t = 0, er = 0;
};

enum class PcbOutcome {
    ok,
    fewLands,    // N is 0 or 1
    refBeyondN,  // the reference number exceeds N
    incomplete,  // an entry is empty
    spacingNotPositive,
    unreasonable,  // an entry or a result the formulas cannot take
    tooLarge,      // Ns·N beyond the working matrices' limit, pcbconst::maxSegments
    singular,      // an inversion met a singular matrix
    cancelled,     // progress asked the run to stop
};

struct PcbChecked {
    PcbOutcome outcome = PcbOutcome::ok;
    PcbInputs inputs;
};

// The checks in the order the user meets them: N, the reference against N, empty
// entries, the spacing, then what the formulas need (a whole segment count of at least
// 1, working matrices of a size that fits, a reference of at least 1, positive width,
// thickness and permittivity, numbers that are finite).
PcbChecked checkPcbTexts(const PcbTexts& texts);

struct PcbRun {
    PcbOutcome outcome = PcbOutcome::ok;
    std::vector<PcbSet> sets;  // one, or nine for a sweep (set 4 the entered values)
};

// The nine values of a swept quantity are 0.6, 0.7, ..., 1.4 times the entered one.
double sweepValue(double entered, int step);

// The swept quantity as the analysis names it in its plot titles.
const linetypes::SweptQuantity& sweptQuantity(PcbSweep sweep);

// All sets of one press of "计算"; on any failure no set is returned. A board whose image
// series could not end for one of the passes is refused before any pass is computed.
// progress hears of each pass and its elimination steps, and may stop the run.
PcbRun pcbRun(const PcbInputs& inputs, PcbSweep sweep, Progress* progress = nullptr);

// L and C of every set, as the matrix-file pair takes them.
records::MatrixSets pcbMatrixSets(const std::vector<PcbSet>& sets);

// The lines the result lists gain: every element of L and of C, and the upper
// triangle of C0, set after set.
struct PcbLines {
    std::vector<std::string> inductance;   // "L(1, 2)= 2.5E-07"
    std::vector<std::string> capacitance;  // "C(1,2)= -1.2E-11", a blank before a value >= 0
    std::vector<std::string> freeSpace;    // "C0(1,2)= ..." like C
};
PcbLines pcbListLines(const std::vector<PcbSet>& sets);
