#pragma once
// The line over a frequency band, in double precision: its per-unit-length impedance and
// admittance at any frequency and the chain matrix of a length of it.
#include <Eigen/Dense>
#include <vector>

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

// The 2N-port scattering matrix of a line with chain matrix phi, every port referred to
// the real impedance z0 (ohm): ports 1..N the conductors' near ends, N+1..2N their far
// ends, each port's current flowing into the line.
Eigen::MatrixXcd sparameters(const Eigen::MatrixXcd& phi, double z0);

// The same scattering matrix of a line of length len, computed so that it stays accurate
// on long lossy lines, where the chain matrix's growing and decaying waves differ by more
// than double precision holds: the S-matrix of a section len/2^k short enough for the
// chain matrix to be well conditioned, cascaded with itself k times.
Eigen::MatrixXcd lineSparameters(const PerUnitLength& pul, double len, double z0);

// K frequencies from start to stop (Hz), evenly spaced, or evenly spaced on a logarithmic
// scale; start alone when K is 1.
std::vector<double> bandFrequencies(double start, double stop, int points, bool logarithmic);
