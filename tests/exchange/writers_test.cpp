#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "exportreadback.h"
#include "linecsv.h"
#include "matrixcsv.h"
#include "matrixexport.h"
#include "ngspicecpl.h"
#include "rlgc.h"
#include "scratch.h"
#include "shortest.h"

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Shortest, ReadsBackAsTheSameNumber) {
    const double doubles[] = {2.5e-07,
                              -1.2345678901234567e-11,
                              0.1,
                              1.0 / 3,
                              5e-324,
                              -0.0,
                              std::numeric_limits<double>::max(),
                              8.987554305625e16,
                              1};
    for (double v : doubles) {
        const std::string t = exchange::shortest(v);
        double back = 0;
        std::from_chars(t.data(), t.data() + t.size(), back);
        EXPECT_TRUE(sameBits(v, back)) << t;
    }
    EXPECT_EQ(exchange::shortest(0.1), "0.1");
    EXPECT_EQ(exchange::shortest(2.5e-07), "2.5e-07");
    // A single-precision result keeps its own short form, not that of its widened double.
    EXPECT_EQ(exchange::shortest(0.1f), "0.1");
}

// A printed-circuit-board sweep of three lands (n = 2) through the wizard's computation.
struct PcbSweepRun {
    PcbTexts texts{"3", "10", "1", "0.3", "0.2", "1.194", "4.7"};
    PcbChecked checked = checkPcbTexts(texts);
    PcbRun run = pcbRun(checked.inputs, PcbSweep::permittivity);
    exchange::MatrixRun exported = pcbMatrixRun(texts, checked.inputs, PcbSweep::permittivity, run.sets);
};

TEST(MatrixCsv, EqualsTheMatrixFilesBitForBitForEverySet) {
    const PcbSweepRun pcb;
    ASSERT_EQ(pcb.run.outcome, PcbOutcome::ok);
    ScratchFolder dir;
    ASSERT_TRUE(records::writeMatrixPair({dir.path("pcb_L.det"), dir.path("pcb_c.det")}, pcbMatrixSets(pcb.run.sets)));
    const std::string csvPath =
        dir.write("m.csv", [&](std::ostream& o) { exchange::writeMatrixCsv(o, pcb.exported); });
    const readback::MatrixCsv csv = readback::readMatrixCsv(csvPath);
    ASSERT_TRUE(csv.ok);
    const int n = 2;
    EXPECT_EQ(csv.values.size(), 9u * 3 * n * n);  // L, C and C0, full matrices, nine sets
    for (int s = 0; s < 9; ++s) {
        const auto l = readback::readMatrixFileSet(dir.path("pcb_L.det"), n, s);
        const auto c = readback::readMatrixFileSet(dir.path("pcb_c.det"), n, s);
        ASSERT_EQ(l.size(), 3u);
        int k = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j, ++k)
                for (auto [i2, j2] : {std::pair{i, j}, std::pair{j, i}}) {
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "L", i2, j2}), l[k])) << s << i2 << j2;
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "C", i2, j2}), c[k])) << s << i2 << j2;
                    EXPECT_TRUE(sameBits(csv.values.at({s + 1, "C0", i2, j2}), pcb.run.sets[s].C0(i, j)));
                }
    }
    // The comments name the wizard, the inputs with units and each set's swept value.
    const std::string text = readback::readText(csvPath);
    EXPECT_NE(text.find("# wizard: PCB线CL矩阵向导\n"), std::string::npos);
    EXPECT_NE(text.find("# input: 导体宽度 = 0.3 mm\n"), std::string::npos);
    EXPECT_NE(text.find("# swept: 板相对介电常数\n"), std::string::npos);
    EXPECT_NE(text.find("# set 1: 板相对介电常数 = 2.82"), std::string::npos);
    EXPECT_NE(text.find("# set 5: 板相对介电常数 = 4.7\n"), std::string::npos);
}

TEST(MatrixCsv, ARunWithoutC0OrSweepIsSetOneOfLAndC) {
    exchange::MatrixRun run;
    run.wizard = "w";
    run.n = 1;
    run.sets = {{0, {4e-7}, {2.5e-11}, {}}};
    ScratchFolder dir;
    const std::string path = dir.write("m.csv", [&](std::ostream& o) { exchange::writeMatrixCsv(o, run); });
    EXPECT_EQ(readback::readText(path),
              "# emcalc per-unit-length matrices\n# wizard: w\n# order n = 1; L in H/m, C in F/m\n"
              "# swept: none\nset,quantity,i,j,value\n1,L,1,1,4e-07\n1,C,1,1,2.5e-11\n");
}

TEST(Rlgc, ParsesBackToTheSameMatrices) {
    const PcbSweepRun pcb;
    ScratchFolder dir;
    for (size_t s : {size_t{0}, size_t{4}, size_t{8}}) {
        const std::string path =
            dir.write("set.rlgc", [&](std::ostream& o) { exchange::writeRlgc(o, pcb.exported, s); });
        const readback::Rlgc r = readback::readRlgc(path);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.n, 2);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(sameBits(r.L[k], pcb.exported.sets[s].L[k]));
            EXPECT_TRUE(sameBits(r.C[k], pcb.exported.sets[s].C[k]));
        }
    }
}

TEST(Rlgc, EachSetOfASweepHasItsNumberBeforeTheExtension) {
    struct Case {
        const char* path;
        size_t set, sets;
        const char* expected;
    };
    const Case cases[] = {{"/d/line.rlgc", 0, 1, "/d/line.rlgc"},
                          {"/d/line.rlgc", 0, 9, "/d/line_1.rlgc"},
                          {"/d/line.rlgc", 8, 9, "/d/line_9.rlgc"},
                          {"/d.x/line", 4, 9, "/d.x/line_5"},
                          {"/d/.rlgc", 1, 9, "/d/.rlgc_2"}};
    for (const Case& c : cases) EXPECT_EQ(exchange::rlgcSetPath(c.path, c.set, c.sets), c.expected) << c.path;
}

TEST(NgspiceCpl, OneSubcircuitPerSetWithTheNamedNodes) {
    const PcbSweepRun pcb;
    ScratchFolder dir;
    const std::string path =
        dir.write("m.cir", [&](std::ostream& o) { exchange::writeNgspiceCpl(o, pcb.exported); });
    const std::string text = readback::readText(path);
    for (int k = 1; k <= 9; ++k) {
        const std::string name = "emcalc_set" + std::to_string(k);
        EXPECT_NE(text.find(".subckt " + name + " n1 n2 nref f1 f2 fref params: len=1\n"), std::string::npos);
        EXPECT_NE(text.find(".ends " + name + "\n"), std::string::npos);
    }
    // L as the CPL model reads it: the upper triangle row by row.
    const auto& L = pcb.exported.sets[0].L;
    EXPECT_NE(text.find("+ L= " + exchange::shortest(L[0]) + " " + exchange::shortest(L[1]) + "\n+ " +
                        exchange::shortest(L[3]) + "\n"),
              std::string::npos);
    EXPECT_NE(text.find("length={len}"), std::string::npos);
}

TEST(LineCsv, OneRowPerStepWithTheSweptValue) {
    exchange::LineRun run{"导线长度 L", "m", {}};
    for (int k = 1; k <= 9; ++k)
        run.steps.push_back({0.05 * (15 + k), 0.5f / k, -12.5f * k, 0.25f, 90.0f - k});
    ScratchFolder dir;
    const std::string path = dir.write("l.csv", [&](std::ostream& o) { exchange::writeLineCsv(o, run); });
    const std::string text = readback::readText(path);
    EXPECT_NE(text.find("\nstep,swept,near_mag_V,near_phase_deg,far_mag_V,far_phase_deg\n"
                        "1,0.8,0.5,-12.5,0.25,89\n2,0.8500000000000001,0.25,-25,0.25,88\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n9,1.2000000000000002,0.055555556,-112.5,0.25,81\n"), std::string::npos) << text;
}

}  // namespace
