#pragma once
// A task's matrices taken from a wizard's matrix CSV, the same for emcalc-cli and the input
// window: the file found from the task's folder, its sets as the matrix pair holds them, and
// the wizard quantity its nine sets sweep.
#include <string>

#include "linetypes.h"
#include "matrixcsvread.h"
#include "matrixpair.h"
#include "taskdocument.h"

namespace taskdocument {

// The sets of a matrix CSV and the quantity they sweep.
struct MatrixCsvSets {
    records::MatrixSets sets;  // every set of the file, in order
    std::string swept;         // the "# swept:" comment, "none" without a sweep
    std::string sweptKey;      // the "# swept key:" comment, "" in a file written before it
    // The wizard quantity swept: by the "# swept key:" comment, or in a file written before
    // the key was, by the name of "# swept:"; none without a sweep or for a name it does not know.
    const linetypes::SweptQuantity* quantity = nullptr;
};

exchange::MatrixCsvProblem readMatrixCsvSets(const std::string& path, MatrixCsvSets& out);

// Why a matrix CSV does not give a task its matrices.
struct CsvRefusal {
    exchange::MatrixCsvProblem file = exchange::MatrixCsvProblem::none;  // the file is no wizard's matrices
    enum class Fit {
        fits,
        wrongOrder,   // its matrices are not of order NP1 - 1
        noSuchSet,    // it has fewer sets than the set named
        notNineSets,  // a sweep of the wizard's quantity, and it holds no nine sets
    } fit = Fit::fits;
    explicit operator bool() const { return file != exchange::MatrixCsvProblem::none || fit != Fit::fits; }
};

// The task's matrices from the CSV that matrices.csv names, path the csv as found from the
// folder of the task file at taskPath: for n conductors, every set for a sweep of the
// wizard's quantity (allSets), else the set named.
CsvRefusal csvMatrices(const std::string& taskPath, const Matrices& matrices, int n, bool allSets,
                       std::string& path, MatrixCsvSets& out);

}  // namespace taskdocument
