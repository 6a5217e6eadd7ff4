#pragma once
// The result file: the nine steps of a run in four blocks of nine records, near-end
// magnitude, near-end phase, far-end magnitude, far-end phase.
#include <cstdint>
#include <string>

#include "linetask.h"
#include "ownfile.h"

namespace results {

constexpr int16_t kSteps = 9;
constexpr int32_t kRecords = 4 * kSteps;

// Writes all 36 records, steps in ascending order, into the result file at path, whole
// or not at all: records beyond them keep what they held, and on failure (false) the
// old file stays as it was, and *fault says why. The file must be the program's own
// (ownfile.h): a fifo, a device or a link elsewhere is refused before anything is written.
bool writeSweepResult(const std::string& path, const SweepResult& result, fileio::Fault* fault = nullptr);

// Reads the 36 records of the result file at path, each narrowed to single precision;
// false when the file cannot be opened or read.
bool readSweepResult(const std::string& path, SweepResult& result);

}  // namespace results
