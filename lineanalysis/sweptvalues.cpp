/*
 * Turns a run into the rows of the line-results export. The kind of sweep first decides label,
 * unit and key, then each step's swept value is computed again with stepValue and joined to the
 * stored magnitudes and phases.
 */
#include "sweptvalues.h"

#include <string>

#include "shortest.h"
#include "trmark.h"

exchange::LineRun lineRun(const SweepRun& run) {
    const Sweep& s = run.sweep;
    exchange::LineRun csv;
    if (s.dynamicSet == sweep::kLength) {
        csv.swept = EMCALC_TR("sweptvalues", "导线长度 L");
        csv.unit = "m";
        csv.sweptKey = "length";
    } else if (s.dynamicSet == sweep::kFrequency) {
        csv.swept = EMCALC_TR("sweptvalues", "频率 F");
        csv.unit = "Hz";
        csv.sweptKey = "frequency";
    } else {
        // A named quantity's own suffix takes precedence over the one stored with the sweep.
        const std::string suffix(s.quantity ? s.quantity->titleSuffix : std::string_view(s.titleSuffix));
        csv.swept = "向导参量" + suffix + "与输入值之比";
        if (s.quantity) csv.sweptKey = s.quantity->key;
    }
    // A length of 10 m runs from 8 at step 1 to 12 at step 9, a frequency of 100 Hz from 6.25 to
    // 1600. A wizard quantity is entered as 1, which leaves its bare factor.
    for (int k = 1; k <= sweep::kSteps; ++k) {
        std::string value;
        // The length is single precision, as the pipeline runs it.
        if (s.dynamicSet == sweep::kLength)
            value = exchange::shortest(static_cast<float>(stepValue(s, run.task.LEN, k)));
        else if (s.dynamicSet == sweep::kFrequency)
            value = exchange::shortest(stepValue(s, run.task.F, k));
        else if (s.quantity)
            value = exchange::shortest(stepValue(s, 1, k));
        // A wizard quantity nobody named has no factor to write.
        const SweepResult& r = run.result;
        csv.steps.push_back({value, r.nearMag[k], r.nearPhase[k], r.farMag[k], r.farPhase[k]});
    }
    return csv;
}
