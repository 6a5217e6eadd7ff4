/*
 * Reads a matrix CSV into numbered sets of square L and C matrices and refuses a file in which one
 * value is absent. The rows are first gathered in a map, which also yields the number of sets and
 * the order n, and the matrices are filled from it afterwards, so the order of the rows doesn't
 * matter. Comment lines supply the name and key of the swept quantity, which are resolved at the
 * end.
 */
#include "matrixcsvread.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "cliio.h"

namespace cli {

namespace {

// The number must fill the whole field: "3x", " 3" and an empty field fail, as does a value too
// large for int. from_chars also ignores the locale.
bool parseInt(const std::string& s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseDouble(const std::string& s, double& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// An empty result means either that the key doesn't start the line or that nothing follows it. The
// reader treats both alike and leaves the field as it was.
std::string after(const std::string& line, const std::string& key) {
    return line.rfind(key, 0) == 0 ? line.substr(key.size()) : std::string();
}

}  // namespace

bool readMatrixCsvSets(const std::string& path, MatrixCsvSets& out, std::string& message) {
    if (!readableInput(path, message)) return false;
    std::ifstream in(path);
    if (!in) {
        message = "emcalc-cli: cannot read " + path;
        return false;
    }
    // Keyed by set, quantity, row and column, all numbers from 1. A repeated row replaces the
    // earlier value.
    std::map<std::tuple<int, std::string, int, int>, double> values;
    int sets = 0, n = 0;
    std::string line;
    // Serves twice: first it tells whether the column line has been seen, later it drops back to
    // false for a malformed row or an absent value, which leads to the refusal at the end.
    bool header = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (const std::string s = after(line, "# swept: "); !s.empty()) out.swept = s;
            if (const std::string k = after(line, "# swept key: "); !k.empty()) out.sweptKey = k;
            continue;
        }
        if (!header) {
            header = line == "set,quantity,i,j,value";
            if (!header) break;
            continue;
        }
        std::stringstream row(line);
        std::string f[5];
        for (std::string& part : f) std::getline(row, part, ',');
        int s = 0, i = 0, j = 0;
        double v = 0;
        // Fields absent from a short row stay empty and fail to parse. The limit of 9 also bounds
        // the matrices allocated below.
        if (!parseInt(f[0], s) || !parseInt(f[2], i) || !parseInt(f[3], j) || !parseDouble(f[4], v) || s < 1 ||
            i < 1 || j < 1 || s > 9 || i > 9 || j > 9) {
            header = false;
            break;
        }
        // L and C are kept in single precision: a value beyond it would become infinite.
        if (!std::isfinite(static_cast<float>(v))) {
            message = "emcalc-cli: " + path + ": L and C must be numbers within single precision";
            return false;
        }
        values[{s, f[1], i, j}] = v;
        sets = std::max(sets, s);
        n = std::max({n, i, j});
    }
    out.sets = {n, {}, {}};
    for (int s = 1; s <= sets; ++s) {
        RealMatrix<double> L(n, n), C(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                // Wholeness is tested against the largest indices seen: with n = 3 and nine sets,
                // 2 x 9 x 9 = 162 values must be there, and a gap in the set numbers fails as
                // well.
                const auto l = values.find({s, "L", i, j}), c = values.find({s, "C", i, j});
                if (l == values.end() || c == values.end()) header = false;
                else L(i, j) = l->second, C(i, j) = c->second;
            }
        out.sets.L.push_back(L);
        out.sets.C.push_back(C);
    }
    out.quantity = out.sweptKey.empty() ? linetypes::exportedSweep(out.swept) : linetypes::sweptByKey(out.sweptKey);
    // A file with the column line but no rows leaves header true, so the count of sets has to be
    // tested too.
    if (!header || sets == 0) {
        message = "emcalc-cli: " + path + " is not a matrix CSV of whole L and C matrices";
        return false;
    }
    return true;
}

}  // namespace cli
