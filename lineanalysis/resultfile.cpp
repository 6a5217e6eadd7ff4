/*
 * Maps a nine-step result to 36 records and back, step k of block b (from 0) at record 9b + k.
 * Writing overlays the new values on the old content in memory and then replaces the file.
 */
#include "resultfile.h"

#include "recordfile.h"
#include "stagedfile.h"

namespace results {

bool writeSweepResult(const std::string& path, const SweepResult& result, fileio::Fault* fault) {
    records::RecordImage image;
    std::string where;
    // Loading the old content first is what preserves records after the 36th.
    if (!fileio::replacedFile(path, where, fault) || !image.load(path, fault)) return false;
    for (int16_t k = 1; k <= kSteps; ++k) {
        image.set(k, result.nearMag[k]);
        image.set(k + kSteps, result.nearPhase[k]);
        image.set(k + 2 * kSteps, result.farMag[k]);
        // Step 2 goes to record 2 + 27 = 29.
        image.set(k + 3 * kSteps, result.farPhase[k]);
    }
    return fileio::replaceFile(path, image.bytes(), fault);
}

bool readSweepResult(const std::string& path, SweepResult& result) {
    records::RecordFile file(path);
    SweepResult read;
    for (int16_t k = 1; k <= kSteps; ++k) {
        read.nearMag[k] = static_cast<float>(file.read(k));
        read.nearPhase[k] = static_cast<float>(file.read(k + kSteps));
        read.farMag[k] = static_cast<float>(file.read(k + 2 * kSteps));
        read.farPhase[k] = static_cast<float>(file.read(k + 3 * kSteps));
    }
    if (!file.close()) return false;
    // Assigned only after close() succeeds, so a failed read leaves the caller's result unchanged.
    result = read;
    return true;
}

}  // namespace results
