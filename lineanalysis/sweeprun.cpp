#include "sweeprun.h"

#include <cmath>

#include "define.h"
#include "lineresponse.h"

namespace {

// Magnitude and phase in degrees of a step's voltage, each rounded to single precision.
void polar(const LineTask& task, const SingleComplex& v, float& mag, float& phase) {
    mag = static_cast<float>(cabs(v));
    phase = static_cast<float>(cphase(v[1], v[0]) * 180 / task.PI);
}

bool finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

template <class T>
void mirror(ElementMatrix<T>& m, int16_t n) {
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = i + 1; j <= n; ++j) m[j][i] = m[i][j];
}

}  // namespace

void mirrortriangles(LineTask& task) {
    mirror(task.ZS, task.N);
    mirror(task.ZL, task.N);
    mirror(task.L, task.N);
    mirror(task.C, task.N);
}

Sweep plainSweep(int16_t dynamicSet) {
    return {dynamicSet, nullptr, nullptr, std::string(linetypes::analysisTitleSuffix(dynamicSet))};
}

StepRatio stepRatio(const Sweep& sweep, int k) {
    if (sweep.dynamicSet == sweep::kLength) return {15 + k, 20};
    if (sweep.dynamicSet == sweep::kFrequency) return k >= 5 ? StepRatio{1 << (k - 5), 1} : StepRatio{1, 1 << (5 - k)};
    if (sweep.quantity) return linetypes::sweepRatio(*sweep.quantity, k - 1);
    // A wizard quantity nobody named: labelled as the length is, 16/20 to 24/20.
    return {15 + k, 20};
}

double stepValue(const Sweep& sweep, double entered, int k) {
    const StepRatio r = stepRatio(sweep, k);
    return entered * r.num / r.den;
}

SweepRun runsweep(const LineTask& task, const Sweep& sweep, const std::vector<StepMatrices>& sets) {
    SweepRun run;
    run.sweep = sweep;
    run.task = task;
    LineTask& t = run.task;
    const bool wizardSets = sweep.dynamicSet < 0;
    // The task has room for nine signal conductors; NOUT must be among them.
    if (t.N < 1 || t.N > 9 || t.NOUT < 1 || t.NOUT > t.N) return run;
    if (wizardSets && sets.size() != sweep::kSteps) return run;
    LineModes modes;
    for (int k = 1; k <= sweep::kSteps; ++k) {
        run.matrices[k] = wizardSets ? sets[k - 1] : StepMatrices{t.L, t.C};
        // Single precision, as the task holds them.
        const float length = sweep.dynamicSet == sweep::kLength ? static_cast<float>(stepValue(sweep, t.LEN, k)) : t.LEN;
        const float omega =
            sweep.dynamicSet == sweep::kFrequency ? static_cast<float>(stepValue(sweep, t.OMEGA, k)) : t.OMEGA;
        // The modes change with the frequency and the matrices, not with the length.
        if (k == 1 || sweep.dynamicSet != sweep::kLength) {
            if (!linemodes(t, run.matrices[k].L, run.matrices[k].C, omega, modes)) return run;
        }
        LineVoltages v;
        if (!lineterminals(t, modes, length, v)) return run;
        run.Vnear[k] = v.nearEnd;
        run.Vfar[k] = v.farEnd;
        SweepResult& r = run.result;
        polar(t, v.nearEnd, r.nearMag[k], r.nearPhase[k]);
        polar(t, v.farEnd, r.farMag[k], r.farPhase[k]);
        if (!finite(r.nearMag[k], r.nearPhase[k], r.farMag[k], r.farPhase[k])) return run;
    }
    run.solved = true;
    return run;
}
