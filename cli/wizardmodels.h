#pragma once
// A wizard command's circuit models of its run: the exact modal SPICE subcircuits, the
// ngspice CPL subcircuits and Touchstone files of a length of the line.
#include "cliio.h"
#include "matrixrun.h"
#include "touchstoneband.h"

namespace cli {

// The options of the Touchstone export, added to the command: --length and the band's.
struct WizardModelOptions {
    QCommandLineOption length;
    TouchstoneBandOptions band;
    explicit WizardModelOptions(Subcommand& c);
    // What is wrong with the options a format takes, before anything is computed.
    std::string refusal(const Subcommand& c, const QString& format) const;
};

// The run in format spice, cpl or touchstone; false for any other format.
bool exportedModel(const Subcommand& c, const WizardModelOptions& o, const QString& format,
                   const exchange::MatrixRun& run, Outcome& outcome);

}  // namespace cli
