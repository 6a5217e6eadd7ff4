// The printed-circuit-board lines wizard described as a table, and its solver.
#include "matrixexport.h"
#include "pcbconstants.h"
#include "pcbwizard.h"
#include "trmark.h"
#include "wizardtable.h"

namespace wizard {
namespace {

using namespace linetypes::swept;

// The order of the rows is a contract: solve reads the entries by position, 0 for N up to 6 for
// the permittivity, so moving or inserting a row means changing solve too. The limits here hold
// for one entry at a time. Segments stop at 2000 / 2 = 1000 because N is at least 2; the product
// Ns·N has its own outcome, tooLarge. The rows that point to a swept quantity are the ones
// pcbSweep recognises.
constexpr Parameter kParameters[] = {
    {"lands", "N", EMCALC_TR("wizard", "导体数目"), "导体数目", "", "", 2, pcbconst::maxSegments, false,
     nullptr, "N, lands including the reference", ""},
    {"segments", "NS", EMCALC_TR("wizard", "导体分段数目"), "导体分段数目", "", "10", 1,
     pcbconst::maxSegments / 2, false, nullptr, "Segments per land, a whole number", ""},
    {"reference", "REF", EMCALC_TR("wizard", "参考导线标号"), "参考导线标号", "", "", 1,
     pcbconst::maxSegments, false, nullptr, "Number of the reference land, 1 to N", ""},
    {"width", "MM", EMCALC_TR("wizard", "导体宽度(毫米)"), "导体宽度", "mm", "", 0, kUnbounded, true, nullptr,
     "Land width", ""},
    {"spacing", "MM", EMCALC_TR("wizard", "导体间距(毫米)"), "导体间距", "mm", "", 0, kUnbounded, true,
     &pcbSpacing, "Spacing of the lands, edge to edge", EMCALC_TR("wizard", "对 '导体间距' 进行动态分析")},
    {"thickness", "MM", EMCALC_TR("wizard", "板厚度(毫米)"), "板厚度", "mm", "1.194", 0, kUnbounded, true,
     &pcbThickness, "Board thickness", EMCALC_TR("wizard", "对 '板厚度' 进行动态分析")},
    {"permittivity", "ER", EMCALC_TR("wizard", "板相对介电常数"), "板相对介电常数", "", "4.7", 0, kUnbounded,
     true, &pcbPermittivity, "Board relative permittivity",
     EMCALC_TR("wizard", "对 '板相对介电常数' 进行动态分析")},
};

constexpr Layout kLayouts[] = {{"", "", kParameters, "", {}}};

// Checks the texts, runs the sets, then shapes them for the three consumers. Either early return
// carries a code and no results.
Solution solve(const Inputs& in, Progress* progress) {
    Solution s;
    const auto& t = in.texts;
    const PcbTexts texts{t.at(0), t.at(1), t.at(2), t.at(3), t.at(4), t.at(5), t.at(6)};
    const PcbChecked checked = checkPcbTexts(texts);
    if (checked.outcome != PcbOutcome::ok) {
        s.code = pcbCode(checked.outcome);
        return s;
    }
    const PcbSweep sweep = pcbSweep(in.sweep);
    const PcbRun run = pcbRun(checked.inputs, sweep, progress);
    if (run.outcome != PcbOutcome::ok) {
        s.code = pcbCode(run.outcome);
        return s;
    }
    s.sets = pcbMatrixSets(run.sets);
    // Both forms of the entries go along: the texts keep the typed millimetres, while the checked
    // inputs hold lengths in thousandths of an inch.
    s.run = pcbMatrixRun(texts, checked.inputs, sweep, run.sets);
    PcbLines lines = pcbListLines(run.sets);
    // The lists go in the order L, C, C0, all drawn from the same sets as the matrix files and the
    // export.
    s.lists = {std::move(lines.inductance), std::move(lines.capacitance), std::move(lines.freeSpace)};
    return s;
}

}  // namespace

// A const object at namespace scope is private to its source file unless first declared extern;
// without this line other files could not link to the description.
extern const Description kPcbDescription;
const Description kPcbDescription{
    linetypes::Wizard::pcb, "pcb", "PCB线CL矩阵向导",
    "L and C of printed-circuit-board lands on a dielectric board",
    "L, C and C0 of printed-circuit-board lands on a dielectric board: N lands of width\n"
    "w at edge-to-edge spacing s on a board of thickness t, one of them the reference.",
    kLayouts, solve};

// There is no default label, so a compiler can warn when a new outcome is left without a code.
// Such a value would come out as unreasonable.
Code pcbCode(PcbOutcome outcome) {
    switch (outcome) {
        case PcbOutcome::ok:
            return Code::ok;
        case PcbOutcome::fewLands:
            return Code::pcbFewLands;
        case PcbOutcome::refBeyondN:
            return Code::pcbRefBeyondN;
        case PcbOutcome::incomplete:
            return Code::pcbIncomplete;
        case PcbOutcome::spacingNotPositive:
            return Code::pcbSpacingNotPositive;
        case PcbOutcome::tooLarge:
            return Code::pcbTooLarge;
        case PcbOutcome::singular:
            return Code::singular;
        case PcbOutcome::cancelled:
            return Code::cancelled;
        case PcbOutcome::unreasonable:
            break;
    }
    return Code::unreasonable;
}

// A quantity that matches none of the three gives none, so the run computes a single set from the
// entered values.
PcbSweep pcbSweep(const linetypes::SweptQuantity* quantity) {
    if (sweeps(quantity, pcbSpacing)) return PcbSweep::spacing;
    if (sweeps(quantity, pcbThickness)) return PcbSweep::thickness;
    if (sweeps(quantity, pcbPermittivity)) return PcbSweep::permittivity;
    return PcbSweep::none;
}

}  // namespace wizard
