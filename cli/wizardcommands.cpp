#include "wizardcommands.h"

#include <QFileInfo>

#include <sstream>

#include "datafiles.h"
#include "linetypes.h"
#include "matrixcsv.h"
#include "matrixexport.h"
#include "ngspicecpl.h"
#include "rlgc.h"
#include "stagedfile.h"
#include "wireentry.h"
#include "wirerun.h"
#include "wizardmessages.h"

namespace cli {

namespace {

Outcome refusedWith(const wizardmessages::Message& m) { return refused(std::string(m.text)); }

// The options every wizard command takes for its output.
struct Export {
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("csv (the default), spice (ngspice subcircuits), rlgc (W-element "
                                             "files, one per set), det (the wizard's pair of matrix files, as "
                                             "its window writes them) or summary (each set's characteristic "
                                             "impedances and velocities, as the result window's 特性参数… shows "
                                             "them)."),
                              QStringLiteral("FORMAT"), QStringLiteral("csv")};
    QCommandLineOption into{QStringLiteral("into"),
                            QStringLiteral("det: the folder of the matrix files (the data folder, "
                                           "~/.local/share/emcalc, where the windows read them)."),
                            QStringLiteral("DIR")};
    explicit Export(Subcommand& c) {
        c.parser.addOption(format);
        c.parser.addOption(into);
    }
    // What is wrong with the command line before anything is computed: an argument the
    // command takes none of, a format it does not know, an --into that is no folder.
    std::string refusal(const Subcommand& c) const {
        const std::string command = "emcalc-cli " + c.name.toStdString() + ": ";
        if (!c.parser.positionalArguments().isEmpty()) return command + "unexpected argument";
        const QString f = c.parser.value(format);
        if (!(f == u"csv" || f == u"spice" || f == u"rlgc" || f == u"det" || f == u"summary"))
            return command + "--format takes csv, spice, rlgc, det or summary";
        if (c.parser.isSet(into) && !QFileInfo(c.parser.value(into)).isDir())
            return command + "--into " + c.text(into) + " is not an existing folder";
        return {};
    }
};

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The run in the chosen format.
Outcome exported(const Subcommand& c, const Export& e, const exchange::MatrixRun& run,
                 const records::MatrixSets& sets, linetypes::Wizard wizard) {
    const QString format = c.parser.value(e.format);
    std::ostringstream out;
    if (format == u"csv") exchange::writeMatrixCsv(out, run);
    if (format == u"spice") exchange::writeNgspiceCpl(out, run);
    if (format == u"summary")
        for (const std::string& line : run.figures) out << line << '\n';
    if (format == u"rlgc") {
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
        return {kDone, names, {}, true};
    }
    if (format == u"det") {
        const linetypes::LineType& t = linetypes::lineType(wizard);
        const records::PairPaths pair = c.parser.isSet(e.into)
                                            ? records::PairPaths{ui::dataFilePath(q(t.fileL), c.parser.value(e.into)),
                                                                 ui::dataFilePath(q(t.fileC), c.parser.value(e.into))}
                                            : records::PairPaths{ui::dataFilePath(q(t.fileL)), ui::dataFilePath(q(t.fileC))};
        const std::string lead = std::string(wizardmessages::kFileError.text) + "\n";
        if (!c.parser.isSet(e.into) && !ui::dataFolderProblem().empty())
            return writeFailed({"the data folder", ui::dataFolderProblem()}, lead);
        if (fileio::Fault fault; !records::writeMatrixPair(pair, sets, &fault)) return writeFailed(fault, lead);
        return {kDone, pair.L + "\n" + pair.C + "\n", {}, true};
    }
    return {kDone, out.str(), {}};
}

QCommandLineOption valueOption(const char* name, const char* meaning, const char* value = "VALUE") {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(meaning), QString::fromLatin1(value));
}

}  // namespace

int pcbCommand(const QStringList& arguments) {
    Subcommand c(QStringLiteral("pcb"),
                 QStringLiteral("L, C and C0 of printed-circuit-board lands on a dielectric board: N lands of width\n"
                                "w at edge-to-edge spacing s on a board of thickness t, one of them the reference."));
    const QCommandLineOption lands = valueOption("lands", "N, lands including the reference.", "N");
    const QCommandLineOption segments = valueOption("segments", "Segments per land.", "NS");
    const QCommandLineOption reference = valueOption("reference", "Number of the reference land.", "REF");
    const QCommandLineOption width = valueOption("width", "Land width, mm.", "MM");
    const QCommandLineOption spacing = valueOption("spacing", "Spacing of the lands, edge to edge, mm.", "MM");
    const QCommandLineOption thickness = valueOption("thickness", "Board thickness, mm.", "MM");
    const QCommandLineOption permittivity = valueOption("permittivity", "Board relative permittivity.", "ER");
    const QCommandLineOption sweep = valueOption(
        "sweep", "Nine sets, 0.6 to 1.4 times the entered value of spacing, thickness or permittivity.", "QUANTITY");
    for (const QCommandLineOption* o : {&lands, &segments, &reference, &width, &spacing, &thickness, &permittivity,
                                        &sweep})
        c.parser.addOption(*o);
    const Export e(c);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    if (const std::string why = e.refusal(c); !why.empty()) return deliver(c, refused(why));
    const QString s = c.parser.value(sweep);
    const PcbSweep pcbSweep = !c.parser.isSet(sweep)    ? PcbSweep::none
                              : s == u"spacing"         ? PcbSweep::spacing
                              : s == u"thickness"       ? PcbSweep::thickness
                              : s == u"permittivity"    ? PcbSweep::permittivity
                                                        : PcbSweep(0);
    if (pcbSweep == PcbSweep(0))
        return deliver(c, refused("emcalc-cli pcb: --sweep takes spacing, thickness or permittivity"));
    const PcbTexts texts{c.text(lands), c.text(segments), c.text(reference), c.text(width),
                         c.text(spacing), c.text(thickness), c.text(permittivity)};
    const PcbChecked checked = checkPcbTexts(texts);
    if (checked.outcome != PcbOutcome::ok) return deliver(c, refusedWith(wizardmessages::pcbMessage(checked.outcome)));
    const PcbRun run = pcbRun(checked.inputs, pcbSweep);
    if (run.outcome == PcbOutcome::singular) return deliver(c, refusedWith(wizardmessages::kSingular));
    if (run.outcome != PcbOutcome::ok) return deliver(c, refusedWith(wizardmessages::kUnreasonable));
    return deliver(c, exported(c, e, pcbMatrixRun(texts, checked.inputs, pcbSweep, run.sets),
                               pcbMatrixSets(run.sets), linetypes::Wizard::pcb));
}

int ribbonCommand(const QStringList& arguments) {
    Subcommand c(QStringLiteral("ribbon"),
                 QStringLiteral("L, C and C0 of a ribbon cable: N equal round wires of radius RW in insulations of\n"
                                "thickness TD and permittivity ER, side by side at centre spacing S, one of them\n"
                                "the reference; the charges are Fourier series of NF terms."));
    const QCommandLineOption wires = valueOption("wires", "N, wires including the reference.", "N");
    const QCommandLineOption terms = valueOption("terms", "NF, Fourier terms per surface.", "NF");
    const QCommandLineOption reference = valueOption("reference", "IREF, number of the reference wire.", "REF");
    const QCommandLineOption radius = valueOption("radius", "RW, wire radius, mm.", "MM");
    const QCommandLineOption insulation = valueOption("insulation", "TD, insulation thickness, mm.", "MM");
    const QCommandLineOption permittivity = valueOption("permittivity", "ER, insulation relative permittivity.", "ER");
    const QCommandLineOption pitch = valueOption("pitch", "S, centre spacing of the wires, mm.", "MM");
    const QCommandLineOption sweep = valueOption(
        "sweep", "Nine sets, 0.6 to 1.4 times the entered insulation thickness or spacing: insulation or pitch.",
        "QUANTITY");
    for (const QCommandLineOption* o : {&wires, &terms, &reference, &radius, &insulation, &permittivity, &pitch,
                                        &sweep})
        c.parser.addOption(*o);
    const Export e(c);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    if (const std::string why = e.refusal(c); !why.empty()) return deliver(c, refused(why));
    const QString s = c.parser.value(sweep);
    const bool thicknessSweep = s == u"insulation" || s == u"thickness", spacingSweep = s == u"pitch" || s == u"spacing";
    if (c.parser.isSet(sweep) && !thicknessSweep && !spacingSweep)
        return deliver(c, refused("emcalc-cli ribbon: --sweep takes insulation or pitch"));
    const ribbon::Sweep ribbonSweep = thicknessSweep ? ribbon::Sweep::Thickness
                                      : spacingSweep ? ribbon::Sweep::Spacing
                                                     : ribbon::Sweep::None;
    const ribbon::Texts texts{c.text(wires),      c.text(terms),        c.text(reference), c.text(radius),
                              c.text(insulation), c.text(permittivity), c.text(pitch)};
    ribbon::Input in;
    std::vector<ribbon::Set> sets;
    ribbon::Status status = ribbon::readInput(texts, in);
    if (status == ribbon::Status::Ok) status = ribbon::ribboncl(in, ribbonSweep, sets);
    if (status != ribbon::Status::Ok) return deliver(c, refusedWith(wizardmessages::ribbonMessage(status)));
    return deliver(c, exported(c, e, ribbonMatrixRun(in, ribbonSweep, sets), ribbon::matrixSets(sets),
                               linetypes::Wizard::ribbon));
}

int wiresCommand(const QStringList& arguments) {
    Subcommand c(QStringLiteral("wires"),
                 QStringLiteral("L and C of round wires far apart compared with their radii, in a homogeneous\n"
                                "medium: around a reference wire of radius R0 at the origin (free), inside a\n"
                                "cylindrical shield of inner radius R0 (shield), or above a ground plane (plane).\n"
                                "Each --wire gives one wire's radius R (mm) and position: X and Y (m) for free,\n"
                                "the distance D from the shield axis (mm) and the angle THETA (degrees) for\n"
                                "shield, the height H and the horizontal position Y (m) for plane."));
    const QCommandLineOption layout = valueOption("layout", "free, shield or plane.", "LAYOUT");
    const QCommandLineOption wires = valueOption("wires", "N, the number of wires (1 to 9).", "N");
    const QCommandLineOption er = valueOption("er", "ER, relative permittivity of the medium.", "ER");
    const QCommandLineOption mur = valueOption("mur", "MUR, relative permeability of the medium.", "MUR");
    const QCommandLineOption r0 = valueOption("r0", "R0, mm: the reference wire's radius or the shield's.", "MM");
    const QCommandLineOption wire = valueOption("wire", "One wire, R,X,Y; given once per wire, in order.", "R,X,Y");
    const QCommandLineOption sweep = valueOption(
        "sweep", "Nine sets: permittivity (0.6 to 1.4 times ER) or radius (0.8 to 1.2 times every radius).",
        "QUANTITY");
    for (const QCommandLineOption* o : {&layout, &wires, &er, &mur, &r0, &wire, &sweep}) c.parser.addOption(*o);
    const Export e(c);
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    if (const std::string why = e.refusal(c); !why.empty()) return deliver(c, refused(why));
    const QString l = c.parser.value(layout);
    if (l != u"free" && l != u"shield" && l != u"plane")
        return deliver(c, refused("emcalc-cli wires: --layout takes free, shield or plane"));
    const WireKind kind = l == u"free" ? WireKind::aroundWire : l == u"shield" ? WireKind::inShield
                                                                               : WireKind::abovePlane;
    const QString s = c.parser.value(sweep);
    if (c.parser.isSet(sweep) && s != u"permittivity" && s != u"radius")
        return deliver(c, refused("emcalc-cli wires: --sweep takes permittivity or radius"));
    const int16_t dynKind = !c.parser.isSet(sweep)  ? wiresweep::none
                            : s == u"permittivity" ? wiresweep::permittivity
                                                   : wiresweep::radius;
    int16_t n = 0;
    WireMedium medium;
    const WireEntry mediumEntry =
        readWireMedium(kind, {c.text(wires), c.text(er), c.text(mur), kind == WireKind::abovePlane ? "" : c.text(r0)},
                       n, medium);
    if (mediumEntry != WireEntry::ok) return deliver(c, refusedWith(wizardmessages::wireMessage(mediumEntry, false)));
    const QStringList given = c.parser.values(wire);
    if (given.size() > n) return deliver(c, refused("emcalc-cli wires: more --wire than --wires"));
    WireTable table{};
    for (int cur = 1; cur <= n; ++cur) {
        // A wire not given is a wire whose boxes were left empty.
        QStringList parts = cur <= given.size() ? given[cur - 1].split(u',') : QStringList{};
        while (parts.size() < 3) parts << QString();
        if (parts.size() > 3) return deliver(c, refused("emcalc-cli wires: --wire takes R,X,Y"));
        const WireEntry entry = enterWire(kind, cur, parts[0].toStdString(),
                                          parts[1].toStdString(), parts[2].toStdString(), table,
                                          medium.R0);
        if (entry != WireEntry::ok) return deliver(c, refusedWith(wizardmessages::wireMessage(entry, cur == n)));
    }
    WirePasses passes;
    const WireStatus status = wireRun(kind, n, table, medium, dynKind, passes);
    if (status == WireStatus::singular) return deliver(c, refusedWith(wizardmessages::kSingular));
    if (status != WireStatus::ok) return deliver(c, refusedWith(wizardmessages::kUnreasonable));
    return deliver(c, exported(c, e, wireMatrixRun(kind, table, medium, dynKind, passes), passes,
                               linetypes::Wizard::wire));
}

}  // namespace cli
