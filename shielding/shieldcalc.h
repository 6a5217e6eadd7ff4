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

// Why an input is refused; shieldmessages gives each its message box.
enum class Refusal {
    enterParameters,  // a field is empty
    enterDistance,    // the distance to a near-field source is empty
    unreasonable,     // a field is no number, or the values give no finite effectiveness
    pickMaterial,     // a material list has nothing picked
};

// One input field of a calculator: its symbol as the window's label names it.
struct ShieldField {
    std::string_view symbol;
    std::string_view meaning;  // with its unit
};

// A calculator's fields in the order it reads them, which of them is the distance to the
// source (needed for near fields only) and how many metals it takes.
struct CalculatorForm {
    std::string_view name;  // as the command line names it
    std::span<const ShieldField> fields;
    int distance;                          // index of the distance field, -1 for none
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
