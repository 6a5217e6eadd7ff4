/*
 * Runs a wizard as a subcommand whose entry options and help come from its table, the Description.
 * wizardCommand registers these and the output options, parses, and gathers the entries as texts
 * into Inputs; the wizard's solve, or its synthesize when a target is given, turns them into a
 * Solution. The run and matrix sets of that go to exported, which writes the format asked for.
 * Each return of wizardCommand passes an Outcome through deliver, and mistakes in the format,
 * folder, length or band are refused before anything is solved.
 */
#include "wizardcommands.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "datafiles.h"
#include "language.h"
#include "linetypes.h"
#include "matrixcsv.h"
#include "numtext.h"
#include "shortest.h"
#include "rlgc.h"
#include "stagedfile.h"
#include "wizardmessages.h"
#include "wizardmodels.h"

namespace cli {

namespace {

// A wizard's message in the language installed, as its window shows it.
std::string shown(const wizardmessages::Message& m) {
    // A message without a source text has nothing to look up and is shown as it stands. The limit
    // is filled in only where the source has a %1, because QString::arg warns about a text without
    // a place marker.
    if (m.source.empty()) return m.text;
    const QString text = language::translated("wizardmessages", m.source);
    return (m.source.find("%1") == std::string_view::npos ? text : text.arg(m.limit)).toStdString();
}

// A refusal that names its entry, in the language installed.
std::string refusalText(const wizard::Solution& s) {
    // The refusal is a callable that is handed the translator, so its entry's name and its wording
    // come out in one language. A solution without one gives an empty text.
    if (!s.refusal) return {};
    return s.refusal([](const char* chinese) { return language::translated("plane", chinese).toStdString(); });
}

Outcome refusedWith(const wizard::Solution& s) { return refused(shown(wizardmessages::message(s.code, refusalText(s)))); }

// The options every wizard command takes for its output.
struct Export {
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("csv (the default), spice (SPICE subcircuits: the exact modal "
                                             "model of the lossless line), cpl (ngspice CPL subcircuits, for "
                                             "lines given losses; at most 8 lines), touchstone (S-parameters of "
                                             "a length of the line, one file per set), rlgc (W-element "
                                             "files, one per set), det (the wizard's pair of matrix files, as "
                                             "its window writes them) or summary (each set's characteristic "
                                             "impedances and velocities, as the result window's 特性参数… shows "
                                             "them)."),
                              QStringLiteral("FORMAT"), QStringLiteral("csv")};
    QCommandLineOption into{QStringLiteral("into"),
                            QStringLiteral("det: the folder of the matrix files (the data folder, "
                                           "~/.local/share/emcalc, where the windows read them)."),
                            QStringLiteral("DIR")};
    // Registers its own options with c while it is constructed, which is before the constructor's
    // body runs: --length and the band options therefore precede --format and --into in the help.
    WizardModelOptions models;
    explicit Export(Subcommand& c) : models(c) {
        c.parser.addOption(format);
        c.parser.addOption(into);
    }
    // What is wrong with the command line before anything is computed: an argument the
    // command takes none of, a format it does not know, an --into that is no folder.
    std::string refusal(const Subcommand& c) const {
        // Put before the messages made here, but not before the one from models.refusal, which
        // already starts with the command's name.
        const std::string command = "emcalc-cli " + c.name.toStdString() + ": ";
        if (!c.parser.positionalArguments().isEmpty()) return command + "unexpected argument";
        const QString f = c.parser.value(format);
        if (!(f == u"csv" || f == u"spice" || f == u"cpl" || f == u"touchstone" || f == u"rlgc" || f == u"det" ||
              f == u"summary"))
            return command + "--format takes csv, spice, cpl, touchstone, rlgc, det or summary";
        if (const std::string why = models.refusal(c, f); !why.empty()) return why;
        // Checked whenever --into is given, whatever the format, so a mistyped folder is reported
        // before the solver runs.
        if (c.parser.isSet(into) && !QFileInfo(c.parser.value(into)).isDir())
            return command + "--into " + c.text(into) + " is not an existing folder";
        return {};
    }
};

// A string_view need not end in a null character, so its size is passed along with the pointer.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The run in the chosen format.
Outcome exported(const Subcommand& c, const Export& e, const exchange::MatrixRun& run,
                 const records::MatrixSets& sets, linetypes::Wizard wizard) {
    const QString format = c.parser.value(e.format);
    // True means the format was spice, cpl or touchstone and model holds the result, which may
    // just as well be a refusal. Only the other four formats go on below.
    if (Outcome model; exportedModel(c, e.models, format, run, model)) return model;
    std::ostringstream out;
    if (format == u"csv") exchange::writeMatrixCsv(out, run);
    if (format == u"summary")
        for (const std::string& line : run.figures) out << line << '\n';
    if (format == u"rlgc") {
        // Without -o the sets follow one another in a single text, and a single set needs no
        // numbered file names; both are handed back as text for deliver. Only several sets with -o
        // are written to files here.
        if (!c.parser.isSet(c.output) || run.sets.size() == 1) {
            for (size_t s = 0; s < run.sets.size(); ++s) exchange::writeRlgc(out, run, s);
            return {kDone, out.str(), {}};
        }
        // One file per set, each named after the -o file: all of them or none.
        const auto files = exchange::rlgcSetFiles(run, c.text(c.output));
        std::string names;
        for (const auto& file : files) names += file.first + "\n";
        if (fileio::Fault fault; !fileio::replaceFiles(files, &fault))
            return writeFailed(fault, "emcalc-cli: cannot write the files\n" + names);
        // The files are on disk by now, so the text is the list of their names and not contents
        // for -o. The det format ends the same way, with the same last member set.
        return {kDone, names, {}, true};
    }
    if (format == u"det") {
        const linetypes::LineType& t = linetypes::lineType(wizard);
        // Both files of the pair go to the same folder, under the names the wizard's line type
        // gives them: the folder of --into, or the data folder when it is not given.
        const records::PairPaths pair = c.parser.isSet(e.into)
                                            ? records::PairPaths{ui::dataFilePath(q(t.fileL), c.parser.value(e.into)),
                                                                 ui::dataFilePath(q(t.fileC), c.parser.value(e.into))}
                                            : records::PairPaths{ui::dataFilePath(q(t.fileL)), ui::dataFilePath(q(t.fileC))};
        const std::string lead = shown(wizardmessages::message(wizard::Code::fileError)) + "\n";
        // A problem with the data folder matters only when the pair is going there; with --into it
        // must not stop the export.
        if (!c.parser.isSet(e.into) && !ui::dataFolderProblem().empty())
            return writeFailed({"the data folder", ui::dataFolderProblem()}, lead);
        if (fileio::Fault fault; !records::writeMatrixPair(pair, sets, &fault)) return writeFailed(fault, lead);
        return {kDone, pair.L + "\n" + pair.C + "\n", {}, true};
    }
    // Reached by csv and summary, whose text was collected in out above.
    return {kDone, out.str(), {}};
}

// "free, shield or plane".
std::string alternatives(const std::vector<std::string>& names) {
    // Tests the first name before the last, so that a single name stands alone. With three names,
    // k = 1 is preceded by a comma and k = 2, the last, by "or".
    std::string text;
    for (size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? " or " : ", ") + names[k];
    return text;
}

// Keeps the stream's default of six significant digits, so 0.5 stays 0.5 but 1234567 becomes
// 1.23457e+06. That is enough for help texts, which are its only use here; no computed value
// should pass through it.
std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// "mm, > 0" or "2 to 2000": the unit and the values the solver takes.
std::string unitAndRange(const wizard::Parameter& p) {
    // A bound that is not finite counts as no bound. A minimum of 0 that is excluded, with an
    // infinite maximum and the unit mm, gives "mm, > 0"; an entry without a unit gives the range
    // alone.
    std::string range;
    const bool low = std::isfinite(p.min), high = std::isfinite(p.max);
    if (low && high) range = number(p.min) + " to " + number(p.max);
    else if (low) range = (p.minExcluded ? "> " : ">= ") + number(p.min);
    if (p.unit.empty()) return range;
    return range.empty() ? std::string(p.unit) : std::string(p.unit) + ", " + range;
}

// What --help says of an entry: its meaning, unit and range, and the window's initial text
// that a missing option takes.
std::string optionHelp(const wizard::Parameter& p) {
    std::string text(p.help);
    // With the help "Width", the range text "mm, > 0" and the initial text "0.5" the result is
    // "Width (mm, > 0). Default: 0.5." The help in the table must therefore come without its own
    // full stop.
    if (const std::string r = unitAndRange(p); !r.empty()) text += " (" + r + ")";
    text += ".";
    if (!p.initial.empty()) text += " Default: " + std::string(p.initial) + ".";
    return text;
}

// The names --sweep takes for a swept entry: its own key, its quantity's key, and that key
// without the wizard's part ("pcb.spacing", "spacing").
std::vector<std::string> sweepNames(const wizard::Parameter& p) {
    // Needs p.sweep to be set; both callers test it first. For "pcb.spacing" the point is at 3 and
    // the short key starts at 4. In a key without a point, find gives npos, which plus 1 wraps to
    // 0, and the short key is the whole key. The short key must stay first, since noteSweep takes
    // element 0 as the name for the help.
    const std::string_view key = p.sweep->key;
    const std::string_view shortKey = key.substr(key.find('.') + 1);
    std::vector<std::string> names{std::string(shortKey), std::string(key)};
    if (p.key != shortKey) names.emplace_back(p.key);
    return names;
}

// The options of a wizard, made from its table: one per entry key (an entry that some layouts
// lack or describe otherwise says for which layouts its help holds), the item's, the layout's
// and the sweep's.
struct WizardOptions {
    std::vector<std::pair<std::string, QCommandLineOption>> entries;
    // Each is empty when the wizard has no use for it, so wizardCommand has to test it, or the
    // condition that created it, before dereferencing.
    std::optional<QCommandLineOption> layout, item, sweep, targetZ0, targetZdiff, solveFor;
    // A position in layoutKeys is used as the layout's number, so in a wizard with several layouts
    // each needs a key: one left out would shift those after it.
    std::vector<std::string> layoutKeys, sweepKeys;

    // only: the one layout a subcommand of its own takes; -1 for all of them.
    WizardOptions(const wizard::Description& d, Subcommand& c, int only) {
        struct Described {
            const wizard::Parameter* first;
            std::vector<std::pair<std::string, std::string>> helps;  // (help, the layouts it holds for)
        };
        std::vector<Described> described;
        std::vector<std::pair<std::string, std::string>> itemHelps;
        // Layouts with the same help share one record: after "free" and "shield" have given the
        // same text, its second member reads "free, shield". The record order is that of first
        // appearance.
        auto note = [](std::vector<std::pair<std::string, std::string>>& helps, const std::string& help,
                       std::string_view layout) {
            for (auto& [h, layouts] : helps)
                if (h == help) return void(layouts += ", " + std::string(layout));
            helps.push_back({help, std::string(layout)});
        };
        std::vector<const linetypes::SweptQuantity*> swept;
        // Adds to sweepKeys and swept together, so that index k means the same quantity in both;
        // the ranges in the --sweep help rely on this. A quantity found in several layouts is
        // entered once.
        auto noteSweep = [this, &swept](const wizard::Parameter& p) {
            if (!p.sweep) return;
            const std::string name = sweepNames(p)[0];
            if (std::find(sweepKeys.begin(), sweepKeys.end(), name) != sweepKeys.end()) return;
            sweepKeys.push_back(name);
            swept.push_back(p.sweep);
        };
        const auto taken = only < 0 ? d.layouts : d.layouts.subspan(size_t(only), 1);
        for (const wizard::Layout& l : taken) {
            if (!l.key.empty()) layoutKeys.emplace_back(l.key);
            for (const wizard::Parameter& p : l.parameters) {
                auto found = std::find_if(described.begin(), described.end(),
                                          [&](const Described& x) { return x.first->key == p.key; });
                // The insertion can move the vector's storage, so the iterator is taken anew from
                // insert before note uses it.
                if (found == described.end()) found = described.insert(described.end(), Described{&p, {}});
                note(found->helps, optionHelp(p), l.key);
                noteSweep(p);
            }
            std::string names;
            for (const wizard::Parameter& p : l.item) {
                names += (names.empty() ? "" : ",") + std::string(p.name);
                noteSweep(p);
            }
            // The semicolon separates the layouts when the helps are joined. Two later steps count
            // on it: the last one becomes a full stop, and the value name drops it.
            if (!names.empty()) note(itemHelps, names + ";", l.key);
        }
        const size_t layouts = taken.size();
        // A help that holds for all the layouts needs no layout names before it. The number of
        // layouts is read from the commas: "free, shield, plane" has 2, so 3 layouts, while "free,
        // shield" in a wizard of three keeps its prefix. A layout key must therefore contain no
        // comma.
        auto joined = [layouts](const std::vector<std::pair<std::string, std::string>>& helps, bool always) {
            const bool everywhere = helps.size() == 1 && std::count(helps[0].second.begin(), helps[0].second.end(),
                                                                    ',') + 1 == std::ptrdiff_t(layouts);
            // "free: ...; shield: ..." where the layouts differ.
            std::string text;
            for (const auto& [help, where] : helps)
                text += (text.empty() ? "" : " ") + (everywhere && !always ? "" : where + ": ") + help;
            return text;
        };
        for (const Described& x : described)
            entries.emplace_back(std::string(x.first->key),
                                 QCommandLineOption(q(x.first->key), QString::fromStdString(joined(x.helps, false)),
                                                    q(x.first->symbol)));
        if (layouts > 1)
            layout.emplace(QStringLiteral("layout"), QString::fromStdString(alternatives(layoutKeys) + "."),
                           QStringLiteral("LAYOUT"));
        if (!itemHelps.empty()) {
            const std::string key(taken.front().itemKey);
            // Where there are several layouts their names are always given, even if the item is
            // alike in all. This local entries hides the member of the same name.
            std::string entries = joined(itemHelps, layouts > 1);
            entries.back() = '.';
            // The value name shown in the help is the item of the first layout that has one,
            // without its semicolon.
            item.emplace(QString::fromStdString(key),
                         QString::fromStdString("One " + key + ", given once per " + key + ", in order: " + entries),
                         QString::fromStdString(itemHelps.front().first.substr(0, itemHelps.front().first.size() - 1)));
        }
        if (d.synthesize) {
            targetZ0.emplace(QStringLiteral("target-z0"), QStringLiteral("Finds the entry that gives one land this Z0."),
                             QStringLiteral("OHM"));
            targetZdiff.emplace(QStringLiteral("target-zdiff"),
                                QStringLiteral("Finds the entry that gives a pair this differential impedance."),
                                QStringLiteral("OHM"));
            solveFor.emplace(QStringLiteral("solve"),
                             QStringLiteral("The entry a target finds: width (the default) or gap."),
                             QStringLiteral("QUANTITY"));
        }
        if (!sweepKeys.empty()) {
            // "0.6 to 1.4 times", after each name when the quantities step differently.
            std::vector<std::string> ranges;
            // The steps of a sweep are numbered 0 to 8, so these two factors belong to the first
            // and the last of the nine sets.
            for (const linetypes::SweptQuantity* q : swept)
                ranges.push_back(number(linetypes::sweepFactor(*q, 0)) + " to " +
                                 number(linetypes::sweepFactor(*q, 8)) + " times");
            // The begin() + 1 needs at least one range, which the test of sweepKeys guarantees. A
            // single quantity compares an empty stretch and counts as the same.
            const bool same = std::equal(ranges.begin() + 1, ranges.end(), ranges.begin());
            std::vector<std::string> named = sweepKeys;
            if (!same)
                for (size_t k = 0; k < named.size(); ++k) named[k] += " (" + ranges[k] + ")";
            sweep.emplace(QStringLiteral("sweep"),
                          QString::fromStdString("Nine sets" + (same ? ", " + ranges[0] : std::string(" over")) +
                                                 " the entered value of " + alternatives(named) + "."),
                          QStringLiteral("QUANTITY"));
        }
        // The help lists options in the order they are added: the layout first, as the meaning of
        // the entries can depend on it.
        if (layout) c.parser.addOption(*layout);
        for (const auto& [key, option] : entries) c.parser.addOption(option);
        if (item) c.parser.addOption(*item);
        if (sweep) c.parser.addOption(*sweep);
        for (const auto* o : {&targetZ0, &targetZdiff, &solveFor})
            if (*o) c.parser.addOption(**o);
    }

    const QCommandLineOption& entry(std::string_view key) const {
        for (const auto& [k, option] : entries)
            if (k == key) return option;
        // Not reachable by user input: the entries asked for are those of a layout whose
        // parameters the constructor went through. It would take a layout outside the ones it was
        // built for.
        throw std::logic_error("an entry without an option");
    }
};

}  // namespace

int wizardCommand(const wizard::Description& d, const QStringList& arguments, int layoutCommand) {
    const std::string_view name = layoutCommand < 0 ? d.key : d.layouts[size_t(layoutCommand)].key;
    Subcommand c(q(name), q(d.summary));
    // Both objects add their options to c as they are constructed, so they must stand before
    // c.parse; an option added later would be unknown to it.
    const WizardOptions options(d, c, layoutCommand);
    const Export e(c);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    if (const std::string why = e.refusal(c); !why.empty()) return deliver(c, refused(why));
    const std::string command = "emcalc-cli " + std::string(name) + ": ";

    wizard::Inputs inputs;
    if (layoutCommand >= 0) inputs.layout = layoutCommand;
    if (options.layout) {
        // The option has no default value and is looked up whether or not it was given, so no
        // layout is assumed silently.
        const std::string l = c.text(*options.layout);
        const auto found = std::find(options.layoutKeys.begin(), options.layoutKeys.end(), l);
        if (found == options.layoutKeys.end())
            return deliver(c, refused(command + "--layout takes " + alternatives(options.layoutKeys)));
        inputs.layout = int(found - options.layoutKeys.begin());
    }
    const wizard::Layout& layout = d.layouts[size_t(inputs.layout)];
    if (options.sweep && c.parser.isSet(*options.sweep)) {
        const std::string s = c.text(*options.sweep);
        // Only the chosen layout is searched, entries and item alike, which is why the layout has
        // to be settled first. Any of a quantity's names will do: "spacing" and "pcb.spacing"
        // choose the same one.
        for (std::span<const wizard::Parameter> entries : {layout.parameters, layout.item})
            for (const wizard::Parameter& p : entries)
                if (p.sweep) {
                    const std::vector<std::string> names = sweepNames(p);
                    if (std::find(names.begin(), names.end(), s) != names.end()) inputs.sweep = p.sweep;
                }
        if (!inputs.sweep) return deliver(c, refused(command + "--sweep takes " + alternatives(options.sweepKeys)));
    }
    // A missing option takes the text the window's box starts with.
    for (const wizard::Parameter& p : layout.parameters) {
        const QCommandLineOption& o = options.entry(p.key);
        // One text is pushed for each parameter, in the table's order, because texts carries no
        // keys. They are passed on unparsed, so judging the numbers is left to the wizard.
        inputs.texts.push_back(c.parser.isSet(o) ? c.text(o) : std::string(p.initial));
    }
    if (options.item)
        for (const QString& given : c.parser.values(*options.item)) {
            const QStringList parts = given.split(u',');
            // Only too many values are refused here. Empty parts are kept by split: "1,,3" gives
            // three texts, the middle one empty, so the later values keep their places.
            if (parts.size() > qsizetype(layout.item.size()))
                return deliver(c, refused(command + "--" + std::string(layout.itemKey) + " takes " +
                                          std::to_string(layout.item.size()) + " values"));
            std::vector<std::string> texts;
            for (const QString& part : parts) texts.push_back(part.toStdString());
            inputs.items.push_back(std::move(texts));
        }
    // A target: the entry it asks for is found, then the matrices of what was found are written.
    std::optional<wizard::Target> target;
    // The three target options exist only for a wizard that can synthesize, so they must not be
    // dereferenced outside this block.
    if (d.synthesize) {
        const bool z0 = c.parser.isSet(*options.targetZ0), zdiff = c.parser.isSet(*options.targetZdiff);
        // Empty when --solve is not given, which then means width, as only "gap" is asked about
        // when the target is made.
        const QString what = c.parser.value(*options.solveFor);
        if (z0 && zdiff) return deliver(c, refused(command + "give --target-z0 or --target-zdiff, not both"));
        if (c.parser.isSet(*options.solveFor) && what != u"width" && what != u"gap")
            return deliver(c, refused(command + "--solve takes width or gap"));
        if (c.parser.isSet(*options.solveFor) && !z0 && !zdiff)
            return deliver(c, refused(command + "--solve goes with --target-z0 or --target-zdiff"));
        if (z0 || zdiff) {
            if (inputs.sweep) return deliver(c, refused(command + "a target solves one set: no --sweep with it"));
            const auto ohms = numtext::parseDouble(c.text(z0 ? *options.targetZ0 : *options.targetZdiff));
            // The negated comparison refuses a NaN along with zero and negative numbers; infinity
            // passes it and is caught by isfinite.
            if (!ohms || !(*ohms > 0) || !std::isfinite(*ohms))
                return deliver(c, refused(command + "the target is a positive number of ohms"));
            target = wizard::Target{zdiff, *ohms, what == u"gap"};
        }
    }
    // Either way the result is a Solution with a run and sets, so a synthesized line is exported
    // just like an entered one.
    const wizard::Solution solution = target ? d.synthesize(inputs, *target, nullptr) : d.solve(inputs, nullptr);
    if (solution.code != wizard::Code::ok) return deliver(c, refusedWith(solution));
    return deliver(c, exported(c, e, solution.run, solution.sets, d.wizard));
}

}  // namespace cli
