// The conventional wire lines wizard described as a table, and its solver: three
// configurations, each with its medium and the wires entered one by one.
#include "matrixexport.h"
#include "trmark.h"
#include "wireentry.h"
#include "wirerun.h"
#include "wizardtable.h"

namespace wizard {
namespace {

using namespace linetypes::swept;

// A double because it becomes a Parameter's max. Within this namespace it hides the global
// kMaxWires of 10, which is the size of the wire table.
constexpr double kMaxWires = 9;  // the analysis takes nine signal conductors
constexpr std::string_view kErNotice = EMCALC_TR("wizard", "对 '介电常数 ER '进行动态分析");
constexpr std::string_view kRadiusNotice = EMCALC_TR("wizard", "对'半径R '进行动态分析");

// The bounds in these tables describe the accepted values to their readers; solve does not consult
// them and relies on readWireMedium, enterWire and wireRun to refuse an entry.
constexpr Parameter count(std::string_view label) {
    return {"wires", "N", label, "N", "", "", 1, kMaxWires, false, nullptr, "N, the number of wires", ""};
}
// The pointer to wirePermittivity is what gives this entry a sweep option, and wireSweep
// recognises the same quantity when it comes back in the inputs.
constexpr Parameter er(std::string_view label) {
    return {"er",    "ER",       label,      "ER", "", "", -kUnbounded, kUnbounded, false, &wirePermittivity,
            "ER, relative permittivity of the medium", kErNotice};
}
constexpr Parameter mur(std::string_view label) {
    return {"mur", "MUR", label, "MUR", "", "", -kUnbounded, kUnbounded, false, nullptr,
            "MUR, relative permeability of the medium", ""};
}
// The help text is an argument because R0 is a wire's radius in one layout and the shield's inner
// radius in another. Zero itself is excluded.
constexpr Parameter r0(std::string_view label, std::string_view help) {
    return {"r0", "MM", label, "R0", "mm", "", 0, kUnbounded, true, nullptr, help, ""};
}
// Shared by all three layouts as the first entry of a wire, so each of them offers the radius
// sweep.
constexpr Parameter radius{"r",
                           "MM",
                           EMCALC_TR("wizard", "半 径  R(毫米)"),
                           "R",
                           "mm",
                           "",
                           0,
                           kUnbounded,
                           true,
                           &wireRadius,
                           "R, the wire's radius",
                           kRadiusNotice};

// The order is fixed by solve, which reads these texts by position: N, ER, MUR, R0.
constexpr Parameter kFree[] = {
    count(EMCALC_TR("wizard", "导  线  数  目 N")), er(EMCALC_TR("wizard", "介  电  常  数 ER")),
    mur(EMCALC_TR("wizard", "磁   导   率  MUR")),
    r0(EMCALC_TR("wizard", "参考导体半径R0(毫米)"), "R0, the radius of the reference wire on the axis")};
// The three entries of a wire go by position into R, X and Y of the Wire struct, in this layout
// and the two below.
constexpr Parameter kFreeWire[] = {radius,
                                   {"x", "M", EMCALC_TR("wizard", "X  (米)"), "X", "m", "", -kUnbounded,
                                    kUnbounded, false, nullptr, "X, the position", ""},
                                   {"y", "M", EMCALC_TR("wizard", "Y  (米)"), "Y", "m", "", -kUnbounded,
                                    kUnbounded, false, nullptr, "Y, the position", ""}};

constexpr Parameter kShield[] = {
    count(EMCALC_TR("wizard", "导  线  数  目    N")), er(EMCALC_TR("wizard", "介 电 常 数 ER")),
    mur(EMCALC_TR("wizard", "磁  导  率 MUR")),
    r0(EMCALC_TR("wizard", "屏 蔽 罩 的 内 径 R0(毫米)"), "R0, the shield's inner radius")};
// D lands in Wire::X and THETA in Wire::Y. D may be 0, a wire on the axis.
constexpr Parameter kShieldWire[] = {
    radius,
    {"d", "MM", EMCALC_TR("wizard", "到屏蔽中心的距离 D(毫米)"), "D", "mm", "", 0, kUnbounded, false, nullptr,
     "D, the distance from the shield axis, below R0", ""},
    {"theta", "DEG", EMCALC_TR("wizard", "中 心 角  THETA(度)"), "THETA", "°", "", -kUnbounded, kUnbounded,
     false, nullptr, "THETA, the angle about the axis", ""}};

// Has no R0, so this layout supplies three texts where the others supply four.
constexpr Parameter kPlane[] = {count(EMCALC_TR("wizard", "导  线  数  目  N")),
                                er(EMCALC_TR("wizard", "介  电  常  数  ER")),
                                mur(EMCALC_TR("wizard", "导   磁   率  MUR"))};
// H lands in Wire::X and must be above 0, since the plane is at height 0.
constexpr Parameter kPlaneWire[] = {
    radius,
    {"h", "M", EMCALC_TR("wizard", "离 地 高 度    H(米)"), "H", "m", "", 0, kUnbounded, true, nullptr,
     "H, the height above the plane", ""},
    {"y", "M", EMCALC_TR("wizard", "离 纵 轴 距 离 Y(米)"), "Y", "m", "", -kUnbounded, kUnbounded, false,
     nullptr, "Y, the horizontal position", ""}};

// In the order of WireKind.
constexpr Layout kLayouts[] = {{"free", "多根平行导体", kFree, "wire", kFreeWire},
                               {"shield", "屏蔽线内多根导体", kShield, "wire", kShieldWire},
                               {"plane", "多根导体和一无界理想平板", kPlane, "wire", kPlaneWire}};

// Goes from texts to matrices in the order a user would enter them: medium, wires one by one, then
// the run. The first refusal returns a Solution holding only its code. The layout index is cast
// straight to WireKind, which is why kLayouts has to follow that enum.
Solution solve(const Inputs& in, Progress* progress) {
    Solution s;
    const auto kind = static_cast<WireKind>(in.layout);
    const auto& t = in.texts;
    int16_t n = 0;
    WireMedium medium;
    // The test on the layout keeps t.at(3) from being evaluated above a plane, where there is no
    // fourth text and at() would throw.
    const WireEntry entered =
        readWireMedium(kind, {t.at(0), t.at(1), t.at(2), kind == WireKind::abovePlane ? "" : t.at(3)}, n, medium);
    if (entered != WireEntry::ok) {
        // The medium is not the entry that the computing button closes, so closing is false.
        s.code = wireCode(entered, false);
        return s;
    }
    // More wires than N are refused; fewer are handled in the loop below.
    if (in.items.size() > size_t(n)) {
        s.code = Code::unreasonable;
        return s;
    }
    // Each wire is checked against those before it as it is entered; a wire not given is one
    // whose boxes were left empty.
    WireTable table{};
    for (int cur = 1; cur <= n; ++cur) {
        std::vector<std::string> w = cur <= int(in.items.size()) ? in.items[cur - 1] : std::vector<std::string>{};
        // Gives w exactly three texts: absent ones become empty and are then reported as missing.
        w.resize(3);
        const WireEntry entry = enterWire(kind, cur, w[0], w[1], w[2], table, medium.R0);
        if (entry != WireEntry::ok) {
            // With N = 3 and two wires given, wire 3 is the missing one and counts as closing.
            // With only one given, the loop stops at wire 2, which does not.
            s.code = wireCode(entry, cur == n);
            return s;
        }
    }
    const int16_t dynKind = wireSweep(in.sweep);
    WirePasses passes;
    if (const WireStatus status = wireRun(kind, n, table, medium, dynKind, passes, progress);
        status != WireStatus::ok) {
        s.code = wireCode(status);
        return s;
    }
    // The run and the lists read passes, so both must be made before it is moved into s.sets.
    s.run = wireMatrixRun(kind, table, medium, dynKind, passes);
    s.lists = {wireListLines(passes, false), wireListLines(passes, true)};
    s.sets = std::move(passes);
    return s;
}

}  // namespace

// A const at namespace scope has internal linkage by default. This extern declaration makes the
// name visible to wizardtable.cpp, which takes its address.
extern const Description kWireDescription;
// Keeps a span over kLayouts and views of literals, not copies, so what it refers to has to be
// static.
const Description kWireDescription{
    linetypes::Wizard::wire, "wires", "常规传输线CL矩阵向导",
    "L and C of round wires: free, in a cylindrical shield or above a plane",
    "L and C of round wires far apart compared with their radii, in a homogeneous\n"
    "medium: around a reference wire of radius R0 at the origin (free), inside a\n"
    "cylindrical shield of inner radius R0 (shield), or above a ground plane (plane).\n"
    "Each --wire gives one wire's radius R (mm) and position: X and Y (m) for free,\n"
    "the distance D from the shield axis (mm) and the angle THETA (degrees) for\n"
    "shield, the height H and the horizontal position Y (m) for plane.",
    kLayouts, solve};

// closing matters only for a missing entry, where it selects the code for the last wire. Having no
// default label, the switch lets a compiler warn about a new enumerator; unreasonable leaves it
// for the final return.
Code wireCode(WireEntry entry, bool closing) {
    switch (entry) {
        case WireEntry::ok:
            return Code::ok;
        case WireEntry::missing:
            return closing ? Code::wireMissingClosing : Code::wireMissing;
        case WireEntry::overlap:
            return Code::wireOverlap;
        case WireEntry::outsideShield:
            return Code::wireOutsideShield;
        case WireEntry::unreasonable:
            break;
    }
    return Code::unreasonable;
}

// Keeps cancelled apart from the failures, because a stopped run shows no message.
Code wireCode(WireStatus status) {
    switch (status) {
        case WireStatus::ok:
            return Code::ok;
        case WireStatus::singular:
            return Code::singular;
        case WireStatus::cancelled:
            return Code::cancelled;
        case WireStatus::unreasonable:
            break;
    }
    return Code::unreasonable;
}

// A null quantity, or one that is neither of the two, gives none and therefore a single pass with
// the entered values.
int16_t wireSweep(const linetypes::SweptQuantity* quantity) {
    if (sweeps(quantity, wirePermittivity)) return wiresweep::permittivity;
    if (sweeps(quantity, wireRadius)) return wiresweep::radius;
    return wiresweep::none;
}

}  // namespace wizard
