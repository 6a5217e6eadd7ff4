/*
 * Keeps the table that ties each wizard to its window, matrix files and sweepable quantities, and
 * computes the values a sweep steps through. Lookups search the table in order and hand out
 * references or pointers into it, which stay valid for the whole program and must not be freed.
 */
#include "linetypes.h"

#include <array>

namespace linetypes {
namespace {

// These arrays need static storage because the sweeps span in each table entry only points at
// them. They hold copies of the swept constants, so a pointer from a lookup differs from the
// address of swept::pcbSpacing; compare keys, not addresses.
constexpr SweptQuantity kPcbSweeps[] = {swept::pcbSpacing, swept::pcbThickness, swept::pcbPermittivity};
constexpr SweptQuantity kRibbonSweeps[] = {swept::ribbonSpacing, swept::ribbonInsulation};
constexpr SweptQuantity kWireSweeps[] = {swept::wirePermittivity, swept::wireRadius};
constexpr SweptQuantity kPlaneSweeps[] = {swept::planeWidth, swept::planeGap, swept::planeHeight};

// The three the input window has always listed, then the ground-plane wizard after them.
constexpr std::array<LineType, 4> kTypes{{
    {Wizard::pcb, "pcb", EMCALC_TR("linetypes", "PCB线CL矩阵"), "Form1", "c:\\pcb_L.det", "c:\\pcb_c.det", EMCALC_TR("linetypes", "动态分析量:PCB线参量"),
     kPcbSweeps},
    {Wizard::ribbon, "ribbon", EMCALC_TR("linetypes", "扁平线CL矩阵"), "forminput_bian", "c:\\bian_L.det", "c:\\bian_c.det",
     EMCALC_TR("linetypes", "动态分析量:扁线参量"), kRibbonSweeps},
    {Wizard::wire, "wire", EMCALC_TR("linetypes", "常规传输线CL矩阵"), "Form1_chang", "c:\\chang_L.det", "c:\\chang_c.det",
     EMCALC_TR("linetypes", "动态分析量:常规线参量"), kWireSweeps},
    {Wizard::plane, "plane", EMCALC_TR("linetypes", "微带线/带状线CL矩阵"), "Form1_plane", "c:\\plane_L.det", "c:\\plane_c.det",
     EMCALC_TR("linetypes", "动态分析量:微带线/带状线参量"), kPlaneSweeps},
}};

}  // namespace

std::span<const LineType> lineTypes() { return kTypes; }

const LineType& lineType(Wizard wizard) {
    for (const LineType& t : kTypes)
        if (t.wizard == wizard) return t;
    // A reference cannot say "none", so a value outside the table falls back to the pcb entry,
    // where byKey returns null.
    return kTypes[0];
}

const LineType* byKey(std::string_view key) {
    for (const LineType& t : kTypes)
        if (t.key == key) return &t;
    return nullptr;
}

const SweptQuantity* sweptByKey(std::string_view key) {
    for (const LineType& t : kTypes)
        for (const SweptQuantity& q : t.sweeps)
            if (q.key == key) return &q;
    return nullptr;
}

const SweptQuantity* exportedSweep(std::string_view exportName) {
    // The whole text must match, unit included: "线宽 (mm)" finds plane.width, "线宽" alone finds
    // nothing.
    for (const LineType& t : kTypes)
        for (const SweptQuantity& q : t.sweeps)
            if (q.exportName == exportName) return &q;
    return nullptr;
}

double sweepStep(double entered, int step, const SweptQuantity& quantity) {
    const int d = quantity.divisor;
    // The 4.0 forces floating-point division; in integers (d - 4) / d would be 0. With 2 entered
    // and divisor 20, step 0 gives 1.6 and step 8 gives 1.6 + 0.8 = 2.4.
    return (d - 4.0) / d * entered + step * entered / d;
}

StepRatio sweepRatio(const SweptQuantity& quantity, int step) {
    const int d = quantity.divisor;
    // Left unreduced: with divisor 10, step 0 is 6/10 and step 4 is 10/10.
    return {d - 4 + step, d};
}

double sweepFactor(const SweptQuantity& quantity, int step) {
    const StepRatio r = sweepRatio(quantity, step);
    // The cast comes before the division, so 12/10 gives 1.2 and not 1.
    return double(r.num) / r.den;
}

std::string_view analysisTitleSuffix(int16_t dynamicSet) { return dynamicSet == 1 ? "( f )" : "( L )"; }

}  // namespace linetypes
