/*
 * Exports a solved run as a model for circuit simulation: SPICE modal subcircuits, ngspice CPL
 * subcircuits or Touchstone files. Its use has two stages: WizardModelOptions::refusal checks the
 * length and band before the solver runs, and exportedModel writes the model afterwards, reading
 * the same options again. The S-parameters take the longest way, through touchstoneFiles, which
 * also settles port counts and file names.
 */
#include "wizardmodels.h"

#include <cmath>
#include <sstream>

#include "characteristic.h"
#include "linetouchstone.h"
#include "ngspicecpl.h"
#include "numtext.h"
#include "spicemodal.h"
#include "stagedfile.h"

namespace cli {

namespace {

std::string prefix(const Subcommand& c) { return "emcalc-cli " + c.name.toStdString() + ": "; }

// The length of --length, in metres: finite and above 0.
bool readLength(const Subcommand& c, const QCommandLineOption& o, double& len) {
    const auto v = numtext::parseDouble(c.text(o));
    // The negated comparison refuses a NaN as well; on any refusal len keeps the value it had.
    if (!v || !std::isfinite(*v) || !(*v > 0)) return false;
    len = *v;
    return true;
}

Outcome touchstoneFiles(const Subcommand& c, const WizardModelOptions& o, const exchange::MatrixRun& run) {
    double len = 0;
    TouchstoneBand band;
    // The results of this and the band's reading are not looked at, because
    // WizardModelOptions::refusal has already accepted the same options. Calling this function
    // without that check would go on with a length of 0 and no points.
    readLength(c, o.length, len);
    o.band.read(c, band);
    // Each line has a port at both ends, so 3 lines make 6 ports.
    const int ports = 2 * run.n;
    const bool toFile = c.parser.isSet(c.output);
    const std::string output = toFile ? c.text(c.output) : std::string();
    // An output name can promise a port count by its extension, and 0 means it promises none. A
    // name promising 2 ports for a run of 2 lines, which has 4, is refused before anything is
    // computed.
    if (const int promised = exchange::promisedPorts(output); promised != 0 && promised != ports)
        return refused(prefix(c) + "the line has " + std::to_string(ports) + " ports; name the file " +
                       exchange::touchstoneExtension(ports) + ", not " + output);
    if (run.sets.size() > 1 && !toFile)
        return refused(prefix(c) + "a sweep's sets need -o FILE: one Touchstone file each, FILE_1 to FILE_" +
                       std::to_string(run.sets.size()));
    std::vector<std::pair<std::string, std::string>> files;
    switch (runtouchstone(run, len, band.frequencies(), band.z0, output, files)) {
        case TouchstoneStatus::ok:
            break;
        case TouchstoneStatus::notFinite:
            return refused(prefix(c) + "the S-parameters of this line are not finite; nothing was written");
        case TouchstoneStatus::inaccurate:
            return refused(prefix(c) +
                           "the S-parameters of this line cannot be computed accurately "
                           "(not reciprocal or not passive to 1e-9); nothing was written");
    }
    if (files.empty()) return refused(prefix(c) + "the run has no sets; nothing was written");
    // A single text is handed back for deliver, with or without -o; only several sets are written
    // to files here.
    if (!toFile || files.size() == 1) return {kDone, files.front().second, {}};
    // One file per set, all of them or none.
    std::string names;
    for (const auto& file : files) names += file.first + "\n";
    if (fileio::Fault fault; !fileio::replaceFiles(files, &fault))
        return writeFailed(fault, "emcalc-cli: cannot write the files\n" + names);
    return {kDone, names, {}, true};
}

}  // namespace

WizardModelOptions::WizardModelOptions(Subcommand& c)
    : length(QStringLiteral("length"), QStringLiteral("touchstone: the line's length, m."),
             QStringLiteral("M")),
      band(c) {
    c.parser.addOption(length);
}

std::string WizardModelOptions::refusal(const Subcommand& c, const QString& format) const {
    // Other formats do not use the length or the band, so a missing --length is no mistake for
    // them.
    if (format != u"touchstone") return {};
    double len = 0;
    if (!readLength(c, length, len)) return prefix(c) + "--length must be a length above 0 m";
    TouchstoneBand b;
    if (const std::string why = band.read(c, b); !why.empty()) return prefix(c) + why;
    return {};
}

// Returns whether the format is one of the three handled here, not whether the export succeeded: a
// refusal also gives true, with the reason in outcome. On false outcome is untouched and the
// caller writes the format itself.
bool exportedModel(const Subcommand& c, const WizardModelOptions& o, const QString& format,
                   const exchange::MatrixRun& run, Outcome& outcome) {
    std::ostringstream out;
    if (format == u"spice") {
        std::vector<exchange::LineModes> modes;
        // The modes are found for the whole run before any text is written, so a refusal never
        // leaves part of a subcircuit behind.
        if (!characteristic::runModes(run, modes)) {
            outcome = refused(prefix(c) + "L or C is not symmetric positive definite: the line has no modes");
            return true;
        }
        exchange::writeSpiceModal(out, run, modes);
    } else if (format == u"cpl") {
        if (!exchange::writeNgspiceCpl(out, run)) {
            outcome = refused(prefix(c) + "ngspice's CPL model takes at most " +
                              std::to_string(exchange::kCplMaxLines) + " lines, this run has " +
                              std::to_string(run.n) + "; --format spice writes the exact modal model");
            return true;
        }
    } else if (format == u"touchstone") {
        outcome = touchstoneFiles(c, o, run);
        return true;
    } else {
        return false;
    }
    outcome = {kDone, out.str(), {}};
    return true;
}

}  // namespace cli
