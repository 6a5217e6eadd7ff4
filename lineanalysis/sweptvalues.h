#pragma once
// What the nine steps of a run swept, and the value the swept quantity took at each, as
// the line-results export writes them.
#include "linecsv.h"
#include "sweeprun.h"

// A length sweep gives the length in m, a frequency sweep the frequency in Hz, a sweep of
// a wizard quantity its factor on the entered value (stepValue, each of them); a wizard
// quantity not named in the run has no values.
exchange::LineRun lineRun(const SweepRun& run);
