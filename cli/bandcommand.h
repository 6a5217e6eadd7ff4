#pragma once
// The terminated line over a band from the command line: the band window's CSV.
#include <vector>

#include "cliio.h"

namespace cli {

// The --start, --stop and --points of a band: "" when they are there, finite and a whole
// number of 1 to band::kMaxPoints points, else what is wrong with them. A -0 becomes 0.
std::string readBand(const Subcommand& c, const QCommandLineOption& start, const QCommandLineOption& stop,
                     const QCommandLineOption& points, double& startHz, double& stopHz, int& count);

// "" when the frequencies strictly increase, else why not.
std::string increasing(const std::vector<double>& frequencies);

int bandCommand(const QStringList& arguments);

}  // namespace cli
