#pragma once
// The line over a frequency band as CSV: comment lines (#) naming the conductor and the
// units, then the header and one row per frequency: the frequency (Hz), the near-end
// magnitude (dB, 20·log10 |V| / 1 V) and phase (degrees), the far-end magnitude and
// phase. Values in the shortest form that reads back as the same double.
#include <ostream>
#include <string>
#include <vector>

namespace exchange {

struct BandRow {
    double f = 0;
    double nearDb = 0, nearPhase = 0, farDb = 0, farPhase = 0;
};

struct BandRun {
    int conductor = 0;                  // NOUT, or another conductor of the same solution
    bool nout = true;                   // whether it is NOUT
    std::vector<std::string> comments;  // what else describes the band, one line each
    std::vector<BandRow> rows;          // frequencies increasing
};

void writeBandCsv(std::ostream& out, const BandRun& run);

}  // namespace exchange
