/*
 * Writes each set of a run as one CPL model wrapped in its own subcircuit, after comments that
 * describe the run and tell how to add losses. The set number is part of the subcircuit and model
 * names, so the sets can share one file. The matrices are taken as symmetric: only their upper
 * triangles are read.
 */
#include "ngspicecpl.h"

#include "runcomments.h"
#include "shortest.h"

namespace exchange {

namespace {

// A symmetric matrix as the CPL model reads it: the upper triangle row by row, one
// continuation line per row.
void writeTriangle(std::ostream& out, const char* name, const std::vector<double>* m, int n) {
    // For n = 3 the rows hold 3, 2 and 1 numbers; the first follows the name, the others open with
    // the continuation mark. A null m writes zeros in the same shape.
    out << "+ " << name << "=";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) out << "+";
        for (int j = i; j <= n; ++j) out << ' ' << (m ? shortest(element(*m, n, i, j)) : std::string("0"));
        out << '\n';
    }
}

// Prefix "n", n = 2 and reference "nref" give "n1 n2 nref".
std::string nodes(const char* prefix, int n, const char* reference) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + " ";
    return s + reference;
}

}  // namespace

bool writeNgspiceCpl(std::ostream& out, const MatrixRun& run) {
    if (run.n > kCplMaxLines) return false;
    out << "* emcalc per-unit-length matrices as ngspice coupled-line (CPL) subcircuits\n";
    for (const std::string& line : runDescription(run)) out << "* " << line << '\n';
    out << "* L in H/m, C in F/m, len in m. R and G are written as zero, but ngspice's CPL\n"
           "* model needs R > 0: lossless, it gives wrong transients and a singular AC matrix.\n"
           "* Put each conductor's R (ohm/m) on the diagonal of R, G (S/m) likewise, in the\n"
           "* same triangle order; for the lossless line use the exact modal export instead.\n"
           "* Nodes: n1 ... nN and nref at the near end, f1 ... fN and fref at the far end.\n";
    // The subcircuit header and its P element use this same list, so their node orders agree.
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
    return true;
}

}  // namespace exchange
