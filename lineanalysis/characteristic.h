#pragma once
// The characteristic figures of a lossless line given by its per-unit-length L (H/m)
// and C (F/m): the modal velocities, the characteristic impedance matrix and, for two
// signal conductors, the odd-, even-, differential- and common-mode impedances.
// Double precision throughout.
//
// C is in Maxwell form, as every wizard writes it: C(i,i) is the charge on conductor i
// per volt on it with all others at 0 V (positive), C(i,j) the charge on i per volt on
// j (negative). Both L and C must be symmetric positive definite.
#include <Eigen/Dense>
#include <functional>
#include <string>
#include <vector>

#include "matrixrun.h"
#include "spicemodal.h"

namespace characteristic {

// Speed of light in vacuum, m/s.
constexpr double kLightSpeed = 299792458.0;
// Modes whose εr,eff is this close to 1 are at the speed of light: the wizards' matrices carry
// single precision, and their c (2.997925e8 m/s) seven digits.
constexpr double kLightPermittivity = 8 * 1.1920929e-7;

// One propagation mode: an eigenvalue λ of L·C, v = 1/√λ.
struct Mode {
    double velocity = 0;               // m/s
    double effectivePermittivity = 0;  // (c/v)²
    double delay = 0;                  // 1/v, s/m
};

// For two signal conductors. A symmetric pair (equal diagonals of L and of C) has the
// odd and even modes; Zodd = (Zc11 + Zc22)/2 − Zc12 and Zeven = (Zc11 + Zc22)/2 + Zc12,
// Zdiff = 2·Zodd and Zcomm = Zeven/2. An asymmetric pair has instead, for each mode k,
// its voltage pattern V (largest element 1) and its modal impedance Vᵀ·V / Vᵀ·I with
// I = Zc⁻¹·V the wave's currents: the power the wave carries per |V|², which for a
// symmetric pair is Zodd or Zeven, and finite even where a conductor carries no
// voltage or no current of the mode.
struct Pair {
    bool symmetric = false;
    double Zodd = 0, Zeven = 0, Zdiff = 0, Zcomm = 0;  // ohm, symmetric pair only
    std::vector<double> modeImpedance;                 // ohm, per mode, asymmetric pair only
    std::vector<std::vector<double>> modeVoltages;     // per mode, per conductor
};

struct Figures {
    int n = 0;
    std::vector<Mode> modes;           // fastest first; all exactly at c when all are near it
    Eigen::MatrixXd Zc;                // ohm, symmetric positive definite, Zc·C·Zc = L
    std::vector<double> ownImpedance;  // Zc(i,i): conductor i with the others at zero current
    bool hasPair = false;              // n = 2
    Pair pair;
};

enum class Status {
    ok,
    unreasonable,  // orders differ or are 0, a value is not finite, L or C not positive definite
};

// Zc = C^(-1/2)·(C^(1/2)·L·C^(1/2))^(1/2)·C^(-1/2); the symmetric parts of L and C are used.
Status figures(const Eigen::MatrixXd& L, const Eigen::MatrixXd& C, Figures& out);

// Digits of the figures' text: full for files, copies and the command line; fewer for reading.
constexpr int kFullDigits = 15;
constexpr int kShownDigits = 6;

// The words of the lines below, each a marked Chinese text, in the language wanted: the
// default keeps them Chinese, as the command line's summary and the export comments have them.
using Say = std::function<std::string(const char* chinese)>;
inline const Say kChinese = [](const char* chinese) { return std::string(chinese); };

// The figures as text lines with their units, numbers with up to `digits` significant digits:
// what the wizards' dialog shows, the command line's summary prints and the matrix export
// writes as comments.
std::vector<std::string> summaryLines(const Figures& f, int digits = kFullDigits, const Say& say = kChinese);
// When the matrices have no figures.
std::string unreasonableLine(const Say& say = kChinese);

// The figures of every set of a wizard's run, each set headed by its number and swept
// value when there are several.
std::vector<std::string> runFigures(const exchange::MatrixRun& run, int digits = kFullDigits,
                                    const Say& say = kChinese);

// The modes of the lossless line as its exact SPICE model takes them: the real
// transformation T of the modal voltages to the conductors' (V = T·Vm, and Im = Tᵀ·I for
// the currents), each mode's impedance and delay per metre. Modes of equal velocity,
// as in a homogeneous medium, get orthogonal patterns like any others.
Status lineModes(const Eigen::MatrixXd& L, const Eigen::MatrixXd& C, exchange::LineModes& out);

// The modes of every set of a run; false, modes untouched, when a set has none.
bool runModes(const exchange::MatrixRun& run, std::vector<exchange::LineModes>& modes);

}  // namespace characteristic
