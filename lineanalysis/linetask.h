#pragma once
// The analysis task entered in the line-analysis input window, and its nine-step results.
#include <array>
#include <cstdint>

// A complex value: element 0 the real part, element 1 the imaginary part.
using SingleComplex = std::array<float, 2>;

// Arrays indexed by conductor or matrix element use positions 1..9; position 0 is unused.
template <class T>
using ConductorArray = std::array<T, 10>;
template <class T>
using ElementMatrix = std::array<std::array<T, 10>, 10>;

// Element (i, j) of a symmetric matrix whose values its upper triangle holds, as the input
// window stores them before a run mirrors them.
template <class T>
const T& upperElement(const ElementMatrix<T>& m, int i, int j) {
    return i <= j ? m[i][j] : m[j][i];
}

// Near-end and far-end voltage of conductor NOUT at steps 1..9 (position 0 unused);
// magnitudes in volts, phases in degrees.
struct SweepResult {
    std::array<float, 10> nearMag{};
    std::array<float, 10> nearPhase{};
    std::array<float, 10> farMag{};
    std::array<float, 10> farPhase{};
};

struct LineTask {
    int16_t NP1 = 0;    // conductors including the reference
    int16_t N = 0;      // signal conductors, NP1 - 1
    int16_t N2 = 0;     // order of the terminal equations, 2N
    float LEN = 0;      // line length, m
    int16_t NOUT = 0;   // conductor whose terminal voltages are output
    float R0 = 0;       // reference conductor DC resistance, ohm/m
    float R0FREQ = 0;   // reference conductor corner frequency, Hz
    float F = 0;        // frequency, Hz
    float PI = 0;       // 4·arctan(1)
    float OMEGA = 0;    // PI × 2 × F
    ConductorArray<float> RDC{};       // DC resistance of each conductor, ohm/m
    ConductorArray<float> RFREQ{};     // corner frequency of each conductor, Hz
    ConductorArray<SingleComplex> VS{};  // source voltage at the near end
    ConductorArray<SingleComplex> VL{};  // source voltage at the far (load) end
    ElementMatrix<SingleComplex> ZS{};   // source impedance matrix, ohm
    ElementMatrix<SingleComplex> ZL{};   // load impedance matrix, ohm
    ElementMatrix<float> L{};            // per-unit-length inductance, H/m
    ElementMatrix<float> C{};            // per-unit-length capacitance, F/m
    int16_t conductor = 1;               // conductor being entered
    int16_t elementI = 1, elementJ = 1;  // matrix element being entered, elementI <= elementJ
    SweepResult result;                  // the last run's nine steps
    std::array<SingleComplex, 10> Vnear{}, Vfar{};  // their complex voltages, steps 1..9
};
