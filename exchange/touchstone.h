#pragma once
// Touchstone 1.1 files of S-parameters: "!" comment lines, the option line
// "# HZ S RI R <z0>", then one block per frequency, frequencies increasing. One and two
// ports take one line per frequency (two ports in the order S11 S21 S12 S22); three
// ports or more put each matrix row on lines of its own, at most four pairs to a line.
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace exchange {

struct SParameterBand {
    std::vector<std::string> comments;  // each line without its "!"
    double z0 = 50;                     // reference impedance of every port, ohm
    int ports = 0;
    std::vector<double> frequencies;                   // Hz, increasing
    std::vector<std::vector<std::complex<double>>> S;  // per frequency, ports × ports row by row
};

void writeTouchstone(std::ostream& out, const SParameterBand& band);

// "line.s4p": the extension a Touchstone file of this many ports takes.
std::string touchstoneExtension(int ports);

// The port count a file name's ".s<k>p" extension promises, 0 for any other name.
int promisedPorts(const std::string& path);

}  // namespace exchange
