// The matrix-file pair under the faults a desktop meets: a disk that fills part-way, a
// process killed in the middle of a write, two instances on one data folder, files the
// user may only read. Each fault runs in a child process, without special privileges.
#include "matrixpair.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "recordfile.h"
#include "responsesweep.h"
#include "taskentry.h"

namespace fs = std::filesystem;

namespace {

// Sets of order n whose every record tells its write, set and element apart: L(i, j) of
// set s is mark + s/1000 + i/100 + j/10000 + ..., C its negative.
records::MatrixSets marked(int n, int sets, double mark) {
    records::MatrixSets m;
    m.n = n;
    for (int s = 0; s < sets; ++s) {
        RealMatrix<double> L(n, n), C(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                L(i, j) = mark + s * 1e-3 + std::min(i, j) * 1e-5 + std::max(i, j) * 1e-7;
                C(i, j) = -L(i, j);
            }
        m.L.push_back(L);
        m.C.push_back(C);
    }
    return m;
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

double recordOf(const std::string& bytes, int32_t r) {
    double v = 0;
    if (bytes.size() >= size_t(r) * 8) std::memcpy(&v, bytes.data() + (r - 1) * 8, 8);
    return v;
}

// Runs body in a child process and gives its exit code (-signal when a signal ended it).
template <class Body>
int inChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class MatrixPairTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "matrixpair-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        paths = {(dir / "pcb_L.det").string(), (dir / "pcb_c.det").string()};
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    // The pair's files apart from its lock and stamp and any temporary file.
    std::pair<std::string, std::string> pair() const { return {bytesOf(paths.L), bytesOf(paths.C)}; }
    records::Generation generation() const {
        records::Generation g;
        EXPECT_TRUE(records::readGeneration(paths, g));
        return g;
    }

    fs::path dir;
    records::PairPaths paths;
};

TEST_F(MatrixPairTest, NewSetsOverTheOldRecordsNeverShorterAndANewStampEachWrite) {
    EXPECT_EQ(generation(), "");  // never written
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(3, 9, 1.0)));
    const records::Generation first = generation();
    EXPECT_EQ(fs::file_size(paths.L), 9u * 6 * 8);
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(3, 1, 2.0)));
    EXPECT_NE(generation(), first);
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(3, 1, 2.0)));  // the same numbers again
    EXPECT_NE(generation(), first);
    const auto [l, c] = pair();
    EXPECT_EQ(l.size(), 9u * 6 * 8);
    const records::MatrixSets now = marked(3, 1, 2.0), before = marked(3, 9, 1.0);
    EXPECT_EQ(recordOf(l, records::detrecord(2, 3, 3)), now.L[0](2, 3));
    EXPECT_EQ(recordOf(c, records::detrecord(3, 3, 3)), now.C[0](3, 3));
    EXPECT_EQ(recordOf(l, records::setRecord(1, 1, 1, 3)), before.L[1](1, 1));  // set 1 as it was
    EXPECT_EQ(recordOf(c, records::setRecord(8, 3, 3, 3)), before.C[8](3, 3));
    // Bytes that are no whole record, left by something else, stay too.
    {
        std::ofstream tail(paths.L, std::ios::binary | std::ios::app);
        tail << "xyz";
    }
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(3, 1, 3.0)));
    EXPECT_EQ(fs::file_size(paths.L), 9u * 6 * 8 + 3);
}

// The disk refuses more bytes at each point of the write in turn: in the stamp, in the L
// file, between the files, in the C file. Both files stay byte for byte.
TEST_F(MatrixPairTest, AWriteFailingPartWayLeavesBothFilesAsTheyWere) {
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(4, 2, 1.0)));
    {
        std::ofstream longer(paths.C, std::ios::binary | std::ios::app);  // C reaches beyond the new sets
        longer << std::string(10 * 10 * 8 - 2 * 10 * 8, 'c');
    }
    const auto before = pair();
    const records::Generation stamp = generation();
    const rlim_t lBytes = 9 * 10 * 8;  // nine sets of order 4; the C file holds ten
    for (rlim_t limit : {rlim_t(0), rlim_t(8), rlim_t(16), lBytes / 2, lBytes - 1, lBytes, lBytes + 8}) {
        const int code = inChild([&] {
            signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
            const rlimit small{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 3;
            return records::writeMatrixPair(paths, marked(4, 9, 2.0)) ? 1 : 0;
        });
        EXPECT_EQ(code, 0) << "limit " << limit;
        EXPECT_EQ(pair(), before) << "limit " << limit;
        EXPECT_EQ(generation(), stamp) << "limit " << limit;
    }
    // Nothing staged stays behind: the pair, its stamp and its lock.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

// The largest sweep written while the process is killed after ever longer times: each
// file is then the old one or the new one, whole.
TEST_F(MatrixPairTest, AKillAtAnyMomentLeavesEachFileOldOrNew) {
    const int n = records::kMaxOrder, sets = records::kMaxSets;  // the largest files the program writes
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(n, sets, 1.0)));
    const auto old = pair();
    const records::MatrixSets next = marked(n, sets, 2.0);
    records::RecordImage l, c;
    l.load(paths.L);
    c.load(paths.C);
    for (int s = 0; s < sets; ++s)
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j) {
                l.set(records::setRecord(s, i, j, n), next.L[s](i, j));
                c.set(records::setRecord(s, i, j, n), next.C[s](i, j));
            }
    // The kills spread over twice the time a whole write takes here and now.
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(records::writeMatrixPair(paths, marked(n, sets, 1.0)));
    const auto whole = (std::chrono::steady_clock::now() - start) / 3;
    // The first writer is killed before it may start and the last one only once it has ended,
    // so both outcomes are seen however fast or loaded the machine is.
    const int kills = 40;
    int oldSeen = 0, newSeen = 0;
    for (int k = 0; k < kills; ++k) {
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 1) _exit(2);
            _exit(records::writeMatrixPair(paths, next) ? 0 : 1);
        }
        close(go[0]);
        if (k > 0) {
            const char c = 0;
            ASSERT_EQ(write(go[1], &c, 1), 1);
        }
        if (k == kills - 1) {
            waitpid(pid, nullptr, 0);
        } else {
            std::this_thread::sleep_for(whole * 2 * k / kills);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(go[1]);
        const auto [nowL, nowC] = pair();
        EXPECT_TRUE(nowL == old.first || nowL == l.bytes()) << "kill " << k;
        EXPECT_TRUE(nowC == old.second || nowC == c.bytes()) << "kill " << k;
        // A pair that may be read is one write; one caught between its renames is not read.
        records::Generation g;
        if (records::readGeneration(paths, g))
            EXPECT_EQ(nowL == l.bytes(), nowC == c.bytes()) << "kill " << k;
        else
            EXPECT_FALSE(taskentry::readMatrixElements(paths.L, paths.C, std::array{Element{1, 1}}, n));
        (nowC == c.bytes() ? newSeen : oldSeen) += 1;
        ASSERT_TRUE(records::writeMatrixPair(paths, marked(n, sets, 1.0)));  // back to the old pair
    }
    EXPECT_GT(oldSeen, 0);  // the kills came both before and after the renames
    EXPECT_GT(newSeen, 0);
    // What the killed writers staged went with the next write: the pair, its stamp, its lock.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

// One process rewrites the pair again and again, each write from one mark; another reads
// elements from far apart in the files. Every read comes from one write.
TEST_F(MatrixPairTest, TwoProcessesWritingAndReadingNeverMix) {
    const int n = records::kMaxOrder, sets = records::kMaxSets;
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(n, sets, 1.0)));
    const pid_t writer = fork();
    if (writer == 0) {
        for (int k = 2; k < 80; ++k)
            if (!records::writeMatrixPair(paths, marked(n, sets, k))) _exit(1);
        _exit(0);
    }
    const Element es[] = {{1, 1}, {4, 7}, {9, 9}};
    int reads = 0;
    for (int status = 0; waitpid(writer, &status, WNOHANG) == 0; ++reads) {
        const auto read = taskentry::readMatrixElements(paths.L, paths.C, es, n);
        ASSERT_TRUE(read);
        const double mark = std::floor(read->values[0].L);
        for (size_t k = 0; k < std::size(es); ++k) {
            const records::MatrixSets one = marked(n, 1, mark);
            EXPECT_EQ(read->values[k].L, one.L[0](es[k].i, es[k].j)) << "read " << reads;
            EXPECT_EQ(read->values[k].C, one.C[0](es[k].i, es[k].j)) << "read " << reads;
        }
    }
    EXPECT_GT(reads, 0);
}

// A user who may only read the files and their folder (another user's data) uses them.
TEST_F(MatrixPairTest, FilesThatMayOnlyBeReadAreRead) {
    ASSERT_TRUE(records::writeMatrixPair(paths, marked(2, 1, 1.0)));
    for (const std::string& f : {paths.L, paths.C, paths.lockFile(), paths.stampFile()})
        fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const records::Generation stamp = generation();
    const int code = inChild([&] {
        // Root may write anything: the child reads as nobody, as an ordinary user would.
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return 3;
        }
        if (records::writeMatrixPair(paths, marked(2, 1, 2.0))) return 4;  // writing is refused
        const Element es[] = {{1, 1}, {1, 2}};
        const auto read = taskentry::readMatrixElements(paths.L, paths.C, es, 2);
        if (!read || read->generation != stamp) return 1;
        return read->values[1].L == marked(2, 1, 1.0).L[0](1, 2) ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
}

}  // namespace
