/*
 * Runs two analyses of a task file: the nine-step line sweep as CSV, and the S-parameters of the
 * line alone as a Touchstone file. Each command parses its options, settles what it can without
 * solving, and passes the path to runLine or runTouchstone, which loads the task, solves it and
 * puts the text into an Outcome for deliver. In both, text is made only after the solution has
 * succeeded, so a refusal leaves an existing -o file untouched.
 */
#include "linecommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "bandcommand.h"
#include "bandresponse.h"
#include "language.h"
#include "lineband.h"
#include "linecsv.h"
#include "linemessages.h"
#include "linetouchstone.h"
#include "linetypes.h"
#include "numtext.h"
#include "sweptvalues.h"
#include "taskdocument.h"
#include "taskjson.h"
#include "touchstoneband.h"

namespace cli {

namespace {

// The sweep the task names; a file that is no task names none, and its load says why.
QString documentSweep(const std::string& path) {
    taskdocument::Document d;
    // The sweep returned for an unreadable file does not matter: runLine loads the same path again
    // and refuses it with the reason.
    if (taskdocument::read(path, d)) return QStringLiteral("length");
    switch (d.sweep) {
    case taskdocument::Sweep::length: break;
    case taskdocument::Sweep::frequency: return QStringLiteral("frequency");
    case taskdocument::Sweep::wizard: return QStringLiteral("wizard");
    }
    return QStringLiteral("length");
}

// dynamicSet is one of the three sweep constants, as lineCommand has already refused others. The
// wizard's sets are asked of loadTask only for kWizardSets; the other two sweeps need just the
// task itself.
Outcome runLine(const std::string& path, int16_t dynamicSet) {
    LoadedTask t;
    std::string message;
    if (!loadTask(path, true, dynamicSet == sweep::kWizardSets, t, message)) return refused(message);
    Sweep s = plainSweep(dynamicSet);
    if (dynamicSet == sweep::kWizardSets) {
        // A wizard sweep takes its quantity from the loaded file, since the option says only that
        // there are nine sets, not what they vary.
        s.quantity = t.file.quantity;
        // The key names the quantity; only a CSV written before the key names it by its name.
        const std::string& key = t.file.sweptKey;
        // The quantity is dereferenced below for the title, so a null one has to end here. The
        // message shows the key when the file has one, else the quoted name.
        if (!s.quantity)
            return refused("emcalc-cli line: the matrix CSV does not name a quantity its nine sets sweep (" +
                           (key.empty() ? "\"" + t.file.swept + "\"" : "key \"" + key + "\"") + ")");
        s.titleSuffix = s.quantity->titleSuffix;
    }
    const SweepRun run = runsweep(t.task, s, t.sets);
    // An unsolved run holds no voltages worth writing; the user gets the translated message for an
    // unreasonable line, with status 2.
    if (!run.solved)
        return refused(
            language::translated("linemessages", linemessages::text(linemessages::Code::unreasonableLine))
                .toStdString());
    std::ostringstream out;
    exchange::writeLineCsv(out, lineRun(run));
    return {kDone, out.str(), {}};
}

}  // namespace

int lineCommand(const QStringList& arguments) {
    Subcommand c(QStringLiteral("line"),
                 QStringLiteral("The nine steps of the line analysis of TASK.json as CSV: the near-end and\n"
                                "far-end voltage of conductor NOUT at each step."),
                 QStringLiteral("TASK.json"));
    const QCommandLineOption sweepOption(
        QStringLiteral("sweep"),
        QStringLiteral("The swept quantity: length (0.8 to 1.2 LEN), frequency (F/16 to 16 F) or wizard (the "
                       "nine sets of L and C, or of the wizard's CSV that \"matrices\" names); by default the "
                       "task's \"sweep\", else length."),
        QStringLiteral("QUANTITY"));
    c.parser.addOption(sweepOption);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    if (c.parser.positionalArguments().size() != 1)
        return deliver(c, refused("emcalc-cli line: give one TASK.json. Try 'emcalc-cli line --help'."));
    const std::string path = c.parser.positionalArguments().front().toStdString();
    // --sweep outranks the task's own "sweep"; the file is read for it only when the option is
    // absent.
    const QString s = c.parser.isSet(sweepOption) ? c.parser.value(sweepOption) : documentSweep(path);
    // documentSweep returns only the three names listed here, so -1 can come only from a --sweep
    // with some other text, such as "len". The comparison is exact, so "Length" is refused too.
    const int16_t dynamicSet = s == u"length"      ? sweep::kLength
                               : s == u"frequency" ? sweep::kFrequency
                               : s == u"wizard"    ? sweep::kWizardSets
                                                   : int16_t(-1);
    if (dynamicSet == -1) return deliver(c, refused("emcalc-cli line: --sweep takes length, frequency or wizard"));
    return deliver(c, runLine(path, dynamicSet));
}

namespace {

// output serves only to check the file's name against the line; the writing is left to deliver.
Outcome runTouchstone(const std::string& path, const TouchstoneBand& band, const std::string& output) {
    LoadedTask t;
    std::string message;
    if (!loadTask(path, false, false, t, message)) return refused(message);
    const LineTask& task = t.task;
    if (!notNegative(task, "touchstone", message)) return refused(message);
    // A Touchstone extension states the number of ports, and a line of N conductors has two for
    // each. With N = 3 there are 6, so a name ending in .s2p is refused and .s6p accepted. A name
    // that promises no count gives 0 and passes. The check comes before the solution, so a wrong
    // name costs no computing.
    if (const int ports = exchange::promisedPorts(output); ports != 0 && ports != 2 * task.N)
        return refused("emcalc-cli touchstone: the line has " + std::to_string(2 * task.N) + " ports; name the file " +
                       exchange::touchstoneExtension(2 * task.N) + ", not " + output);
    exchange::SParameterBand s;
    // Only ok reaches the writing below; the other two return a refusal. A result that is finite
    // but fails the reciprocity or passivity check gets a message of its own, since the line may
    // be reasonable and only the accuracy lacking.
    switch (linetouchstone(task, band.frequencies(), band.z0, s)) {
    case TouchstoneStatus::ok: break;
    case TouchstoneStatus::notFinite:
        return refused(
            language::translated("linemessages", linemessages::text(linemessages::Code::unreasonableLine))
                .toStdString());
    case TouchstoneStatus::inaccurate:
        return refused("emcalc-cli touchstone: the S-parameters of this line cannot be computed accurately "
                       "(not reciprocal or not passive to 1e-9); nothing was written");
    }
    std::ostringstream out;
    exchange::writeTouchstone(out, s);
    return {kDone, out.str(), {}};
}

}  // namespace

int touchstoneCommand(const QStringList& arguments) {
    Subcommand c(QStringLiteral("touchstone"),
                 QStringLiteral("The 2N-port S-parameters of the line of TASK.json alone (ZS, ZL, VS and VL\n"
                                "are not used) as a Touchstone 1.1 file: ports 1..N the near ends, N+1..2N\n"
                                "the far ends, every port referred to the same real impedance."),
                 QStringLiteral("TASK.json"));
    // Made before the parse because the parser must know the band's options by then, or it would
    // refuse them as unknown.
    const TouchstoneBandOptions bandOptions(c);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    const auto refuse = [&](const char* why) {
        return deliver(c, refused(std::string("emcalc-cli touchstone: ") + why));
    };
    if (c.parser.positionalArguments().size() != 1) return refuse("give one TASK.json");
    TouchstoneBand band;
    // The band is checked before the task is opened, so a mistake in the options is reported even
    // when the file is bad as well.
    if (const std::string why = bandOptions.read(c, band); !why.empty()) return refuse(why.c_str());
    // The name given with -o is passed on for the port check; without -o an empty one stands for
    // standard output.
    return deliver(c, runTouchstone(c.parser.positionalArguments().front().toStdString(), band,
                                    c.parser.isSet(c.output) ? c.text(c.output) : std::string()));
}

}  // namespace cli
