/*
 * Turns each parameter set into a self-contained ngspice subcircuit: a CPL model with its
 * matrices, then the P element that uses it. The set number is part of both the subcircuit and the
 * model name, which keeps the sets apart in one file.
 */
#include "ngspicecpl.h"

#include "runcomments.h"
#include "shortest.h"

namespace exchange {

namespace {

// Exceeding this only adds a note to the file; the subcircuits are still written in full.
constexpr int kCplMaxLines = 8;

// A symmetric matrix as the CPL model reads it: the upper triangle row by row, one
// continuation line per row.
void writeTriangle(std::ostream& out, const char* name, const std::vector<double>* m, int n) {
    // The first row shares this line with the name, so the loop adds a + only from row 2 on. For n
    // = 3 the lines hold 3, 2 and 1 values.
    out << "+ " << name << "=";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) out << "+";
        // A null m stands for a zero matrix, written with the same triangle shape as L and C.
        for (int j = i; j <= n; ++j) out << ' ' << (m ? shortest(element(*m, n, i, j)) : std::string("0"));
        out << '\n';
    }
}

// For prefix "n", n = 2 and reference "nref" the result is "n1 n2 nref".
std::string nodes(const char* prefix, int n, const char* reference) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + " ";
    return s + reference;
}

}  // namespace

void writeNgspiceCpl(std::ostream& out, const MatrixRun& run) {
    out << "* emcalc per-unit-length matrices as ngspice coupled-line (CPL) subcircuits\n";
    for (const std::string& line : runDescription(run)) out << "* " << line << '\n';
    out << "* L in H/m, C in F/m, len in m. R and G are zero: the line is lossless here,\n"
           "* losses are left to the user (R in ohm/m, G in S/m, same triangle order).\n"
           "* Nodes: n1 ... nN and nref at the near end, f1 ... fN and fref at the far end.\n";
    if (run.n > kCplMaxLines)
        out << "* ngspice's CPL model takes at most " << kCplMaxLines << " lines; this one has " << run.n
            << ".\n";
    // One string serves both the .subckt line and the P1 line, so the two node orders cannot drift
    // apart.
    const std::string ports = nodes("n", run.n, "nref") + " " + nodes("f", run.n, "fref");
    for (size_t s = 0; s < run.sets.size(); ++s) {
        const std::string k = std::to_string(s + 1);
        const MatrixSet& set = run.sets[s];
        out << '\n';
        if (!run.swept.empty()) out << "* set " << k << ": " << setDescription(run, s) << '\n';
        out << ".subckt emcalc_set" << k << ' ' << ports << " params: len=1\n";
        out << ".model emcalc_cpl" << k << " CPL length={len}\n";
        writeTriangle(out, "R", nullptr, run.n);
        writeTriangle(out, "L", &set.L, run.n);
        writeTriangle(out, "G", nullptr, run.n);
        writeTriangle(out, "C", &set.C, run.n);
        out << "P1 " << ports << " emcalc_cpl" << k << '\n';
        out << ".ends emcalc_set" << k << '\n';
    }
}

}  // namespace exchange
