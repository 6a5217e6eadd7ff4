/*
 * Writes each parameter set as its own RLGC text and derives the file names for a run of several
 * sets. rlgcSetFiles() ties the two together, pairing the path from rlgcSetPath() with the text
 * from writeRlgc().
 */
#include "rlgc.h"

#include <sstream>

#include "runcomments.h"
#include "shortest.h"

namespace exchange {

namespace {
// Row i holds i values, so n = 3 gives 1, 2 and 3; elements above the diagonal are not read.
void writeLower(std::ostream& out, const std::vector<double>& m, int n) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= i; ++j) out << (j > 1 ? " " : "") << shortest(element(m, n, i, j));
        out << '\n';
    }
}
}  // namespace

void writeRlgc(std::ostream& out, const MatrixRun& run, size_t s) {
    out << "* emcalc per-unit-length matrices, W-element RLGC file\n";
    for (const std::string& line : runDescription(run)) out << "* " << line << '\n';
    out << "* this file: set " << s + 1 << " of " << run.sets.size() << '\n';
    out << "* N (number of signal conductors)\n" << run.n << '\n';
    out << "* Lo (H/m)\n";
    writeLower(out, run.sets[s].L, run.n);
    out << "* Co (F/m)\n";
    writeLower(out, run.sets[s].C, run.n);
}

// Number s + 1 goes before the last dot, or at the end when the name has no extension.
std::string rlgcSetPath(const std::string& path, size_t s, size_t sets) {
    if (sets <= 1) return path;
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot in a folder name is no extension: in "out.d/line" the dot is at 3 and the slash at 5,
    // so set 4 becomes "out.d/line_5".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    const std::string number = "_" + std::to_string(s + 1);
    return hasExtension ? path.substr(0, dot) + number + path.substr(dot) : path + number;
}

std::vector<std::pair<std::string, std::string>> rlgcSetFiles(const MatrixRun& run, const std::string& path) {
    std::vector<std::pair<std::string, std::string>> files;
    for (size_t s = 0; s < run.sets.size(); ++s) {
        std::ostringstream text;
        writeRlgc(text, run, s);
        files.emplace_back(rlgcSetPath(path, s, run.sets.size()), text.str());
    }
    // Contents are built in memory only; writing them to disk is left to the caller.
    return files;
}

}  // namespace exchange
