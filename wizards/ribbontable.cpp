// The ribbon-cable wizard described as a table, and its solver.
#include "matrixexport.h"
#include "ribboncl.h"
#include "trmark.h"
#include "wizardtable.h"

namespace wizard {
namespace {

using namespace linetypes::swept;

// The order is fixed by use: solve copies entered texts by index into ribbon::Texts, which
// readInput takes as N, NF, IREF, RW, TD, ER, S. Moving a row here without changing readInput
// would swap quantities silently. NF stops at 500 because there are at least two wires and N·NF
// may not exceed 1000; checkInput still tests the product, since 100 wires with 500 terms satisfy
// both rows.
constexpr Parameter kParameters[] = {
    {"wires", "N", EMCALC_TR("wizard", "总的传输线数目  N"), "N", "", "", 2, ribbon::kMaxOrder, false,
     nullptr, "N, wires including the reference", ""},
    {"terms", "NF", EMCALC_TR("wizard", "傅立叶系数的个数  NF"), "NF", "", "10", 1, ribbon::kMaxOrder / 2,
     false, nullptr, "NF, Fourier terms per surface", ""},
    {"reference", "REF", EMCALC_TR("wizard", "参考导体的数目  IREF"), "IREF", "", "1", 1, ribbon::kMaxOrder,
     false, nullptr, "IREF, number of the reference wire, 1 to N", ""},
    {"radius", "MM", EMCALC_TR("wizard", "导线半径  RW (毫米)"), "RW", "mm", "", 0, kUnbounded, true, nullptr,
     "RW, wire radius", ""},
    {"insulation", "MM", EMCALC_TR("wizard", "绝缘层厚度  TD (毫米)"), "TD", "mm", "0.254", 0, kUnbounded,
     false, &ribbonInsulation, "TD, insulation thickness",
     EMCALC_TR("wizard", "对 '绝缘层厚度' 进行动态分析")},
    {"permittivity", "ER", EMCALC_TR("wizard", "绝缘层相对介电常数  ER"), "ER", "", "3.5", -kUnbounded,
     kUnbounded, false, nullptr, "ER, insulation relative permittivity", ""},
    {"pitch", "MM", EMCALC_TR("wizard", "相邻线的距离 S (毫米)"), "S", "mm", "", 0, kUnbounded, true,
     &ribbonSpacing, "S, centre spacing of the wires, at least 2·(RW + TD)",
     EMCALC_TR("wizard", "对 '相邻线的距离' 进行动态分析")},
};

constexpr Layout kLayouts[] = {{"", "", kParameters, "", {}}};

Solution solve(const Inputs& in, Progress* progress) {
    Solution s;
    ribbon::Texts texts;
    // Exactly seven texts are taken; at() throws std::out_of_range if the form supplies fewer.
    for (size_t k = 0; k < texts.size(); ++k) texts[k] = in.texts.at(k);
    const ribbon::Sweep sweep = ribbonSweep(in.sweep);
    ribbon::Input input;
    std::vector<ribbon::Set> sets;
    ribbon::Status status = ribbon::readInput(texts, input);
    if (status == ribbon::Status::Ok) status = ribbon::ribboncl(input, sweep, sets, progress);
    // A failed run returns its code alone, leaving sets, run and lists as default-built.
    if (status != ribbon::Status::Ok) {
        s.code = ribbonCode(status);
        return s;
    }
    s.sets = ribbon::matrixSets(sets);
    s.run = ribbonMatrixRun(input, sweep, sets);
    s.lists.resize(4);
    // Each list gathers its lines over all passes in pass order. With three wires a set gives 3
    // lines of L, 3 of C and 4 of C0, so a nine-pass sweep gives 27, 27 and 36.
    for (const ribbon::Set& set : sets) {
        for (auto [list, lines] : {std::pair{0, ribbon::lLines(set)}, {1, ribbon::cLines(set)}, {2, ribbon::c0Lines(set)}})
            s.lists[list].insert(s.lists[list].end(), lines.begin(), lines.end());
    }
    s.lists[3] = ribbon::inputLines(input);
    return s;
}

}  // namespace

// A namespace-scope const has internal linkage by default; this prior extern declaration lets
// other files link to the table.
extern const Description kRibbonDescription;
const Description kRibbonDescription{
    linetypes::Wizard::ribbon, "ribbon", "扁平线CL矩阵向导",
    "L and C of a ribbon cable of insulated round wires",
    "L, C and C0 of a ribbon cable: N equal round wires of radius RW in insulations of\n"
    "thickness TD and permittivity ER, side by side at centre spacing S, one of them\n"
    "the reference; the charges are Fourier series of NF terms.",
    kLayouts, solve};

Code ribbonCode(ribbon::Status status) {
    using ribbon::Status;
    // There is no default label, so a compiler can warn when a new Status has no case.
    // Unreasonable leaves the switch for the shared return below.
    switch (status) {
        case Status::Ok:
            return Code::ok;
        case Status::MissingInput:
            return Code::ribbonMissing;
        case Status::Overlap:
            return Code::ribbonOverlap;
        case Status::WireCount:
            return Code::ribbonWireCount;
        case Status::Singular:
            return Code::singular;
        case Status::FileError:
            return Code::fileError;
        case Status::TooLarge:
            return Code::ribbonTooLarge;
        case Status::Cancelled:
            return Code::cancelled;
        case Status::Unreasonable:
            break;
    }
    return Code::unreasonable;
}

// Matches the same two quantities that kParameters ties to TD and S; any other result means a
// single pass. For an entered thickness of 0.254 mm, Thickness runs from 0.1524 to 0.3556 mm.
ribbon::Sweep ribbonSweep(const linetypes::SweptQuantity* quantity) {
    if (sweeps(quantity, ribbonInsulation)) return ribbon::Sweep::Thickness;
    if (sweeps(quantity, ribbonSpacing)) return ribbon::Sweep::Spacing;
    return ribbon::Sweep::None;
}

}  // namespace wizard
