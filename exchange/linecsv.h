#pragma once
// The line results as CSV: comment lines (#) naming the swept quantity (its name and, for
// programs, its ASCII key), then the header
// and one row per step: the step, the swept quantity's value, near-end magnitude (V)
// and phase (degrees), far-end magnitude (V) and phase (degrees). The voltages are the
// single-precision results, each in the shortest form that reads back as the same float.
#include <ostream>
#include <string>
#include <vector>

namespace exchange {

struct LineStep {
    std::string value;  // the swept quantity at this step, as text in the precision it was run with
    float nearMag = 0, nearPhase = 0, farMag = 0, farPhase = 0;
};

struct LineRun {
    std::string swept;            // the swept quantity's name
    std::string unit;             // and its unit ("" for a plain factor)
    std::string sweptKey;         // "length", "frequency" or a wizard quantity's key; "" when not known
    std::vector<LineStep> steps;  // step 1 first
};

void writeLineCsv(std::ostream& out, const LineRun& run);

}  // namespace exchange
