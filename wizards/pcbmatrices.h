#pragma once
// Per-unit-length matrices of N equal printed lands side by side on one face of a
// board, by the method of moments: each land cut into Ns segments of constant charge,
// the potential matched at the segment centres. Lengths in any one unit (the wizard
// uses thousandths of an inch); the matrices do not depend on it.
#include <functional>

#include "progress.h"
#include "realmatrix.h"

// One parameter set: L in H/m, C and C0 (board removed) in F/m, of order N-1 over the
// lands other than the reference, in increasing land order.
struct PcbSet {
    RealMatrix<double> L;
    RealMatrix<double> C;
    RealMatrix<double> C0;
};

enum class PcbStatus {
    ok,
    singular,   // an inversion met a singular matrix
    notFinite,  // an element came out as infinity or NaN
    stopped,    // progress asked the computation to stop
};

// Fills the leading M x M block of p (M = n·ns) with G(|x_i - x_j|) for the segment
// centres of n lands of width w at gap s, segment width delta. P is symmetric and
// block-Toeplitz, so G is evaluated only for the first row of the block of land 1 with
// itself and the first row and column of the blocks of land 1 with each other land:
// ns + (n-1)·(2·ns - 1) evaluations; every other entry is copied.
void fillPotential(const std::function<double(double)>& g, int n, int ns, double w, double s, double delta,
                   RealMatrix<double>& p);

// Whether the board's image series ends within its term limit at every distance the
// filling evaluates it for, told before anything is computed (a permittivity so large that
// the images hardly weaken makes it run to the limit and fail).
bool boardSeriesEnd(int n, int ns, double w, double s, double t, double er);

// L, C and C0 for n lands of ns segments each, width w, gap s, board thickness t and
// relative permittivity er, reference land ref (1..n). Each elimination step advances
// progress (2·n·ns + n - 1 of them), which may stop the computation.
PcbStatus pcbMatrices(int n, int ns, int ref, double w, double s, double t, double er, PcbSet& out,
                      Progress* progress = nullptr);
