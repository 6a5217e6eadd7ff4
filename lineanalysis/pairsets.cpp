/*
 * Reads the wizard's L file and then its C file into full matrices. The generation and both files
 * are read under one shared lock, so the generation names the write that the matrices come from.
 */
#include "pairsets.h"

#include "recordfile.h"

namespace records {

std::optional<PairSets> readPairSets(const PairPaths& paths, int n, int count) {
    const PairLock lock(paths, PairLock::Mode::shared);
    PairSets read;
    if (!readGeneration(paths, read.generation)) return std::nullopt;
    read.sets.n = n;
    for (bool inductance : {true, false}) {
        RecordFile file(inductance ? paths.L : paths.C);
        for (int s = 0; s < count; ++s) {
            RealMatrix<double> m(n, n);
            for (int i = 1; i <= n; ++i)
                for (int j = i; j <= n; ++j) {
                    // Set 1, element (2, 3), order 3: 1 · 6 + 5 = record 11.
                    const double v = file.read(setRecord(s, i, j, n));
                    if (!holdsSingle(v)) return std::nullopt;
                    m(i, j) = m(j, i) = v;
                }
            (inductance ? read.sets.L : read.sets.C).push_back(m);
        }
        // A failed read returns 0, which passes holdsSingle, so only this check rejects it.
        if (!file.close()) return std::nullopt;
    }
    return read;
}

}  // namespace records
