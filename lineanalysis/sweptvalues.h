#pragma once
// What the nine steps of a run swept, and the value the swept quantity took at each.
#include <cstdint>
#include <string>

#include "linecsv.h"
#include "linetask.h"

// The length of step k (1..9) of a length sweep: LEN × (15 + k) / 20.
float stepLength(const LineTask& task, int k);

// The run's steps for the line-results export. A length sweep gives the length in m, a
// frequency sweep the frequency in Hz (F × 2^(k − 5)); a sweep of a wizard quantity
// (named by the plot-title suffix) gives the factor on the entered value the table of
// line types has for it: 0.80 to 1.20 for the wire radii, 0.6 to 1.4 for the others.
exchange::LineRun lineRun(const LineTask& task, int16_t dynamicSet, const std::string& titleSuffix,
                          const SweepResult& result);
