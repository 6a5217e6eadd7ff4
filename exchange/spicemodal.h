#pragma once
// SPICE subcircuits of the run's coupled lines as the exact model of a lossless line by
// its modes: per set k a subcircuit "emcalc_set<k>" with the near-end nodes n1 … nN and
// their reference nref, the far-end nodes f1 … fN and fref, and the parameter len (metres,
// 1 by default). Each mode is one ideal line (T) of the mode's impedance and delay; at each
// end voltage-controlled voltage sources (E) in series with every conductor put the modal
// voltages onto it, and current-controlled current sources (F), sensed by zero-volt
// sources (V), feed the conductors' currents into the modal lines. Those four elements are
// in every SPICE, for AC and transient analysis alike. The subcircuit does not join nref
// to fref: both must be connected outside.
#include <ostream>
#include <vector>

#include "matrixrun.h"

namespace exchange {

// The modes of one set: V = T·Vm for the conductors' voltages and Im = Tᵀ·I for the
// modal currents, T n × n row by row (row a conductor, column a mode).
struct LineModes {
    int n = 0;
    std::vector<double> T;
    std::vector<double> impedance;  // per mode, ohm
    std::vector<double> delay;      // per mode, s/m
};

// modes holds one entry per set of the run, each of order run.n.
void writeSpiceModal(std::ostream& out, const MatrixRun& run, const std::vector<LineModes>& modes);

}  // namespace exchange
