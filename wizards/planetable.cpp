// The ground-plane wizard described as a table, two layouts (microstrip and stripline, each its
// own command-line subcommand), its solver and its synthesis.
#include "planelines.h"
#include "planesynthesis.h"
#include "shortest.h"
#include "trmark.h"
#include "wizardtable.h"

namespace plane {
namespace {

using namespace linetypes::swept;
using wizard::Parameter;

// Through parameters() the width and gap rows also hand this bound to synthesize(), where it caps
// the bracket: at a height of 100 mm, 20 times the height would allow 2000, but the search goes no
// further than 1000.
constexpr double kLongest = 1000.0;  // mm: no board dimension is larger
constexpr double kMostPermittive = 1000.0;

// The rows both kinds share, with each kind's initial texts and its meaning of the height.
constexpr Parameter landsRow{"lands", "N", EMCALC_TR("wizard", "导体数目"), EMCALC_TR("plane", "导体数目"), "", "2", 1, 9, false, nullptr,
                             "N, the lands; the plane or planes are the reference", ""};
// A function because the initial text differs by kind. The key has to stay "width", and the next
// row's "gap", since synthesize() finds the limit by these names.
constexpr Parameter widthRow(std::string_view initial) {
    return {"width", "MM", EMCALC_TR("wizard", "线宽(毫米)"), EMCALC_TR("plane", "线宽"), "mm", initial, 0, kLongest, true, &planeWidth,
            "w, each land's width", EMCALC_TR("wizard", "对 '线宽' 进行动态分析")};
}
constexpr Parameter gapRow{"gap", "MM", EMCALC_TR("wizard", "线间距(毫米)"), EMCALC_TR("plane", "线间距"), "mm", "0.2", 0, kLongest, true, &planeGap,
                           "g, the gap between lands, edge to edge", EMCALC_TR("wizard", "对 '线间距' 进行动态分析")};
// The range starts at 0 for thin lands; synthesize() leaves a zero thickness out of its size
// ratios, where it would force the widest size to 0.
constexpr Parameter thicknessRow{"thickness", "MM", EMCALC_TR("wizard", "铜厚(毫米)"), EMCALC_TR("plane", "铜厚"), "mm", "0.035", 0, kLongest, false,
                                 nullptr, "t, the lands' thickness, 0 for thin lands", ""};
constexpr Parameter heightRow(std::string_view initial, std::string_view help) {
    return {"height", "MM", EMCALC_TR("wizard", "介质厚度(毫米)"), EMCALC_TR("plane", "介质厚度"), "mm", initial, 0, kLongest, true, &planeHeight, help,
            EMCALC_TR("wizard", "对 '介质厚度' 进行动态分析")};
}
constexpr Parameter erRow{"er", "ER", EMCALC_TR("wizard", "相对介电常数"), EMCALC_TR("plane", "相对介电常数"), "", "4.3", 1, kMostPermittive, false, nullptr,
                          "The dielectric's relative permittivity", ""};

// The first six rows stand in the same order for both kinds; only the tail differs, the cover
// layer here and the offset for stripline.
constexpr Parameter kMicrostrip[] = {
    landsRow,
    widthRow("0.3"),
    gapRow,
    thicknessRow,
    heightRow("0.2", "h, the substrate between the lands and the plane"),
    erRow,
    {"cover-thickness", "MM", EMCALC_TR("wizard", "覆盖层厚度(毫米)"), EMCALC_TR("plane", "覆盖层厚度"), "mm", "0", 0, kLongest, false, nullptr,
     "A cover layer (solder mask) over the substrate and the lands (0: none)", ""},
    {"cover-er", "ER", EMCALC_TR("wizard", "覆盖层相对介电常数"), EMCALC_TR("plane", "覆盖层相对介电常数"), "", "3.5", 1, kMostPermittive, false, nullptr,
     "The cover layer's relative permittivity", ""},
};
// The offset is signed: with b = 0.5, an offset of 0.1 puts the mid-thickness 0.35 mm above the
// lower plane and -0.1 puts it 0.15 mm above. Whether the lands still fit depends on several
// entries together, so this row's range alone can't decide it.
constexpr Parameter kStripline[] = {
    landsRow,
    widthRow("0.15"),
    gapRow,
    thicknessRow,
    heightRow("0.5", "b, the distance between the two planes"),
    erRow,
    {"offset", "MM", EMCALC_TR("wizard", "偏离中心距离(毫米)"), EMCALC_TR("plane", "偏离中心距离"), "mm", "0", -kLongest, kLongest, false, nullptr,
     "How far the lands' mid-thickness lies above the midplane", ""},
};

// The order matters: kindOf() reads index 1 as stripline and any other index as microstrip.
constexpr wizard::Layout kLayouts[] = {{"microstrip", "微带线", kMicrostrip, "", {}},
                                       {"stripline", "带状线", kStripline, "", {}}};

Kind kindOf(const wizard::Inputs& in) { return in.layout == 1 ? Kind::stripline : Kind::microstrip; }

// The three outcomes about an entry share one code. There is no default label, so a compiler that
// warns of unhandled enumerators can point out a new one, which until it is mapped ends as
// unreasonable.
wizard::Code code(Outcome outcome) {
    switch (outcome) {
        case Outcome::ok:
            return wizard::Code::ok;
        case Outcome::incomplete:
        case Outcome::notANumber:
        case Outcome::outOfRange:
            return wizard::Code::planeEntry;
        case Outcome::outsidePlanes:
            return wizard::Code::planeOutsidePlanes;
        case Outcome::noGapToSweep:
            return wizard::Code::planeNoGapToSweep;
        case Outcome::singular:
            return wizard::Code::singular;
        case Outcome::cancelled:
            return wizard::Code::cancelled;
        case Outcome::unreasonable:
            break;
    }
    return wizard::Code::unreasonable;
}

// The sets of a checked geometry as the windows, the files and the exports take them.
wizard::Solution solution(const Geometry& g, const linetypes::SweptQuantity* sweep, Progress* progress) {
    wizard::Solution s;
    const Run r = run(g, sweep, progress);
    if (r.outcome != Outcome::ok) {
        // A run that fails or is cancelled returns its code alone, with no sets, lists or refusal
        // text filled in.
        s.code = code(r.outcome);
        return s;
    }
    s.sets = matrixSets(r.sets);
    s.run = matrixRun(g, sweep, r.sets);
    Lines lines = listLines(r.sets);
    s.lists = {std::move(lines.inductance), std::move(lines.capacitance), std::move(lines.freeSpace)};
    return s;
}

wizard::Solution refused(const Checked& checked) {
    wizard::Solution s;
    s.code = code(checked.outcome);
    // Captures a copy because the function outlives both this call and the caller's local; the
    // text is made only once the language is known.
    s.refusal = [checked](const wizard::Say& say) { return refusal(checked, say); };
    return s;
}

wizard::Solution solveEntries(const wizard::Inputs& in, Progress* progress) {
    // The check comes before any solving because the solver takes its geometry as already checked.
    const Checked checked = check(kindOf(in), in.texts, in.sweep);
    if (checked.outcome != Outcome::ok) return refused(checked);
    return solution(checked.geometry, in.sweep, progress);
}

// Finds the size first, then runs the ordinary solution on the found geometry, so the sets and
// lists are built as for a direct solve. A sweep chosen in the inputs is ignored, and the entered
// width or gap still goes through check() although the search replaces it.
wizard::Solution synthesizeEntry(const wizard::Inputs& in, const wizard::Target& target, Progress* progress) {
    const Checked checked = check(kindOf(in), in.texts, nullptr);
    if (checked.outcome != Outcome::ok) return refused(checked);
    const SolveFor what = target.gap ? SolveFor::gap : SolveFor::width;
    const Synthesis found =
        synthesize(checked.geometry, target.differential ? Target::zdiff : Target::z0, target.ohms, what);
    if (found.outcome != Synthesis::Outcome::ok) {
        wizard::Solution s;
        // A target that doesn't suit the number of lands or is out of reach gets planeTarget. For
        // a failed search refusal() returns an empty text, so the code alone carries the reason.
        s.code = found.outcome == Synthesis::Outcome::failed ? wizard::Code::unreasonable : wizard::Code::planeTarget;
        s.refusal = [found, what](const wizard::Say& say) { return refusal(found, what, say); };
        return s;
    }
    wizard::Solution s = solution(found.geometry, nullptr, progress);
    const double value = what == SolveFor::width ? found.geometry.width : found.geometry.gap;
    // Goes in front so that the solved size heads the figures. The impedance shown is the one the
    // final trial reached, within 0.001 ohm of the target but not always equal to it: 49.9996,
    // say, for 50.
    s.run.figures.insert(s.run.figures.begin(),
                         std::string(what == SolveFor::width ? "线宽 = " : "线间距 = ") + exchange::shortest(value) +
                             " mm (" + (target.differential ? "Zdiff = " : "Z0 = ") +
                             exchange::shortest(found.achieved) + " Ω)");
    return s;
}

}  // namespace

// The spans view arrays of static storage duration, so callers may keep them for as long as the
// program runs.
std::span<const wizard::Parameter> parameters(Kind kind) {
    return kind == Kind::stripline ? std::span<const wizard::Parameter>(kStripline)
                                   : std::span<const wizard::Parameter>(kMicrostrip);
}

}  // namespace plane

namespace wizard {

// A const at namespace scope has internal linkage by default; declaring it extern first lets other
// sources refer to it.
extern const Description kPlaneDescription;
const Description kPlaneDescription{
    linetypes::Wizard::plane, "plane", "微带线/带状线CL矩阵向导",
    "L and C of lands over a ground plane or between two; Z0 or Zdiff synthesis",
    "L, C and C0 of N equal lands of width w at gap g and thickness t: microstrip, on a substrate\n"
    "of height h over a ground plane, air or a cover layer above; stripline, in one dielectric\n"
    "between two planes b apart. The plane or planes are the reference. --target-z0 (one land) or\n"
    "--target-zdiff (a pair) with --solve width|gap finds the width or gap for an impedance.",
    plane::kLayouts, plane::solveEntries, plane::synthesizeEntry, true};

}  // namespace wizard
