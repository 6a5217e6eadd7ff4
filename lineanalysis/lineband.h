#pragma once
// The line over a frequency band, in double precision: its per-unit-length impedance and
// admittance at any frequency and the chain matrix of a length of it.
#include <Eigen/Dense>

#include "linetask.h"

// Per-unit-length series impedance Z (ohm/m) and shunt admittance Y (S/m), N x N.
struct PerUnitLength {
    Eigen::MatrixXcd Z, Y;
};

// Z = R(f) + jωL and Y = jωC at frequency f (Hz) for the task's N conductors: each
// conductor's skin-effect impedance on the diagonal, the reference conductor's added to
// every element, all evaluated at f. L and C are the task's, symmetric from their upper
// triangle, widened from single precision.
PerUnitLength perUnitLength(const LineTask& task, double f);

// The 2N x 2N chain matrix Φ of a line of length len (m): [V(len); I(len)] = Φ·[V(0); I(0)],
// the currents flowing towards the far end. It is exp([[0, −Z], [−Y, 0]]·len), which holds
// for lossy coupled lines whatever their modes, degenerate ones included.
Eigen::MatrixXcd chainMatrix(const PerUnitLength& pul, double len);
