#include "matrixexport.h"

#include <algorithm>
#include <string>

#include "characteristic.h"
#include "numtext.h"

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

// The nine values of a quantity swept from 0.6 to 1.4 times the entered one.
double tenthsSweep(double entered, size_t step) { return 0.6 * entered + double(step) * entered / 10; }

}  // namespace

exchange::MatrixRun pcbMatrixRun(const PcbTexts& texts, const PcbInputs& inputs, PcbSweep sweep,
                                 const std::vector<PcbSet>& sets) {
    using numtext::leadingNumber;
    exchange::MatrixRun run;
    run.wizard = "PCB线CL矩阵向导";
    const double w = leadingNumber(texts.width), s = leadingNumber(texts.spacing);
    const double t = leadingNumber(texts.thickness);
    run.inputs = {{"导体数目", double(inputs.n), ""},
                  {"导体分段数目", double(inputs.ns), ""},
                  {"参考导线标号", double(inputs.ref), ""},
                  {"导体宽度", w, "mm"},
                  {"导体间距", s, "mm"},
                  {"板厚度", t, "mm"},
                  {"板相对介电常数", inputs.er, ""}};
    // The swept entry is the input of the same row.
    const int sweptRow = sweep == PcbSweep::spacing        ? 4
                         : sweep == PcbSweep::thickness    ? 5
                         : sweep == PcbSweep::permittivity ? 6
                                                           : -1;
    double entered = 0;
    if (sweptRow >= 0) {
        run.swept = run.inputs[sweptRow].name;
        run.sweptUnit = run.inputs[sweptRow].unit;
        entered = run.inputs[sweptRow].value;
    }
    run.n = sets.empty() ? 0 : sets.front().L.rows;
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back({run.swept.empty() ? 0 : sweepValue(entered, static_cast<int>(k)),
                            widened(sets[k].L), widened(sets[k].C), widened(sets[k].C0)});
    return withFigures(std::move(run));
}

exchange::MatrixRun ribbonMatrixRun(const ribbon::Input& in, ribbon::Sweep sweep,
                                    const std::vector<ribbon::Set>& sets) {
    exchange::MatrixRun run;
    run.wizard = "扁平线CL矩阵向导";
    run.inputs = {{"N", double(in.N), ""},     {"NF", double(in.NF), ""},   {"IREF", double(in.IREF), ""},
                  {"RW", double(in.RW), "mm"}, {"TD", double(in.TD), "mm"}, {"ER", double(in.ER), ""},
                  {"S", double(in.S), "mm"}};
    const int sweptRow = sweep == ribbon::Sweep::Thickness ? 4 : sweep == ribbon::Sweep::Spacing ? 6 : -1;
    double entered = 0;
    if (sweptRow >= 0) {
        run.swept = run.inputs[sweptRow].name;
        run.sweptUnit = run.inputs[sweptRow].unit;
        entered = run.inputs[sweptRow].value;
    }
    run.n = sets.empty() ? 0 : sets.front().L.rows;
    for (size_t k = 0; k < sets.size(); ++k)
        run.sets.push_back({run.swept.empty() ? 0 : tenthsSweep(entered, k), widened(sets[k].L),
                            widened(sets[k].C), widened(sets[k].C0)});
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
    run.inputs.push_back({"N", double(passes.n), ""});
    run.inputs.push_back({"ER", medium.ER, ""});
    run.inputs.push_back({"MUR", medium.MUR, ""});
    if (kind != WireKind::abovePlane) run.inputs.push_back({"R0", medium.R0, "mm"});
    // The position's names and units follow the configuration.
    struct Position {
        const char *x, *xUnit, *y, *yUnit;
    };
    static const Position positions[] = {
        {"X", "m", "Y", "m"}, {"D", "mm", "THETA", "°"}, {"H", "m", "Y", "m"}};
    for (int i = 1; i <= passes.n; ++i) {
        const std::string number = std::to_string(i);
        run.inputs.push_back({"R" + number, wires[i].R, "mm"});
        run.inputs.push_back({positions[k].x + number, wires[i].X, positions[k].xUnit});
        run.inputs.push_back({positions[k].y + number, wires[i].Y, positions[k].yUnit});
    }
    if (dynKind == wiresweep::permittivity) run.swept = "ER";
    if (dynKind == wiresweep::radius) run.swept = "导线半径/输入半径";
    for (size_t s = 0; s < passes.L.size(); ++s) {
        const int step = static_cast<int>(s);
        double value = 0;
        if (dynKind == wiresweep::permittivity) value = sweptMedium(medium, dynKind, step).ER;
        if (dynKind == wiresweep::radius) value = 0.8 + step / 20.0;
        run.sets.push_back({value, widened(passes.L[s]), widened(passes.C[s]), {}});
    }
    return withFigures(std::move(run));
}
