/*
 * Computes a metal shield's effectiveness from command-line options and prints it in dB. The first
 * argument selects a calculator, whose form decides which quantity options are registered, how
 * many metals are read and which field sources are accepted. After parsing, the texts, metals and
 * source are collected in one ShieldEntry and handed to shieldcompute, which returns either a
 * refusal to translate or the value. The calculator has to be known before parsing, since the
 * parser must have its options by then.
 */
#include "shieldcommand.h"

#include <algorithm>
#include <map>

#include "language.h"
#include "materials.h"
#include "numtext.h"
#include "shieldcalc.h"
#include "shieldmessages.h"

namespace cli {

namespace {

using shielding::Calculator;
using shielding::Source;

// A metal by its English name, its Chinese name or its list position 0..5; -2 for a
// name the list does not have.
int16_t metalNamed(const std::string& name) {
    // The index in this list is the metal's number in the entry, so the fixed positions used below
    // depend on the order of the list.
    const auto names = shielding::metalNames();
    for (int16_t k = 0; k < int16_t(names.size()); ++k)
        if (name == names[k].key || name == names[k].name || name == names[k].entry) return k;
    // The American spelling is accepted beside the list's own names and stands for position 5.
    if (name == "aluminum") return 5;
    // One digit exactly: "3" is position 3, while "03" or "6" falls through to -2.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '5') return static_cast<int16_t>(name[0] - '0');
    return -2;
}

// The words --source takes. Being listed here is not enough, as the chosen calculator's form must
// offer the source too.
const std::map<std::string, Source> kSources{
    {"plane", Source::planeWave}, {"magnetic", Source::magnetic}, {"electric", Source::electric}};

// Joins the names with "|" for the help text and for the refusal when no calculator is named.
std::string calculatorNames() {
    std::string names;
    for (Calculator c : shielding::calculators())
        names += (names.empty() ? "" : "|") + std::string(shielding::calculatorForm(c).name);
    return names;
}

}  // namespace

int shieldCommand(const QStringList& arguments) {
    // The calculator named first decides which quantities the command takes.
    const Calculator* chosen = nullptr;
    // Looks at the first argument alone. With an option in front of the calculator's name, chosen
    // stays null and the command is refused after parsing.
    for (const Calculator& c : shielding::calculators())
        if (!arguments.isEmpty() && arguments.front().toStdString() == shielding::calculatorForm(c).name)
            chosen = &c;
    QString summary = QStringLiteral(
        "Shielding effectiveness in dB, printed as the result window shows it.\n"
        "CALCULATOR is one of ") + QString::fromStdString(calculatorNames()) +
        QStringLiteral("; 'emcalc-cli shield CALCULATOR --help' lists its quantities.\n"
                       "Lengths are in cm; the frequency in MHz for solid, in kHz for the others.");
    Subcommand c(QStringLiteral("shield"), summary, QStringLiteral("CALCULATOR"), false,
                 QStringLiteral("solid, rect-holes, round-holes, double or enclosure."));
    const QCommandLineOption source(QStringLiteral("source"),
                                    QStringLiteral("The field source: plane, magnetic or electric (enclosure: magnetic or "
                                                   "electric)."),
                                    QStringLiteral("SOURCE"));
    const QCommandLineOption material(
        QStringLiteral("material"),
        QStringLiteral("The metal: copper, silver, gold, iron, brass, aluminium, its Chinese name or 0-5."),
        QStringLiteral("METAL"));
    const QCommandLineOption material2(QStringLiteral("material2"),
                                       QStringLiteral("double: the metal of plate 2."), QStringLiteral("METAL"));
    const QCommandLineOption raw(QStringLiteral("raw"), QStringLiteral("Prints the value unrounded."));
    for (const QCommandLineOption* o : {&source, &material, &material2, &raw}) c.parser.addOption(*o);
    // With a calculator chosen, this holds its quantities in the order of form.fields. The loop
    // that fills entry.texts relies on that by using one index for both.
    std::vector<QCommandLineOption> fields;
    std::vector<std::string> added;
    for (Calculator k : shielding::calculators()) {
        if (chosen && k != *chosen) continue;
        for (const shielding::ShieldField& f : shielding::calculatorForm(k).fields) {
            // Calculators share symbols. When the options of all of them are registered, a symbol
            // met before is skipped, so that one option name isn't added twice.
            if (std::ranges::find(added, f.symbol) != added.end()) continue;
            added.emplace_back(f.symbol);
            // Without a calculator a symbol's meaning and unit are not known yet.
            const QString symbol = QString::fromUtf8(f.symbol.data(), f.symbol.size());
            fields.emplace_back(symbol,
                                chosen ? QString::fromUtf8(f.meaning.data(), f.meaning.size())
                                       : QStringLiteral("See 'emcalc-cli shield CALCULATOR --help'."),
                                QStringLiteral("VALUE"));
            // Qt counts a one-letter name as a short option, so these symbols are also noted in
            // longOnly, which has to be filled before parse runs.
            if (symbol.size() == 1) c.longOnly << symbol;
            c.parser.addOption(fields.back());
        }
    }
    Outcome early;
    if (!c.parse(arguments, early)) return deliver(c, early);
    // Tested after parse, so that "shield --help" can still be answered without a calculator.
    if (!chosen)
        return deliver(c, refused("emcalc-cli shield: name the calculator: " + calculatorNames()));
    const shielding::CalculatorForm& form = shielding::calculatorForm(*chosen);
    // The calculator's name is itself a positional argument, so exactly one is expected.
    if (c.parser.positionalArguments().size() != 1)
        return deliver(c, refused("emcalc-cli shield: unexpected argument"));
    const auto s = kSources.find(c.text(source));
    // A known word can still be refused: "plane" is in kSources, but enclosure doesn't list it
    // among its sources. The message names plane just for forms with three sources.
    if (s == kSources.end() || std::ranges::find(form.sources, s->second) == form.sources.end())
        return deliver(c, refused("emcalc-cli shield " + std::string(form.name) +
                                  ": --source takes " + (form.sources.size() == 3 ? "plane, " : "") +
                                  "magnetic or electric"));
    shielding::ShieldEntry entry{s->second, {}, {}};
    for (size_t k = 0; k < form.fields.size(); ++k) entry.texts.push_back(c.text(fields[k]));
    const QCommandLineOption* lists[] = {&material, &material2};
    // form.metals says how many of the two options are read. A metal not given goes on as -1 for
    // shieldcompute to judge, whereas an unknown name, -2, is refused here, where the text typed
    // is still at hand.
    for (int m = 0; m < form.metals; ++m) {
        const int16_t metal = c.parser.isSet(*lists[m]) ? metalNamed(c.text(*lists[m])) : int16_t(-1);
        if (metal == -2) return deliver(c, refused("emcalc-cli shield: no metal named " + c.text(*lists[m])));
        entry.metals.push_back(metal);
    }
    const shielding::ShieldAnswer answer = shielding::shieldcompute(*chosen, entry);
    // The refusal must be handled first, as the texts of the answer are used below without a
    // further test.
    if (answer.refusal)
        return deliver(
            c, refused(language::translated("shielding", shielding::message(*chosen, *answer.refusal).text)
                           .toStdString()));
    // The same computation supplies both forms: --raw chooses the unrounded text, otherwise the
    // text as the window shows it.
    return deliver(c, {kDone, (c.parser.isSet(raw) ? answer.raw : answer.shown) + "\n", {}});
}

}  // namespace cli
