#pragma once
// Tasks for the line-solution tests, built as the input window would store them.
#include <cmath>
#include <string>

#include "linetask.h"
#include "sweeprun.h"
#include "recordfile.h"
#include "recordwriter.h"

namespace testlines {

struct Line {
    LineTask task;
    ElementMatrix<float> L{}, C{};
};

// N conductors without losses, unit source on conductor 1, no sources or impedances else.
inline Line lossless(int16_t n, float length, float f) {
    Line line;
    LineTask& t = line.task;
    t.NP1 = static_cast<int16_t>(n + 1);
    t.N = n;
    t.N2 = static_cast<int16_t>(2 * n);
    t.LEN = length;
    t.NOUT = 1;
    t.R0 = 0;
    t.R0FREQ = 14.218e6f;
    t.F = f;
    t.PI = static_cast<float>(4 * std::atan(1.0));
    t.OMEGA = static_cast<float>(double(t.PI) * 2 * t.F);
    for (int i = 1; i <= n; ++i) t.RFREQ[i] = 14.218e6f;
    t.VS[1] = {1, 0};
    return line;
}

inline Line single(float l, float c, float length, float f) {
    Line line = lossless(1, length, f);
    line.L[1][1] = l;
    line.C[1][1] = c;
    return line;
}

// N coupled lossy conductors: coupling that falls off with distance, skin-effect
// resistances, coupled complex terminations, sources at both ends. Full matrices.
inline Line coupled(int16_t n, float length, float f) {
    Line line = lossless(n, length, f);
    LineTask& t = line.task;
    t.R0 = 1.291f;
    for (int i = 1; i <= n; ++i) {
        t.RDC[i] = 1.291f + 0.1f * i;
        t.VS[i] = {i == 1 ? 1.0f : 0.2f * i, -0.1f * (i - 1)};
        t.VL[i] = {0, 0.05f * i};
        for (int j = 1; j <= n; ++j) {
            const int d = std::abs(i - j);
            const float fall = std::pow(0.5f, float(d - 1));
            line.L[i][j] = d == 0 ? 400e-9f + 10e-9f * i : 80e-9f * fall;
            line.C[i][j] = d == 0 ? 90e-12f + 2e-12f * i : -15e-12f * fall;
            t.ZS[i][j] = d == 0 ? SingleComplex{50, 5.0f * i} : SingleComplex{2.0f / d, -1};
            t.ZL[i][j] = d == 0 ? SingleComplex{75.0f + i, -3} : SingleComplex{1, 0.5f / d};
        }
    }
    return line;
}

// Sets 0..sets-1 of a pair of matrix files, as a wizard writes them: the line's L and C
// times factor(s). False when a file could not be written.
inline bool writeMatrixSets(const Line& line, int sets, double (*factor)(int), const std::string& lPath,
                            const std::string& cPath) {
    testrecords::RecordWriter lf(lPath), cf(cPath);
    const int16_t n = line.task.N;
    for (int s = 0; s < sets; ++s)
        for (int16_t i = 1; i <= n; ++i)
            for (int16_t j = i; j <= n; ++j) {
                lf.write(records::setRecord(s, i, j, n), line.L[i][j] * factor(s));
                cf.write(records::setRecord(s, i, j, n), line.C[i][j] * factor(s));
            }
    const bool lOk = lf.close();
    return cf.close() && lOk;
}

// A length sweep of the task as it stands, every step on its own matrices: what a results
// window is given to show a result file written by hand.
inline SweepRun runOf(const LineTask& task) {
    SweepRun run;
    run.sweep = {sweep::kLength, nullptr, nullptr, "( L )"};
    run.task = task;
    mirrortriangles(run.task);
    for (StepMatrices& m : run.matrices) m = {run.task.L, run.task.C};
    return run;
}

}  // namespace testlines
