#pragma once
// Every parameter set of a wizard's last run, as the export files take it: the wizard,
// its inputs, the swept quantity and, per set, the full n × n matrices L (H/m), C (F/m)
// and, where the wizard has it, C0 (F/m), as the same doubles the matrix files hold.
#include <string>
#include <vector>

namespace exchange {

// One input of the wizard as it was read, with its unit ("" for a plain number). The value
// is the text of the number the wizard holds, in the wizard's own precision.
struct RunInput {
    std::string name;
    std::string value;
    std::string unit;
};

// One parameter set. Matrices are stored row by row; C0 is empty when the wizard has none.
struct MatrixSet {
    std::string sweptValue;  // the swept quantity's value in this set, as text (empty without a sweep)
    std::vector<double> L, C, C0;
};

struct MatrixRun {
    std::string wizard;            // the wizard's name, as its window is captioned
    std::vector<RunInput> inputs;  // in the order the wizard shows them
    std::string swept;             // the swept quantity, empty without a sweep
    std::string sweptUnit;
    int n = 0;                    // order of every matrix
    std::vector<MatrixSet> sets;  // one, or nine for a sweep (the fifth the entered values)
    std::vector<std::string> figures;  // the sets' characteristic figures, one text line each
    std::string sweptKey = {};         // the swept quantity's ASCII key ("pcb.spacing"), empty without a sweep

    bool hasC0() const { return !sets.empty() && !sets.front().C0.empty(); }
};

// Element (i, j), 1 <= i, j <= n, of a matrix stored row by row.
inline double element(const std::vector<double>& m, int n, int i, int j) {
    return m[static_cast<size_t>(i - 1) * n + (j - 1)];
}

}  // namespace exchange
