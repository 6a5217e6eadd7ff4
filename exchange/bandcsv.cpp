/*
 * Streams a BandRun as text: the comment lines first, then the column header, then the rows in the
 * order the caller stored them.
 */
#include "bandcsv.h"

#include "shortest.h"

namespace exchange {

void writeBandCsv(std::ostream& out, const BandRun& run) {
    // Conductor 2 reads "conductor NOUT = 2" when nout is set and "conductor 2" otherwise.
    out << "# emcalc multiconductor line over a band, conductor " << (run.nout ? "NOUT = " : "")
        << run.conductor << '\n';
    out << "# magnitudes in dB (20·log10 |V| / 1 V), phases in degrees\n";
    for (const std::string& line : run.comments) out << "# " << line << '\n';
    out << "frequency_Hz,near_mag_dB,near_phase_deg,far_mag_dB,far_phase_deg\n";
    for (const BandRow& r : run.rows)
        out << shortest(r.f) << ',' << shortest(r.nearDb) << ',' << shortest(r.nearPhase) << ','
            << shortest(r.farDb) << ',' << shortest(r.farPhase) << '\n';
}

}  // namespace exchange
