// A pair caught between its two renames by a kill, then written again without a sweep:
// sets 1 to 8 must never read as L of one write and C of another. The kill comes at the
// exact moment: this executable's own rename(), which the writers call, ends the process
// when it is about to rename the C file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string_view>

#include "linetasks.h"
#include "matrixpair.h"
#include "recordfile.h"
#include "responsesweep.h"
#include "taskentry.h"

namespace {
bool killAtRenameOfC = false;
}  // namespace

extern "C" int rename(const char* from, const char* to) {
    if (killAtRenameOfC && std::string_view(to).ends_with("_c.det")) ::kill(::getpid(), SIGKILL);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace fs = std::filesystem;

namespace {

constexpr int kOrder = 3;
const testlines::Line kLine = testlines::coupled(kOrder, 1.0f, 30e6f);

// The line's L and C, set s of a write scaled by mark + s/100: every record tells its write.
records::MatrixSets marked(int sets, double mark) {
    records::MatrixSets m;
    m.n = kOrder;
    for (int s = 0; s < sets; ++s) {
        RealMatrix<double> L(kOrder, kOrder), C(kOrder, kOrder);
        for (int i = 1; i <= kOrder; ++i)
            for (int j = 1; j <= kOrder; ++j) {
                L(i, j) = kLine.L[i][j] * (mark + s * 0.01);
                C(i, j) = kLine.C[i][j] * (mark + s * 0.01);
            }
        m.L.push_back(L);
        m.C.push_back(C);
    }
    return m;
}

// The write a record of element (i, j) comes from.
int markOf(double v, float line) { return static_cast<int>(std::floor(v / line)); }

class HalfPair : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "halfpair-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        paths = {(dir / "pcb_L.det").string(), (dir / "pcb_c.det").string()};
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    records::PairPaths paths;
};

TEST_F(HalfPair, AWriteAfterAKillBetweenTheRenamesNeverMakesAPairOfTwoWrites) {
    const int n = kOrder, sets = 9;
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(sets, 1.0)));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        killAtRenameOfC = true;
        _exit(records::writeMatrixPair(paths, marked(sets, 2.0)) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    {
        // The kill came after the stamp's and L's renames: L is the new write, C the old.
        records::RecordFile l(paths.L), c(paths.C);
        ASSERT_EQ(markOf(l.read(records::setRecord(1, 1, 1, n)), kLine.L[1][1]), 2);
        ASSERT_EQ(markOf(c.read(records::setRecord(1, 1, 1, n)), kLine.C[1][1]), 1);
        records::Generation g;
        EXPECT_FALSE(records::readGeneration(paths, g));
    }

    ASSERT_TRUE(records::writeMatrixPair(paths, marked(1, 3.0)));  // without a sweep
    records::Generation g;
    ASSERT_TRUE(records::readGeneration(paths, g));
    records::RecordFile l(paths.L), c(paths.C);
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) {
            EXPECT_EQ(markOf(l.read(records::setRecord(0, i, j, n)), kLine.L[i][j]), 3);
            EXPECT_EQ(markOf(c.read(records::setRecord(0, i, j, n)), kLine.C[i][j]), 3);
        }
    // Each record of sets 1 to 8 is either refused by the readers' check or one write's in both files.
    for (int s = 1; s < sets; ++s)
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j) {
                const double lv = l.read(records::setRecord(s, i, j, n)),
                             cv = c.read(records::setRecord(s, i, j, n));
                if (records::holdsSingle(lv) && records::holdsSingle(cv)) {
                    EXPECT_EQ(markOf(lv, kLine.L[i][j]), markOf(cv, kLine.C[i][j]))
                        << "set " << s << " (" << i << ", " << j << ")";
                }
            }

    // The analysis, asked to run on the wizard's nine sets, refuses them.
    testlines::Line line = kLine;
    line.task.elementI = line.task.elementJ = 1;
    const SweepFiles files{(dir / "dynamic.det").string(), paths.L, paths.C, g};
    EXPECT_EQ(responsesweep(line.task, plainSweep(sweep::kWizardSets), files).status, SweepStatus::BadRecord);
    EXPECT_FALSE(fs::exists(files.result));
}

}  // namespace
