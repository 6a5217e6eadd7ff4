/*
 * Reads the options for a band of frequencies and turns them into the list of frequencies itself.
 * The constructor registers the five options with the subcommand, so it has to run before the
 * command line is parsed; read then works on the parsed texts. What read returns is the complaint,
 * and an empty text means the band was filled.
 */
#include "touchstoneband.h"


#include "bandcommand.h"
#include "bandresponse.h"
#include "lineband.h"
#include "numtext.h"

namespace cli {

std::vector<double> TouchstoneBand::frequencies() const {
    return bandFrequencies(start, stop, points, logarithmic);
}

TouchstoneBandOptions::TouchstoneBandOptions(Subcommand& c)
    : start(QStringLiteral("start"), QStringLiteral("First frequency, Hz."), QStringLiteral("HZ")),
      stop(QStringLiteral("stop"), QStringLiteral("Last frequency, Hz."), QStringLiteral("HZ")),
      points(QStringLiteral("points"),
             QStringLiteral("Number of frequencies, 1 to %1.").arg(band::kMaxPoints), QStringLiteral("K")),
      logarithmic(QStringLiteral("log"), QStringLiteral("Frequencies evenly spaced on a logarithmic scale.")),
      z0(QStringLiteral("z0"), QStringLiteral("Reference impedance, 0.001 to 1e6 ohm (50)."),
         QStringLiteral("OHM"), QStringLiteral("50")) {
    for (const QCommandLineOption* o : {&start, &stop, &points, &logarithmic, &z0}) c.parser.addOption(*o);
}

std::string TouchstoneBandOptions::read(const Subcommand& c, TouchstoneBand& band) const {
    TouchstoneBand b;
    b.logarithmic = c.parser.isSet(logarithmic);
    if (const std::string why = readBand(c, start, stop, points, b.start, b.stop, b.points); !why.empty())
        return why;
    // A single point needs no --stop above --start, since the order is tested only from two points
    // on: 5 points from 2e9 to 1e9 are refused.
    if (b.start < 0 || (b.points > 1 && !(b.stop > b.start)))
        return "the frequencies must not be negative and must increase from --start to --stop";
    if (b.logarithmic && !(b.start > 0)) return "a logarithmic band must start above 0 Hz";
    if (const std::string why = increasing(b.frequencies()); !why.empty()) return why;
    const auto ohm = numtext::parseDouble(c.text(z0));
    // A reference impedance far outside any line's makes every S-parameter ±1 to the digit.
    if (!ohm || !(*ohm >= 1e-3 && *ohm <= 1e6)) return "--z0 must be an impedance from 0.001 to 1e6 ohm";
    b.z0 = *ohm;
    // Assigned only after the last check, so a refused reading leaves the caller's band as it was.
    band = b;
    return {};
}

}  // namespace cli
