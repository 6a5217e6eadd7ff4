#pragma once
// Each wizard described once: a table of its parameters and a solver from their texts to
// an outcome and the matrix sets. The wizard windows read their labels, initial texts and
// sweep options from it, the command line builds its options and defaults from it, and the
// export comments name the inputs as it does. A new wizard is a table, a solver and a window.
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "linetypes.h"
#include "matrixpair.h"
#include "matrixrun.h"
#include "progress.h"
#include "wirelines.h"
#include "wizardcode.h"

enum class PcbOutcome;
enum class PcbSweep : int16_t;
enum class WireEntry;
namespace ribbon {
enum class Status;
enum class Sweep : int16_t;
}  // namespace ribbon

namespace wizard {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// One entry of a wizard.
struct Parameter {
    std::string_view key;      // ASCII and stable: the command line's --key
    std::string_view symbol;   // the engineering symbol, the command line's value name ("NF", "MM")
    std::string_view label;    // the window's label beside its box
    std::string_view name;     // how the export comments name it
    std::string_view unit;     // "mm", "m", "°"; "" for a plain number
    std::string_view initial;  // the box's initial text, "" for an empty box; a missing option takes it
    double min = -kUnbounded;  // the values the solver takes: min to max, min itself excluded
    double max = kUnbounded;   //   when minExcluded
    bool minExcluded = false;
    const linetypes::SweptQuantity* sweep = nullptr;  // the sweep option beside its box; none when null
    std::string_view help;         // what it is, in one line of English
    std::string_view sweepNotice;  // the information box when its sweep option is picked
};

// A configuration of a wizard, with the entries it takes: the wire wizard has three, the
// others one.
struct Layout {
    std::string_view key;                   // "" for a wizard of one layout; else what --layout takes
    std::string_view name;                  // as the exports name it
    std::span<const Parameter> parameters;  // the entries, in the order Inputs::texts holds them
    std::string_view itemKey;               // the repeated item (a wire): its --key; "" when none
    std::span<const Parameter> item;        // one item's entries
};

// What the user typed: the layout, every entry's text and the sweep option picked.
struct Inputs {
    int layout = 0;                                   // into Description::layouts
    std::vector<std::string> texts;                   // one per Layout::parameters entry
    std::vector<std::vector<std::string>> items;      // per item, one text per Layout::item entry
    const linetypes::SweptQuantity* sweep = nullptr;  // none: one set with the entered values
};

// A marked Chinese text (EMCALC_TR) in the language it is shown in.
using Say = std::function<std::string(const char* chinese)>;

// What a press of the computing button came to.
struct Solution {
    Code code = Code::ok;
    records::MatrixSets sets;                     // L and C of every set, as the pair of matrix files takes them
    exchange::MatrixRun run;                      // the same sets as the export files take them
    std::vector<std::vector<std::string>> lists;  // the lines the result window's lists gain, list by list
    // A refusal's own text, where the code's alone cannot name the entry, worded by say (which
    // gives a marked Chinese text in the language shown); empty when the code says it all.
    std::function<std::string(const Say& say)> refusal;
};

// A target impedance, ohm: Z0 of one land or Zdiff of a pair, and the entry to be found.
struct Target {
    bool differential = false;
    double ohms = 0;
    bool gap = false;  // the gap; else the width
};

// Checks the inputs in the wizard's own order and computes every set (nine for a sweep, set 4
// the entered values); nothing but the code when the run did not come to ok. progress (may be
// null) hears of each pass and may stop the run, which then comes to Code::cancelled.
using Solver = Solution (*)(const Inputs& inputs, Progress* progress);
// The inputs with the entry the target asks for found, solved as Solver does; the run's figures
// begin with the value found.
using Synthesizer = Solution (*)(const Inputs& inputs, const Target& target, Progress* progress);

struct Description {
    linetypes::Wizard wizard;  // its line type: window, pair of matrix files
    std::string_view key;      // the command line's subcommand
    std::string_view title;    // its window's caption, which the exports name it by
    std::string_view brief;    // what it computes, in one line of English
    std::string_view summary;  // the same at length, for its --help
    std::span<const Layout> layouts;
    Solver solve;
    Synthesizer synthesize = nullptr;  // the wizards that find an entry for a target impedance
    bool layoutCommands = false;       // each layout is a subcommand of its own, named by its key
};

// Every wizard, in the order of the line types.
std::span<const Description* const> wizards();
const Description& description(linetypes::Wizard wizard);

// The entry of a layout that the quantity sweeps (among its entries and its item's); none when
// the layout has none.
const Parameter* sweptParameter(const Layout& layout, const linetypes::SweptQuantity& quantity);

// Whether q is the quantity (each quantity has one key, whichever copy of it is at hand).
inline bool sweeps(const linetypes::SweptQuantity* q, const linetypes::SweptQuantity& quantity) {
    return q && q->key == quantity.key;
}

// The texts of a layout's entries as their boxes first show them.
std::vector<std::string> initialTexts(const Layout& layout);

// The codes of the wizards' own outcomes.
Code pcbCode(PcbOutcome outcome);
Code ribbonCode(ribbon::Status status);
Code wireCode(WireEntry entry, bool closing);
Code wireCode(WireStatus status);

// The wizards' sweeps as their computations take them, from the quantity picked.
PcbSweep pcbSweep(const linetypes::SweptQuantity* quantity);
ribbon::Sweep ribbonSweep(const linetypes::SweptQuantity* quantity);
int16_t wireSweep(const linetypes::SweptQuantity* quantity);

}  // namespace wizard
