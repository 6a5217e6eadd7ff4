// The nine-step sweeps, read from matrix files and written to the result file.
#include "responsesweep.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "linereference.h"
#include "lineresponse.h"
#include "linetasks.h"
#include "recordfile.h"
#include "recordwriter.h"

namespace {

constexpr double kVoltageTolerance = 5e-6;  // single-precision accuracy, relative to the unit source
constexpr double kSentinel = -12345.5;      // what an earlier run left in the result file

// Runs responsesweep on real files in a folder of its own. A test builds a line, lets writeSets
// store its matrices, runs the sweep on line.task and compares the outcome with reference::solve,
// which shares no solver code with the run.
class SweepTest : public ::testing::Test {
  protected:
    // Must stay declared before files, whose initialisers use it. The process id keeps test
    // processes running at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("emcalc_sweep_" + std::to_string(::getpid()));
    SweepFiles files{(dir / "dynamic.det").string(), (dir / "pcb_L.det").string(),
                     (dir / "pcb_c.det").string(), {}};

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Set s of the matrix files holds L and C scaled by factor(s); the task's own
    // matrices are left as the input window leaves them: upper triangles only.
    void writeSets(testlines::Line& line, int sets, double (*factor)(int)) {
        // A failed ASSERT ends only this helper, not the test that called it. With sets = 0 no
        // record is written and the call only trims the task.
        ASSERT_TRUE(testlines::writeMatrixSets(line, sets, factor, files.L, files.C));
        const int16_t n = line.task.N;
        for (int16_t i = 1; i <= n; ++i)
            for (int16_t j = 1; j <= n; ++j)
                if (j < i) {
                    // Clearing the lower triangles makes a run that forgets to mirror them give
                    // wrong voltages. The full matrices stay in line.L and line.C for the
                    // reference.
                    line.task.ZS[i][j] = line.task.ZL[i][j] = {};
                    line.task.L[i][j] = line.task.C[i][j] = 0;
                } else {
                    // Stored unscaled whatever factor does, so with a wizard factor the task's
                    // matrices match only the set whose factor is 1.
                    line.task.L[i][j] = line.L[i][j];
                    line.task.C[i][j] = line.C[i][j];
                }
        line.task.elementI = line.task.elementJ = n;  // the last element is current at the run
    }

    // 37 records are one more than the 36 a sweep writes, so the last one shows whether a run
    // touches anything behind its own results.
    void fillResultFile() {
        testrecords::RecordWriter rf(files.result);
        for (int r = 1; r <= 37; ++r) rf.write(r, kSentinel);
        ASSERT_TRUE(rf.close());
    }

    // Takes the distance in the complex plane, so an error in phase counts as much as one in
    // magnitude and no angle has to be compared across ±180 degrees.
    static void expectNear(const SingleComplex& got, reference::cd want, int step) {
        EXPECT_LE(std::abs(reference::complexOf(got) - want), kVoltageTolerance)
            << "step " << step << ": got (" << got[0] << ", " << got[1] << "), want " << want;
    }

    // The factor for tests that want the matrices in the files exactly as the line has them.
    static double unit(int) { return 1; }
};

// A single analysis at the entered length and frequency, bit for bit what step 5 gives.
LineVoltages single(testlines::Line line) {
    LineVoltages v;
    EXPECT_TRUE(lineresponse(line.task, line.L, line.C, line.task.LEN, line.task.OMEGA, v));
    return v;
}

// Exact equality is possible because the middle step changes nothing: (15 + 5)/20 = 1 for the
// length, 2^(5 - 5) = 1 for the frequency, and 0.6 + 4/10 = 1 for the wizard sets.
void expectStepFiveIsTheSingleAnalysis(const LineTask& task, const LineVoltages& v) {
    EXPECT_EQ(task.Vnear[5], v.nearEnd);
    EXPECT_EQ(task.Vfar[5], v.farEnd);
}

TEST_F(SweepTest, LengthSweepTakesSixteenToTwentyFourTwentieths) {
    testlines::Line line = testlines::coupled(4, 1.3f, 30e6f);
    line.task.NOUT = 2;
    writeSets(line, 1, unit);
    const SweepOutcome run = responsesweep(line.task, plainSweep(sweep::kLength), files);
    ASSERT_EQ(run.status, SweepStatus::Done);
    for (int k = 1; k <= 9; ++k) {
        // Worked out in double and then rounded to single precision. With LEN = 1.3, step 1 is 0.8
        // times that, 1.04, and step 9 is 1.2 times, 1.56.
        const double length = static_cast<float>(double(line.task.LEN) * (15 + k) / 20);
        const auto want = reference::solve(line.task, line.L, line.C, length, line.task.OMEGA, 2);
        expectNear(line.task.Vnear[k], want.nearEnd, k);
        expectNear(line.task.Vfar[k], want.farEnd, k);
    }
    expectStepFiveIsTheSingleAnalysis(line.task, single(line));
}

TEST_F(SweepTest, FrequencySweepDoublesOmegaAndKeepsTheResistancesOfF) {
    testlines::Line line = testlines::coupled(3, 0.9f, 20e6f);
    writeSets(line, 1, unit);
    ASSERT_EQ(responsesweep(line.task, plainSweep(sweep::kFrequency), files).status, SweepStatus::Done);
    for (int k = 1; k <= 9; ++k) {
        // Step 1 runs at 1/16 of the entered omega and step 9 at 16 times it: 1.25 MHz to 320 MHz
        // around 20 MHz. reference::solve takes its skin resistances from task.F, not from this
        // omega, so they stay those of 20 MHz.
        const double omega = std::ldexp(double(line.task.OMEGA), k - 5);
        const auto want = reference::solve(line.task, line.L, line.C, line.task.LEN, omega, 1);
        expectNear(line.task.Vnear[k], want.nearEnd, k);
        expectNear(line.task.Vfar[k], want.farEnd, k);
    }
    expectStepFiveIsTheSingleAnalysis(line.task, single(line));
}

TEST_F(SweepTest, WizardSweepReadsSetKMinusOneAtStepK) {
    testlines::Line line = testlines::coupled(9, 1.0f, 30e6f);
    line.task.NOUT = 5;
    // Set 0 holds 0.6 times the line's matrices, set 4 the matrices themselves and set 8 1.4
    // times.
    writeSets(line, 9, [](int s) { return 0.6 + s / 10.0; });
    // Copied before the run alters the task. Its terminations have only their upper triangles,
    // which is enough because the reference mirrors them itself.
    const testlines::Line entered = line;
    ASSERT_EQ(responsesweep(line.task, plainSweep(sweep::kWizardSets), files).status, SweepStatus::Done);
    for (int k = 1; k <= 9; ++k) {
        testlines::Line step = entered;
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 9; ++j) {
                // The same product in double as writeMatrixSets stores, then rounded to single
                // precision, so the reference starts from the numbers in the file.
                step.L[i][j] = static_cast<float>(entered.L[i][j] * (0.6 + (k - 1) / 10.0));
                step.C[i][j] = static_cast<float>(entered.C[i][j] * (0.6 + (k - 1) / 10.0));
            }
        const auto want = reference::solve(entered.task, step.L, step.C, line.task.LEN, line.task.OMEGA, 5);
        expectNear(line.task.Vnear[k], want.nearEnd, k);
        expectNear(line.task.Vfar[k], want.farEnd, k);
    }
    expectStepFiveIsTheSingleAnalysis(line.task, single(line));  // the task as mirrored by the run
}

TEST_F(SweepTest, ResultFileHoldsTheNineStepsInFourBlocks) {
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    writeSets(line, 1, unit);
    // The old content has to be there before the run, or record 37 could not be checked
    // afterwards.
    fillResultFile();
    ASSERT_EQ(responsesweep(line.task, plainSweep(sweep::kFrequency), files).status, SweepStatus::Done);
    const SweepResult& r = line.task.result;
    records::RecordFile rf(files.result);
    for (int k = 1; k <= 9; ++k) {
        // Records 1-9 hold the near magnitudes, 10-18 the near phases, 19-27 the far magnitudes
        // and 28-36 the far phases; step 5 is thus in records 5, 14, 23 and 32. Widening a float
        // to double is exact, hence EXPECT_EQ.
        EXPECT_EQ(rf.read(k), double(r.nearMag[k])) << k;
        EXPECT_EQ(rf.read(9 + k), double(r.nearPhase[k])) << k;
        EXPECT_EQ(rf.read(18 + k), double(r.farMag[k])) << k;
        EXPECT_EQ(rf.read(27 + k), double(r.farPhase[k])) << k;
        const reference::cd vnear = reference::complexOf(line.task.Vnear[k]);
        EXPECT_NEAR(r.nearMag[k], std::abs(vnear), 1e-6) << k;
        EXPECT_NEAR(r.nearPhase[k], reference::degrees(vnear), 1e-3) << k;
    }
    EXPECT_EQ(rf.read(37), kSentinel);  // nothing beyond the 36 records
    EXPECT_TRUE(rf.close());
}

TEST_F(SweepTest, CurrentElementIsReadFromSetZeroAndTheTrianglesMirrored) {
    testlines::Line line = testlines::coupled(3, 1.0f, 30e6f);
    writeSets(line, 1, unit);
    // writeSets made (3,3) the current element. With zeros in the task, its values can only come
    // from the files.
    line.task.L[3][3] = line.task.C[3][3] = 0;  // not yet stored when the run starts
    const SweepOutcome run = responsesweep(line.task, plainSweep(sweep::kLength), files);
    ASSERT_EQ(run.status, SweepStatus::Done);
    EXPECT_EQ(run.currentL, double(line.L[3][3]));
    EXPECT_EQ(run.currentC, double(line.C[3][3]));
    EXPECT_EQ(line.task.L[3][3], line.L[3][3]);
    // writeSets zeroed the lower elements and their upper partners are not zero, so these
    // equalities hold only if the run has mirrored the triangles.
    EXPECT_EQ(line.task.L[3][1], line.task.L[1][3]);
    EXPECT_EQ(line.task.C[2][1], line.task.C[1][2]);
    EXPECT_EQ(line.task.ZS[3][2], line.task.ZS[2][3]);
    EXPECT_EQ(line.task.ZL[2][1], line.task.ZL[1][2]);
}

TEST_F(SweepTest, RunsThatCannotBeSolvedLeaveResultFileAndTaskResults) {
    struct Case {
        const char* name;
        int16_t dynamicSet;
        int16_t nout;
        int sets;  // of the matrix files: 0 leaves them empty
    };
    // The second case has set 0 only, while step 9 of a wizard sweep needs set 8. The third asks
    // for conductor 4 of 3.
    const Case cases[] = {{"empty matrix files", sweep::kLength, 1, 0},
                          {"wizard sweep without its sets", sweep::kWizardSets, 1, 1},
                          {"NOUT beyond the conductors", sweep::kLength, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the matrix files of the one before; otherwise sets already
        // written could serve a later case.
        std::filesystem::remove(files.L);
        std::filesystem::remove(files.C);
        testlines::Line line = testlines::coupled(3, 1.0f, 30e6f);
        if (c.sets > 0) writeSets(line, c.sets, unit);
        line.task.NOUT = c.nout;
        // A marker in the task's results: a refused run must not clear or overwrite it.
        line.task.result.farMag[5] = 7;
        fillResultFile();
        EXPECT_EQ(responsesweep(line.task, plainSweep(c.dynamicSet), files).status, SweepStatus::Unreasonable);
        EXPECT_EQ(line.task.result.farMag[5], 7);
        records::RecordFile rf(files.result);
        for (int r = 1; r <= 37; ++r) EXPECT_EQ(rf.read(r), kSentinel) << r;
    }
}

TEST_F(SweepTest, FileThatCannotBeOpenedStopsTheRun) {
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    writeSets(line, 1, unit);
    SweepFiles missing = files;
    missing.result = (dir / "no such folder" / "dynamic.det").string();
    EXPECT_EQ(responsesweep(line.task, plainSweep(sweep::kLength), missing).status, SweepStatus::FileError);
    // The line builders set no results, so a zero here means the run stored none before it
    // stopped.
    EXPECT_EQ(line.task.result.nearMag[5], 0);
}

TEST_F(SweepTest, NineConductorsTakeAFewMilliseconds) {
    testlines::Line line = testlines::coupled(9, 1.0f, 30e6f);
    writeSets(line, 9, [](int s) { return 0.6 + s / 10.0; });
    // The time covers reading the nine sets, solving the nine steps and writing the result file.
    // The steady clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(responsesweep(line.task, plainSweep(sweep::kWizardSets), files).status, SweepStatus::Done);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("milliseconds", std::to_string(ms));
    EXPECT_LT(ms, 500.0);  // a loose bound that holds in sanitizer builds too
}

}  // namespace

namespace {

// Gives an empty string for a file that cannot be opened.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The result file is replaced whole: a disk that refuses the new content leaves the old
// one byte for byte, records beyond the 36 included.
TEST_F(SweepTest, AResultFileThatCannotBeWrittenWholeStaysAsItWas) {
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    writeSets(line, 1, unit);
    fillResultFile();
    const std::string before = bytesOf(files.result);
    // The size limit holds for the whole process, so it is set in a child and leaves the later
    // tests alone. _exit keeps the child out of the fixture's TearDown, which would delete the
    // folder under the parent.
    const pid_t pid = fork();
    if (pid == 0) {
        // Past the limit the default action of SIGXFSZ would kill the child; ignored, the write
        // fails with an error that the run can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{100, 100};  // less than the 37 records
        setrlimit(RLIMIT_FSIZE, &small);
        _exit(responsesweep(line.task, plainSweep(sweep::kLength), files).status == SweepStatus::FileError ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(bytesOf(files.result), before);
}

// The run takes the pair only from the write its elements were entered from, and only
// numbers single precision can hold.
TEST_F(SweepTest, APairRewrittenOrSpoiltUnderTheElementsIsRefused) {
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    const records::PairPaths pair{files.L, files.C};
    records::MatrixSets sets{2, {RealMatrix<double>(2, 2)}, {RealMatrix<double>(2, 2)}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            sets.L[0](i, j) = line.L[i][j];
            sets.C[0](i, j) = line.C[i][j];
        }
    // Goes through writeMatrixPair because that gives the pair a generation, which the run later
    // compares with the one in entered.
    ASSERT_TRUE(records::writeMatrixPair(pair, sets));
    // Zero sets: this only trims the task and makes (2,2) the current element.
    writeSets(line, 0, unit);
    fillResultFile();
    SweepFiles entered = files;
    ASSERT_TRUE(records::readGeneration(pair, entered.generation));
    ASSERT_TRUE(records::writeMatrixPair(pair, sets));  // the same numbers, but another write
    const LineTask untouched = line.task;
    EXPECT_EQ(responsesweep(line.task, plainSweep(sweep::kLength), entered).status, SweepStatus::Rewritten);
    EXPECT_EQ(line.task.L, untouched.L);
    EXPECT_EQ(line.task.ZS, untouched.ZS);
    // Takes up the current generation, so that the refusals below come from the bad record and not
    // from the rewrite.
    ASSERT_TRUE(records::readGeneration(pair, entered.generation));
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        {
            // The inner block ends the writer before the run opens the file. The record is element
            // (2,2) of set 0; 1e300 is finite in double but far beyond the largest float, about
            // 3.4e38.
            testrecords::RecordWriter l(files.L);
            l.write(records::detrecord(2, 2, 2), bad);
        }
        EXPECT_EQ(responsesweep(line.task, plainSweep(sweep::kLength), entered).status, SweepStatus::BadRecord) << bad;
        EXPECT_EQ(bytesOf(files.result).size(), 37u * 8);
        EXPECT_EQ(records::RecordFile(files.result).read(1), kSentinel);
    }
}

// Matrix files the user may only read, in a folder the user may only read, serve a run
// (as nobody when the tests run as root, who may write anything).
TEST_F(SweepTest, MatrixFilesThatMayOnlyBeReadAreRead) {
    testlines::Line line = testlines::coupled(2, 1.0f, 30e6f);
    writeSets(line, 1, unit);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    for (const std::string& f : {files.L, files.C}) std::filesystem::permissions(f, readOnly);
    // A folder needs the execute permission as well, or the files in it could not be reached by
    // name.
    std::filesystem::permissions(dir, readOnly | std::filesystem::perms::owner_exec |
                                          std::filesystem::perms::group_exec | std::filesystem::perms::others_exec);
    std::string results = (std::filesystem::temp_directory_path() / "emcalc_sweep_results-XXXXXX").string();
    ASSERT_NE(mkdtemp(results.data()), nullptr);
    // mkdtemp makes a folder for its owner alone; the child may run as nobody and has to create
    // the result file here.
    std::filesystem::permissions(results, std::filesystem::perms::all);
    SweepFiles elsewhere = files;
    elsewhere.result = results + "/dynamic.det";
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            // The group goes first: once setuid has given up root, the process may no longer
            // change its group. Exit code 3 tells a failed switch from a failed run.
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
        }
        _exit(responsesweep(line.task, plainSweep(sweep::kLength), elsewhere).status == SweepStatus::Done ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // There was no earlier result file here, so the new one has just its 36 records.
    EXPECT_EQ(std::filesystem::file_size(elsewhere.result), 36u * 8);
    // Gives the owner write permission back, without which TearDown could not remove the files in
    // the folder.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(results);
}

}  // namespace
