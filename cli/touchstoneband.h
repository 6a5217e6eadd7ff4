#pragma once
// The band options every Touchstone export takes: --start, --stop, --points, --log, --z0,
// read and checked the same way for the line task's Touchstone and a wizard's.
#include <string>
#include <vector>

#include "cliio.h"

namespace cli {

struct TouchstoneBand {
    double start = 0, stop = 0, z0 = 50;
    int points = 0;
    bool logarithmic = false;
    std::vector<double> frequencies() const;
};

struct TouchstoneBandOptions {
    QCommandLineOption start, stop, points, logarithmic, z0;
    // Adds the options to the command.
    explicit TouchstoneBandOptions(Subcommand& c);
    // "" and the band when the options give one, else what is wrong with them.
    std::string read(const Subcommand& c, TouchstoneBand& band) const;
};


}  // namespace cli
