/*
 * Builds a line task around the matrices of a CSV and prints it as JSON. The CSV fixes the order
 * n, and from it follow NP1, the number of conductors and the walk over the matrix elements;
 * options and presets supply the rest. The matrices are either one chosen set or a whole sweep,
 * and a sweep also ties the task to the line type of the swept quantity. The finished document
 * passes taskdocument::check before it is written, so a bad general value is refused there rather
 * than during option parsing.
 */
#include "taskcommand.h"

#include "cliio.h"
#include "elementorder.h"
#include "linemessages.h"
#include "linetypes.h"
#include "numtext.h"
#include "taskcsv.h"
#include "taskdocument.h"
#include "taskjson.h"

namespace cli {

namespace {

// The general quantities, each with the input window's initial text; LEN has none.
struct General {
    const char* name;
    const char* meaning;
    const char* initial;
};
// The order counts: taskCommand takes the values back by position, general[0] to general[4], when
// it fills d.general.
constexpr General kGeneral[] = {
    {"len", "LEN, the line length, m.", ""},
    {"nout", "NOUT, the conductor whose end voltages are output (1).", "1"},
    {"r0", "R0, the reference conductor's DC resistance, ohm/m (1.291).", "1.291"},
    {"r0freq", "R0FREQ, its corner frequency, Hz (14.218e6).", "14.218e6"},
    {"f", "F, the frequency, Hz (1e6).", "1e6"},
};

}  // namespace

int taskCommand(const QStringList& arguments) {
    Subcommand c(QStringLiteral("task"),
                 QStringLiteral("A line task (JSON) from a wizard's matrix CSV: NP1 from the matrices' order, the\n"
                                "input window's presets for the conductors (1 V in series with conductor --drive at\n"
                                "the near end) and for ZS and ZL (50 ohm on the diagonal), the L and C of set --set,\n"
                                "or of all nine sets of a sweep (swept as \"wizard\")."));
    const QCommandLineOption fromCsv(QStringLiteral("from-csv"), QStringLiteral("The wizard's matrix CSV."),
                                     QStringLiteral("CSV"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("The set taken, 1 to 9; without it every set of the file."),
                                 QStringLiteral("K"));
    const QCommandLineOption line(QStringLiteral("line"),
                                  QStringLiteral("The line type: %1; by default that of the swept quantity, none without "
                                                 "a sweep.")
                                      .arg(QString::fromStdString(taskdocument::lineKeys())),
                                  QStringLiteral("TYPE"));
    const QCommandLineOption drive(QStringLiteral("drive"),
                                   QStringLiteral("The conductor driven by the 1 V source (1)."), QStringLiteral("K"),
                                   QStringLiteral("1"));
    for (const QCommandLineOption* o : {&fromCsv, &set, &line, &drive}) c.parser.addOption(*o);
    // Runs parallel to kGeneral. The initial text becomes the option's default, so an option left
    // out still yields a text; for len that text is empty.
    std::vector<QCommandLineOption> general;
    for (const General& g : kGeneral) {
        general.emplace_back(QString::fromLatin1(g.name), QString::fromLatin1(g.meaning), QStringLiteral("VALUE"),
                             QString::fromLatin1(g.initial));
        // Of these names "f" alone has one letter, which Qt would treat as a short option.
        if (general.back().names().front().size() == 1) c.longOnly << general.back().names().front();
        c.parser.addOption(general.back());
    }
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    // Usable from here on, since it delivers through the parsed command. Wording that doesn't
    // begin with the command's name goes to refused directly.
    const auto refuse = [&](const std::string& why) { return deliver(c, refused("emcalc-cli task: " + why)); };
    if (!c.parser.positionalArguments().isEmpty()) return refuse("unexpected argument");
    if (!c.parser.isSet(fromCsv)) return refuse("name the wizard's matrix CSV with --from-csv");
    taskdocument::MatrixCsvSets csv;
    if (const exchange::MatrixCsvProblem p = taskdocument::readMatrixCsvSets(c.text(fromCsv), csv);
        p != exchange::MatrixCsvProblem::none)
        return deliver(c, refused(matrixCsvMessage(c.text(fromCsv), p)));
    const int n = csv.sets.n;
    // The reference conductor takes one of the kMaxConductors places, so the matrices may have one
    // row less than that.
    if (n < 1 || n > taskentry::kMaxConductors - 1) return refuse("the CSV's matrices are not of order 1 to 9");

    taskdocument::Document d;
    const linetypes::SweptQuantity* swept = csv.quantity;
    d.matrices.source = taskdocument::Matrices::Source::given;
    d.matrices.sets = {n, {}, {}};
    // Three cases: a set asked for by number, a file with a single set, which needs no --set, and
    // a whole sweep.
    if (c.parser.isSet(set)) {
        const auto k = numtext::parseWholeInt16(c.text(set));
        // Sets count from 1 and the vectors from 0: "--set 3" takes sets.L[2]. An unreadable
        // number gives no value and is refused like one out of range.
        if (!k || *k < 1 || *k > int(csv.sets.L.size()))
            return refuse("--set takes a set of the CSV, 1 to " + std::to_string(csv.sets.L.size()));
        d.matrices.sets.L.push_back(csv.sets.L[*k - 1]);
        d.matrices.sets.C.push_back(csv.sets.C[*k - 1]);
    } else if (csv.sets.L.size() == 1) {
        d.matrices.sets = csv.sets;
    } else {
        // Without --set, several sets make sense just as a complete sweep whose quantity is known,
        // because the task must name that quantity.
        if (csv.sets.L.size() != taskdocument::kSweepSets || !swept)
            return refuse("the CSV holds no sweep of nine sets of a known quantity; take one with --set");
        d.matrices.sets = csv.sets;
        // Stays empty in the other two cases, and the line type check below uses that to tell a
        // sweep from a single set.
        d.matrices.swept = std::string(swept->key);
        d.sweep = taskdocument::Sweep::wizard;
    }
    // The line type is the part of the quantity's key before the first dot: "a.b" gives "a". A key
    // without a dot is taken whole, since find then returns npos.
    const std::string key = swept ? std::string(swept->key.substr(0, swept->key.find('.'))) : std::string();
    d.line = c.parser.isSet(line) ? c.text(line) : key;
    if (!d.line.empty() && !linetypes::byKey(d.line)) return refuse("--line takes " + taskdocument::lineKeys());
    // A sweep belongs to its own line type, so --line can't change it. A single set taken out of
    // the same file with --set may go with another type.
    if (!d.matrices.swept.empty() && d.line != key) return refuse("the CSV sweeps a quantity of another line type");

    const auto driven = numtext::parseWholeInt16(c.text(drive));
    if (!driven || *driven < 1 || *driven > n) return refuse("--drive takes a conductor, 1 to " + std::to_string(n));
    // NP1 counts the reference conductor as well: matrices of order 3 give "4". The other texts go
    // in as typed, and their values are judged by check.
    d.general = {std::to_string(n + 1),      c.text(general[0]), c.text(general[1]),
                 c.text(general[2]), c.text(general[3]), c.text(general[4])};
    for (int k = 1; k <= n; ++k) {
        taskentry::ConductorTexts t = taskentry::conductorPreset();
        // Index 2 is the source voltage at the near end. It is written for the others too, so
        // exactly one conductor is driven whatever the preset holds.
        t[2] = k == *driven ? "1" : "0";
        d.conductors.push_back(t);
    }
    const auto last = static_cast<int16_t>(n);
    // The end is tested after the element is stored, so {n, n} is included and nextElement is
    // never asked to go past it. With n = 1 the body runs once.
    for (Element e{1, 1};; e = nextElement(e, last)) {
        // Just the four termination texts are kept. L and C are not repeated here, as they are
        // already in d.matrices.
        const taskentry::ElementTexts t = taskentry::elementPreset(e, {});
        d.elements.push_back({t[0], t[1], t[2], t[3]});
        if (e == Element{last, last}) break;
    }
    // A refusal without a window code is given the general "enter parameters" message, and the
    // field's name in brackets shows which entry is meant.
    if (const taskdocument::Refusal r = taskdocument::check(d))
        return deliver(c, refused(std::string(linemessages::text(r.windowCode.value_or(linemessages::Code::enterParameters))) +
                                  " (" + r.field + ")"));
    return deliver(c, {kDone, taskdocument::write(d), {}});
}

}  // namespace cli
