/*
 * Reads exported files back into plain structs and vectors so that tests can compare their
 * numbers. Each reader takes the whole file through readText and parses it from memory. The two
 * text readers set `ok` only at their very end, so an early return leaves it false, while the
 * binary reader shows a short file by a short result.
 */
#include "exportreadback.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace readback {

// Binary mode keeps the bytes unchanged, which the offsets in readMatrixFileSet rely on. A file
// that cannot be opened reads as empty text.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

MatrixCsv readMatrixCsv(const std::string& path) {
    MatrixCsv csv;
    std::istringstream in(readText(path));
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            csv.comments.push_back(line);
            continue;
        }
        if (!header) {
            if (line != "set,quantity,i,j,value") return csv;
            header = true;
            continue;
        }
        std::istringstream row(line);
        std::string f[5];
        for (std::string& field : f)
            if (!std::getline(row, field, ',')) return csv;
        char* end = nullptr;
        const double v = std::strtod(f[4].c_str(), &end);
        if (*end != '\0') return csv;
        // A repeated key keeps the value of its last row.
        csv.values[{std::stoi(f[0]), f[1], std::stoi(f[2]), std::stoi(f[3])}] = v;
    }
    // Text without a header line, such as that of an empty file, is not ok.
    csv.ok = header;
    return csv;
}

Rlgc readRlgc(const std::string& path) {
    Rlgc r;
    std::istringstream in(readText(path));
    std::vector<double> numbers;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '*') continue;
        std::istringstream words(line);
        std::string w;
        while (words >> w) {
            char* end = nullptr;
            numbers.push_back(std::strtod(w.c_str(), &end));
            if (*end != '\0') return r;
        }
    }
    if (numbers.empty()) return r;
    r.n = static_cast<int>(numbers[0]);
    // For n = 2 a triangle holds 3 numbers, so the file must hold 7: n itself, L at 1 to 3 and C
    // at 4 to 6.
    const size_t triangle = static_cast<size_t>(r.n) * (r.n + 1) / 2;
    if (r.n < 1 || numbers.size() != 1 + 2 * triangle) return r;
    size_t at = 1;
    for (std::vector<double>* m : {&r.L, &r.C}) {
        m->assign(static_cast<size_t>(r.n) * r.n, 0);
        for (int i = 0; i < r.n; ++i)
            for (int j = 0; j <= i; ++j) (*m)[i * r.n + j] = (*m)[j * r.n + i] = numbers[at++];
    }
    r.ok = true;
    return r;
}

std::vector<double> readMatrixFileSet(const std::string& path, int n, int s) {
    const std::string bytes = readText(path);
    const size_t count = static_cast<size_t>(n) * (n + 1) / 2;
    std::vector<double> values;
    for (size_t k = 0; k < count; ++k) {
        // Sets lie back to back at 8 bytes a number: with n = 3 and s = 2, count is 6 and the set
        // starts at byte 96.
        const size_t at = (s * count + k) * 8;
        if (at + 8 > bytes.size()) break;
        double v;
        std::memcpy(&v, bytes.data() + at, 8);  // little-endian, as this machine
        values.push_back(v);
    }
    return values;
}

}  // namespace readback
