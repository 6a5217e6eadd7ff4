#pragma once
// The line alone (no sources or terminations) as a 2N-port S-parameter model over a band,
// in the form a Touchstone file takes it, its comments naming the ports and the task's
// quantities.
#include <vector>

#include "linetask.h"
#include "touchstone.h"

// The task's line of length LEN at each frequency (Hz), every port referred to z0 (ohm).
// False, with band untouched, when a value is not finite.
bool linetouchstone(const LineTask& task, const std::vector<double>& frequencies, double z0,
                    exchange::SParameterBand& band);
