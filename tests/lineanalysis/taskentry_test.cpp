/*
 * Checks how typed texts become the numbers of a LineTask and are shown again, and how L and C
 * values are read from record files. General data is stored before conductors, because the NP1 it
 * sets bounds the conductor numbers accepted afterwards. A stored value is held in single
 * precision, so the texts made from the task can differ from those typed. The file tests call the
 * reader on its own, with small files written into a temporary folder.
 */
#include "taskentry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "recordfile.h"
#include "recordwriter.h"

namespace {

using taskentry::GeneralTexts;

// The texts stand in the order NP1, LEN, NOUT, R0, R0FREQ, F. NOUT 2 lies inside its range of 1 to
// NP1 - 1 = 3, so a test can change one text and leave the rest valid.
GeneralTexts typical() { return {"4", "0.3", "2", "1.291", "14.218e6", "1e6"}; }

TEST(GeneralDataTest, StoresCompleteDataInRange) {
    LineTask task = taskentry::newLineTask();
    EXPECT_EQ(task.PI, 3.14159274f);
    ASSERT_TRUE(taskentry::storeGeneral(task, typical()));
    EXPECT_EQ(task.NP1, 4);
    // N and N2 are derived from NP1 rather than entered: 4 - 1 = 3, and 2 × 3 = 6.
    EXPECT_EQ(task.N, 3);
    EXPECT_EQ(task.N2, 6);
    EXPECT_EQ(task.NOUT, 2);
    EXPECT_EQ(task.LEN, 0.3f);
    EXPECT_EQ(task.R0, 1.291f);
    EXPECT_EQ(task.R0FREQ, 14.218e6f);
    EXPECT_EQ(task.F, 1e6f);
    // PI × 2 × F in double, rounded once to single.
    EXPECT_EQ(task.OMEGA, static_cast<float>(static_cast<double>(3.14159274f) * 2 * 1e6));
}

TEST(GeneralDataTest, RefusesEmptyIncompleteOrOutOfRangeData) {
    struct Case {
        const char* what;
        GeneralTexts texts;
        bool stored;
    };
    // Applies a change to a fresh copy of the typical texts, so a refusal can be traced to the
    // field named in the case. NP1 2 must lower NOUT as well, since the typical NOUT 2 would no
    // longer be below NP1.
    auto with = [](auto change) {
        GeneralTexts t = typical();
        change(t);
        return t;
    };
    // Two cases pass a simpler check and must still fail. 65540 cut to 16 bits would be 65540 -
    // 65536 = 4, a valid NP1. F = 1e38 fits a float, whose largest value is about 3.4e38, but
    // OMEGA = 2 × PI × F is about 6.28e38 and does not.
    const Case cases[] = {
        {"NP1 empty", with([](GeneralTexts& t) { t.NP1 = ""; }), false},
        {"NP1 1", with([](GeneralTexts& t) { t.NP1 = "1"; }), false},
        {"NP1 2", with([](GeneralTexts& t) { t.NP1 = "2", t.NOUT = "1"; }), true},
        {"NP1 10", with([](GeneralTexts& t) { t.NP1 = "10"; }), true},
        {"NP1 11", with([](GeneralTexts& t) { t.NP1 = "11"; }), false},
        {"NP1 overflows 16 bits", with([](GeneralTexts& t) { t.NP1 = "65540"; }), false},
        {"NP1 not a number", with([](GeneralTexts& t) { t.NP1 = "4x"; }), false},
        {"NP1 not whole", with([](GeneralTexts& t) { t.NP1 = "3.6"; }), false},
        {"NP1 whole in decimal form", with([](GeneralTexts& t) { t.NP1 = "4.0"; }), true},
        {"NOUT not whole", with([](GeneralTexts& t) { t.NOUT = "1.5"; }), false},
        {"NOUT 0", with([](GeneralTexts& t) { t.NOUT = "0"; }), false},
        {"NOUT NP1 - 1", with([](GeneralTexts& t) { t.NOUT = "3"; }), true},
        {"NOUT NP1", with([](GeneralTexts& t) { t.NOUT = "4"; }), false},
        {"LEN empty", with([](GeneralTexts& t) { t.LEN = ""; }), false},
        {"LEN junk", with([](GeneralTexts& t) { t.LEN = "0.3m"; }), false},
        {"R0 empty", with([](GeneralTexts& t) { t.R0 = " "; }), false},
        {"R0FREQ junk", with([](GeneralTexts& t) { t.R0FREQ = "1e"; }), false},
        {"F overflows single", with([](GeneralTexts& t) { t.F = "1e39"; }), false},
        {"OMEGA overflows single", with([](GeneralTexts& t) { t.F = "1e38"; }), false},
    };
    for (const Case& c : cases) {
        // A new task for each case, so that NP1 still being 0 after a refusal shows that this call
        // stored nothing there.
        LineTask task = taskentry::newLineTask();
        EXPECT_EQ(taskentry::storeGeneral(task, c.texts), c.stored) << c.what;
        if (!c.stored) {
            EXPECT_EQ(task.NP1, 0) << c.what << ": nothing stored";
        }
    }
}

TEST(ConductorEntryTest, StoresAndShowsInSinglePrecisionFormat) {
    LineTask task = taskentry::newLineTask();
    ASSERT_TRUE(taskentry::storeGeneral(task, typical()));
    ASSERT_TRUE(taskentry::storeConductor(task, 2, {"0.5", "1e7", "1.5", "-2", "0.1", "3"}));
    EXPECT_EQ(task.RDC[2], 0.5f);
    EXPECT_EQ(task.RFREQ[2], 1e7f);
    EXPECT_EQ(task.VS[2], (SingleComplex{1.5f, -2.f}));
    EXPECT_EQ(task.VL[2], (SingleComplex{0.1f, 3.f}));
    // The texts are made from the stored floats, not kept from the entry: 1e7 comes back as 1E+07.
    EXPECT_EQ(taskentry::conductorTexts(task, 2),
              (taskentry::ConductorTexts{"0.5", "1E+07", "1.5", "-2", "0.1", "3"}));
    EXPECT_TRUE(taskentry::conductorEntered(task, 2));
    EXPECT_FALSE(taskentry::conductorEntered(task, 3));
    // A conductor already entered shows its stored values; one not yet entered falls back to the
    // preset.
    EXPECT_EQ(taskentry::arrivingConductorTexts(task, 2), taskentry::conductorTexts(task, 2));
    EXPECT_EQ(taskentry::arrivingConductorTexts(task, 3), taskentry::conductorPreset());

    // An incomplete entry stores nothing, a conductor outside the task neither.
    EXPECT_FALSE(taskentry::storeConductor(task, 2, {"0.7", "1e7", "", "0", "0", "0"}));
    EXPECT_FALSE(taskentry::storeConductor(task, 2, {"0.7", "1e7", "a", "0", "0", "0"}));
    // NP1 4 gives N = 3 conductors, so number 4 is refused although its texts are complete.
    EXPECT_FALSE(taskentry::storeConductor(task, 4, {"0.7", "1e7", "1", "0", "0", "0"}));
    EXPECT_EQ(task.RDC[2], 0.5f);
    EXPECT_EQ(task.RDC[4], 0.f);
    EXPECT_EQ(taskentry::conductorPreset(),
              (taskentry::ConductorTexts{"1.291", "14.218e6", "", "0", "0", "0"}));
}

TEST(ElementEntryTest, PresetsStoresAndShows) {
    const taskentry::MatrixValues read{3.123456789012e-7, 1.25e-11};
    // Elements on the diagonal are preset to 50 in both real parts, the others to 0. L and C are
    // shown from the doubles read, with more digits than a float holds.
    EXPECT_EQ(taskentry::elementPreset({2, 2}, read),
              (taskentry::ElementTexts{"50", "0", "50", "0", "3.123456789012E-07", "1.25E-11"}));
    EXPECT_EQ(taskentry::elementPreset({1, 2}, read)[0], "0");
    EXPECT_EQ(taskentry::elementPreset({1, 2}, read)[2], "0");

    LineTask task = taskentry::newLineTask();
    // With the last argument false, the two 9s given for L and C are ignored and only ZS and ZL
    // are stored.
    ASSERT_TRUE(taskentry::storeElement(task, {1, 2}, {"10", "-1", "20", "2", "9", "9"}, false));
    EXPECT_EQ(task.ZS[1][2], (SingleComplex{10.f, -1.f}));
    EXPECT_EQ(task.ZL[1][2], (SingleComplex{20.f, 2.f}));
    EXPECT_EQ(task.L[1][2], 0.f) << "L and C come from the files here";
    // Storing the impedances does not count as a visit; the element becomes visited once its L and
    // C are in the task.
    EXPECT_FALSE(taskentry::elementVisited(task, {1, 2}));
    taskentry::storeMatrixValues(task, {1, 2}, read);
    EXPECT_EQ(task.L[1][2], static_cast<float>(read.L));
    EXPECT_TRUE(taskentry::elementVisited(task, {1, 2}));
    // After storage as float, L is shown with seven digits: 3.123456789012E-07 has become
    // 3.123457E-07.
    EXPECT_EQ(taskentry::elementTexts(task, {1, 2}),
              (taskentry::ElementTexts{"10", "-1", "20", "2", "3.123457E-07", "1.25E-11"}));

    // With true, the typed L and C replace the values stored from the files.
    ASSERT_TRUE(taskentry::storeElement(task, {1, 2}, {"10", "0", "20", "0", "4e-7", "2e-11"}, true));
    EXPECT_EQ(task.L[1][2], 4e-7f);
    EXPECT_EQ(task.C[1][2], 2e-11f);
    EXPECT_FALSE(taskentry::storeElement(task, {1, 2}, {"", "0", "20", "0", "4e-7", "2e-11"}, true));
    EXPECT_FALSE(taskentry::elementComplete({"1", "0", "20", "0", "", "2e-11"}));
}

class MatrixFilesTest : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time out of each other's folder. The
    // two paths below are built from this member, so it must be declared before them.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("emcalc_taskentry_" + std::to_string(::getpid()));
    std::string pathL = (dir / "L.det").string();
    std::string pathC = (dir / "C.det").string();
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes the values as consecutive records numbered from 1.
    void write(const std::string& path, std::initializer_list<double> values) {
        testrecords::RecordWriter f(path);
        int r = 1;
        for (double v : values) f.write(r++, v);
        ASSERT_TRUE(f.close());
    }
};

TEST_F(MatrixFilesTest, ReadsSetZeroOfEachElementAndZeroBeyondTheEnd) {
    // Order 3, set 0: (1,1) (1,2) (1,3) (2,2) (2,3) (3,3); the C file stops after (1,3).
    write(pathL, {11, 12, 13, 22, 23, 33, 99});
    write(pathC, {-11, -12, -13});
    // Elements are skipped here, so each record must be found from its indices, not by counting
    // requests. With order 3, row 1 fills records 1 to 3 and (2,2) is record 4, so (2,3) is record
    // 5: 23 in the L file, and past the end of the C file.
    const Element es[] = {{1, 1}, {1, 3}, {2, 3}, {3, 3}};
    const auto v = taskentry::readMatrixElements(pathL, pathC, es, 3);
    ASSERT_TRUE(v);
    const double expectedL[] = {11, 13, 23, 33};
    const double expectedC[] = {-11, -13, 0, 0};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(v->values[k].L, expectedL[k]) << k;
        EXPECT_EQ(v->values[k].C, expectedC[k]) << k;
    }
}

TEST_F(MatrixFilesTest, MissingFilesReadAsZero) {
    const Element es[] = {{1, 1}};
    const auto v = taskentry::readMatrixElements(pathL, pathC, es, 1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->values[0].L, 0.0);
    EXPECT_EQ(v->values[0].C, 0.0);
}

TEST_F(MatrixFilesTest, UnreadableFilesAndNonNumbersGiveNoValues) {
    const Element es[] = {{1, 1}};
    std::filesystem::create_directories(dir / "C.det");  // a folder where the C file belongs
    EXPECT_FALSE(taskentry::readMatrixElements(pathL, pathC, es, 1));
    EXPECT_FALSE(taskentry::readMatrixElements("", pathL, es, 1));
    // With the folder gone, the C file merely counts as missing and reads as zero, so the refusals
    // below can come only from the value in the L file.
    std::filesystem::remove(dir / "C.det");
    // 1e300 is a finite double but too large for a float, the type in which the task holds L and
    // C.
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        write(pathL, {bad});
        EXPECT_FALSE(taskentry::readMatrixElements(pathL, pathC, es, 1)) << bad;
    }
}

}  // namespace
