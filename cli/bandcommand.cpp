#include "bandcommand.h"

#include <cmath>
#include <sstream>

#include "bandresponse.h"
#include "linemessages.h"
#include "numtext.h"
#include "scratchdir.h"
#include "taskjson.h"

namespace cli {

namespace {

Outcome runBand(const std::string& path, const band::Range& range) {
    TaskFile file;
    std::string message;
    if (!readTaskFile(path, true, false, file, message)) return refused(message);
    ScratchDir dir;
    if (!dir.ok()) return refused(std::string(linemessages::kFileError));
    LineTask task;
    SweepFiles files;
    if (!enterTask(file, dir.path(), task, files, message)) return refused(message);
    std::vector<band::Point> points;
    if (band::response(task, range, points) != band::Status::ok)
        return refused(std::string(linemessages::kUnreasonableLine));
    std::ostringstream out;
    exchange::writeBandCsv(out, band::csvRun(task, points));
    return {kDone, out.str(), {}};
}

}  // namespace

int bandCommand(const QStringList& arguments) {
    Subcommand c(
        QStringLiteral("band"),
        QStringLiteral("The near-end and far-end voltage of conductor NOUT of the line of TASK.json,\n"
                       "with its sources and terminations, over a band of frequencies, each\n"
                       "conductor's resistance taken at each frequency, as CSV: frequency (Hz),\n"
                       "near-end magnitude (dB, 20·log10 |V| / 1 V) and phase (degrees), far-end\n"
                       "magnitude and phase. The same as the band window's export."),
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
    for (const QCommandLineOption* o : {&start, &stop, &points, &logarithmic}) c.parser.addOption(*o);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    const auto refuse = [&](const char* why) {
        return deliver(c, refused(std::string("emcalc-cli band: ") + why));
    };
    if (c.parser.positionalArguments().size() != 1) return refuse("give one TASK.json");
    const auto startHz = numtext::parseDouble(c.text(start)), stopHz = numtext::parseDouble(c.text(stop));
    const auto count = numtext::parseDouble(c.text(points));
    if (!startHz || !stopHz || !count) return refuse("--start, --stop and --points are needed");
    band::Range range{*startHz, *stopHz, 0, c.parser.isSet(logarithmic)};
    if (*count == std::trunc(*count) && *count >= 1 && *count <= band::kMaxPoints) range.points = int(*count);
    if (!band::valid(range))
        return refuse("the band must run from --start above 0 Hz up to --stop, with 2 to 100001 --points");
    return deliver(c, runBand(c.parser.positionalArguments().front().toStdString(), range));
}

}  // namespace cli
