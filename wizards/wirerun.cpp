/*
 * Repeats the matrix computation once for the entered values or nine times for a sweep, and turns
 * the collected matrices into text lines. Each pass derives its medium and wires from the entered
 * ones, computes both matrices and appends them, so L and C stay matched by index. A stop or a
 * failing pass discards what was gathered.
 */
#include "wirerun.h"

#include "numtext.h"
#include "linetypes.h"

WireMedium sweptMedium(const WireMedium& entered, int16_t dynKind, int step) {
    WireMedium m = entered;
    if (dynKind == wiresweep::permittivity) m.ER = linetypes::sweepStep(entered.ER, step, linetypes::swept::wirePermittivity);
    return m;
}

WireTable sweptWires(const WireTable& entered, int n, int16_t dynKind, int step) {
    WireTable w = entered;
    if (dynKind == wiresweep::radius)
        for (int i = 1; i <= n; ++i) w[i].R = linetypes::sweepStep(entered[i].R, step, linetypes::swept::wireRadius);
    return w;
}

WireStatus wireRun(WireKind kind, int n, const WireTable& wires, const WireMedium& medium, int16_t dynKind,
                   WirePasses& passes, Progress* progress) {
    passes = WirePasses{n, {}, {}};
    // wiresweep::none is negative and gives the single pass, in which both swept functions return
    // the entered values.
    const int count = dynKind < 0 ? 1 : wiresweep::passes;
    if (progress) progress->begin(count, count);
    for (int step = 0; step < count; ++step) {
        // Asked before each pass, so a stop requested during the last one no longer cancels the
        // run.
        if (stopRequested(progress)) {
            passes = WirePasses{};
            return WireStatus::cancelled;
        }
        RealMatrix<double> L, C;
        const WireStatus status = wireMatrices(kind, n, sweptWires(wires, n, dynKind, step),
                                               sweptMedium(medium, dynKind, step), L, C);
        if (status != WireStatus::ok) {
            passes = WirePasses{};
            return status;
        }
        passes.L.push_back(std::move(L));
        passes.C.push_back(std::move(C));
        advance(progress);
        if (progress) progress->passDone();
    }
    return WireStatus::ok;
}

std::vector<std::string> wireListLines(const WirePasses& passes, bool capacitance) {
    const auto& sets = capacitance ? passes.C : passes.L;
    const std::string prefix = capacitance ? "c(" : "L(";
    std::vector<std::string> lines;
    // Two wires swept over nine passes give 36 lines.
    for (const auto& m : sets)
        for (int i = 1; i <= passes.n; ++i)
            for (int j = 1; j <= passes.n; ++j)
                lines.push_back(prefix + std::to_string(i) + "," + std::to_string(j) + ")  " +
                                numtext::formatSingle(static_cast<float>(m(i, j))));
    return lines;
}
