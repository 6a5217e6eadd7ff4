/*
 * Writes S-parameters as Touchstone text and converts between port counts and file extensions. The
 * matrices arrive row by row, so the two-port case has to reorder them while larger ones are
 * written as they lie.
 */
#include "touchstone.h"

#include <algorithm>
#include <cctype>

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
        // For two ports the loops visit the stored elements 0, 2, 1, 3.
        if (p <= 2) {
            // Two-port data run down the columns: S11 S21 S12 S22.
            for (int j = 0; j < p; ++j)
                for (int i = 0; i < p; ++i) writePair(out, s[size_t(i) * p + j]);
            out << '\n';
            continue;
        }
        for (int i = 0; i < p; ++i) {
            for (int j = 0; j < p; ++j) {
                // Six ports break each row once, after the fourth pair; four ports never do, as j
                // stops at 3.
                if (j > 0 && j % 4 == 0) out << '\n';
                writePair(out, s[size_t(i) * p + j]);
            }
            out << '\n';
        }
    }
}

std::string touchstoneExtension(int ports) { return ".s" + std::to_string(ports) + "p"; }

int promisedPorts(const std::string& path) {
    const auto dot = path.find_last_of('.');
    // At least three characters must follow the dot, as in "s1p", so front() and back() below have
    // something to read.
    if (dot == std::string::npos || path.size() < dot + 4) return 0;
    const std::string ext = path.substr(dot + 1);
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    if (lower(ext.front()) != 's' || lower(ext.back()) != 'p') return 0;
    const std::string digits = ext.substr(1, ext.size() - 2);
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Four digits at most keep stoi within int; "line.s4p" gives 4.
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), digit)) return 0;
    return std::stoi(digits);
}

}  // namespace exchange
