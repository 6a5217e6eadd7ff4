#include "matrixexport.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "characteristic.h"
#include "linetypes.h"
#include "numtext.h"
#include "shortest.h"
#include "wizardtable.h"

namespace {

// The full matrix from its upper triangle, as the analysis reads it from the matrix
// files: the computed lower triangle may differ from the upper one in its last digit.
template <class T>
std::vector<double> widened(const RealMatrix<T>& m) {
    const int n = m.rows;
    std::vector<double> full(static_cast<size_t>(n) * n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            full[static_cast<size_t>(i - 1) * n + (j - 1)] = m(std::min(i, j), std::max(i, j));
    return full;
}

// The run with its sets' characteristic figures.
exchange::MatrixRun withFigures(exchange::MatrixRun run) {
    run.figures = characteristic::runFigures(run);
    return run;
}

using exchange::shortest;

// An input as the wizard holds it, named as its table names it: a count, or a number in its
// own precision. suffix numbers an item's entry ("R2").
exchange::RunInput input(const wizard::Parameter& p, int value, const std::string& suffix = "") {
    return {std::string(p.name) + suffix, std::to_string(value), std::string(p.unit)};
}
template <class T>
exchange::RunInput input(const wizard::Parameter& p, T value, const std::string& suffix = "") {
    return {std::string(p.name) + suffix, shortest(value), std::string(p.unit)};
}

const wizard::Layout& layoutOf(linetypes::Wizard w, int layout = 0) {
    return wizard::description(w).layouts[size_t(layout)];
}

// The decimal a single-precision input was entered as: the shortest text it reads back from.
double asEntered(float value) {
    const std::string text = shortest(value);
    double entered = value;
    std::from_chars(text.data(), text.data() + text.size(), entered);
    return entered;
}

// Names the run's swept quantity after the entry that sweeps it, and by its key.
void nameSwept(exchange::MatrixRun& run, const wizard::Layout& layout, const linetypes::SweptQuantity* quantity) {
    if (!quantity) return;
    const wizard::Parameter* p = wizard::sweptParameter(layout, *quantity);
    run.swept = p->name;
    run.sweptUnit = p->unit;
    run.sweptKey = quantity->key;
}

}  // namespace

exchange::MatrixRun pcbMatrixRun(const PcbTexts& texts, const PcbInputs& inputs, PcbSweep sweep,
                                 const std::vector<PcbSet>& sets) {
    using numtext::leadingNumber;
    const wizard::Layout& layout = layoutOf(linetypes::Wizard::pcb);
    const auto& p = layout.parameters;
    exchange::MatrixRun run;
    run.wizard = wizard::description(linetypes::Wizard::pcb).title;
    const double w = leadingNumber(texts.width), s = leadingNumber(texts.spacing);
    const double t = leadingNumber(texts.thickness);
    run.inputs = {input(p[0], int(inputs.n)), input(p[1], int(inputs.ns)), input(p[2], int(inputs.ref)),
                  input(p[3], w),             input(p[4], s),              input(p[5], t),
                  input(p[6], inputs.er)};
    const linetypes::SweptQuantity* quantity = sweep == PcbSweep::none ? nullptr : &sweptQuantity(sweep);
    nameSwept(run, layout, quantity);
    const double entered = sweep == PcbSweep::spacing ? s : sweep == PcbSweep::thickness ? t : inputs.er;
    run.n = sets.empty() ? 0 : sets.front().L.rows;
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back({quantity ? shortest(linetypes::sweepStep(entered, int(k), *quantity)) : "",
                            widened(sets[k].L), widened(sets[k].C), widened(sets[k].C0)});
    return withFigures(std::move(run));
}

exchange::MatrixRun ribbonMatrixRun(const ribbon::Input& in, ribbon::Sweep sweep,
                                    const std::vector<ribbon::Set>& sets) {
    const wizard::Layout& layout = layoutOf(linetypes::Wizard::ribbon);
    const auto& p = layout.parameters;
    exchange::MatrixRun run;
    run.wizard = wizard::description(linetypes::Wizard::ribbon).title;
    run.inputs = {input(p[0], int(in.N)), input(p[1], int(in.NF)), input(p[2], int(in.IREF)), input(p[3], in.RW),
                  input(p[4], in.TD),     input(p[5], in.ER),      input(p[6], in.S)};
    const bool thickness = sweep == ribbon::Sweep::Thickness;
    const linetypes::SweptQuantity* quantity = thickness                        ? &linetypes::swept::ribbonInsulation
                                               : sweep == ribbon::Sweep::Spacing ? &linetypes::swept::ribbonSpacing
                                                                                 : nullptr;
    nameSwept(run, layout, quantity);
    // The swept value at each step in the wizard's single precision, stepped from the value as
    // entered (1.6, not the float's 1.600000023841858), so the set texts are the decimals swept.
    const double entered = asEntered(thickness ? in.TD : in.S);
    run.n = sets.empty() ? 0 : sets.front().L.rows;
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back({quantity ? shortest(float(linetypes::sweepStep(entered, int(k), *quantity))) : "",
                            widened(sets[k].L), widened(sets[k].C), widened(sets[k].C0)});
    return withFigures(std::move(run));
}

exchange::MatrixRun wireMatrixRun(WireKind kind, const WireTable& wires, const WireMedium& medium,
                                  int16_t dynKind, const WirePasses& passes) {
    const int k = static_cast<int>(kind);
    const wizard::Layout& layout = layoutOf(linetypes::Wizard::wire, k);
    const auto& p = layout.parameters;
    exchange::MatrixRun run;
    run.wizard = std::string(wizard::description(linetypes::Wizard::wire).title) + " (" + std::string(layout.name) + ")";
    run.n = passes.n;
    run.inputs = {input(p[0], int(passes.n)), input(p[1], medium.ER), input(p[2], medium.MUR)};
    if (p.size() > 3) run.inputs.push_back(input(p[3], medium.R0));
    for (int i = 1; i <= passes.n; ++i) {
        const std::string number = std::to_string(i);
        run.inputs.push_back(input(layout.item[0], wires[i].R, number));
        run.inputs.push_back(input(layout.item[1], wires[i].X, number));
        run.inputs.push_back(input(layout.item[2], wires[i].Y, number));
    }
    const linetypes::SweptQuantity* quantity = dynKind == wiresweep::permittivity ? &linetypes::swept::wirePermittivity
                                               : dynKind == wiresweep::radius     ? &linetypes::swept::wireRadius
                                                                                  : nullptr;
    nameSwept(run, layout, quantity);
    // A radius sweep is named by its factor on every entered radius, as the line results name it.
    if (dynKind == wiresweep::radius) run.swept = "导线半径/输入半径", run.sweptUnit.clear();
    for (size_t s = 0; s < passes.L.size(); ++s) {
        const int step = static_cast<int>(s);
        std::string value;
        if (dynKind == wiresweep::permittivity) value = shortest(sweptMedium(medium, dynKind, step).ER);
        if (dynKind == wiresweep::radius) value = shortest(linetypes::sweepFactor(linetypes::swept::wireRadius, step));
        run.sets.push_back({value, widened(passes.L[s]), widened(passes.C[s]), {}});
    }
    return withFigures(std::move(run));
}
