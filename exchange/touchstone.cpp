/*
 * Writes an S-parameter band as Touchstone text, with a layout that depends on the port count. S
 * must hold one matrix of ports × ports values for each frequency.
 */
#include "touchstone.h"

#include "shortest.h"

namespace exchange {

namespace {

void writePair(std::ostream& out, std::complex<double> s) {
    out << ' ' << shortest(s.real()) << ' ' << shortest(s.imag());
}

}  // namespace

void writeTouchstone(std::ostream& out, const SParameterBand& band) {
    for (const std::string& c : band.comments) out << '!' << (c.empty() ? "" : " ") << c << '\n';
    out << "# HZ S RI R " << shortest(band.z0) << '\n';
    const int p = band.ports;
    for (size_t k = 0; k < band.frequencies.size(); ++k) {
        const std::vector<std::complex<double>>& s = band.S[k];
        out << shortest(band.frequencies[k]);
        // The column index runs outermost, so two ports read the row-by-row storage as s[0], s[2],
        // s[1], s[3].
        if (p <= 2) {
            // Two-port data run down the columns: S11 S21 S12 S22.
            for (int j = 0; j < p; ++j)
                for (int i = 0; i < p; ++i) writePair(out, s[size_t(i) * p + j]);
            out << '\n';
            continue;
        }
        for (int i = 0; i < p; ++i) {
            for (int j = 0; j < p; ++j) {
                // Wraps before every fifth pair of a row: 5 ports give lines of 4 and 1 pairs. The
                // first row continues the frequency's line.
                if (j > 0 && j % 4 == 0) out << '\n';
                writePair(out, s[size_t(i) * p + j]);
            }
            out << '\n';
        }
    }
}

std::string touchstoneExtension(int ports) { return ".s" + std::to_string(ports) + "p"; }

}  // namespace exchange
