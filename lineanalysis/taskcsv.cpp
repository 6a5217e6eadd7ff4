/*
 * Brings a matrix CSV into the form used for the binary pair and selects the sets a task needs.
 * csvMatrices finds the path, reads the file through readMatrixCsvSets, checks the matrix order
 * and the set counts, and fills out only when all of them fit.
 */
#include "taskcsv.h"

namespace taskdocument {

exchange::MatrixCsvProblem readMatrixCsvSets(const std::string& path, MatrixCsvSets& out) {
    exchange::MatrixRun run;
    const exchange::MatrixCsvProblem problem = exchange::readMatrixCsv(path, run);
    // Returning here leaves out untouched.
    if (problem != exchange::MatrixCsvProblem::none) return problem;
    out.sets = {run.n, {}, {}};
    for (const exchange::MatrixSet& set : run.sets) {
        RealMatrix<double> L(run.n, run.n), C(run.n, run.n);
        for (int i = 1; i <= run.n; ++i)
            for (int j = 1; j <= run.n; ++j) {
                L(i, j) = exchange::element(set.L, run.n, i, j);
                C(i, j) = exchange::element(set.C, run.n, i, j);
            }
        out.sets.L.push_back(L);
        out.sets.C.push_back(C);
    }
    out.swept = run.swept;
    out.sweptKey = run.sweptKey;
    out.quantity =
        run.sweptKey.empty() ? linetypes::exportedSweep(run.swept) : linetypes::sweptByKey(run.sweptKey);
    return problem;
}

CsvRefusal csvMatrices(const std::string& taskPath, const Matrices& matrices, int n, bool allSets,
                       std::string& path, MatrixCsvSets& out) {
    using Fit = CsvRefusal::Fit;
    // Set before any check, so the caller has the path even when the file is refused.
    path = exchange::besideTask(taskPath, matrices.csv);
    MatrixCsvSets csv;
    if (const exchange::MatrixCsvProblem p = readMatrixCsvSets(path, csv);
        p != exchange::MatrixCsvProblem::none)
        return {p};
    if (csv.sets.n != n) return {.fit = Fit::wrongOrder};
    // csvSet counts from 1: of nine sets, 9 passes and 10 is refused. The check also applies when
    // allSets is true.
    if (matrices.csvSet > int(csv.sets.L.size())) return {.fit = Fit::noSuchSet};
    if (allSets && csv.sets.L.size() != kSweepSets) return {.fit = Fit::notNineSets};
    out = csv;
    // With csvSet 3, the entry at index 2 becomes the only set, found at index 0 afterwards; the
    // swept quantity is kept.
    if (!allSets) {
        out.sets.L = {csv.sets.L[matrices.csvSet - 1]};
        out.sets.C = {csv.sets.C[matrices.csvSet - 1]};
    }
    return {};
}

}  // namespace taskdocument
