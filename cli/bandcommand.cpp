/*
 * Solves a terminated line over a band of frequencies and gives the voltages of one conductor as
 * CSV. bandCommand checks the whole command line before the task file is opened; runBand then
 * loads the task, makes the checks that need it, and solves. readBand and increasing return a
 * reason or an empty string, and a reason becomes a refusal with status 2. The result travels as
 * an Outcome, which deliver turns into output and exit status.
 */
#include "bandcommand.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "bandresponse.h"
#include "language.h"
#include "linemessages.h"
#include "numtext.h"
#include "taskjson.h"

namespace cli {

namespace {

// conductor: 0 for NOUT.
Outcome runBand(const std::string& path, const band::Range& range, int conductor) {
    LoadedTask t;
    std::string message;
    if (!loadTask(path, true, false, t, message)) return refused(message);
    const LineTask& task = t.task;
    if (!notNegative(task, "band", message)) return refused(message);
    // N is known only once the task is loaded, so bandCommand could check no more than the general
    // limit; on a line of 3 conductors, 4 gets as far as this.
    if (conductor > task.N)
        return refused("emcalc-cli band: --conductor must be a signal conductor of the line, 1 to " +
                       std::to_string(task.N));
    std::vector<band::Point> points;
    if (band::response(task, range, points) != band::Status::ok)
        return refused(
            language::translated("linemessages", linemessages::text(linemessages::Code::unreasonableLine))
                .toStdString());
    std::ostringstream out;
    // The CSV is put together in memory after the whole band is solved, so a failure on the way
    // leaves no partial output.
    exchange::writeBandCsv(out, band::csvRun(task, points, conductor > 0 ? conductor : task.NOUT));
    return {kDone, out.str(), {}};
}

}  // namespace

// The three outputs are set only after every check has passed, so on a refusal the caller's values
// are unchanged. Whether the numbers make a band together is not judged here.
std::string readBand(const Subcommand& c, const QCommandLineOption& start, const QCommandLineOption& stop,
                     const QCommandLineOption& points, double& startHz, double& stopHz, int& count) {
    if (!c.parser.isSet(start) || !c.parser.isSet(stop) || !c.parser.isSet(points))
        return "--start, --stop and --points are needed";
    const auto first = numtext::parseDouble(c.text(start)), last = numtext::parseDouble(c.text(stop));
    if (!first || !std::isfinite(*first)) return "--start must be a finite frequency in Hz";
    if (!last || !std::isfinite(*last)) return "--stop must be a finite frequency in Hz";
    const auto k = numtext::parseDouble(c.text(points));
    // Read as a double, so that 2.5 is refused and not cut to 2. A NaN differs from its own trunc
    // and fails there; an infinity equals its trunc and fails at the upper limit. What passes
    // converts to int exactly.
    if (!k || *k != std::trunc(*k) || *k < 1 || *k > band::kMaxPoints)
        return "--points must be a whole number from 1 to " + std::to_string(band::kMaxPoints);
    // Adding 0 turns a -0 into 0, which prints as 0.
    startHz = *first + 0.0;
    stopHz = *last + 0.0;
    count = int(*k);
    return {};
}

// Looks for a neighbouring pair whose first is greater than or equal to its second: 1, 2, 2 fails
// on the pair 2, 2. Such repeats come from many points in a band so narrow that they round to the
// same double. An empty list or a single frequency passes.
std::string increasing(const std::vector<double>& frequencies) {
    if (std::adjacent_find(frequencies.begin(), frequencies.end(), std::greater_equal<>()) == frequencies.end())
        return {};
    return "the frequencies lie too close together to differ; widen the band or take fewer --points";
}

int bandCommand(const QStringList& arguments) {
    Subcommand c(
        QStringLiteral("band"),
        QStringLiteral("The near-end and far-end voltage of conductor NOUT of the line of TASK.json,\n"
                       "with its sources and terminations, over a band of frequencies, each\n"
                       "conductor's resistance taken at each frequency, as CSV: frequency (Hz),\n"
                       "near-end magnitude (dB, 20·log10 |V| / 1 V) and phase (degrees), far-end\n"
                       "magnitude and phase. The same as the band window's export; with\n"
                       "--conductor, the voltages of that conductor of the same solution."),
        QStringLiteral("TASK.json"));
    const QCommandLineOption start(QStringLiteral("start"), QStringLiteral("First frequency, Hz, above 0."),
                                   QStringLiteral("HZ"));
    const QCommandLineOption stop(QStringLiteral("stop"), QStringLiteral("Last frequency, Hz."),
                                  QStringLiteral("HZ"));
    const QCommandLineOption points(
        QStringLiteral("points"),
        QStringLiteral("Number of frequencies, 2 to %1 (1 when --stop equals --start).")
            .arg(band::kMaxPoints),
        QStringLiteral("K"));
    const QCommandLineOption logarithmic(QStringLiteral("log"),
                                         QStringLiteral("Frequencies evenly spaced on a logarithmic scale."));
    const QCommandLineOption conductor(
        QStringLiteral("conductor"),
        QStringLiteral("The signal conductor whose voltages are written, 1 to N; "
                       "NOUT when left out."),
        QStringLiteral("K"));
    // The options must be with the parser before parse, which treats an unknown one as a usage
    // error.
    for (const QCommandLineOption* o : {&start, &stop, &points, &logarithmic, &conductor})
        c.parser.addOption(*o);
    Outcome early;
    // Ends the command for --help as well as for a usage error; early carries the status of
    // either.
    if (!c.parse(arguments, early)) return deliver(c, early);
    const auto refuse = [&](const char* why) {
        return deliver(c, refused(std::string("emcalc-cli band: ") + why));
    };
    if (c.parser.positionalArguments().size() != 1) return refuse("give one TASK.json");
    band::Range range{0, 0, 0, c.parser.isSet(logarithmic)};
    // readBand writes straight into the range, whose logarithmic flag is already set from --log.
    if (const std::string why = readBand(c, start, stop, points, range.start, range.stop, range.points); !why.empty())
        return refuse(why.c_str());
    // The limits that tie the values together are checked here: readBand lets a single point
    // through, which makes sense only when --stop equals --start.
    if (!band::valid(range))
        return refuse("the band must run from --start above 0 Hz up to --stop, with 2 to 100001 --points");
    // The frequencies are computed only for a range found valid.
    if (const std::string why = increasing(band::frequencies(range)); !why.empty()) return refuse(why.c_str());
    // 0 stands for no --conductor, and runBand then takes the task's NOUT.
    int k = 0;
    if (c.parser.isSet(conductor)) {
        const auto value = numtext::parseDouble(c.text(conductor));
        // The comparison with trunc refuses fractions and NaN, and the upper limit keeps the
        // conversion to int in range. The line's own N is checked in runBand.
        if (!value || *value != std::trunc(*value) || *value < 1 || *value > band::kMostConductors)
            return refuse("--conductor must be a signal conductor of the line, 1 to N");
        k = int(*value);
    }
    return deliver(c, runBand(c.parser.positionalArguments().front().toStdString(), range, k));
}

}  // namespace cli
