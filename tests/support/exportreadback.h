#pragma once
// Reading the export files back, as an independent client would, for the tests.
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace readback {

// The rows of a matrix CSV: (set, quantity, i, j) → value; comment lines skipped, the
// header checked. `ok` is false when a line does not parse.
struct MatrixCsv {
    bool ok = false;
    std::vector<std::string> comments;
    std::map<std::tuple<int, std::string, int, int>, double> values;
};
MatrixCsv readMatrixCsv(const std::string& path);

// An RLGC file: N, then the lower triangles of Lo and Co, each as a full n × n matrix
// row by row. `ok` is false when the file does not have that form.
struct Rlgc {
    bool ok = false;
    int n = 0;
    std::vector<double> L, C;
};
Rlgc readRlgc(const std::string& path);

// The upper triangle of set s of a matrix file, as doubles, row by row.
std::vector<double> readMatrixFileSet(const std::string& path, int n, int s);

std::string readText(const std::string& path);

}  // namespace readback
