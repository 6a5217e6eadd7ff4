// ngspice, as an independent client, runs the exported coupled-line subcircuits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "exportreadback.h"
#include "matrixexport.h"
#include "ngspicecpl.h"
#include "ngspicerun.h"

namespace {

using ngspicerun::kNgspice;

ngspicerun::Ngspice runNgspice(const ScratchFolder& dir, const std::string& netlist) {
    return ngspicerun::run(dir, netlist);
}

// The value of a .meas result "name = value" in ngspice's output; NaN when missing.
double measured(const std::string& output, const std::string& name) {
    // The leading newline ties the name to the start of an output line, so the same word further
    // along a line is passed over. Where no number follows the equals sign nothing matches, and
    // the NaN then fails both EXPECT_NEAR and the isfinite check.
    const std::regex line("\\n" + name + "\\s*=\\s*([-+0-9.eE]+)");
    std::smatch m;
    return std::regex_search(output, m, line) ? std::stod(m[1].str()) : NAN;
}

// The land count is passed as text, and the run's n is one less: "2" gives n = 1. The outcome is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value.
exchange::MatrixRun pcbExport(const char* lands) {
    const PcbTexts texts{lands, "10", "1", "0.3", "0.2", "1.194", "4.7"};
    const PcbChecked checked = checkPcbTexts(texts);
    const PcbRun run = pcbRun(checked.inputs, PcbSweep::none);
    EXPECT_EQ(run.outcome, PcbOutcome::ok);
    return pcbMatrixRun(texts, checked.inputs, PcbSweep::none, run.sets);
}

TEST(NgspiceRun, AStepReachesTheFarEndOfAMatchedPairAfterTheLineDelay) {
    if (!std::filesystem::exists(kNgspice)) GTEST_SKIP() << "ngspice is not installed";
    const exchange::MatrixRun pair = pcbExport("2");
    ASSERT_EQ(pair.n, 1);
    const double L = pair.sets[0].L[0], C = pair.sets[0].C[0];
    // L and C are per metre, so the length cancels in the impedance and scales only the delay.
    const double z0 = std::sqrt(L / C);
    const double len = 0.5;
    const double delay = len * std::sqrt(L * C);

    ScratchFolder dir;
    dir.write("line.cir", [&](std::ostream& o) { exchange::writeNgspiceCpl(o, pair); });
    const std::string netlist = dir.write("step.cir", [&](std::ostream& o) {
        // SPICE takes the first line as the title, so the circuit starts on the second. RS and the
        // line, both z0, halve the 1 V step, which makes 0.25 V the middle of the edge at either
        // end.
        o << "step through a matched line\n"
          << ".include " << dir.path("line.cir") << "\n"
          << "V1 src 0 PULSE(0 1 0 50p 50p 1 2)\n"
          << "RS src n1 " << z0 << "\n"
          << "X1 n1 0 f1 0 emcalc_set1 len=" << len << "\n"
          << "RL f1 0 " << z0 << "\n"
          << ".tran 5p " << 4 * delay << "\n"
          << ".meas tran tnear WHEN v(n1)=0.25 RISE=1\n"
          << ".meas tran tfar WHEN v(f1)=0.25 RISE=1\n"
          << ".meas tran vfar FIND v(f1) AT=" << 3 * delay << "\n"
          << ".end\n";
    });
    const ngspicerun::Ngspice run = runNgspice(dir, netlist);
    ASSERT_EQ(run.status, 0) << run.output;
    // Both crossings are taken at the same level of the edge, so the source's 50 ps rise drops out
    // of the difference.
    const double travel = measured(run.output, "tfar") - measured(run.output, "tnear");
    EXPECT_NEAR(travel, delay, 0.01 * delay) << run.output;
    // Matched at both ends: half the source reaches the far end, nothing reflects.
    EXPECT_NEAR(measured(run.output, "vfar"), 0.5, 0.01) << run.output;
}

TEST(NgspiceRun, AcceptsTheSubcircuitsOfSeveralLands) {
    if (!std::filesystem::exists(kNgspice)) GTEST_SKIP() << "ngspice is not installed";
    // Three lands, and nine: eight coupled lines, as many as the CPL model takes.
    for (int lands : {3, 9}) {
        SCOPED_TRACE(lands);
        const exchange::MatrixRun run = pcbExport(std::to_string(lands).c_str());
        const int n = lands - 1;
        ASSERT_EQ(run.n, n);
        ScratchFolder dir;
        dir.write("line.cir", [&](std::ostream& o) { exchange::writeNgspiceCpl(o, run); });
        const std::string netlist = dir.write("lands.cir", [&](std::ostream& o) {
            o << "coupled lands\n"
              << ".include " << dir.path("line.cir") << "\n"
              << "V1 src 0 PULSE(0 1 0 50p 50p 1 2)\nRS src n1 50\n";
            for (int i = 2; i <= n; ++i) o << "RN" << i << " n" << i << " 0 50\n";
            for (int i = 1; i <= n; ++i) o << "RF" << i << " f" << i << " 0 50\n";
            o << "X1";
            for (int i = 1; i <= n; ++i) o << " n" << i;
            o << " 0";
            for (int i = 1; i <= n; ++i) o << " f" << i;
            o << " 0 emcalc_set1\n"
              << ".tran 10p 20n\n"
              << ".meas tran vfar FIND v(f1) AT=19n\n"
              << ".end\n";
        });
        const ngspicerun::Ngspice ran = runNgspice(dir, netlist);
        EXPECT_EQ(ran.status, 0) << ran.output;
        // Without its first letter the word is found as both "Error" and "error".
        EXPECT_EQ(ran.output.find("rror"), std::string::npos) << ran.output;
        EXPECT_TRUE(std::isfinite(measured(ran.output, "vfar"))) << ran.output;
    }
}

}  // namespace
