/*
 * Writes a LineRun as commented CSV, taking the swept values as ready text and formatting only the
 * four float results of each step.
 */
#include "linecsv.h"

#include "shortest.h"

namespace exchange {

void writeLineCsv(std::ostream& out, const LineRun& run) {
    out << "# emcalc multiconductor line results, conductor NOUT\n";
    out << "# swept: " << run.swept << (run.unit.empty() ? "" : " (" + run.unit + ")") << '\n';
    if (!run.sweptKey.empty()) out << "# swept key: " << run.sweptKey << '\n';
    out << "# magnitudes in V, phases in degrees\n";
    out << "step,swept,near_mag_V,near_phase_deg,far_mag_V,far_phase_deg\n";
    for (size_t k = 0; k < run.steps.size(); ++k) {
        const LineStep& s = run.steps[k];
        // The value goes out unquoted, so it must hold no comma, or the columns would shift.
        out << k + 1 << ',' << s.value << ',' << shortest(s.nearMag) << ',' << shortest(s.nearPhase)
            << ',' << shortest(s.farMag) << ',' << shortest(s.farPhase) << '\n';
    }
}

}  // namespace exchange
