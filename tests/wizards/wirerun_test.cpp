// A whole computation: the nine sweep values, the record positions of the nine sets in
// the matrix files, and the list lines of the result window.
#include "wirerun.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <unistd.h>
#include <regex>

#include "numtext.h"
#include "recordfile.h"

namespace {

namespace tol {
constexpr double nominal = 1e-15;  // relative: the middle sweep value is the entered one, to rounding
}

// Wires count from 1 in a WireTable, so elements 1 to 3 are filled and the braces zero the rest.
// The wires differ in all three members, so a mixed-up index shows in the results.
WireTable threeWiresAbovePlane() {
    WireTable w{};
    w[1] = {0.5, 0.02, 0.0};
    w[2] = {0.8, 0.035, 0.01};
    w[3] = {0.3, 0.01, -0.02};
    return w;
}

// Step 0 gives factors 0.6 and 0.8, step 4 gives 1.0 for both, and step 8 gives 1.4 and 1.2. Each
// sweep must change its own quantity and leave the other one exactly as entered.
TEST(WireSweep, NineValuesFromPointSixToOnePointFourAndRadiiFromPointEightToOnePointTwo) {
    const WireMedium medium{2.5, 1, 0};
    const WireTable w = threeWiresAbovePlane();
    for (int step = 0; step < wiresweep::passes; ++step) {
        SCOPED_TRACE(step);
        const double erFactor = 0.6 + 0.1 * step;
        const double rFactor = 0.8 + 0.05 * step;
        // The factors are built from decimal fractions that binary cannot hold exactly, so swept
        // values are compared within 1e-14. Values the sweep must not touch are compared for
        // equality.
        EXPECT_NEAR(sweptMedium(medium, wiresweep::permittivity, step).ER, 2.5 * erFactor, 1e-14);
        EXPECT_EQ(sweptMedium(medium, wiresweep::radius, step).ER, 2.5);
        const WireTable swept = sweptWires(w, 3, wiresweep::radius, step);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(swept[i].R, w[i].R * rFactor, 1e-14);
            EXPECT_EQ(swept[i].X, w[i].X);
            EXPECT_EQ(swept[i].Y, w[i].Y);
        }
        // The other way round: sweeping the permittivity must hand the radii through unchanged.
        EXPECT_EQ(sweptWires(w, 3, wiresweep::permittivity, step)[2].R, w[2].R);
    }
}

// Pass index 4 has the factor 0.6 + 0.1·4 = 1.0, or 0.8 + 0.05·4 = 1.0 for radii, so it must
// reproduce the run without a sweep, up to rounding.
TEST(WireSweep, TheMiddlePassIsTheSinglePass) {
    const WireTable w = threeWiresAbovePlane();
    const WireMedium medium{2.5, 1.5, 0};
    WirePasses single;
    // Without a sweep the run yields exactly one pass, so element 0 is the reference for both
    // loops below.
    ASSERT_EQ(wireRun(WireKind::abovePlane, 3, w, medium, wiresweep::none, single), WireStatus::ok);
    ASSERT_EQ(single.L.size(), 1u);
    for (int16_t sweep : {wiresweep::permittivity, wiresweep::radius}) {
        WirePasses nine;
        ASSERT_EQ(wireRun(WireKind::abovePlane, 3, w, medium, sweep, nine), WireStatus::ok);
        ASSERT_EQ(nine.L.size(), 9u);
        ASSERT_EQ(nine.C.size(), 9u);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                EXPECT_NEAR(nine.L[4](i, j), single.L[0](i, j), tol::nominal * std::abs(single.L[0](i, j)));
                EXPECT_NEAR(nine.C[4](i, j), single.C[0](i, j),
                            4 * tol::nominal * std::abs(single.C[0](i, j)));
            }
        // a permittivity sweep leaves L alone and scales C; a radius sweep changes both
        if (sweep == wiresweep::permittivity) {
            EXPECT_EQ(nine.L[0](1, 1), nine.L[8](1, 1));
            // C is proportional to the permittivity, so the last and first passes stand in the
            // ratio of their factors, 1.4 / 0.6 = 2.333.
            EXPECT_NEAR(nine.C[8](1, 2) / nine.C[0](1, 2), 1.4 / 0.6, 1e-12);
        } else {
            // A thicker wire at the same height has less self-inductance, so L falls from the
            // first pass to the last.
            EXPECT_GT(nine.L[0](1, 1), nine.L[8](1, 1));
        }
    }
}

TEST(WireSweep, AFailingPassAbandonsTheWholeRun) {
    WireTable w{};
    w[1] = {1, 0.01, 0};
    WirePasses passes;
    // The zero as second member of the medium makes the run end as singular. The result object
    // starts empty, and the two checks below show that no partial set is left in it.
    EXPECT_EQ(wireRun(WireKind::abovePlane, 1, w, {1, 0, 0}, wiresweep::radius, passes),
              WireStatus::singular);
    EXPECT_TRUE(passes.L.empty());
    EXPECT_TRUE(passes.C.empty());
}

class WireFiles : public ::testing::Test {
  protected:
    // Process id and test name go into the directory name, so tests running in parallel do not
    // share matrix files. Removing the directory first drops leftovers of an aborted run that had
    // the same name. The two paths are only composed here; the files come into being when a test
    // writes them.
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() /
            ("wirerun_test_" + std::to_string(::getpid()) + "_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        lPath = (dir / "chang_L.det").string();
        cPath = (dir / "chang_c.det").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Opens the file anew for each read, so the value comes from what the write left in the file.
    // Records are numbered from 1.
    static double record(const std::string& path, int r) {
        records::RecordFile f(path);
        return f.read(r);
    }
    // One record is one 8-byte double, so the file size gives the count without reading anything.
    static int records(const std::string& path) {
        return static_cast<int>(std::filesystem::file_size(path) / 8);
    }

    std::filesystem::path dir;
    std::string lPath, cPath;
};

// Three wires have 3·4/2 = 6 elements on and above the diagonal, so nine passes fill 54 records in
// each file.
TEST_F(WireFiles, NineSetsOfTheUpperTriangleRowByRow) {
    WirePasses nine;
    ASSERT_EQ(wireRun(WireKind::abovePlane, 3, threeWiresAbovePlane(), {2, 1, 0}, wiresweep::radius, nine),
              WireStatus::ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, nine));
    EXPECT_EQ(records(lPath), 9 * 6);
    EXPECT_EQ(records(cPath), 9 * 6);
    // (1,1) (1,2) (1,3) (2,2) (2,3) (3,3) at records 1..6 of each set
    const int order[6][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}};
    for (int s = 0; s < 9; ++s)
        for (int k = 0; k < 6; ++k) {
            const auto [i, j] = order[k];
            // Record s·6 + k + 1: the third set (s = 2) has its (2,2) element (k = 3) at record
            // 16. The doubles are stored unrounded, so equality is exact.
            EXPECT_EQ(record(lPath, s * 6 + k + 1), nine.L[s](i, j)) << s << " " << i << j;
            EXPECT_EQ(record(cPath, s * 6 + k + 1), nine.C[s](i, j)) << s << " " << i << j;
        }
}

// Writing one set over files that hold nine replaces records 1 to 6 and must not truncate the
// rest. The two runs use permittivities 2 and 5, so old and new capacitances cannot be confused.
TEST_F(WireFiles, ARunWithoutSweepLeavesTheLaterSetsAsTheyWere) {
    const WireTable w = threeWiresAbovePlane();
    WirePasses nine, single;
    ASSERT_EQ(wireRun(WireKind::abovePlane, 3, w, {2, 1, 0}, wiresweep::permittivity, nine), WireStatus::ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, nine));
    ASSERT_EQ(wireRun(WireKind::abovePlane, 3, w, {5, 1, 0}, wiresweep::none, single), WireStatus::ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, single));
    EXPECT_EQ(records(cPath), 54);
    // Record 2 is (1,2) of the first set and comes from the new run. Record 8, the same element of
    // the second set, and record 54, the last of all, still hold the sweep's values.
    EXPECT_EQ(record(cPath, 2), single.C[0](1, 2));
    EXPECT_EQ(record(cPath, 6 + 2), nine.C[1](1, 2));
    EXPECT_EQ(record(cPath, 54), nine.C[8](3, 3));
}

// The smallest case: the triangle of one wire is a single element, so set s sits at record s + 1.
TEST_F(WireFiles, OneWireGivesOneRecordPerPass) {
    WireTable w{};
    w[1] = {1, 0.01, 0};
    WirePasses nine;
    ASSERT_EQ(wireRun(WireKind::abovePlane, 1, w, {1, 1, 0}, wiresweep::permittivity, nine), WireStatus::ok);
    ASSERT_TRUE(records::writeMatrixPair({lPath, cPath}, nine));
    EXPECT_EQ(records(lPath), 9);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(record(cPath, s + 1), nine.C[s](1, 1));
}

TEST_F(WireFiles, AnUnwritableFileIsReported) {
    WireTable w{};
    w[1] = {1, 0.01, 0};
    WirePasses one;
    ASSERT_EQ(wireRun(WireKind::abovePlane, 1, w, {1, 1, 0}, wiresweep::none, one), WireStatus::ok);
    // The directory "missing" is never created, so the first file cannot be opened. The call must
    // return false even though the second path is writable.
    EXPECT_FALSE(records::writeMatrixPair({(dir / "missing" / "chang_L.det").string(), cPath}, one));
}

TEST(WireListLines, ElementByElementRowByRowInSinglePrecision) {
    WireTable w{};
    // The radius 1 counts in millimetres and the height 0.01 in metres: 2·0.01 / 0.001 = 20, the
    // argument of the logarithm below.
    w[1] = {1, 0.01, 0};
    WirePasses one;
    ASSERT_EQ(wireRun(WireKind::abovePlane, 1, w, {1, 1, 0}, wiresweep::none, one), WireStatus::ok);
    // L = 2e-7·ln 20 = 5.991464547e-7 H/m, C = 1/(c²L) = 1.857058046e-11 F/m
    EXPECT_EQ(wireListLines(one, false), std::vector<std::string>{"L(1,1)  5.991465E-07"});
    // The flag picks the matrix: false lists L, true lists C.
    EXPECT_EQ(wireListLines(one, true), std::vector<std::string>{"c(1,1)  1.857058E-11"});
}

// Unlike the files, the list shows the full matrix, lower triangle included: 9 passes of 9
// elements make 81 lines.
TEST(WireListLines, EveryElementOfEveryPass) {
    WirePasses nine;
    ASSERT_EQ(wireRun(WireKind::abovePlane, 3, threeWiresAbovePlane(), {2, 1, 0}, wiresweep::radius, nine),
              WireStatus::ok);
    const auto lines = wireListLines(nine, true);
    ASSERT_EQ(lines.size(), 81u);
    // Groups 1 and 2 are the row and column, group 3 the whole number. The fraction is optional
    // and may be shorter than six digits; the exponent has a sign and two digits.
    const std::regex format(R"(c\((\d),(\d)\)  (-?\d(\.\d{1,6})?E[-+]\d\d))");
    for (int s = 0; s < 9; ++s)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                // Pass by pass, then row by row: s = 2, i = 3, j = 1 is at 18 + 6 + 0 = 24. The
                // match object below points into this string, so it has to be a reference into the
                // list and not a temporary.
                const std::string& line = lines[s * 9 + (i - 1) * 3 + (j - 1)];
                std::smatch m;
                ASSERT_TRUE(std::regex_match(line, m, format)) << line;
                EXPECT_EQ(std::stoi(m[1]), i);
                EXPECT_EQ(std::stoi(m[2]), j);
                // Rounding to six decimals moves a mantissa of 1 or more by at most 5e-7, hence
                // the relative bound.
                EXPECT_NEAR(*numtext::parseDouble(m[3].str()), nine.C[s](i, j),
                            5e-7 * std::abs(nine.C[s](i, j)))
                    << line;                                      // seven significant digits
                EXPECT_EQ(m[3].str()[0] == '-', i != j) << line;  // mutual capacitances are negative
            }
}

}  // namespace
