// The characteristic figures as the people reading them see them: every text of the
// figures is here, apart from their computation.
#include "characteristic.h"

#include "numtext.h"
#include "runcomments.h"

namespace characteristic {

namespace {
std::string number(double v) { return numtext::formatDouble(v); }
}  // namespace

// Expects figures that were computed successfully: the loops read n by n entries of Zc and n own
// impedances without checking their sizes.
std::vector<std::string> summaryLines(const Figures& f) {
    std::vector<std::string> lines;
    lines.push_back("信号导体数 n = " + std::to_string(f.n));
    for (size_t k = 0; k < f.modes.size(); ++k) {
        const Mode& m = f.modes[k];
        const std::string mode = "模式" + std::to_string(k + 1) + ": ";
        // The delay is held in seconds per metre, so a mode at 2e8 m/s has 5e-9 s/m and is shown
        // as 5 ns/m.
        lines.push_back(mode + "v = " + number(m.velocity) + " m/s, εr,eff = " +
                        number(m.effectivePermittivity) + ", 时延 = " + number(m.delay * 1e9) + " ns/m");
    }
    lines.push_back("特性阻抗矩阵 Zc (Ω):");
    // Both triangles are written although Zc is symmetric, and indices are shifted to count from
    // 1.
    for (int i = 0; i < f.n; ++i)
        for (int j = 0; j < f.n; ++j)
            lines.push_back("Zc(" + std::to_string(i + 1) + "," + std::to_string(j + 1) +
                            ") = " + number(f.Zc(i, j)) + " Ω");
    lines.push_back("各导体自身阻抗 (其余导体电流为零):");
    for (int i = 0; i < f.n; ++i)
        lines.push_back("Z" + std::to_string(i + 1) + " = " + number(f.ownImpedance[i]) + " Ω");
    if (!f.hasPair) return lines;
    const Pair& p = f.pair;
    if (p.symmetric) {
        lines.push_back("Zodd = " + number(p.Zodd) + " Ω");
        lines.push_back("Zeven = " + number(p.Zeven) + " Ω");
        lines.push_back("Zdiff = " + number(p.Zdiff) + " Ω");
        lines.push_back("Zcomm = " + number(p.Zcomm) + " Ω");
        // The lists read below are filled for an asymmetric pair alone, so a symmetric one ends
        // here.
        return lines;
    }
    lines.push_back("两导体不对称, 无奇模/偶模阻抗; 各模式的电压分布与模式阻抗:");
    for (size_t k = 0; k < p.modeImpedance.size(); ++k) {
        std::string pattern;
        // An empty pattern marks the first conductor, which gets no comma before it.
        for (double v : p.modeVoltages[k]) pattern += (pattern.empty() ? "" : ", ") + number(v);
        lines.push_back("模式" + std::to_string(k + 1) + ": V = (" + pattern +
                        "), Zm = " + number(p.modeImpedance[k]) + " Ω");
    }
    return lines;
}

std::string unreasonableLine() { return "L 或 C 不是对称正定矩阵, 无特性参数"; }

std::vector<std::string> runFigures(const exchange::MatrixRun& run) {
    std::vector<std::string> lines;
    const int n = run.n;
    for (size_t s = 0; s < run.sets.size(); ++s) {
        const exchange::MatrixSet& set = run.sets[s];
        if (run.sets.size() > 1) {
            const std::string swept = exchange::setDescription(run, s);
            lines.push_back("第" + std::to_string(s + 1) + "组" + (swept.empty() ? "" : ": " + swept));
        }
        Figures f;
        // n > 0 is tested first because a negative n would turn into a huge size_t; the product is
        // then formed in size_t, not int.
        const bool complete = n > 0 && set.L.size() == size_t(n) * n && set.C.size() == size_t(n) * n;
        // The maps view the set's own storage, row by row: element (i, j) is at i·n + j. An
        // incomplete set gets 0 by 0 maps, so nothing is read past its data.
        const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> L(
            set.L.data(), complete ? n : 0, complete ? n : 0),
            C(set.C.data(), complete ? n : 0, complete ? n : 0);
        if (complete && figures(L, C, f) == Status::ok) {
            const std::vector<std::string> more = summaryLines(f);
            lines.insert(lines.end(), more.begin(), more.end());
        } else {
            // A set without figures gets this one line and the loop goes on, so the later sets are
            // still reported.
            lines.push_back(unreasonableLine());
        }
    }
    return lines;
}

}  // namespace characteristic
