#pragma once
// After the input window's final "确定": the results window shows the run.
#include <string>

#include "sweeprun.h"

class QWidget;

// Shows the run in the results window (created if need be, in front of input) from the
// result file the run wrote; the file-error message on input when it cannot be read.
void showRunResults(QWidget* input, const SweepRun& run, const std::string& resultPath);
