#include "matrixexport.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "characteristic.h"
#include "linetypes.h"
#include "numtext.h"
#include "shortest.h"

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

// An input as the wizard holds it: a count, or a number in its own precision.
exchange::RunInput input(std::string name, int value, std::string unit = "") {
    return {std::move(name), std::to_string(value), std::move(unit)};
}
template <class T>
exchange::RunInput input(std::string name, T value, std::string unit = "") {
    return {std::move(name), shortest(value), std::move(unit)};
}

// The decimal a single-precision input was entered as: the shortest text it reads back from.
double asEntered(float value) {
    const std::string text = shortest(value);
    double entered = value;
    std::from_chars(text.data(), text.data() + text.size(), entered);
    return entered;
}

// Names the run's swept quantity after the input of the given row (none for -1).
void nameSwept(exchange::MatrixRun& run, int sweptRow) {
    if (sweptRow < 0) return;
    run.swept = run.inputs[sweptRow].name;
    run.sweptUnit = run.inputs[sweptRow].unit;
}

}  // namespace

exchange::MatrixRun pcbMatrixRun(const PcbTexts& texts, const PcbInputs& inputs, PcbSweep sweep,
                                 const std::vector<PcbSet>& sets) {
    using numtext::leadingNumber;
    exchange::MatrixRun run;
    run.wizard = "PCB线CL矩阵向导";
    const double w = leadingNumber(texts.width), s = leadingNumber(texts.spacing);
    const double t = leadingNumber(texts.thickness);
    run.inputs = {input("导体数目", int(inputs.n)),
                  input("导体分段数目", int(inputs.ns)),
                  input("参考导线标号", int(inputs.ref)),
                  input("导体宽度", w, "mm"),
                  input("导体间距", s, "mm"),
                  input("板厚度", t, "mm"),
                  input("板相对介电常数", inputs.er)};
    // The swept entry is the input of the same row.
    const int sweptRow = sweep == PcbSweep::spacing        ? 4
                         : sweep == PcbSweep::thickness    ? 5
                         : sweep == PcbSweep::permittivity ? 6
                                                           : -1;
    nameSwept(run, sweptRow);
    const double entered = sweptRow == 4 ? s : sweptRow == 5 ? t : inputs.er;
    run.n = sets.empty() ? 0 : sets.front().L.rows;
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back(
            {sweptRow < 0 ? "" : shortest(linetypes::sweepStep(entered, int(k), sweptQuantity(sweep))),
             widened(sets[k].L), widened(sets[k].C), widened(sets[k].C0)});
    return withFigures(std::move(run));
}

exchange::MatrixRun ribbonMatrixRun(const ribbon::Input& in, ribbon::Sweep sweep,
                                    const std::vector<ribbon::Set>& sets) {
    exchange::MatrixRun run;
    run.wizard = "扁平线CL矩阵向导";
    run.inputs = {input("N", int(in.N)),     input("NF", int(in.NF)), input("IREF", int(in.IREF)),
                  input("RW", in.RW, "mm"), input("TD", in.TD, "mm"), input("ER", in.ER),
                  input("S", in.S, "mm")};
    const bool thickness = sweep == ribbon::Sweep::Thickness;
    const int sweptRow = thickness ? 4 : sweep == ribbon::Sweep::Spacing ? 6 : -1;
    nameSwept(run, sweptRow);
    // The swept value at each step in the wizard's single precision, stepped from the value as
    // entered (1.6, not the float's 1.600000023841858), so the set texts are the decimals swept.
    const linetypes::SweptQuantity& quantity =
        thickness ? linetypes::swept::ribbonInsulation : linetypes::swept::ribbonSpacing;
    const double entered = asEntered(thickness ? in.TD : in.S);
    run.n = sets.empty() ? 0 : sets.front().L.rows;
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back(
            {sweptRow < 0 ? "" : shortest(float(linetypes::sweepStep(entered, int(k), quantity))),
             widened(sets[k].L), widened(sets[k].C), widened(sets[k].C0)});
    return withFigures(std::move(run));
}

exchange::MatrixRun wireMatrixRun(WireKind kind, const WireTable& wires, const WireMedium& medium,
                                  int16_t dynKind, const WirePasses& passes) {
    exchange::MatrixRun run;
    static const char* const configurations[] = {"多根平行导体", "屏蔽线内多根导体",
                                                 "多根导体和一无界理想平板"};
    const int k = static_cast<int>(kind);
    run.wizard = std::string("常规传输线CL矩阵向导 (") + configurations[k] + ")";
    run.n = passes.n;
    run.inputs.push_back(input("N", int(passes.n)));
    run.inputs.push_back(input("ER", medium.ER));
    run.inputs.push_back(input("MUR", medium.MUR));
    if (kind != WireKind::abovePlane) run.inputs.push_back(input("R0", medium.R0, "mm"));
    // The position's names and units follow the configuration.
    struct Position {
        const char *x, *xUnit, *y, *yUnit;
    };
    static const Position positions[] = {
        {"X", "m", "Y", "m"}, {"D", "mm", "THETA", "°"}, {"H", "m", "Y", "m"}};
    for (int i = 1; i <= passes.n; ++i) {
        const std::string number = std::to_string(i);
        run.inputs.push_back(input("R" + number, wires[i].R, "mm"));
        run.inputs.push_back(input(positions[k].x + number, wires[i].X, positions[k].xUnit));
        run.inputs.push_back(input(positions[k].y + number, wires[i].Y, positions[k].yUnit));
    }
    if (dynKind == wiresweep::permittivity) run.swept = "ER";
    if (dynKind == wiresweep::radius) run.swept = "导线半径/输入半径";
    for (size_t s = 0; s < passes.L.size(); ++s) {
        const int step = static_cast<int>(s);
        // A radius sweep is named by its factor on every entered radius, as the line results name it.
        std::string value;
        if (dynKind == wiresweep::permittivity) value = shortest(sweptMedium(medium, dynKind, step).ER);
        if (dynKind == wiresweep::radius) value = shortest(linetypes::sweepFactor(linetypes::swept::wireRadius, step));
        run.sets.push_back({value, widened(passes.L[s]), widened(passes.C[s]), {}});
    }
    return withFigures(std::move(run));
}
