#pragma once
// What every shielding calculator does with what is typed into it: the checks in the
// order the user meets them, the material constants, the effectiveness and the text the
// result window shows, or the message that refuses the input. The windows and the
// command-line tool both go through here, so they refuse and compute alike.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "source.h"

namespace shielding {

enum class Calculator { solid, rectangularHoles, circularHoles, doubleLayer, enclosure };

enum class MessageIcon { question, exclamation };

// A refused input: the message box's text, its title and its icon.
struct Refusal {
    std::string_view text;
    std::string_view title;
    MessageIcon icon;
};

// One input field of a calculator: its symbol as the window's label names it.
struct ShieldField {
    std::string_view symbol;
    std::string_view meaning;  // with its unit
};

// A calculator's fields in the order it reads them, which of them is the distance to the
// source (needed for near fields only), how many metals it takes and the titles of its
// messages.
struct CalculatorForm {
    std::string_view name;  // as the command line names it
    std::span<const ShieldField> fields;
    int distance;                          // index of the distance field, -1 for none
    std::string_view distanceMessage;      // when the distance is missing
    std::string_view distanceTitle;
    std::string_view title;                // of every other message
    int metals;                            // material lists
    std::span<const Source> sources;       // what its source window offers
};

const CalculatorForm& calculatorForm(Calculator calculator);
std::span<const Calculator> calculators();

// What was entered: the source, each field's text (empty when not typed) in the form's
// order, and the picked position of each material list (-1 for none).
struct ShieldEntry {
    Source source = Source::planeWave;
    std::vector<std::string> texts;
    std::vector<int16_t> metals;
};

// Either a refusal or the value: as the result window shows it, and unrounded in the
// shortest form that reads back as the same number of its own precision.
struct ShieldAnswer {
    std::optional<Refusal> refusal;
    std::string shown;
    std::string raw;
};

ShieldAnswer shieldcompute(Calculator calculator, const ShieldEntry& entry);

}  // namespace shielding
