#pragma once
// ngspice in batch mode, as an independent client of the exported subcircuits.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exportreadback.h"
#include "scratch.h"

namespace ngspicerun {

inline const char* const kNgspice = "/usr/bin/ngspice";

// What a run printed, and its exit status.
struct Ngspice {
    int status = -1;
    std::string output;
};
inline Ngspice run(const ScratchFolder& dir, const std::string& netlist) {
    const std::string log = dir.path("ngspice.log");
    const std::string command = std::string(kNgspice) + " -b '" + netlist + "' > '" + log + "' 2>&1";
    Ngspice r;
    r.status = std::system(command.c_str());
    r.output = readback::readText(log);
    return r;
}

// The rows of numbers a wrdata command wrote, one vector per line of the file.
inline std::vector<std::vector<double>> rows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::vector<double>> all;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<double> row;
        for (double v; fields >> v;) row.push_back(v);
        if (!row.empty()) all.push_back(std::move(row));
    }
    return all;
}

// The output in lower case: where a test looks for "warning" and "error".
inline std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace ngspicerun
