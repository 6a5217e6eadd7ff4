/*
 * Checks the text formats that carry line matrices and line results out of the program: matrix
 * CSV, RLGC, the two SPICE subcircuit forms and the line CSV. Most tests build a run, write it
 * into a scratch folder and either read it back with a parser or search the text for exact lines.
 * Numbers that must survive the trip are compared bit for bit, against the computed run or against
 * the matrix files written from the same sets. Small runs made by hand cover limits, refusals and
 * layouts, and the last tests check that the swept values named in different exports agree.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>

#include "exportreadback.h"
#include "linecsv.h"
#include "matrixcsv.h"
#include "matrixcsvread.h"
#include "matrixexport.h"
#include "ngspicecpl.h"
#include "rlgc.h"
#include "responsesweep.h"
#include "scratch.h"
#include "shortest.h"
#include "spicemodal.h"
#include "sweptvalues.h"

namespace {

// Unlike ==, this tells -0.0 from 0.0 and accepts a NaN with the same bits. A float argument is
// widened to double first, which loses nothing.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Shortest, ReadsBackAsTheSameNumber) {
    // The list holds the awkward cases: fractions with no finite binary form, the smallest
    // subnormal, negative zero and the largest finite double.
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
        // from_chars leaves its target untouched when it fails, and none of the samples has the
        // bits of +0.0, so a failed parse cannot pass for a match.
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
    // Each member is initialised from those above it, and C++ does this in order of declaration:
    // the texts are checked, the checked inputs are run, and the sets are exported. Moving a
    // member up would make it read one not yet built.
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
    // That is 9 sets × 3 quantities × 4 elements = 108 values. The count also catches surplus
    // entries, which the lookups below would not notice.
    EXPECT_EQ(csv.values.size(), 9u * 3 * n * n);  // L, C and C0, full matrices, nine sets
    for (int s = 0; s < 9; ++s) {
        const auto l = readback::readMatrixFileSet(dir.path("pcb_L.det"), n, s);
        const auto c = readback::readMatrixFileSet(dir.path("pcb_c.det"), n, s);
        ASSERT_EQ(l.size(), 3u);
        // The matrix files hold only the upper triangle, row by row, so for n = 2 the index k = 0,
        // 1, 2 stands for elements 11, 12, 22. Each is compared with the CSV at (i, j) and at (j,
        // i), because the CSV holds full matrices. Sets count from 0 here and from 1 in the CSV,
        // and at() throws if an element is absent.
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
    // This text stops before the line end, so digits after 2.82 would also be accepted; set 5 must
    // be exactly 4.7, the entered value.
    EXPECT_NE(text.find("# set 1: 板相对介电常数 = 2.82"), std::string::npos);
    EXPECT_NE(text.find("# set 5: 板相对介电常数 = 4.7\n"), std::string::npos);
}

TEST(MatrixCsv, ARunWithoutC0OrSweepIsSetOneOfLAndC) {
    exchange::MatrixRun run;
    run.wizard = "w";
    run.n = 1;
    // The empty C0 must produce no C0 rows, and the run's unset swept name must come out as
    // "none". The whole file is compared, so any change to the layout shows here.
    run.sets = {{"", {4e-7}, {2.5e-11}, {}}};
    ScratchFolder dir;
    const std::string path = dir.write("m.csv", [&](std::ostream& o) { exchange::writeMatrixCsv(o, run); });
    EXPECT_EQ(readback::readText(path),
              "# emcalc per-unit-length matrices\n# wizard: w\n# order n = 1; L in H/m, C in F/m\n"
              "# swept: none\nset,quantity,i,j,value\n1,L,1,1,4e-07\n1,C,1,1,2.5e-11\n");
}

TEST(MatrixCsv, ItsReaderGivesBackWhatTheWriterWroteBitForBit) {
    const PcbSweepRun pcb;
    ASSERT_EQ(pcb.run.outcome, PcbOutcome::ok);
    ScratchFolder dir;
    const std::string path = dir.write("m.csv", [&](std::ostream& o) { exchange::writeMatrixCsv(o, pcb.exported); });
    exchange::MatrixRun back;
    ASSERT_EQ(exchange::readMatrixCsv(path, back), exchange::MatrixCsvProblem::none);
    EXPECT_EQ(back.n, pcb.exported.n);
    EXPECT_EQ(back.swept, "板相对介电常数");
    EXPECT_EQ(back.sweptKey, pcb.exported.sweptKey);
    ASSERT_EQ(back.sets.size(), 9u);
    for (std::size_t s = 0; s < 9; ++s) {
        const exchange::MatrixSet& written = pcb.exported.sets[s];
        // The sizes are asserted before the loop indexes both vectors, so a short matrix ends the
        // test instead of being read past its end.
        ASSERT_EQ(back.sets[s].L.size(), written.L.size());
        ASSERT_EQ(back.sets[s].C.size(), written.C.size());
        for (std::size_t k = 0; k < written.L.size(); ++k) {
            EXPECT_TRUE(sameBits(back.sets[s].L[k], written.L[k])) << s << ' ' << k;
            EXPECT_TRUE(sameBits(back.sets[s].C[k], written.C[k])) << s << ' ' << k;
        }
        EXPECT_TRUE(back.sets[s].C0.empty());  // a task takes L and C alone
    }
}

TEST(MatrixCsv, AFileOfNoWholeMatricesIsRefusedWithItsProblem) {
    using P = exchange::MatrixCsvProblem;
    // Cases that start with this have a valid header, so only their rows can cause the refusal.
    const std::string head = "# swept: none\nset,quantity,i,j,value\n";
    struct Case {
        const char* name;
        std::string text;  // "": no file at all
        P problem;
    };
    // The bounds are probed one step outside: set 10 and conductor 10. In the case with a missing
    // element, L has 11, 22 and 12 but not 21, so symmetry is not used to fill the gap. The texts
    // "nan" and "-inf" count as numbers and are refused for their range, as is 1e39, since the
    // largest float is about 3.4e38; "4e-07x" is refused as no number at all.
    const Case cases[] = {
        {"whole, with CR LF and blank lines", "# swept: none\r\n\r\nset,quantity,i,j,value\r\n1,L,1,1,4e-07\r\n"
                                              "1,C,1,1,2.5e-11\r\n",
         P::none},
        {"no such file", "", P::unreadable},
        {"no header", "1,L,1,1,4e-07\n1,C,1,1,2.5e-11\n", P::notMatrices},
        {"another header", "set,quantity,row,column,value\n1,L,1,1,4e-07\n1,C,1,1,2.5e-11\n", P::notMatrices},
        {"C missing", head + "1,L,1,1,4e-07\n", P::notMatrices},
        {"an element missing", head + "1,L,1,1,4e-07\n1,L,2,2,4e-07\n1,C,1,1,2e-11\n1,C,2,2,2e-11\n1,C,1,2,0\n"
                                      "1,C,2,1,0\n1,L,1,2,1e-7\n", P::notMatrices},
        {"header only", head, P::notMatrices},
        {"a tenth set", head + "10,L,1,1,4e-07\n10,C,1,1,2.5e-11\n", P::notMatrices},
        {"a tenth conductor", head + "1,L,10,1,4e-07\n", P::notMatrices},
        {"a value no number", head + "1,L,1,1,4e-07x\n1,C,1,1,2.5e-11\n", P::notMatrices},
        {"not a number", head + "1,L,1,1,nan\n1,C,1,1,2.5e-11\n", P::beyondSingle},
        {"infinite", head + "1,L,1,1,4e-07\n1,C,1,1,-inf\n", P::beyondSingle},
        {"beyond single precision", head + "1,L,1,1,1e39\n1,C,1,1,2.5e-11\n", P::beyondSingle},
    };
    ScratchFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path("m.csv");
        // All cases share one path. Without the removal, the "no such file" case would read the
        // valid file left by the case before it and report no problem.
        std::filesystem::remove(path);
        if (!c.text.empty()) dir.write("m.csv", [&](std::ostream& o) { o << c.text; });
        exchange::MatrixRun run;
        EXPECT_EQ(exchange::readMatrixCsv(path, run), c.problem);
    }
    exchange::MatrixRun run;
    // A folder exists but cannot be read as a file, and it must be told apart from a missing path.
    std::filesystem::create_directories(dir.path("folder.csv"));
    EXPECT_EQ(exchange::readMatrixCsv(dir.path("folder.csv"), run), P::notRegularFile);
}

TEST(MatrixCsv, ATaskFindsARelativeNameInItsOwnFolder) {
    struct Case {
        const char* task;
        const char* csv;
        const char* found;
    };
    // The join is purely textual: ".." stays in the result, a task without a folder gives "./",
    // and a task in the root gives one slash, not two. An absolute CSV name is returned unchanged.
    const Case cases[] = {
        {"task.json", "pcb.csv", "./pcb.csv"},
        {"/work/a/task.json", "pcb.csv", "/work/a/pcb.csv"},
        {"a/task.json", "../m/pcb.csv", "a/../m/pcb.csv"},
        {"/task.json", "pcb.csv", "/pcb.csv"},
        {"/work/a/task.json", "/data/pcb.csv", "/data/pcb.csv"},
    };
    for (const Case& c : cases) EXPECT_EQ(exchange::besideTask(c.task, c.csv), c.found) << c.task << " " << c.csv;
}

TEST(Rlgc, ParsesBackToTheSameMatrices) {
    const PcbSweepRun pcb;
    ScratchFolder dir;
    // The first, middle and last of the nine sets are written in turn to the same name; opening
    // the file for writing empties it, so each pass reads only its own set.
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

// With three lines the lower triangle read row by row (L11; L21 L22; L31 L32 L33) is no
// longer the upper one in the same order: every element of both matrices must come back as
// the matrix files hold it, on both sides of the diagonal.
TEST(Rlgc, AThreeLineFileParsesBackToTheMatrixFilesEveryElement) {
    // Four lands give three lines, the smallest size at which the two triangle orders differ.
    const PcbTexts texts{"4", "10", "2", "0.3", "0.2", "1.194", "4.7"};
    const PcbChecked checked = checkPcbTexts(texts);
    const PcbRun run = pcbRun(checked.inputs, PcbSweep::thickness);
    ASSERT_EQ(run.outcome, PcbOutcome::ok);
    const exchange::MatrixRun exported = pcbMatrixRun(texts, checked.inputs, PcbSweep::thickness, run.sets);
    const int n = 3;
    ASSERT_EQ(exported.n, n);
    ScratchFolder dir;
    ASSERT_TRUE(records::writeMatrixPair({dir.path("pcb_L.det"), dir.path("pcb_c.det")}, pcbMatrixSets(run.sets)));
    for (int s : {0, 4, 8}) {
        SCOPED_TRACE(s);
        const std::string path =
            dir.write("set.rlgc", [&](std::ostream& o) { exchange::writeRlgc(o, exported, size_t(s)); });
        const readback::Rlgc r = readback::readRlgc(path);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.n, n);
        const auto l = readback::readMatrixFileSet(dir.path("pcb_L.det"), n, s);
        const auto c = readback::readMatrixFileSet(dir.path("pcb_c.det"), n, s);
        // The upper triangle of a 3 × 3 matrix has 3 · 4 / 2 = 6 elements.
        ASSERT_EQ(l.size(), 6u);
        // Here k runs through 11, 12, 13, 22, 23, 33. The lower triangle by rows is 11, 21, 22,
        // 31, 32, 33, so a reader that confused the two would put 22 where l[2], element 13,
        // belongs.
        int k = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j, ++k)
                for (auto [i2, j2] : {std::pair{i, j}, std::pair{j, i}}) {
                    EXPECT_TRUE(sameBits(exchange::element(r.L, n, i2, j2), l[k])) << i2 << j2;
                    EXPECT_TRUE(sameBits(exchange::element(r.C, n, i2, j2), c[k])) << i2 << j2;
                }
        // The off-diagonal couplings differ, so a transposed reading would be caught.
        EXPECT_NE(l[1], l[2]);
        // Index 2 is element 13 and index 4 is element 23.
        EXPECT_NE(l[2], l[4]);
    }
}

TEST(Rlgc, EachSetOfASweepHasItsNumberBeforeTheExtension) {
    struct Case {
        const char* path;
        size_t set, sets;
        const char* expected;
    };
    // The set index counts from 0 and the name from 1, and a single set gets no number. A dot in a
    // folder name does not start an extension, so "/d.x/line" becomes "/d.x/line_5". A file name
    // that is only a dot and letters has no extension either, so its number goes at the very end.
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
    // The near nodes come first, then their reference, then the far nodes and theirs. Instances
    // connect by position, so a change of this order would silently rewire existing netlists.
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

TEST(NgspiceCpl, MoreThanEightLinesAreRefusedAndNothingIsWritten) {
    // The two sizes lie on either side of the limit. The second check makes sure a refusal leaves
    // the stream empty, with no half-written subcircuit.
    for (int n : {8, 9}) {
        exchange::MatrixRun run;
        run.n = n;
        run.sets.push_back({"", std::vector<double>(size_t(n) * n, 1e-7), std::vector<double>(size_t(n) * n, 1e-11), {}});
        std::ostringstream out;
        EXPECT_EQ(exchange::writeNgspiceCpl(out, run), n <= exchange::kCplMaxLines) << n;
        EXPECT_EQ(out.str().empty(), n > exchange::kCplMaxLines) << n;
    }
}

// Every conductor's voltage is the modes' through one E source each, every modal line's
// current the conductors' through one F source each, at both ends.
TEST(SpiceModal, EachModeIsOneLineJoinedByASourcePerConductor) {
    // The sets carry no matrices, so the numbers expected below come from the modes alone. The
    // mode matrix is stored by rows, with a conductor per row and a mode per column: -0.5 is
    // conductor 2, mode 1. Its two off-diagonal values differ so that a swapped index shows.
    exchange::MatrixRun run;
    run.n = 2;
    run.sets.resize(2);
    run.swept = "S";
    const exchange::LineModes modes{2, {1, 0.25, -0.5, 1}, {30, 60}, {5e-9, 6e-9}};
    std::ostringstream out;
    exchange::writeSpiceModal(out, run, {modes, modes});
    const std::string text = out.str();
    // The E sources use the matrix as it stands and the F sources its transpose: En2_1 (conductor
    // 2, mode 1) and Fn1_2 (mode 1, conductor 2) both carry -0.5. The leading line break makes
    // each text match from the start of a line.
    for (const char* line :
         {".subckt emcalc_set2 n1 n2 nref f1 f2 fref params: len=1\n", "\nT1 mn1 nref mf1 fref Z0=30 TD={len*5e-09}\n",
          "\nT2 mn2 nref mf2 fref Z0=60 TD={len*6e-09}\n", "\nVn2 n2 n2_1 0\n", "\nEn2_1 n2_1 n2_2 mn1 nref -0.5\n",
          "\nEn2_2 n2_2 nref mn2 nref 1\n", "\nFn1_2 nref mn1 Vn2 -0.5\n", "\nFf2_1 fref mf2 Vf1 0.25\n",
          "\nEf1_2 f1_2 fref mf2 fref 0.25\n", "\n* mode 2: 60 ohm, 6e-09 s/m\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    size_t sources = 0;
    // Only an E at the start of a line is counted, and ++at moves past the match just found,
    // without which the search would find it forever. The expected total is 16.
    for (size_t at = 0; (at = text.find("\nE", at)) != std::string::npos; ++at) ++sources;
    EXPECT_EQ(sources, 2u * 2 * 4);  // two sets, two ends, n² each
}

TEST(LineCsv, OneRowPerStepWithTheSweptValue) {
    // The swept value is a text made from a double and must reach the file as it is, so step 2
    // shows 0.05 · 17 as 0.8500000000000001. The results are floats and keep their short form: 0.5
    // / 9 is written as 0.055555556.
    exchange::LineRun run{"导线长度 L", "m", "length", {}};
    for (int k = 1; k <= 9; ++k)
        run.steps.push_back({exchange::shortest(0.05 * (15 + k)), 0.5f / k, -12.5f * k, 0.25f, 90.0f - k});
    ScratchFolder dir;
    const std::string path = dir.write("l.csv", [&](std::ostream& o) { exchange::writeLineCsv(o, run); });
    const std::string text = readback::readText(path);
    EXPECT_NE(text.find("# swept: 导线长度 L (m)\n# swept key: length\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nstep,swept,near_mag_V,near_phase_deg,far_mag_V,far_phase_deg\n"
                        "1,0.8,0.5,-12.5,0.25,89\n2,0.8500000000000001,0.25,-25,0.25,88\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n9,1.2000000000000002,0.055555556,-112.5,0.25,81\n"), std::string::npos) << text;
}

// The text after "<prefix>" up to the end of its line in a file's text; empty when absent.
std::string after(const std::string& text, const std::string& prefix) {
    const size_t at = text.find(prefix);
    if (at == std::string::npos) return {};
    const size_t from = at + prefix.size();
    // If the last line has no line break, find returns npos and the count becomes far too large,
    // which substr cuts to the end of the text.
    return text.substr(from, text.find('\n', from) - from);
}

// The comments of all three matrix formats give a single-precision input and each swept
// value in the wizard's own precision: 0.2, not its widened 0.20000000298023224.
TEST(MatrixExports, RibbonInputsAndSweptValuesAreWrittenInSinglePrecision) {
    ribbon::Input in;
    in.N = 3;
    in.NF = 4;
    in.IREF = 1;
    in.RW = 0.3f;
    in.TD = 0.2f;
    in.ER = 3.5f;
    in.S = 1.6f;
    struct Case {
        ribbon::Sweep sweep;
        const char* name;
        const char* values[9];
    };
    // The nine values run from 0.6 to 1.4 times the entered one in steps of 0.1: for TD = 0.2 from
    // 0.12 to 0.28, with the entered value itself as set 5.
    const Case cases[] = {
        {ribbon::Sweep::Thickness, "TD", {"0.12", "0.14", "0.16", "0.18", "0.2", "0.22", "0.24", "0.26", "0.28"}},
        {ribbon::Sweep::Spacing, "S", {"0.96", "1.12", "1.28", "1.44", "1.6", "1.76", "1.92", "2.08", "2.24"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Default-made sets are enough, since only the comment lines are examined.
        const exchange::MatrixRun run = ribbonMatrixRun(in, c.sweep, std::vector<ribbon::Set>(9));
        ScratchFolder dir;
        const std::string texts[] = {
            readback::readText(dir.write("m.csv", [&](std::ostream& o) { exchange::writeMatrixCsv(o, run); })),
            readback::readText(dir.write("m.cir", [&](std::ostream& o) { exchange::writeNgspiceCpl(o, run); })),
            readback::readText(dir.write("modes.cir", [&](std::ostream& o) {
                // The modal writer also needs modes, so each of the nine sets gets two plain
                // uncoupled ones.
                exchange::writeSpiceModal(o, run, std::vector<exchange::LineModes>(9, {2, {1, 0, 0, 1}, {50, 50}, {5e-9, 5e-9}}));
            })),
            readback::readText(dir.write("m.rlgc", [&](std::ostream& o) { exchange::writeRlgc(o, run, 0); }))};
        for (const std::string& text : texts) {
            EXPECT_NE(text.find("input: RW = 0.3 mm\n"), std::string::npos) << text;
            EXPECT_NE(text.find("input: TD = 0.2 mm\n"), std::string::npos) << text;
            EXPECT_NE(text.find("input: ER = 3.5\n"), std::string::npos) << text;
            EXPECT_NE(text.find("input: S = 1.6 mm\n"), std::string::npos) << text;
            EXPECT_NE(text.find("input: N = 3\n"), std::string::npos) << text;
        }
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(after(texts[0], "# set " + std::to_string(k + 1) + ": " + c.name + " = "),
                      std::string(c.values[k]) + " mm");
    }
}

// The values of the line CSV's "swept" column, step 1 first.
// A run of the wizard's nine sets of the quantity, results all zero.
SweepRun wizardRun(const LineTask& task, const linetypes::SweptQuantity& quantity) {
    SweepRun run;
    run.task = task;
    // The address of the quantity goes into the run, so the caller must pass an object that
    // outlives it; the callers below use the named ones in linetypes::swept.
    run.sweep = {sweep::kWizardSets, nullptr, &quantity, std::string(quantity.titleSuffix)};
    return run;
}

std::vector<std::string> lineSweptColumn(const exchange::LineRun& line) {
    ScratchFolder dir;
    std::istringstream in(
        readback::readText(dir.write("l.csv", [&](std::ostream& o) { exchange::writeLineCsv(o, line); })));
    std::vector<std::string> column;
    std::string row;
    // Comment lines and the "step," header are skipped, and what remains is cut between its first
    // and second comma: "2,0.85,0.25" gives "0.85".
    while (std::getline(in, row))
        if (!row.empty() && row[0] != '#' && row.rfind("step,", 0) != 0)
            column.push_back(row.substr(row.find(',') + 1, row.find(',', row.find(',') + 1) - row.find(',') - 1));
    return column;
}

std::vector<std::string> matrixSetValues(const exchange::MatrixRun& run, const std::string& prefix) {
    ScratchFolder dir;
    const std::string text =
        readback::readText(dir.write("m.csv", [&](std::ostream& o) { exchange::writeMatrixCsv(o, run); }));
    std::vector<std::string> values;
    // There are always nine entries, and a set whose line is absent gives an empty one, so the
    // positions still match the set numbers. The entry keeps any unit that follows the value.
    for (int k = 1; k <= 9; ++k) values.push_back(after(text, "# set " + std::to_string(k) + ": " + prefix));
    return values;
}

double number(const std::string& text) {
    // Parsing stops at the first character that is not part of the number, so "0.2 mm" gives 0.2.
    // Text without a number leaves the NaN, which compares equal to nothing.
    double v = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// A wizard sweep exported twice, as the wizard's matrices and as the analysis' results of
// the same nine sets: both name each set by the same value.
TEST(MatrixExports, AWizardSweepsSetValuesAgreeWithTheLineResultsSweptColumn) {
    LineTask task;
    task.LEN = 1;
    task.F = 1e6f;
    WireTable wires{};
    // Wires are numbered from 1; entry 0 stays zero.
    for (int i = 1; i <= 3; ++i) wires[i] = {0.5, 0.01 * i, 0};
    WirePasses passes;
    // Nine passes are needed for nine set comments; their contents are left at the defaults
    // because no matrix value is compared.
    passes.L.resize(9);
    passes.C.resize(9);
    const exchange::MatrixRun wire =
        wireMatrixRun(WireKind::aroundWire, wires, WireMedium{}, wiresweep::radius, passes);
    const std::vector<std::string> wireColumn = lineSweptColumn(lineRun(wizardRun(task, linetypes::swept::wireRadius)));
    EXPECT_EQ(matrixSetValues(wire, "导线半径/输入半径 = "), wireColumn);
    EXPECT_EQ(wireColumn[1], "0.85");  // not 0.8 + 1/20 = 0.8500000000000001

    // The board's sets carry the spacing itself: the entered one times the line's factor.
    const PcbTexts texts{"3", "10", "1", "0.3", "0.2", "1.194", "4.7"};
    const PcbChecked checked = checkPcbTexts(texts);
    const exchange::MatrixRun pcb =
        pcbMatrixRun(texts, checked.inputs, PcbSweep::spacing, std::vector<PcbSet>(9));
    const std::vector<std::string> pcbColumn = lineSweptColumn(lineRun(wizardRun(task, linetypes::swept::pcbSpacing)));
    const std::vector<std::string> spacings = matrixSetValues(pcb, "导体间距 = ");
    ASSERT_EQ(pcbColumn.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        // The unit is checked by itself because number() ignores whatever follows the digits.
        ASSERT_EQ(spacings[k].substr(spacings[k].size() - 3), " mm");
        // The board export gives a spacing in millimetres and the line export a factor, so the
        // factor is multiplied by the entered 0.2 first. The product may round differently, hence
        // a comparison within a few units in the last place instead of equal texts.
        EXPECT_DOUBLE_EQ(number(spacings[k]), 0.2 * number(pcbColumn[k])) << spacings[k] << " " << pcbColumn[k];
    }
    EXPECT_EQ(spacings[4], "0.2 mm");
    EXPECT_EQ(pcbColumn[4], "1");
}

}  // namespace
