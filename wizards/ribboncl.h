#pragma once
// Per-unit-length L, C and C0 matrices of a ribbon cable: N equal round wires of radius
// RW in concentric insulations of thickness TD and relative permittivity ER, side by
// side in one plane at centre spacing S, one of them (IREF) the reference conductor.
// The charge on every conductor and insulation surface is a Fourier series of NF terms
// around the circumference; its coefficients come from point matching. All storage is
// single precision; each element is computed in double and rounded once when stored.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "matrixpair.h"
#include "progress.h"
#include "realmatrix.h"

namespace ribbon {

// What the wizard's sweep option chose.
enum class Sweep : int16_t {
    None = -5,      // one pass with the entered values
    Thickness = 0,  // nine passes over the insulation thickness
    Spacing = 1,    // nine passes over the wire spacing
};

// What a run came to; only the window turns these into messages.
enum class Status {
    Ok,
    MissingInput,  // an input text is empty
    Overlap,       // neighbouring insulations overlap (entered values or a sweep value)
    WireCount,     // N of 0 or 1, or IREF above N
    Unreasonable,  // a count, reference, radius, thickness or spacing the formulas cannot take,
                   // or a computed element that is not finite
    Singular,      // an inversion met a singular matrix
    FileError,     // a matrix file could not be written
    TooLarge,      // N·NF above kMaxOrder
    Cancelled,     // progress asked the run to stop
};

// Largest point-matching order N·NF taken: eight matrices of this order stay within some
// tens of megabytes.
constexpr int kMaxOrder = 1000;

// The seven input texts in the window's order: N, NF, IREF, RW, TD, ER, S.
using Texts = std::array<std::string, 7>;

// The inputs as read, lengths in millimetres.
struct Input {
    int16_t N = 0;     // wires, reference included
    int16_t NF = 0;    // Fourier terms per surface
    int16_t IREF = 0;  // reference wire, 1..N
    float RW = 0;      // wire radius
    float TD = 0;      // insulation thickness
    float ER = 0;      // insulation relative permittivity
    float S = 0;       // centre spacing
};

// The geometry of one pass, lengths in mils.
struct Geometry {
    int16_t N = 0, NF = 0, IREF = 0;
    float RW = 0;    // wire radius
    float RD = 0;    // outer radius of the insulation
    float ER = 0;    // insulation relative permittivity
    float Seff = 0;  // centre spacing of this pass
};

// The four blocks of the point-matching system, order N·NF: potential at the conductor
// match points and normal-flux condition at the insulation match points, each due to the
// conductor and to the insulation charge coefficients.
struct PointMatching {
    RealMatrix<float> potcond, potdiel, bndcond, bnddiel;
};

// One parameter set, each matrix of order N - 1 over the wires other than IREF.
struct Set {
    RealMatrix<float> L;   // H/m
    RealMatrix<float> C;   // F/m, with the insulation
    RealMatrix<float> C0;  // F/m, insulation removed
};

// Reads the texts: each the leading number of its text, the counts rounded to 16 bits
// with halves to even. MissingInput for an empty text, Unreasonable for a value that
// overflows its type.
Status readInput(const Texts& texts, Input& in);

// The checks made before anything is computed, in this order: the entered insulations
// overlapping, the wire count and reference, what the formulas need, and the values a
// sweep would take.
Status checkInput(const Input& in, Sweep sweep);

// The geometry of pass k (0..8 for a sweep, 0 otherwise); the entered values are pass 4
// of a sweep.
Geometry passGeometry(const Input& in, Sweep sweep, int k);

// The four point-matching blocks of one pass, each of order N·NF.
void fillPointMatching(const Geometry& g, PointMatching& pm);

// One complete pass; it advances progress by passSteps steps, and ends early when
// progress asks it to stop.
Status ribbonPass(const Geometry& g, Set& out, Progress* progress = nullptr);

// The steps of one pass: its eliminations' steps and its products' rows.
int64_t passSteps(const Input& in);

// Checks the input and computes every set of the run (nine for a sweep, one otherwise),
// telling progress of each pass; sets is filled only when the whole run succeeded.
Status ribboncl(const Input& in, Sweep sweep, std::vector<Set>& sets, Progress* progress = nullptr);

// L and C of every set widened to double, as the matrix-file pair takes them.
records::MatrixSets matrixSets(const std::vector<Set>& sets);

// The list lines of a run: the seven input lines, and for each set the upper triangle of
// L and C and every element of C0.
std::vector<std::string> inputLines(const Input& in);
std::vector<std::string> lLines(const Set& set);
std::vector<std::string> cLines(const Set& set);
std::vector<std::string> c0Lines(const Set& set);

}  // namespace ribbon
