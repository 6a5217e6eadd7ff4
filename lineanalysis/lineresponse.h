#pragma once
// One step of the frequency response: the near-end and far-end voltage of conductor
// NOUT of a uniform line, by modal decomposition of the per-unit-length matrices.
#include "linetask.h"

// What a step of the solution depends on besides the length: the line's modes at one
// angular frequency. A length sweep computes them once for all nine steps.
struct LineModes {
    ConductorArray<SingleComplex> gamma{};  // propagation constant of each mode
    ElementMatrix<SingleComplex> ZcT{};     // Z·T·diag(1/gamma)
    ElementMatrix<SingleComplex> ZST{};     // ZS·T
    ElementMatrix<SingleComplex> ZLT{};     // ZL·T
};

struct LineVoltages {
    SingleComplex nearEnd{};  // conductor NOUT at z = 0
    SingleComplex farEnd{};   // conductor NOUT at z = length
};

// The modes for the full symmetric matrices L, C (H/m, F/m) at angular frequency omega;
// the resistances of the task use its frequency F. A corner frequency of 0 is taken as
// 1 Hz and kept so in the task. False when the line has no modes to solve with: a
// propagation constant of zero, or values that are not finite.
bool linemodes(LineTask& task, const ElementMatrix<float>& L, const ElementMatrix<float>& C, float omega,
               LineModes& modes);

// The terminal voltages of conductor NOUT for a line of the given length with these
// modes, its sources and terminations from the task. False when a voltage is not finite.
bool lineterminals(const LineTask& task, const LineModes& modes, float length, LineVoltages& voltages);

// One whole step: linemodes, then lineterminals.
bool lineresponse(LineTask& task, const ElementMatrix<float>& L, const ElementMatrix<float>& C, float length,
                  float omega, LineVoltages& voltages);
