/*
 * Turns a finished sweep into labelled steps for export, pairing each of the nine results with the
 * value its swept quantity had. The sweep kind selects both the caption and the formula for that
 * value.
 */
#include "sweptvalues.h"

#include <cmath>

#include "linetypes.h"
#include "responsesweep.h"
#include "resultfile.h"
#include "shortest.h"

// The factor runs from 0.8 at k = 1 through 1 at k = 5 to 1.2 at k = 9.
float stepLength(const LineTask& task, int k) { return static_cast<float>(double(task.LEN) * (15 + k) / 20); }

exchange::LineRun lineRun(const LineTask& task, int16_t dynamicSet, const std::string& titleSuffix,
                          const SweepResult& result) {
    exchange::LineRun run;
    if (dynamicSet == sweep::kLength) {
        run.swept = "导线长度 L";
        run.unit = "m";
    } else if (dynamicSet == sweep::kFrequency) {
        run.swept = "频率 F";
        run.unit = "Hz";
    } else {
        run.swept = "向导参量" + titleSuffix + "与输入值之比";
    }
    // Results are indexed from 1, while sweepFactor counts its steps from 0.
    for (int k = 1; k <= results::kSteps; ++k) {
        // The length is single precision, as the pipeline runs it.
        std::string value;
        if (dynamicSet == sweep::kLength)
            value = exchange::shortest(stepLength(task, k));
        else if (dynamicSet == sweep::kFrequency)
            value = exchange::shortest(double(task.F) * std::ldexp(1.0, k - 5));
        else
            value = exchange::shortest(linetypes::sweepFactor(titleSuffix, k - 1));
        run.steps.push_back(
            {value, result.nearMag[k], result.nearPhase[k], result.farMag[k], result.farPhase[k]});
    }
    return run;
}
