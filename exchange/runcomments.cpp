/*
 * Renders a run's metadata as plain text lines. runDescription lists the inputs and the sweep and
 * calls setDescription for each set's value; the subcircuit writers also call setDescription
 * directly to head a set.
 */
#include "runcomments.h"

#include "numtext.h"

namespace exchange {

namespace {
std::string withUnit(const std::string& value, const std::string& unit) {
    return unit.empty() ? value : value + " " + unit;
}
}  // namespace

std::vector<std::string> runDescription(const MatrixRun& run) {
    std::vector<std::string> lines;
    lines.push_back("wizard: " + run.wizard);
    for (const RunInput& in : run.inputs)
        lines.push_back("input: " + in.name + " = " + withUnit(in.value, in.unit));
    lines.push_back("order n = " + std::to_string(run.n) + "; L in H/m, C" + (run.hasC0() ? " and C0" : "") +
                    " in F/m");
    // Behind "# ", the prefixes "swept: " and "swept key: " are the ones readMatrixCsv recognises.
    if (run.swept.empty()) {
        lines.push_back("swept: none");
        return lines;
    }
    lines.push_back("swept: " + run.swept + (run.sweptUnit.empty() ? "" : " (" + run.sweptUnit + ")"));
    if (!run.sweptKey.empty()) lines.push_back("swept key: " + run.sweptKey);
    for (size_t s = 0; s < run.sets.size(); ++s)
        lines.push_back("set " + std::to_string(s + 1) + ": " + setDescription(run, s));
    return lines;
}

std::string setDescription(const MatrixRun& run, size_t s, int digits) {
    if (run.swept.empty()) return {};
    std::string value = run.sets[s].sweptValue;
    // Text that does not parse as a number, or digits left at 0, keeps the value exactly as
    // stored.
    if (const std::optional<double> v = numtext::parseDouble(value); v && digits > 0)
        value = numtext::formatDigits(*v, digits);
    return run.swept + " = " + withUnit(value, run.sweptUnit);
}

}  // namespace exchange
