#include "resultfile.h"

namespace results {

void writeSweepResult(records::RecordFile& file, const SweepResult& result) {
    for (int16_t k = 1; k <= kSteps; ++k) {
        file.write(k, result.nearMag[k]);
        file.write(k + kSteps, result.nearPhase[k]);
        file.write(k + 2 * kSteps, result.farMag[k]);
        file.write(k + 3 * kSteps, result.farPhase[k]);
    }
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
    result = read;
    return true;
}

}  // namespace results
