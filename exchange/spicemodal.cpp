#include "spicemodal.h"

#include <string>

#include "runcomments.h"
#include "shortest.h"

namespace exchange {

namespace {

std::string nodes(const char* prefix, int n, const char* reference) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + " ";
    return s + reference;
}

// One end of the line: end "n" (near) or "f" (far), its conductors' nodes end1 … endN and
// reference endref, and the modal lines' terminals m<end>1 … m<end>N.
void writeEnd(std::ostream& out, const char* end, const LineModes& m) {
    const int n = m.n;
    const std::string e = end, ref = e + "ref";
    auto t = [&](int i, int k) { return shortest(m.T[size_t(i - 1) * n + (k - 1)]); };
    for (int i = 1; i <= n; ++i) {
        const std::string c = std::to_string(i);
        // The conductor's current, sensed on its way into the line.
        out << "V" << e << c << ' ' << e << c << ' ' << e << c << "_1 0\n";
        // Its voltage, the modal voltages weighted by row i of T, one source per mode in series.
        for (int k = 1; k <= n; ++k) {
            const std::string to = k < n ? e + c + "_" + std::to_string(k + 1) : ref;
            out << "E" << e << c << '_' << k << ' ' << e << c << '_' << k << ' ' << to << " m" << e << k
                << ' ' << ref << ' ' << t(i, k) << '\n';
        }
    }
    // Each modal line's current, the conductors' currents weighted by column k of T.
    for (int k = 1; k <= n; ++k)
        for (int i = 1; i <= n; ++i)
            out << "F" << e << k << '_' << i << ' ' << ref << " m" << e << k << " V" << e << i << ' '
                << t(i, k) << '\n';
}

}  // namespace

void writeSpiceModal(std::ostream& out, const MatrixRun& run, const std::vector<LineModes>& modes) {
    out << "* emcalc per-unit-length matrices as SPICE subcircuits: the exact model of the\n"
           "* lossless coupled line by its modes, one ideal line (T) per mode joined to the\n"
           "* conductors by controlled sources (E, F) that apply the modal transformation.\n";
    for (const std::string& line : runDescription(run)) out << "* " << line << '\n';
    out << "* len in m. Nodes: n1 ... nN and nref at the near end, f1 ... fN and fref at the\n"
           "* far end; nref and fref are not joined inside, connect both.\n";
    const std::string ports = nodes("n", run.n, "nref") + " " + nodes("f", run.n, "fref");
    for (size_t s = 0; s < run.sets.size() && s < modes.size(); ++s) {
        const std::string k = std::to_string(s + 1);
        const LineModes& m = modes[s];
        out << '\n';
        if (!run.swept.empty()) out << "* set " << k << ": " << setDescription(run, s) << '\n';
        for (int j = 0; j < m.n; ++j)
            out << "* mode " << j + 1 << ": " << shortest(m.impedance[j]) << " ohm, " << shortest(m.delay[j])
                << " s/m\n";
        out << ".subckt emcalc_set" << k << ' ' << ports << " params: len=1\n";
        for (int j = 1; j <= m.n; ++j)
            out << "T" << j << " mn" << j << " nref mf" << j << " fref Z0=" << shortest(m.impedance[j - 1])
                << " TD={len*" << shortest(m.delay[j - 1]) << "}\n";
        writeEnd(out, "n", m);
        writeEnd(out, "f", m);
        out << ".ends emcalc_set" << k << '\n';
    }
}

}  // namespace exchange
