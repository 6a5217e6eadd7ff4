/*
 * Takes the typed entries of a ground-plane problem to a checked geometry, solves it once or for
 * the nine steps of a sweep, and reshapes the matrices for the matrix files, the exports and the
 * result lists. The parameter table of the kind supplies the limits, names and units, and its row
 * order ties the checks, the refusal messages and the export together. The entries are to be
 * checked before the run, which does not test the geometry itself. Both get their swept geometries
 * from the same function, so the extremes tested are the ones solved. The impedance functions work
 * on one solved set.
 */
#include "planelines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "characteristic.h"
#include "numtext.h"
#include "shortest.h"
#include "trmark.h"

namespace plane {
namespace {

using linetypes::swept::planeGap;
using linetypes::swept::planeHeight;
using linetypes::swept::planeWidth;

// A quantity added here also needs its branch in sweptGeometry, or its sweep would solve nine
// equal geometries.
constexpr linetypes::SweptQuantity kSweeps[] = {planeWidth, planeGap, planeHeight};

// Positions in the kind's parameter table. The sixth is the cover thickness for microstrip but the
// offset for stripline; check reads the seventh, the cover permittivity, only for microstrip.
enum Row { lands, width, gap, thickness, height, er, sixth, seventh };

// In m/s, the same value the solver derives L with, so impedances taken from C and C0 agree with
// its L.
constexpr double kLightSpeed = 299792458.0;

}  // namespace

std::string_view kindName(Kind kind) { return kind == Kind::stripline ? "带状线" : "微带线"; }

std::span<const linetypes::SweptQuantity> sweeps() { return kSweeps; }

// Stops at the first refusal. While the entries are walked, out.parameter already points at the
// current row, so a refusal there names its entry.
Checked check(Kind kind, const std::vector<std::string>& texts, const linetypes::SweptQuantity* sweep) {
    const auto rows = parameters(kind);
    Checked out;
    out.geometry.kind = kind;  // a refusal names its entry from the kind's own rows
    std::vector<double> v(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const wizard::Parameter& p = rows[i];
        out.parameter = static_cast<int>(i);
        // A list shorter than the table counts as empty entries and ends as incomplete; surplus
        // texts are ignored.
        const std::string text = i < texts.size() ? texts[i] : std::string();
        if (text.find_first_not_of(" \t") == std::string::npos) return out.outcome = Outcome::incomplete, out;
        const auto value = numtext::parseDouble(text);
        // A land count of 2.5 is refused here, before the conversion to int could cut it to 2.
        if (!value || !std::isfinite(*value) || (i == lands && *value != std::floor(*value)))
            return out.outcome = Outcome::notANumber, out;
        if (*value > p.max || *value < p.min || (p.minExcluded && *value == p.min))
            return out.outcome = Outcome::outOfRange, out;
        v[i] = *value;
    }
    // From here on a refusal concerns the geometry as a whole, and -1 keeps the message from
    // blaming an entry.
    out.parameter = -1;
    Geometry& g = out.geometry;
    g.kind = kind;
    g.lands = static_cast<int>(v[lands]);
    g.width = v[width];
    g.gap = v[gap];
    g.thickness = v[thickness];
    g.height = v[height];
    g.er = v[er];
    if (kind == Kind::microstrip) {
        g.coverThickness = v[sixth];
        g.coverEr = v[seventh];
    } else {
        g.offset = v[sixth];
    }
    if (sweep && sweep->key == planeGap.key && g.lands == 1) return out.outcome = Outcome::noGapToSweep, out;
    // The extremes a sweep reaches must hold as well as the entered values.
    for (int step : {0, 8}) {
        // Without a sweep both turns test the entered geometry. With one, a land that fits at the
        // entered height may reach a plane at a smaller one.
        const Geometry s = sweep ? sweptGeometry(g, *sweep, step) : g;
        if (kind == Kind::stripline) {
            // The offset is measured from mid-height. With height 1, thickness 0.1 and offset 0.5
            // the land spans 0.95 to 1.05 and is refused; touching a plane is refused too.
            const double bottom = 0.5 * s.height + s.offset - 0.5 * s.thickness;
            if (bottom <= 0 || bottom + s.thickness >= s.height) return out.outcome = Outcome::outsidePlanes, out;
        }
        std::vector<double> sizes{s.width, s.height};
        // The gap of a single land and a thickness of zero, the thin land, stay out of the
        // comparison; a zero would make every ratio too large.
        if (s.lands > 1) sizes.push_back(s.gap);
        if (s.thickness > 0) sizes.push_back(s.thickness);
        const auto [lo, hi] = std::minmax_element(sizes.begin(), sizes.end());
        // A width of 0.001 beside a height of 20 is refused, as 20 exceeds 1e4 · 0.001 = 10.
        if (*hi > kLargestRatio * *lo) return out.outcome = Outcome::unreasonable, out;
    }
    return out;
}

namespace {

// A number as the messages show it: up to four significant digits.
std::string shown(double v) {
    char text[32];
    // A large limit turns to exponent form: 1000000 reads 1e+06.
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

}  // namespace

std::string refusal(const Checked& checked, const wizard::Say& say) {
    if (checked.parameter < 0) return {};
    // Works for the very first entry too, because check stores the kind before it tests anything.
    const wizard::Parameter& p = parameters(checked.geometry.kind)[checked.parameter];
    std::string unit;
    if (!p.unit.empty()) unit.append(" ").append(p.unit);
    // %1 the entry's name, %2 and %3 its limits with their unit
    const char* text = checked.outcome == Outcome::incomplete ? EMCALC_TR("plane", "请输入参数: %1")
                       : p.key == "lands"                     ? EMCALC_TR("plane", "%1应为1到9的整数")
                       : p.minExcluded                        ? EMCALC_TR("plane", "%1应大于%2且不大于%3")
                                                              : EMCALC_TR("plane", "%1应不小于%2且不大于%3");
    std::string out = say(text);
    // The order matches the marks, values[0] for %1, and the limits carry their unit with them.
    const std::string values[] = {say(std::string(p.name).c_str()), shown(p.min) + unit, shown(p.max) + unit};
    for (int k = 2; k >= 0; --k) {  // from the last, so a name holding "%1" stays as it is
        const std::string mark = "%" + std::to_string(k + 1);
        if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), values[k]);
    }
    return out;
}

// Quantities are matched by key, and an unknown one leaves the geometry as it was. Each step
// starts from the entered values, so steps do not build on each other.
Geometry sweptGeometry(const Geometry& g, const linetypes::SweptQuantity& quantity, int step) {
    Geometry s = g;
    if (quantity.key == planeWidth.key) s.width = linetypes::sweepStep(g.width, step, quantity);
    if (quantity.key == planeGap.key) s.gap = linetypes::sweepStep(g.gap, step, quantity);
    if (quantity.key == planeHeight.key) s.height = linetypes::sweepStep(g.height, step, quantity);
    return s;
}

Run run(const Geometry& g, const linetypes::SweptQuantity* sweep, Progress* progress) {
    Run out;
    const int count = sweep ? 9 : 1;
    // Each set is a pass of one step: count steps in all.
    if (progress) progress->begin(count, count);
    for (int k = 0; k < count; ++k) {
        // A stop takes effect between sets, not within one, and drops the sets already finished.
        if (stopRequested(progress)) return {Outcome::cancelled, {}};
        Matrices m;
        const Status status = solve(sweep ? sweptGeometry(g, *sweep, k) : g, m);
        if (status == Status::singular) return {Outcome::singular, {}};
        // What remains here is a result that is not finite.
        if (status != Status::ok) return {Outcome::unreasonable, {}};
        out.sets.push_back(std::move(m));
        if (progress) {
            progress->advance();
            progress->passDone();
        }
    }
    return out;
}

records::MatrixSets matrixSets(const std::vector<Matrices>& sets) {
    records::MatrixSets out;
    // The first set's order serves for all, since a sweep changes width, gap or height but not the
    // number of lands.
    out.n = sets.empty() ? 0 : static_cast<int>(sets.front().L.rows());
    // Shifts Eigen's indices from 0 to the 1 that RealMatrix counts from.
    const auto real = [n = out.n](const Eigen::MatrixXd& m) {
        RealMatrix<double> r(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) r(i, j) = m(i - 1, j - 1);
        return r;
    };
    for (const Matrices& set : sets) {
        out.L.push_back(real(set.L));
        out.C.push_back(real(set.C));
    }
    return out;
}

exchange::MatrixRun matrixRun(const Geometry& g, const linetypes::SweptQuantity* sweep,
                              const std::vector<Matrices>& sets) {
    using exchange::shortest;
    exchange::MatrixRun run;
    run.wizard = "微带线/带状线CL矩阵向导 (" + std::string(kindName(g.kind)) + ")";
    const auto rows = parameters(g.kind);
    // Listed in the order of Row. The loop below stops at the table's length, so a trailing cover
    // permittivity is left out where the kind has no such row.
    const double values[] = {double(g.lands), g.width, g.gap, g.thickness, g.height, g.er,
                             g.kind == Kind::microstrip ? g.coverThickness : g.offset, g.coverEr};
    for (size_t i = 0; i < rows.size(); ++i)
        run.inputs.push_back({std::string(rows[i].name), i == lands ? std::to_string(g.lands) : shortest(values[i]),
                              std::string(rows[i].unit)});
    // Stays -1 without a sweep, or when no row carries the quantity's key; the export then names
    // no swept quantity.
    int sweptRow = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (sweep && rows[i].sweep && rows[i].sweep->key == sweep->key) sweptRow = static_cast<int>(i);
    if (sweptRow >= 0) {
        run.swept = run.inputs[sweptRow].name;
        run.sweptUnit = run.inputs[sweptRow].unit;
        run.sweptKey = sweep->key;
    }
    run.n = sets.empty() ? 0 : static_cast<int>(sets.front().L.rows());
    // Flattens row by row: element (i, j) lands at i·n + j.
    const auto full = [](const Eigen::MatrixXd& m) {
        std::vector<double> v;
        for (int i = 0; i < m.rows(); ++i)
            for (int j = 0; j < m.cols(); ++j) v.push_back(m(i, j));
        return v;
    };
    // The label comes from the same step function as the solved geometry, so the two agree. A row
    // found implies a sweep was given, which makes the dereference valid.
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back({sweptRow < 0 ? "" : shortest(linetypes::sweepStep(values[sweptRow], int(k), *sweep)),
                            full(sets[k].L), full(sets[k].C), full(sets[k].C0)});
    // Must stay last, as the figures are worked out from the run filled in above.
    run.figures = characteristic::runFigures(run);
    return run;
}

// For two lands each set adds four lines for L, four for C and three for C0. The index forms
// differ on purpose of format: "L(1, 2)" has a blank after the comma, "C(1,2)" has none.
Lines listLines(const std::vector<Matrices>& sets) {
    using numtext::formatDouble;
    using std::to_string;
    Lines lines;
    for (const Matrices& set : sets) {
        const int n = static_cast<int>(set.L.rows());
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                lines.inductance.push_back("L(" + to_string(i + 1) + ", " + to_string(j + 1) +
                                           ")= " + formatDouble(set.L(i, j)));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                lines.capacitance.push_back("C(" + to_string(i + 1) + "," + to_string(j + 1) +
                                            ")= " + formatDouble(set.C(i, j), true));
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j)
                lines.freeSpace.push_back("C0(" + to_string(i + 1) + "," + to_string(j + 1) +
                                          ")= " + formatDouble(set.C0(i, j), true));
    }
    return lines;
}

// Z0 = √(L/C) = 1/(c·√(C·C0)) for one land.
double z0(const Matrices& m) { return 1 / (kLightSpeed * std::sqrt(m.C(0, 0) * m.C0(0, 0))); }

// A symmetric pair's odd mode: the capacitances C11 − C12 with and without the dielectrics.
double zdiff(const Matrices& m) {
    // Needs at least two lands. C12 is negative, so the difference exceeds C11: with 100 and -10
    // pF/m, and 40 and -5 pF/m without dielectrics, the odd capacitances are 110 and 45 pF/m and
    // the result is about 94.8 ohm.
    const double odd = m.C(0, 0) - m.C(0, 1), odd0 = m.C0(0, 0) - m.C0(0, 1);
    return 2 / (kLightSpeed * std::sqrt(odd * odd0));
}

}  // namespace plane
