/*
 * Turns a matrix CSV back into a MatrixRun in two passes: the rows are first gathered in a map
 * keyed by set, quantity and indices, then L and C of each set are drawn from it row by row. The
 * rows may therefore come in any order, and a missing element shows up as a failed lookup. The
 * file does not declare its order or number of sets; both are the largest indices met.
 */
#include "matrixcsvread.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace exchange {

namespace {

// The whole text must be consumed, so "3x", " 3" and an empty field are refused.
bool parseInt(const std::string& s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseDouble(const std::string& s, double& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Empty both when line does not begin with key and when nothing follows it; the caller treats the
// two alike.
std::string after(const std::string& line, const std::string& key) {
    return line.rfind(key, 0) == 0 ? line.substr(key.size()) : std::string();
}

MatrixCsvProblem readable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return MatrixCsvProblem::unreadable;
    // Opening a pipe could block, so the kind is settled before the file is opened.
    if (!fs::is_regular_file(status)) return MatrixCsvProblem::notRegularFile;
    const auto size = fs::file_size(path, error);
    if (error) return MatrixCsvProblem::unreadable;
    if (static_cast<long long>(size) > kMaxMatrixCsvBytes) return MatrixCsvProblem::tooLarge;
    return MatrixCsvProblem::none;
}

}  // namespace

MatrixCsvProblem readMatrixCsv(const std::string& path, MatrixRun& run) {
    if (const MatrixCsvProblem p = readable(path); p != MatrixCsvProblem::none) return p;
    std::ifstream in(path);
    if (!in) return MatrixCsvProblem::unreadable;
    std::map<std::tuple<int, std::string, int, int>, double> values;
    int sets = 0, n = 0;
    std::string line;
    bool header = false;
    // From here on the caller's run is overwritten: the returns above leave it as it was, a later
    // failure may leave it partly filled.
    run = MatrixRun{};
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (const std::string s = after(line, "# swept: "); !s.empty()) run.swept = s;
            if (const std::string k = after(line, "# swept key: "); !k.empty()) run.sweptKey = k;
            continue;
        }
        if (!header) {
            header = line == "set,quantity,i,j,value";
            if (!header) break;
            continue;
        }
        std::stringstream row(line);
        std::string f[5];
        // A row with too few fields leaves the remaining parts empty, and the number parsers below
        // then refuse it.
        for (std::string& part : f) std::getline(row, part, ',');
        int s = 0, i = 0, j = 0;
        double v = 0;
        if (!parseInt(f[0], s) || !parseInt(f[2], i) || !parseInt(f[3], j) || !parseDouble(f[4], v) ||
            s < 1 || i < 1 || j < 1 || s > 9 || i > 9 || j > 9) {
            header = false;
            break;
        }
        // L and C are kept in single precision: a value beyond it would become infinite.
        if (!std::isfinite(static_cast<float>(v))) return MatrixCsvProblem::beyondSingle;
        // A repeated element replaces the earlier one. Other quantities, such as C0, are stored
        // too but not looked up below.
        values[{s, f[1], i, j}] = v;
        sets = std::max(sets, s);
        n = std::max({n, i, j});
    }
    if (in.bad()) return MatrixCsvProblem::unreadable;
    run.n = n;
    for (int s = 1; s <= sets; ++s) {
        MatrixSet set;
        for (const char* quantity : {"L", "C"}) {
            std::vector<double>& m = *quantity == 'L' ? set.L : set.C;
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    const auto v = values.find({s, quantity, i, j});
                    // Gaps end here: with rows for sets 1 and 3 only, sets is 3 and the lookup for
                    // set 2 fails.
                    if (v == values.end()) return MatrixCsvProblem::notMatrices;
                    m.push_back(v->second);
                }
        }
        run.sets.push_back(std::move(set));
    }
    if (!header || sets == 0) return MatrixCsvProblem::notMatrices;
    return MatrixCsvProblem::none;
}

// For example, "jobs/a.txt" and "m.csv" give "jobs/m.csv".
std::string besideTask(const std::string& taskPath, const std::string& csv) {
    const std::filesystem::path name(csv);
    if (name.is_absolute()) return csv;
    const std::filesystem::path folder = std::filesystem::path(taskPath).parent_path();
    return ((folder.empty() ? std::filesystem::path(".") : folder) / name).string();
}

}  // namespace exchange
