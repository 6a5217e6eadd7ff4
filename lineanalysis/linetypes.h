#pragma once
// The hand-over between the analysis and its wizards, in one table: the line type
// as the input window lists it, the wizard window it opens, the pair of matrix files the
// wizard writes and the analysis reads, and the quantities the wizard can sweep with the
// suffix the plot titles carry. The input window, the wizards and the results window all
// take these from here.
#include <cstdint>
#include <span>
#include <string_view>

#include "trmark.h"

namespace linetypes {

enum class Wizard { pcb, ribbon, wire, plane };

// A wizard quantity swept over nine steps: step k (0..8) takes (d - 4 + k) / d times the
// entered value, d the divisor, so step 4 is the entered value.
struct SweptQuantity {
    std::string_view key;          // ASCII and stable: what files and callers name it by
    std::string_view titleSuffix;  // name11 while it is swept
    int divisor;                   // 10: 0.6 to 1.4 times; 20: 0.8 to 1.2 times
    std::string_view exportName;   // what a wizard's matrix CSV says is swept, its unit included
};

// Every quantity a wizard can sweep, each one suffix and one step rule.
namespace swept {
inline constexpr SweptQuantity pcbSpacing{"pcb.spacing", EMCALC_TR("linetypes", "(导体间距)"), 10, "导体间距 (mm)"};
inline constexpr SweptQuantity pcbThickness{"pcb.thickness", EMCALC_TR("linetypes", "(板厚度)"), 10, "板厚度 (mm)"};
inline constexpr SweptQuantity pcbPermittivity{"pcb.permittivity", EMCALC_TR("linetypes", "(相对介电数)"), 10, "板相对介电常数"};
inline constexpr SweptQuantity ribbonSpacing{"ribbon.spacing", EMCALC_TR("linetypes", "(邻线距离)"), 10, "S (mm)"};
inline constexpr SweptQuantity ribbonInsulation{"ribbon.insulation", EMCALC_TR("linetypes", "(绝缘层厚)"), 10, "TD (mm)"};
inline constexpr SweptQuantity wirePermittivity{"wire.permittivity", "( ER )", 10, "ER"};
inline constexpr SweptQuantity wireRadius{"wire.radius", EMCALC_TR("linetypes", "(导线半径)"), 20, "导线半径/输入半径"};
inline constexpr SweptQuantity planeWidth{"plane.width", EMCALC_TR("linetypes", "(线宽)"), 10, "线宽 (mm)"};
inline constexpr SweptQuantity planeGap{"plane.gap", EMCALC_TR("linetypes", "(线间距)"), 10, "线间距 (mm)"};
inline constexpr SweptQuantity planeHeight{"plane.height", EMCALC_TR("linetypes", "(介质厚度)"), 10, "介质厚度 (mm)"};
}  // namespace swept

struct LineType {
    Wizard wizard;
    std::string_view key;     // ASCII and stable: "pcb", "ribbon", "wire", "plane"
    std::string_view combo;   // the Combo1 entry
    std::string_view window;  // the wizard's window
    std::string_view fileL;   // the pair, as the windows name it
    std::string_view fileC;
    std::string_view plotQuantity;  // what the dynamic plot says is swept
    std::span<const SweptQuantity> sweeps;
};

std::span<const LineType> lineTypes();
const LineType& lineType(Wizard wizard);
// The line type or the wizard quantity of an ASCII key; none for another key.
const LineType* byKey(std::string_view key);
const SweptQuantity* sweptByKey(std::string_view key);
// The wizard quantity a matrix CSV names as swept; none for another text.
const SweptQuantity* exportedSweep(std::string_view exportName);

// The value of step k (0..8) of a swept quantity entered as x: (d - 4)/d · x + k · x / d.
double sweepStep(double entered, int step, const SweptQuantity& quantity);

// The factor on the entered value at step k (0..8) of a wizard quantity, (d - 4 + k) / d,
// as a ratio of whole numbers and as their quotient.
struct StepRatio {
    int num = 1, den = 1;
};
StepRatio sweepRatio(const SweptQuantity& quantity, int step);
double sweepFactor(const SweptQuantity& quantity, int step);

// The analysis' own swept quantities: what dynamicSet selects, and the plot-title suffix
// that names it. A wizard given up names the length unless the frequency is swept.
std::string_view analysisTitleSuffix(int16_t dynamicSet);

}  // namespace linetypes
