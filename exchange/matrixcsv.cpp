/*
 * Flattens each parameter set of a MatrixRun into rows of one value, after comment lines taken
 * from runDescription() and the run's figures.
 */
#include "matrixcsv.h"

#include "runcomments.h"
#include "shortest.h"

namespace exchange {

namespace {
// Writes all n × n elements, row index outermost, so m must hold at least n * n values; n = 3
// gives 9 rows.
void writeMatrix(std::ostream& out, int set, const char* quantity, const std::vector<double>& m, int n) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            out << set << ',' << quantity << ',' << i << ',' << j << ',' << shortest(element(m, n, i, j))
                << '\n';
}
}  // namespace

void writeMatrixCsv(std::ostream& out, const MatrixRun& run) {
    out << "# emcalc per-unit-length matrices\n";
    for (const std::string& line : runDescription(run)) out << "# " << line << '\n';
    for (const std::string& line : run.figures) out << "# " << line << '\n';
    out << "set,quantity,i,j,value\n";
    for (size_t s = 0; s < run.sets.size(); ++s) {
        const MatrixSet& set = run.sets[s];
        const int k = static_cast<int>(s) + 1;
        writeMatrix(out, k, "L", set.L, run.n);
        writeMatrix(out, k, "C", set.C, run.n);
        // C0 is tested per set because element() would read past the end of an empty vector.
        if (!set.C0.empty()) writeMatrix(out, k, "C0", set.C0, run.n);
    }
}

}  // namespace exchange
